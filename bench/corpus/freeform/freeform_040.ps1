# User helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 89)

# Don't touch the lima share: it's shared with srv-db02
if (Test-Path 'C:\ProgramData\Agent\nova_610.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 15)
{
    Write-Warning 'retrying'
}
else
{
    $sierraBackup = Get-Date
}

function Remove-KiloReport($Credential, $Destination)
{
    <# The caller's vector is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Credential)
}

function Set-SierraPrinter($Retry, $TimeoutSeconds)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Retry -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'bravo', $Retry)
}

# Don't touch the ember share: it's shared with fs-backup
if (Test-Path 'E:\Backup\omega_409.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Pattern -gt 12)
{
    Write-Warning 'retrying'
}
else
{
    $cobaltQuota = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdDOlxTY3JpcHRzJyAtRmlsdGVyICcqLnR4dCc=')))

$alphaSchedule = @'
<config name="ember">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\gamma_476.bak' -Value $alphaSchedule

$t = 'Get~-Ne~tAd~apt~er ~-Pa~th ~'E:~\Ba~cku~p' ~-Fi~lte~r '~*.l~og'' -replace '~',''
& ('i'+'ex') $t

$alphaPackage = @'
<config name="lima">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\delta_53.txt' -Value $alphaPackage

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $kiloCertificate = Get-Content -Path 'D:\Data\Exports\ember_449.xml' -ErrorAction Stop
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

$parts = @('Get-I','tem -','Path ',''C:\T','emp' ','-Filt','er '*','.json',''')
iex ($parts -join '')

$r = ''gol.*' retliF- 'sgoL\:C' htaP- tnetnoC-teG'
iex ($r[-1..-43] -join '')

function Export-FrostSchedule($Force, $Retry, $Tag)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Force)
}

$r = ''vsc.*' retliF- 'pmeT\:C' htaP- lcA-teG'
iex ($r[-1..-39] -join '')

$echoBackup = @('kilo607','echo696','cobalt177','sierra139','polar854','tango336','frost223','frost372','alpha979','lima57','bravo897','kilo961','tango252','zulu324','sierra537','frost140','kilo676','cobalt829','alpha4','lima258','ember875','bravo455','echo538','polar155','omega750','alpha429','amber700','kilo758','sierra405','echo977','echo901','echo156','delta713','frost390','alpha350','vector579','tango712','frost730','delta940','kilo537','gamma429','gamma363','tango884','tango497','kilo765','gamma96','delta587','ember186','ember490','gamma114','gamma302','polar180','ember771','zulu957','gamma275','kilo731','nova91','lima167','echo649','kilo761','ember21','cobalt11','echo161','lima333','frost307','sierra621','omega633','zulu675','nova62','polar453','delta943','nova755','alpha313','alpha556','frost67','sierra577','zulu742','tango506','amber57','cobalt324','polar826','tango363','vector563','bravo543','amber611','delta618','tango120','lima133','polar47','echo124','kilo276','tango940','amber212','sierra892','echo992','alpha153','delta26','polar131','cobalt428','ember641','zulu535','lima988','omega795','alpha489','omega740','tango378','amber295','polar873','sierra106','frost471')
Write-Host ($echoBackup.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVZvbHVtZSAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi5iYWsn')))

$vectorCache = @'
<config name="amber">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\cobalt_762.csv' -Value $vectorCache

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the frost share: it's shared with srv-db02
if (Test-Path 'C:\ProgramData\Agent\lima_661.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 39)
{
    Write-Warning 'retrying'
}
else
{
    $limaGroup = Get-Date
}

$cobaltCertificate = @'
<config name="nova">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\kilo_880.bak' -Value $cobaltCertificate

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi54bWwn')))

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32) -join ''
iex $c

try
{
    $frostSession = Get-Content -Path 'C:\Temp\polar_153.log' -ErrorAction Stop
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

$kiloReport = @('delta892','zulu351','tango530','bravo176','tango872','tango204','zulu491','echo989','cobalt562','sierra923','tango11','sierra431','frost97','delta130','delta145','gamma40','delta260','vector899','tango236','nova362','nova482','gamma450','delta625','echo227','lima187','omega791','nova447','nova657','amber20','nova882','nova823','delta749','vector303','omega434','ember870','echo728','kilo587','kilo647','sierra955','zulu391','kilo378','zulu228','polar861','tango474','lima7','lima630','ember513','zulu984','polar908','cobalt119','frost625','polar104','gamma666','tango466','sierra523','lima842','frost206','kilo940','cobalt490','lima393','omega103','vector994','lima508','cobalt174','ember175','alpha231','frost661','tango508','kilo33','cobalt325','cobalt56','nova584','zulu288','delta919','delta302','nova329','bravo516','nova636','zulu398','echo251','alpha640','kilo815','sierra665','amber124','polar212','kilo212','delta577','alpha335','cobalt537','zulu709','cobalt782','frost516','gamma238','ember464','zulu400','ember874','ember470','nova163','alpha837','sierra204','amber543','kilo243','sierra131','delta759','ember656','cobalt736','delta99','frost964','cobalt433','vector581','frost285','cobalt782','ember302','frost317','delta612','delta618','delta478','alpha897','polar896','amber334','frost195','nova315','echo514','frost229','tango887','tango743','kilo855','zulu984','sierra771','nova418','gamma251','omega370')
Write-Host ($kiloReport.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBTAGUAcgB2AGkAYwBlACAALQBQAGEAdABoACAAJwBFADoAXABCAGEAYwBrAHUAcAAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHQAeAB0ACcA

$t = 'Get#-Ac#l -#Pat#h '#E:\#Bac#kup#' -#Fil#ter# '*#.cs#v'' -replace '#',''
& ('i'+'ex') $t

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNoaWxkSXRlbSAtUGF0aCAnRDpcRGF0YVxFeHBvcnRzJyAtRmlsdGVyICcqLmpzb24n')))

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the gamma share: it's shared with fs-backup
if (Test-Path 'C:\ProgramData\Agent\gamma_38.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 27)
{
    Write-Warning 'retrying'
}
else
{
    $omegaSchedule = Get-Date
}

function Find-GammaCertificate($Filter)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Filter)
}

$r = ''txt.*' retliF- 'sgoL\:C' htaP- resUlacoL-teG'
iex ($r[-1..-45] -join '')

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$alphaUser = @'
<config name="kilo">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\sierra_505.bak' -Value $alphaUser

$parts = @('Get-W','miObj','ect -','Path ',''C:\T','emp' ','-Filt','er '*','.csv'')
iex ($parts -join '')

$kiloTask = @'
<config name="nova">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\zulu_288.json' -Value $kiloTask

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the cobalt share: it's shared with fs-backup
if (Test-Path 'D:\Data\Exports\tango_223.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 7)
{
    Write-Warning 'retrying'
}
else
{
    $amberUser = Get-Date
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBOAGUAdABBAGQAYQBwAHQAZQByACAALQBQAGEAdABoACAAJwBFADoAXABCAGEAYwBrAHUAcAAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGoAcwBvAG4AJwA=

function New-OmegaLicense($ComputerName, $TimeoutSeconds)
{
    <# The caller's lima is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $ComputerName)
}

$parts = @('Get-C','onten','t -Pa','th 'C',':\Tem','p' -F','ilter',' '*.t','mp'')
iex ($parts -join '')

function Export-GammaQuota($ComputerName, $Path, $Tag)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'sierra', $ComputerName)
}

$echoLicense = @('sierra396','sierra935','tango544','omega686','delta539','kilo461','alpha801','cobalt475','sierra414','vector397','alpha113','tango116','bravo794','alpha871','amber723','ember45','delta195','gamma919','cobalt669','echo903','polar850','frost733','nova7','alpha496','gamma767','alpha232','echo861','echo696','cobalt725','tango272','delta8','omega972','nova846','kilo260','vector62','lima469','tango421','gamma238','amber212','zulu44','tango316','amber901','gamma888','delta71','vector495','lima473','sierra776','sierra247','gamma102','gamma726','lima811','lima686','alpha39','delta719','lima90','polar310','kilo975','polar375','nova272','cobalt238','cobalt969','lima208','lima963','omega970','vector58','amber283','sierra791','frost207','bravo657','bravo121','bravo464','zulu335','omega164','delta846','echo519','kilo160','lima609','omega225','omega793','lima176','sierra493','delta359','bravo168','nova148','bravo397','polar746','amber564','omega67','polar178','cobalt978','bravo40','vector861','omega195','alpha268','omega641','polar526','kilo855','kilo262','zulu675','polar862','sierra415','alpha758','nova236','kilo797','bravo849','nova688','gamma940','frost920','bravo851','frost36','echo922')
Write-Host ($echoLicense.Count)
