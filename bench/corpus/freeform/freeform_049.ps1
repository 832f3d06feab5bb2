# License helper for build7. It's run by hand.
param([string]$ComputerName = 'srv-web01', [int]$Days = 90)

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$deltaCertificate = @'
<config name="kilo">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\alpha_601.bak' -Value $deltaCertificate

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the delta share: it's shared with edge-proxy
if (Test-Path 'C:\ProgramData\Agent\omega_260.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 34)
{
    Write-Warning 'retrying'
}
else
{
    $bravoTask = Get-Date
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$frostTask = @'
<config name="cobalt">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\echo_763.bak' -Value $frostTask

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116) -join ''
iex $c

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVZvbHVtZSAtUGF0aCAnRTpcQmFja3VwJyAtRmlsdGVyICcqLmxvZyc=')))

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBDADoAXABMAG8AZwBzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdABtAHAAJwA=

$gammaLicense = @('delta122','amber435','omega350','zulu316','nova89','amber395','delta294','sierra234','vector585','tango713','zulu96','tango120','polar398','ember98','amber185','alpha80','zulu727','amber493','omega635','amber192','vector466','frost140','echo856','ember306','delta462','ember193','delta74','gamma24','lima725','kilo680','sierra787','omega539','cobalt794','lima175','omega884','ember637','amber668','vector891','ember372','gamma242','gamma88','sierra136','delta503','delta914','amber427','bravo996','lima376','alpha710','polar407','gamma682','ember243','frost500','delta521','omega377','amber566','polar231','sierra696','tango309','gamma114','gamma176','delta668','polar269','ember718','delta758','ember807','ember677','kilo379','vector806','vector571','lima325','frost150','zulu718','kilo308','omega797','echo297','tango764','ember980','delta272','delta484','amber733','kilo105','delta280','vector93','bravo157','amber73','lima610','cobalt583','zulu55','lima918','frost167','sierra830','kilo559','echo68','nova623','amber486','frost598','nova550','kilo157','cobalt166','bravo517','amber494','zulu197','kilo790','lima510','nova359','frost670','sierra263','sierra496','nova714','kilo402','lima956','vector321','lima256','zulu354','delta265','delta956','nova813','sierra164','delta561','amber637','bravo178','lima954','alpha599','cobalt877','tango999','ember344','tango276')
Write-Host ($gammaLicense.Count)

$amberUser = @('ember175','lima189','lima577','sierra16','amber758','nova104','lima332','bravo210','polar589','ember893','gamma933','echo141','cobalt469','gamma656','omega495','sierra985','omega156','zulu910','tango751','vector485','zulu54','sierra108','lima357','sierra437','kilo807','gamma355','bravo16','omega418','kilo778','delta468','bravo41','bravo725','sierra78','omega927','ember830','alpha814','tango794','gamma886','sierra307','delta543','vector728','tango76','alpha490','cobalt996','echo316','gamma913','bravo573','bravo26','nova471','sierra547','ember844','alpha743','bravo658','polar821','vector422','echo582','tango584','nova210','lima420','frost440','zulu223','amber366','amber244','echo445','kilo892','zulu81','cobalt587','omega17','echo586','alpha194','tango322','zulu571','lima512','omega271','lima614','echo311','amber716','lima778','zulu791','cobalt494','tango333','polar409','sierra954','zulu404','frost681','cobalt699','cobalt559','delta506','zulu326','zulu137','tango59','ember811','amber461','alpha145','tango803','sierra650','kilo783','kilo182','cobalt100','omega538','cobalt710','bravo446','nova814','nova70','nova636','kilo874','cobalt605','kilo862','cobalt172','sierra479','tango79','sierra26','echo147','polar50','echo648','tango638','frost428','omega973','zulu87','nova643','lima961','zulu89','cobalt503','polar561','bravo315','tango715','kilo380','omega766','polar252','frost953','kilo242','frost52','tango114','alpha708','omega874','zulu131','echo272','frost163','vector480','ember662','omega490','nova428','omega576')
Write-Host ($amberUser.Count)

function Get-NovaUser($Name, $Pattern)
{
    <# The caller's bravo is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'delta', $Name)
}

try
{
    $deltaUser = Get-Content -Path 'E:\Backup\lima_399.txt' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0XXOyMxJ8SxJzVXQDUgsyVBQd7WKcUpMzi4tUFfQdcvMKUktUlDX0svJT1cHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the gamma share: it's shared with dc01
if (Test-Path 'C:\Scripts\zulu_540.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 13)
{
    Write-Warning 'retrying'
}
else
{
    $deltaEndpoint = Get-Date
}

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$r = ''txt.*' retliF- 'sgoL\:C' htaP- goLtnevE-teG'
iex ($r[-1..-44] -join '')

function Set-TangoReport($Destination, $Path, $Tag)
{
    <# The caller's echo is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'bravo', $Destination)
}

$deltaSchedule = @('alpha169','lima610','ember429','bravo571','gamma765','lima57','polar651','amber731','zulu75','amber442','omega238','kilo553','amber486','vector232','polar329','zulu460','echo128','alpha421','polar753','cobalt809','amber719','kilo355','sierra34','lima669','ember146','amber408','zulu975','frost924','omega964','polar55','cobalt345','zulu710','delta658','delta46','delta801','zulu712','omega538','nova927','gamma819','omega931','sierra232','vector882','kilo779','tango786','polar374','delta786','nova573','delta699','gamma99','ember649','alpha932','delta487','delta359','amber482','vector468','ember848','omega529','bravo726','echo71','amber469','vector416','tango945','sierra845','frost297','kilo604','delta127','zulu792','ember167','vector746','gamma249','sierra349','omega26','sierra200','amber188','cobalt830','lima359','omega523','amber257','frost750','zulu545','lima732','amber755','omega462','polar984','echo547','nova189','kilo874','kilo639','kilo885','kilo423','kilo401','amber497','echo847','echo435','frost908','ember148','bravo561','zulu260','polar267','sierra697','tango960','sierra771','ember243','gamma434','ember422','ember716','zulu710','kilo635','delta776','alpha322','delta859','vector494','amber235','cobalt901','cobalt762','frost399','bravo91','amber204','zulu194','frost422','nova463','vector896','polar830','lima241','polar281','ember72','amber984','nova330','nova319','tango401','cobalt246','bravo71','vector604','vector338','omega558','amber159','vector397','nova804','kilo941','alpha868','polar184','amber665','tango233','polar642','omega59','polar280','lima587','lima800','tango897','vector455','alpha792')
Write-Host ($deltaSchedule.Count)

$emberPackage = @'
<config name="delta">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\lima_768.log' -Value $emberPackage

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $novaLicense = Get-Content -Path 'C:\Temp\lima_625.json' -ErrorAction Stop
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

$polarCache = @('echo169','cobalt515','ember478','gamma485','omega199','bravo176','frost576','alpha691','lima217','alpha435','delta501','kilo899','tango161','gamma160','ember37','nova778','amber630','gamma405','omega513','amber513','amber95','vector565','nova13','sierra181','gamma878','delta658','sierra841','amber200','delta911','nova835','alpha891','zulu667','alpha998','frost890','kilo954','nova231','gamma105','gamma328','zulu140','sierra619','vector732','cobalt284','gamma269','frost828','amber270','alpha617','alpha38','polar332','amber165','lima120','omega689','ember588','bravo635','gamma719','tango391','amber739','vector269','delta106','polar944','tango635','frost725','omega944','zulu463','zulu436','tango65','polar528','lima544','lima343','cobalt89','tango28','echo954','vector873','polar896','sierra557','bravo620','amber672','nova972','gamma186','amber296','delta277','tango720','lima602','kilo440','frost664','omega489','cobalt375','polar433','tango717','polar32','frost933','vector938','sierra870','tango739','frost659','bravo648','tango158','bravo912','alpha586','sierra949','bravo365','zulu447','ember355','delta643','sierra871','tango931','ember360','polar890','nova820','cobalt300','ember270','echo394','lima29','frost812','nova69','sierra176','alpha544','lima493','echo271','omega829','polar642','polar828','lima2','gamma292','echo708','alpha813','frost909','tango304','sierra916','alpha528','frost91','gamma118','omega246','cobalt936','vector726','ember71','amber423','alpha793','frost112','ember478','delta226','nova62','bravo868','kilo285','ember776','polar633','delta806','kilo384','ember605','nova865','lima357','gamma943','amber50','ember125')
Write-Host ($polarCache.Count)

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70) -join ''
iex $c

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBsAG8AZwAnAA==

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LU5ldEFkYXB0ZXIgLVBhdGggJ0M6XFNjcmlwdHMnIC1GaWx0ZXIgJyouY3N2Jw==')))

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdEOlxEYXRhXEV4cG9ydHMnIC1GaWx0ZXIgJyouanNvbic=')))

try
{
    $alphaTask = Get-Content -Path 'C:\Scripts\bravo_883.xml' -ErrorAction Stop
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

function New-OmegaTask($Destination)
{
    <# The caller's delta is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Destination)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XFRlbXAnIC1GaWx0ZXIgJyouY3N2Jw==')))

$cobaltBackup = @'
<config name="lima">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\omega_962.log' -Value $cobaltBackup

$polarCertificate = @('ember688','omega917','vector945','echo500','amber70','lima487','delta134','bravo43','lima346','sierra72','lima58','delta921','echo923','alpha449','tango331','vector814','omega413','nova362','echo400','kilo473','vector486','vector453','bravo192','tango301','amber134','omega432','gamma586','frost175','polar809','vector330','zulu372','omega240','lima290','bravo610','nova428','ember904','ember25','vector914','bravo355','vector419','ember883','zulu501','alpha259','bravo477','alpha14','omega209','amber887','kilo570','frost577','delta691','zulu603','cobalt913','gamma755','nova416','tango132','polar114','tango17','delta303','vector296','lima123','delta691','zulu37','nova102','nova770','alpha867','zulu543','delta817','polar452','sierra185','bravo112','nova310','zulu28','lima408','sierra367','ember215','ember562','omega507','sierra43','kilo14','delta767','kilo358','tango638','tango831','sierra68','nova976','tango437','lima701','gamma671','lima581','kilo113','alpha22','kilo438','delta224','ember188','sierra825','lima986','amber913','sierra532','kilo506','gamma685','gamma885','nova112','frost400','cobalt862','cobalt986','zulu637','lima899','zulu793','alpha210','omega738','polar762','ember237','frost980','vector219','amber370','omega250','tango235','kilo893','frost725','cobalt189','tango242','ember85','bravo345','sierra14','frost258','delta390','echo867','zulu790')
Write-Host ($polarCertificate.Count)
