# Schedule helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'dc01', [int]$Days = 84)

# Don't touch the echo share: it's shared with dc01
if (Test-Path 'D:\Data\Exports\alpha_426.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 23)
{
    Write-Warning 'retrying'
}
else
{
    $tangoCertificate = Get-Date
}

$data = [Convert]::FromBase64String('c08t0Q3LzynNTVXQDUgsyVBQd7GKcUksSYxxrSjILyopVlfQdcvMKUktUlDX0svJT1cHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $frostLicense = Get-Content -Path 'C:\Temp\ember_711.csv' -ErrorAction Stop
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

$r = ''txt.*' retliF- 'pukcaB\:E' htaP- tcejbOimW-teG'
iex ($r[-1..-47] -join '')

try
{
    $kiloTask = Get-Content -Path 'D:\Data\Exports\sierra_142.csv' -ErrorAction Stop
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

function Remove-TangoPolicy($Scope)
{
    <# The caller's zulu is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Scope)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBDADoAXABTAGMAcgBpAHAAdABzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdAB4AHQAJwA=

$zuluGroup = @'
<config name="omega">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\sierra_66.log' -Value $zuluGroup

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2iglOLsosKClWV9B1y8wBSalr6WUV5+epAwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $echoGroup = Get-Content -Path 'D:\Data\Exports\nova_895.xml' -ErrorAction Stop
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

$r = ''lmx.*' retliF- 'pmeT\:C' htaP- metIdlihC-teG'
iex ($r[-1..-45] -join '')

$t = 'Get^-Ev^ent^Log^ -P^ath^ 'C^:\T^emp^' -^Fil^ter^ '*^.cs^v'' -replace '\^',''
& ('i'+'ex') $t

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUl0ZW0gLVBhdGggJ0M6XFByb2dyYW1EYXRhXEFnZW50JyAtRmlsdGVyICcqLmxvZyc=')))

function New-SierraBackup($Owner, $Pattern)
{
    <# The caller's gamma is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Owner)
}

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzAHJq2vpleQWqAMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $alphaDisk = Get-Content -Path 'C:\Temp\vector_752.bak' -ErrorAction Stop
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

$frostPolicy = @'
<config name="ember">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\vector_806.txt' -Value $frostPolicy

$kiloTask = @('vector170','tango94','polar64','lima93','polar926','amber480','vector259','gamma805','frost938','echo930','tango393','echo684','zulu537','kilo966','gamma299','omega829','zulu427','polar296','alpha482','lima382','zulu371','delta66','polar875','lima763','zulu910','vector980','amber381','ember461','alpha314','kilo760','omega244','cobalt36','nova407','lima852','amber885','gamma832','ember418','amber917','vector655','omega271','delta402','sierra20','lima146','omega495','cobalt736','amber575','alpha346','sierra449','frost980','kilo737','bravo393','kilo693','bravo443','echo581','tango80','cobalt791','gamma620','kilo254','nova373','omega740','polar332','amber595','frost308','sierra840','zulu135','frost643','vector298','cobalt181','zulu625','cobalt542','kilo511','frost466','nova267','ember103','delta922','polar168','tango57','alpha19','gamma616','lima939','kilo976','gamma290','frost25','echo610','sierra860','nova800','frost298','tango748','polar629','alpha19','zulu204','cobalt84','alpha626','alpha817','gamma237','kilo967','amber933','echo656','zulu227','delta308','gamma963','cobalt219','tango689','polar551','tango179','gamma345','amber684','kilo566','cobalt918','gamma507','polar64','sierra987','echo695','frost141','amber711','bravo452','sierra300','alpha39','amber817','kilo206','omega712')
Write-Host ($kiloTask.Count)

$cobaltDisk = @'
<config name="vector">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\nova_989.csv' -Value $cobaltDisk

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$frostBackup = @('sierra71','bravo411','gamma877','ember751','lima765','amber912','alpha449','alpha228','cobalt160','tango507','echo860','omega270','echo324','nova773','alpha964','alpha651','sierra821','lima587','kilo14','lima717','cobalt463','sierra856','sierra920','nova311','alpha237','sierra648','omega155','cobalt23','echo470','omega884','frost441','kilo125','echo461','amber658','zulu788','bravo806','echo790','zulu786','omega795','gamma44','kilo565','echo341','kilo288','zulu625','bravo4','bravo379','delta67','sierra819','nova601','cobalt521','tango127','sierra876','sierra419','vector523','alpha540','polar93','cobalt684','delta73','ember745','omega554','nova940','kilo231','alpha233','nova634','polar338','amber45','amber30','nova612','nova819','delta612','alpha507','tango185','frost62','kilo243','frost287','zulu322','frost906','alpha79','polar334','gamma618','omega466','kilo329','lima641','polar18','lima119','alpha836','amber903','frost458','nova686','ember735','lima50','delta471','alpha606','vector799','alpha143','ember840','ember493','alpha296','polar744','bravo108','frost462','zulu628','ember660','frost255','kilo69','lima236','gamma110','lima305','ember696','cobalt324','amber333','ember569','polar213','omega9','polar4','alpha656','bravo264','lima560','frost833','echo343','delta378','nova147','sierra264','cobalt46','alpha379')
Write-Host ($frostBackup.Count)

$r = ''pmt.*' retliF- 'pukcaB\:E' htaP- resUlacoL-teG'
iex ($r[-1..-47] -join '')

try
{
    $deltaTask = Get-Content -Path 'E:\Backup\nova_447.tmp' -ErrorAction Stop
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

$t = 'Get~-Vo~lum~e -~Pat~h '~D:\~Dat~a\E~xpo~rts~' -~Fil~ter~ '*~.ba~k'' -replace '~',''
& ('i'+'ex') $t

$t = 'Get^-Ne^tAd^apt^er ^-Pa^th ^'C:^\Te^mp'^ -F^ilt^er ^'*.^xml^'' -replace '\^',''
& ('i'+'ex') $t

$deltaTask = @('nova724','sierra433','alpha270','cobalt689','sierra537','echo786','echo979','tango524','nova188','bravo765','tango672','zulu381','zulu11','tango568','frost906','bravo571','bravo269','ember112','zulu81','sierra228','vector347','alpha464','echo547','nova242','tango992','amber51','delta975','amber586','amber878','gamma422','zulu802','alpha387','cobalt407','cobalt70','frost76','bravo54','alpha7','zulu547','omega39','vector447','ember418','polar648','nova689','vector613','sierra891','kilo171','frost368','alpha126','polar251','lima7','cobalt469','omega433','lima821','omega606','tango238','delta235','lima782','polar620','vector323','omega749','echo332','polar258','cobalt150','kilo204','kilo615','amber338','tango427','echo407','polar486','vector718','amber775','sierra827','sierra13','zulu900','alpha896','omega570','omega476','frost5','polar965','ember899','ember787','alpha574','zulu522','zulu715','zulu162','gamma544','zulu185','amber622','ember389','ember782','bravo326','amber888','vector443','tango797','tango732','zulu643','bravo170','nova651','echo408','cobalt139','kilo600','omega74','bravo839','lima692','lima447','amber147','tango813','vector181','nova568','nova752','echo630','sierra497','kilo166','lima914','kilo308','polar420','sierra6','zulu934','echo81','omega85','sierra855','amber627','polar938','kilo661','zulu781','echo355','amber314','bravo635','vector781','vector886','delta121','tango310','nova867','omega299')
Write-Host ($deltaTask.Count)
