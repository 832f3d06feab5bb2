# Session helper for dc01. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 84)

# Don't touch the kilo share: it's shared with build7
if (Test-Path 'C:\Temp\cobalt_148.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 36)
{
    Write-Warning 'retrying'
}
else
{
    $deltaSession = Get-Date
}

$limaPolicy = @'
<config name="zulu">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\gamma_100.txt' -Value $limaPolicy

$alphaDisk = @'
<config name="polar">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\tango_970.json' -Value $alphaDisk

$r = ''gol.*' retliF- 'sgoL\:C' htaP- metI-teG'
iex ($r[-1..-40] -join '')

$r = ''gol.*' retliF- 'sgoL\:C' htaP- tnetnoC-teG'
iex ($r[-1..-43] -join '')

$parts = @('Get-N','etAda','pter ','-Path',' 'E:\','Backu','p' -F','ilter',' '*.j','son'')
iex ($parts -join '')

# Don't touch the cobalt share: it's shared with fs-backup
if (Test-Path 'C:\Logs\amber_860.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 46)
{
    Write-Warning 'retrying'
}
else
{
    $vectorBackup = Get-Date
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$zuluPackage = @'
<config name="cobalt">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\frost_468.tmp' -Value $zuluPackage

$tangoShare = @('alpha399','alpha351','lima174','gamma645','nova13','polar877','alpha189','gamma152','nova633','nova791','vector548','sierra830','polar904','tango588','amber498','nova920','polar295','polar144','nova828','gamma178','delta450','echo258','bravo683','gamma547','bravo158','sierra346','echo57','frost600','polar987','tango383','amber310','vector135','polar830','zulu314','gamma850','kilo76','zulu218','vector987','sierra611','frost222','cobalt566','nova109','zulu402','nova507','ember228','nova317','zulu548','frost12','lima769','cobalt279','kilo306','lima64','omega272','gamma529','sierra385','tango367','gamma774','kilo474','lima986','amber196','amber497','vector269','polar576','alpha590','delta659','polar304','kilo83','omega437','alpha789','vector646','gamma572','echo503','frost550','alpha119','delta416','omega538','tango45','omega522','frost307','bravo56','gamma214','nova99','frost171','omega607','tango864','vector278','omega158','zulu49','vector287','zulu484','amber133','omega473','omega689','zulu724','nova938','vector487','vector607','polar659','delta260','polar397','echo329','sierra977','tango598','omega859','gamma957','ember340','omega334','amber598','nova540','polar354','sierra876','omega767','zulu414','tango57','bravo981','amber38','lima404','polar445','frost185','kilo352','gamma597','nova3','amber992','bravo672','amber305','zulu708','cobalt615','nova281','delta126','frost250','zulu998','echo420','frost174','alpha216','zulu412','echo33','polar404','omega696','zulu484')
Write-Host ($tangoShare.Count)

$limaQuota = @'
<config name="tango">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\tango_962.xml' -Value $limaQuota

# Don't touch the sierra share: it's shared with edge-proxy
if (Test-Path 'C:\Logs\lima_535.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 7)
{
    Write-Warning 'retrying'
}
else
{
    $kiloShare = Get-Date
}

$novaSchedule = @'
<config name="alpha">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\cobalt_29.csv' -Value $novaSchedule

$deltaUser = @('ember643','lima761','delta146','ember555','gamma489','delta90','vector642','polar109','sierra412','ember97','sierra982','omega481','bravo605','zulu793','vector832','nova669','nova61','zulu610','nova910','omega330','omega593','gamma342','omega450','zulu830','nova82','gamma523','omega200','sierra394','polar731','amber479','sierra393','gamma241','frost679','echo40','vector744','vector87','sierra758','vector371','zulu746','polar134','lima878','echo749','ember144','frost495','frost149','cobalt446','amber438','polar303','vector918','polar852','frost120','vector939','frost867','polar384','vector22','sierra72','ember927','zulu823','bravo359','lima56','omega970','delta847','delta144','nova77','alpha520','ember239','nova930','gamma179','tango954','zulu451','kilo938','kilo127','tango61','polar849','bravo300','polar638','omega306','bravo34','sierra759','cobalt784','tango300','nova180','echo690','tango177','kilo235','echo423','tango737','omega446','omega722','kilo866','nova151','omega849','alpha343','ember681','alpha452','vector270','gamma550','delta116','amber586','nova35','bravo92','cobalt843','frost472','echo346','delta824','alpha716','amber308','echo651','nova43','delta241','bravo926','delta991','frost639','zulu952','frost597','nova326','echo373','kilo967','vector524','gamma415','lima96','delta425','tango646','kilo89','lima133','lima250','ember566','echo50','delta883','kilo975','frost339','bravo432','ember32','amber312','amber444','bravo734','lima738','omega288','echo117')
Write-Host ($deltaUser.Count)
