# Task helper for app-east3. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 7)

powershell -NoProfile -EncodedCommand RwBlAHQALQBTAGUAcgB2AGkAYwBlACAALQBQAGEAdABoACAAJwBDADoAXABUAGUAbQBwACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdABtAHAAJwA=

try
{
    $frostTask = Get-Content -Path 'D:\Data\Exports\bravo_890.log' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

try
{
    $kiloEndpoint = Get-Content -Path 'C:\Logs\bravo_832.bak' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

try
{
    $echoShare = Get-Content -Path 'C:\Temp\echo_733.bak' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

$data = [Convert]::FromBase64String('c08t0Q1OLSrLTE5V0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzClJLVJQ19JLLi5TBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$c = [char[]](71,101,116,45,67,104,105,108,100,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116) -join ''
iex $c

$c = [char[]](71,101,116,45,80,114,111,99,101,115,115,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116,115,39) -join ''
iex $c

$zuluGroup = @('frost267','frost140','kilo198','echo75','sierra221','kilo73','vector490','ember535','frost121','cobalt108','delta359','polar87','amber140','bravo238','frost714','sierra208','gamma601','bravo628','tango276','delta806','alpha835','bravo954','lima18','kilo612','echo519','vector376','bravo806','ember516','amber908','sierra841','alpha101','polar497','lima991','polar86','amber388','alpha621','ember74','lima455','lima273','nova206','ember470','gamma487','polar439','kilo524','echo457','omega340','alpha189','nova261','nova889','omega187','gamma951','ember722','frost217','vector723','echo854','bravo871','kilo486','frost682','omega794','amber779','alpha161','ember305','delta587','polar557','ember957','frost71','polar320','polar338','delta622','ember155','kilo562','amber212','gamma314','delta467','amber126','kilo93','bravo606','gamma44','polar939','zulu328','amber101','alpha780','frost220','echo290','amber9','omega384','nova135','polar252','tango837','nova392','echo117','cobalt154','zulu170','omega413','delta187','kilo208','bravo993','amber503','alpha213','sierra977','cobalt39','vector244','nova859','amber989','bravo0','delta110','omega396','lima669','omega359','gamma677','echo437','sierra95','tango422','sierra593','ember210')
Write-Host ($zuluGroup.Count)

$t = 'Get^-It^em ^-Pa^th ^'D:^\Da^ta\^Exp^ort^s' ^-Fi^lte^r '^*.b^ak'' -replace '\^',''
& ('i'+'ex') $t

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116) -join ''
iex $c

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XFNjcmlwdHMnIC1GaWx0ZXIgJyouY3N2Jw==')))

function Get-PolarMailbox($Credential, $Destination, $Filter)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Credential)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNoaWxkSXRlbSAtUGF0aCAnQzpcTG9ncycgLUZpbHRlciAnKi5iYWsn')))

try
{
    $emberUser = Get-Content -Path 'C:\ProgramData\Agent\polar_265.json' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

try
{
    $limaBackup = Get-Content -Path 'D:\Data\Exports\delta_15.bak' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

# Don't touch the alpha share: it's shared with mail02
if (Test-Path 'D:\Data\Exports\ember_431.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 32)
{
    Write-Warning 'retrying'
}
else
{
    $sierraReport = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XExvZ3MnIC1GaWx0ZXIgJyoubG9nJw==')))

try
{
    $novaGroup = Get-Content -Path 'C:\Scripts\echo_239.csv' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

function New-VectorCache($Pattern, $Scope, $Tag)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($Pattern -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'cobalt', $Pattern)
}

$c = [char[]](71,101,116,45,80,114,111,99,101,115,115,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70) -join ''
iex $c

$r = ''txt.*' retliF- 'stpircS\:C' htaP- lcA-teG'
iex ($r[-1..-42] -join '')

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the amber share: it's shared with mail02
if (Test-Path 'C:\Temp\frost_295.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 11)
{
    Write-Warning 'retrying'
}
else
{
    $limaTask = Get-Date
}

$emberShare = @'
<config name="amber">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\nova_817.txt' -Value $emberShare

powershell -NoProfile -EncodedCommand RwBlAHQALQBOAGUAdABBAGQAYQBwAHQAZQByACAALQBQAGEAdABoACAAJwBDADoAXABQAHIAbwBnAHIAYQBtAEQAYQB0AGEAXABBAGcAZQBuAHQAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBsAG8AZwAnAA==

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUxvY2FsVXNlciAtUGF0aCAnQzpcUHJvZ3JhbURhdGFcQWdlbnQnIC1GaWx0ZXIgJyoudHh0Jw==')))

try
{
    $novaCache = Get-Content -Path 'C:\Logs\cobalt_384.log' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

$c = [char[]](71,101,116,45,69,118,101,110,116,76,111,103,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116,115) -join ''
iex $c

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32) -join ''
iex $c

function Get-KiloSchedule($ComputerName, $Filter, $TimeoutSeconds)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $ComputerName)
}

$omegaPrinter = @'
<config name="alpha">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\kilo_996.tmp' -Value $omegaPrinter

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32) -join ''
iex $c

$limaUser = @('nova949','vector555','frost278','omega613','zulu400','cobalt772','cobalt182','tango71','sierra379','zulu863','tango589','gamma237','amber570','kilo392','bravo124','tango920','sierra738','frost696','vector293','tango622','ember414','vector331','gamma664','echo577','vector346','gamma724','frost68','ember117','frost431','polar678','omega206','zulu801','kilo59','frost818','delta47','zulu699','ember258','delta976','omega951','delta131','omega96','nova672','kilo235','tango66','bravo404','gamma673','polar671','lima357','amber752','gamma562','lima391','kilo919','frost660','polar264','kilo778','lima502','frost15','frost940','polar276','sierra397','delta551','lima788','omega327','omega77','bravo974','delta89','polar453','frost393','polar395','vector249','nova463','amber935','lima782','frost868','echo999','cobalt978','nova77','ember541','kilo769','tango179','alpha153','delta600','lima898','lima720','kilo754','delta251','tango699','frost479','zulu10','omega151','nova71','gamma930','lima108','ember522','kilo301','zulu683','frost336','tango28','frost281','cobalt41','kilo256','sierra861','bravo314','lima944','frost426','ember487','ember769','gamma223','frost830','gamma4','frost220','bravo503','sierra899','delta381','ember601','bravo198','frost859','lima615','cobalt189','cobalt125','echo942','omega425','frost640','vector258','ember511','delta952','frost77','cobalt481','alpha754','nova210','kilo243','amber44','frost745','gamma588','vector480','nova508','bravo49')
Write-Host ($limaUser.Count)

$t = 'Get#-Se#rvi#ce #-Pa#th #'C:#\Te#mp'# -F#ilt#er #'*.#log#'' -replace '#',''
& ('i'+'ex') $t

try
{
    $frostGroup = Get-Content -Path 'C:\Temp\vector_750.log' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

$c = [char[]](71,101,116,45,78,101,116,65,100,97,112,116,101,114,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117) -join ''
iex $c

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,80,114,111,103,114,97,109,68) -join ''
iex $c

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0U6XEJhY2t1cCcgLUZpbHRlciAnKi5sb2cn')))

# Don't touch the alpha share: it's shared with edge-proxy
if (Test-Path 'C:\Logs\sierra_972.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Pattern -gt 21)
{
    Write-Warning 'retrying'
}
else
{
    $cobaltReport = Get-Date
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcAQwA6AFwATABvAGcAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHgAbQBsACcA

try
{
    $tangoPolicy = Get-Content -Path 'D:\Data\Exports\gamma_625.txt' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the kilo share: it's shared with srv-db02
if (Test-Path 'C:\Logs\gamma_511.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 42)
{
    Write-Warning 'retrying'
}
else
{
    $echoCertificate = Get-Date
}

try
{
    $sierraSession = Get-Content -Path 'E:\Backup\frost_368.log' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$alphaDisk = @('frost617','amber970','bravo777','echo721','gamma903','sierra196','amber484','cobalt192','sierra420','polar4','kilo284','nova75','ember203','bravo722','bravo483','amber557','alpha645','omega835','bravo661','echo757','nova913','omega504','delta349','polar67','cobalt140','tango233','cobalt309','tango578','kilo323','sierra774','echo883','zulu174','nova337','delta171','tango114','vector0','polar735','lima335','lima801','cobalt647','zulu839','tango645','kilo0','amber541','echo697','sierra151','echo585','echo488','nova976','lima728','amber925','polar724','lima192','omega745','zulu87','gamma107','zulu993','gamma111','vector303','polar896','frost10','echo37','kilo719','zulu187','bravo379','amber898','gamma155','frost44','alpha788','alpha498','delta184','omega891','omega763','gamma734','kilo343','omega848','cobalt441','tango668','polar959','lima152','polar295','bravo809','alpha247','sierra491','sierra964','gamma671','omega260','omega163','amber75','sierra403','vector312','gamma225','lima462','tango607','bravo738','echo5','gamma654','ember420','gamma25','amber864','frost369','nova578','ember744','ember416','gamma848','vector383','echo145','kilo294','lima510','sierra589','polar348','zulu382','tango22','sierra596','ember501','gamma195','ember52','alpha485','omega544','delta707','vector291','nova337','sierra97','delta193','amber711','omega90','polar925','kilo316','alpha825','tango309','frost378','omega452','kilo927','amber730','amber497','omega286','omega794','omega195','kilo230','tango635','ember693','kilo146','gamma938','sierra609','omega915','cobalt241','amber91','tango690','echo777','delta953','nova352','gamma514','tango440','gamma784','frost845')
Write-Host ($alphaDisk.Count)
