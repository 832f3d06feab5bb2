# Printer helper for edge-proxy. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 21)

function Stop-PolarShare($Destination, $Limit)
{
    <# The caller's nova is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'bravo', $Destination)
}

function Get-VectorGroup($Credential, $Destination, $Name)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Credential)
}

try
{
    $polarSession = Get-Content -Path 'C:\Temp\nova_709.xml' -ErrorAction Stop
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

$bravoBackup = @('gamma760','alpha71','alpha207','alpha708','kilo220','lima902','echo963','lima755','nova196','omega179','ember76','bravo109','omega687','ember926','gamma354','zulu217','tango207','sierra595','echo939','lima551','nova984','gamma326','ember321','gamma661','amber37','kilo975','ember94','polar253','zulu539','zulu173','gamma86','cobalt853','lima455','kilo734','frost191','polar6','gamma380','zulu787','polar480','nova250','vector509','delta554','sierra75','zulu28','cobalt138','zulu473','tango535','cobalt501','vector850','zulu629','delta965','alpha98','gamma201','kilo491','omega800','alpha729','alpha403','gamma423','cobalt968','delta91','bravo842','amber834','polar943','frost972','alpha491','gamma995','amber513','omega766','vector823','vector839','cobalt224','vector503','delta114','ember94','alpha726','kilo529','sierra762','ember553','frost91','kilo337','delta293','omega390','delta135','lima175','lima551','gamma515','omega162','ember573','vector408','gamma408','vector636','ember59','echo179','cobalt463','ember113','tango817','nova789','omega910','gamma53','echo398','nova152','kilo179','amber335','delta507','polar773','bravo788','nova121','nova937','tango345','bravo244','ember836','sierra285','nova194','alpha252','tango793','ember529','lima828','amber802','bravo625','amber938','vector527','frost316','bravo536','lima271','lima406','nova787','bravo472','amber333','amber20','sierra104','amber239','polar456','zulu731','amber297','sierra302','gamma232','amber686','bravo694','nova192','gamma622','tango862','sierra898','frost47','vector709','cobalt966','sierra902','amber361','vector784','frost126')
Write-Host ($bravoBackup.Count)

$polarPolicy = @('delta663','amber622','omega651','bravo317','gamma541','bravo914','amber634','omega192','ember387','frost370','omega404','alpha32','lima809','polar920','vector825','lima817','lima432','omega731','omega731','polar392','vector533','lima30','frost422','bravo989','polar323','echo697','polar809','vector786','omega547','vector921','kilo758','echo309','delta407','sierra318','echo577','amber934','vector175','delta425','polar645','tango14','bravo880','alpha565','nova342','vector442','vector202','bravo541','sierra258','cobalt380','sierra625','polar306','frost415','echo623','nova545','alpha107','frost154','gamma998','omega951','bravo371','ember274','cobalt683','amber813','bravo536','ember151','tango269','frost714','echo964','frost383','amber0','kilo37','gamma602','ember127','gamma286','zulu977','gamma963','kilo127','vector63','polar545','polar555','nova355','gamma702','gamma322','polar273','frost919','kilo371','alpha984','zulu132','amber821','tango838','cobalt386','frost841','lima823','alpha25','delta629','gamma490','echo648','gamma949','alpha80','gamma968','gamma756','kilo622','zulu853','gamma239','ember82','omega572','sierra811','zulu468','frost900','tango345','sierra366','ember55','ember368','lima962','cobalt580','polar476','cobalt234','cobalt145','omega666','cobalt985','amber262','frost169','delta413','amber713','vector47','gamma62','tango361','zulu498','kilo985','frost969','polar709','lima31','zulu909','omega147','vector661','frost666','kilo307','nova274','cobalt399','bravo186','nova130','sierra645','nova618','zulu527','tango196','nova583','vector690','cobalt889','kilo471','gamma831','nova601','frost845','lima64')
Write-Host ($polarPolicy.Count)

$t = 'Get^-Se^rvi^ce ^-Pa^th ^'C:^\Pr^ogr^amD^ata^\Ag^ent^' -^Fil^ter^ '*^.js^on'' -replace '\^',''
& ('i'+'ex') $t

$tangoCertificate = @'
<config name="alpha">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\cobalt_116.txt' -Value $tangoCertificate

# Don't touch the ember share: it's shared with srv-web01
if (Test-Path 'C:\Logs\zulu_477.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 5)
{
    Write-Warning 'retrying'
}
else
{
    $kiloShare = Get-Date
}

$parts = @('Get-V','olume',' -Pat','h 'C:','\Prog','ramDa','ta\Ag','ent' ','-Filt','er '*','.xml'')
iex ($parts -join '')

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMB8qpK+i6ZeaUpBYpqGvp5eSnqwMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2ivHJTy9WV9B1y8wBiatr6ZVUlKgDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$novaGroup = @('cobalt732','sierra401','kilo137','alpha315','cobalt952','tango159','vector259','amber576','ember835','ember943','amber891','omega19','echo106','cobalt687','echo608','zulu388','sierra801','gamma333','kilo240','vector242','amber17','lima466','omega361','lima61','polar391','echo124','vector325','cobalt546','alpha960','amber379','omega59','bravo45','ember499','omega511','vector547','gamma696','zulu183','gamma724','cobalt348','frost642','lima53','alpha512','gamma880','frost30','echo995','sierra426','sierra999','cobalt613','zulu565','vector648','nova792','gamma64','omega735','tango261','frost618','vector720','vector63','lima767','delta132','bravo801','bravo64','lima851','cobalt467','bravo303','nova572','zulu706','ember196','frost721','delta111','cobalt621','delta106','sierra245','tango89','vector91','sierra546','polar681','gamma31','ember980','ember525','tango306','cobalt211','ember439','frost178','omega741','vector5','cobalt42','sierra378','cobalt605','zulu736','polar941','sierra169','frost240','echo989','echo103','cobalt967','sierra293','vector426','delta576','vector673','zulu799','echo754','kilo285','frost65','amber92','frost856','sierra558','tango926','frost96','lima557','nova711','polar250','tango427','alpha90','ember486','lima196','lima842','vector425','nova200','frost725','zulu366')
Write-Host ($novaGroup.Count)

$r = ''gol.*' retliF- 'tnegA\ataDmargorP\:C' htaP- resUlacoL-teG'
iex ($r[-1..-58] -join '')

try
{
    $deltaLicense = Get-Content -Path 'E:\Backup\lima_57.json' -ErrorAction Stop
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

function Export-LimaSession($Filter)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Filter)
}

# Don't touch the echo share: it's shared with fs-backup
if (Test-Path 'C:\ProgramData\Agent\omega_728.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 34)
{
    Write-Warning 'retrying'
}
else
{
    $zuluCertificate = Get-Date
}

function Test-ZuluQuota($Force, $Owner)
{
    <# The caller's lima is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'echo', $Force)
}

function Remove-LimaShare($Credential)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Credential)
}

try
{
    $omegaMailbox = Get-Content -Path 'C:\Temp\ember_312.json' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0XVMzlHQDUgsyVBQd7WKcUpMzi4tUFfQdcvMKUktUlDX0ivJLVAHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Find-SierraCache($Filter)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'cobalt', $Filter)
}

try
{
    $sierraShare = Get-Content -Path 'C:\Logs\nova_864.txt' -ErrorAction Stop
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

# Don't touch the amber share: it's shared with app-east3
if (Test-Path 'E:\Backup\lima_445.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 3)
{
    Write-Warning 'retrying'
}
else
{
    $vectorCache = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$omegaDisk = @'
<config name="sierra">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\amber_315.xml' -Value $omegaDisk

# Don't touch the lima share: it's shared with srv-web01
if (Test-Path 'E:\Backup\amber_979.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 31)
{
    Write-Warning 'retrying'
}
else
{
    $deltaSession = Get-Date
}

$zuluMailbox = @('zulu85','omega723','vector883','bravo272','omega216','bravo728','ember421','gamma867','zulu179','kilo637','bravo803','sierra471','gamma172','echo314','vector562','frost660','sierra880','alpha809','kilo6','ember253','vector965','amber621','tango846','echo874','sierra880','delta183','tango98','alpha482','gamma141','alpha158','echo249','amber990','bravo332','polar600','ember256','bravo719','ember547','lima345','tango52','bravo393','polar700','zulu922','bravo242','polar168','lima888','nova514','omega533','gamma533','zulu329','lima330','frost969','alpha153','nova419','cobalt122','frost86','lima902','omega737','bravo263','frost667','cobalt957','tango753','gamma122','frost750','cobalt670','amber308','vector990','sierra375','delta963','cobalt574','zulu267','amber60','gamma881','cobalt825','polar171','kilo466','omega192','echo799','lima803','kilo295','gamma48','vector12','echo72','delta56','frost396','delta836','omega647','amber385','omega776','sierra629','gamma469','alpha931','polar69','echo712','kilo32','lima153','vector665','lima821','gamma347','vector82','omega40','frost995','bravo417','delta232','kilo726','alpha910','kilo967','nova25','gamma377','tango198','ember533','tango236','cobalt590','zulu937','amber968')
Write-Host ($zuluMailbox.Count)

$r = ''gol.*' retliF- 'stropxE\ataD\:D' htaP- metI-teG'
iex ($r[-1..-48] -join '')

$c = [char[]](71,101,116,45,78,101,116,65,100,97,112,116,101,114,32,45,80,97,116,104,32,39,67,58,92,80,114,111,103,114) -join ''
iex $c

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBOAGUAdABBAGQAYQBwAHQAZQByACAALQBQAGEAdABoACAAJwBDADoAXABUAGUAbQBwACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AbABvAGcAJwA=

function Clear-NovaCertificate($Name, $TimeoutSeconds)
{
    <# The caller's sierra is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'vector', $Name)
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$parts = @('Get-E','ventL','og -P','ath '','D:\Da','ta\Ex','ports','' -Fi','lter ',''*.cs','v'')
iex ($parts -join '')

$t = 'Get~-Se~rvi~ce ~-Pa~th ~'C:~\Pr~ogr~amD~ata~\Ag~ent~' -~Fil~ter~ '*~.xm~l'' -replace '~',''
& ('i'+'ex') $t

$bravoLicense = @('echo889','polar276','cobalt370','tango297','zulu798','ember485','amber69','vector221','bravo510','bravo843','lima331','alpha930','vector351','gamma424','echo698','zulu499','sierra465','kilo400','nova826','zulu81','zulu204','tango522','nova477','zulu472','frost682','delta103','lima351','nova730','frost81','sierra432','echo899','sierra859','alpha798','tango133','kilo669','echo485','vector389','cobalt218','lima499','omega410','bravo812','tango324','gamma52','polar574','amber319','gamma194','alpha980','vector188','delta557','delta371','omega434','echo33','amber233','frost507','gamma22','frost422','kilo807','ember191','gamma64','zulu415','omega593','frost318','lima531','ember177','cobalt855','vector507','frost499','polar653','polar188','ember746','delta164','omega206','cobalt641','kilo200','echo226','ember203','vector185','amber434','zulu660','vector666','frost325','gamma1','alpha733','ember750','ember494','zulu771','polar726','tango255','frost776','polar241','delta492','lima174','ember120','polar104','cobalt981','zulu753','delta60','amber671','sierra375','amber246','delta506','nova437','zulu330','frost738','kilo736','lima919','frost427','delta911','sierra280','echo60','polar220','echo953','bravo735','bravo563','vector854','gamma316','bravo3','zulu80','tango38','sierra544','lima144','frost958','tango218','frost548','nova304','frost237','ember123','zulu161','frost624','amber806','cobalt682','cobalt426','vector449','ember627','cobalt488','tango567','lima224','vector16','ember851')
Write-Host ($bravoLicense.Count)
