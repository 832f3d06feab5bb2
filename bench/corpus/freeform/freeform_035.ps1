# User helper for edge-proxy. It's run by hand.
param([string]$ComputerName = 'srv-web01', [int]$Days = 51)

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Sync-DeltaPackage($ComputerName)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'frost', $ComputerName)
}

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the vector share: it's shared with edge-proxy
if (Test-Path 'C:\Scripts\lima_512.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 21)
{
    Write-Warning 'retrying'
}
else
{
    $bravoCache = Get-Date
}

$t = 'Get^-Se^rvi^ce ^-Pa^th ^'C:^\Pr^ogr^amD^ata^\Ag^ent^' -^Fil^ter^ '*^.xm^l'' -replace '\^',''
& ('i'+'ex') $t

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$amberEndpoint = @('alpha648','zulu540','frost247','lima249','frost679','omega574','bravo431','lima860','kilo292','zulu913','bravo50','sierra514','zulu343','tango680','alpha924','gamma33','gamma634','cobalt936','delta115','alpha460','polar34','frost110','kilo934','polar404','omega836','zulu881','vector659','cobalt197','frost327','lima110','echo38','sierra970','delta204','echo249','polar182','omega765','echo375','delta38','frost461','omega930','sierra595','vector664','vector825','amber756','delta456','polar41','gamma862','vector442','alpha458','ember580','zulu388','tango213','gamma354','bravo753','ember70','lima707','omega50','echo440','gamma966','lima878','delta401','sierra134','ember231','nova881','sierra324','bravo461','amber104','lima7','cobalt221','ember127','omega31','alpha53','delta587','bravo651','echo224','sierra152','lima239','frost600','nova882','frost14','vector131','cobalt930','frost955','bravo794','cobalt964','vector291','vector798','zulu865','alpha134','bravo868','echo595','lima738','omega512','bravo167','ember584','omega476','nova428','echo323','alpha236','sierra49','echo640','vector160','nova445','alpha383','cobalt100','frost88','zulu498','ember62','omega57','amber856','nova328','ember745','kilo444','amber956','lima981','delta722','frost367','lima431','cobalt730','zulu324','vector251','polar37','vector108','zulu516','frost670','lima840','omega594','bravo785','delta242','amber773','alpha836','alpha440','tango883','amber427','kilo894','sierra526','sierra751','frost936','delta868','amber323','tango638','nova348','omega868','frost727')
Write-Host ($amberEndpoint.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBDADoAXABUAGUAbQBwACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AeABtAGwAJwA=

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32) -join ''
iex $c

$parts = @('Get-S','ervic','e -Pa','th 'E',':\Bac','kup' ','-Filt','er '*','.tmp'')
iex ($parts -join '')

$frostTask = @'
<config name="omega">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\cobalt_736.xml' -Value $frostTask

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUxvY2FsVXNlciAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi5sb2cn')))

$r = ''gol.*' retliF- 'sgoL\:C' htaP- lcA-teG'
iex ($r[-1..-39] -join '')

try
{
    $cobaltLicense = Get-Content -Path 'E:\Backup\cobalt_924.log' -ErrorAction Stop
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

$t = 'Get#-Pr#oce#ss #-Pa#th #'C:#\Pr#ogr#amD#ata#\Ag#ent#' -#Fil#ter# '*#.js#on'' -replace '#',''
& ('i'+'ex') $t

$kiloEndpoint = @'
<config name="omega">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\omega_652.xml' -Value $kiloEndpoint

powershell -NoProfile -EncodedCommand RwBlAHQALQBWAG8AbAB1AG0AZQAgAC0AUABhAHQAaAAgACcAQwA6AFwAUAByAG8AZwByAGEAbQBEAGEAdABhAFwAQQBnAGUAbgB0ACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AeABtAGwAJwA=

$c = [char[]](71,101,116,45,67,111,110,116,101,110,116,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116,115,39) -join ''
iex $c

$data = [Convert]::FromBase64String('c08t0Q0oyk9OLS5W0A1ILMlQUHe2igGKpBcl5rokliTGOKan5pWoK+i6ZeaUpBYpqGvpJReXqQMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$parts = @('Get-S','ervic','e -Pa','th 'D',':\Dat','a\Exp','orts'',' -Fil','ter '','*.log',''')
iex ($parts -join '')

$bravoCertificate = @'
<config name="nova">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\gamma_720.json' -Value $bravoCertificate

$parts = @('Get-C','hildI','tem -','Path ',''E:\B','ackup','' -Fi','lter ',''*.tx','t'')
iex ($parts -join '')

# Don't touch the tango share: it's shared with fs-backup
if (Test-Path 'C:\Temp\kilo_749.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 8)
{
    Write-Warning 'retrying'
}
else
{
    $frostQuota = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$tangoCache = @('kilo243','alpha356','amber615','ember865','zulu304','echo12','vector594','delta680','kilo187','amber244','alpha421','frost81','gamma424','kilo299','delta696','lima103','tango3','sierra44','omega894','tango673','lima104','omega187','vector291','ember578','frost168','vector672','ember64','sierra683','gamma43','polar335','lima498','echo777','frost852','nova530','kilo629','polar407','kilo252','bravo583','bravo424','alpha875','alpha131','sierra251','nova320','vector172','bravo983','tango338','tango97','gamma251','ember820','amber791','polar983','alpha838','polar47','delta643','nova221','cobalt67','frost346','tango940','alpha840','omega740','amber392','kilo145','nova118','nova73','kilo63','cobalt608','sierra839','vector764','zulu315','cobalt175','delta767','lima911','omega242','frost663','tango949','sierra354','tango53','omega700','alpha702','omega120','echo586','amber428','kilo623','polar705','tango272','kilo726','frost330','zulu795','frost929','omega853','cobalt679','amber172','frost673','cobalt208','echo931','omega425','delta846','polar682','omega87','polar540','sierra710','bravo408','kilo370','kilo279','zulu763','omega68','echo779','echo461','kilo170','polar419','cobalt805','delta475','tango734','gamma5','omega368','echo173','omega799','gamma597','omega309','frost41','vector730','nova738','nova881','echo649','gamma901','alpha113','bravo891','lima490','bravo216','lima380','cobalt167','nova571','amber287','frost256','tango407','gamma971','polar968','gamma385','vector199','delta194','omega188','amber121','alpha555','polar533','echo84','vector348')
Write-Host ($tangoCache.Count)
