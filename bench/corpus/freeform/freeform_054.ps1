# Group helper for mail02. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 90)

try
{
    $tangoLicense = Get-Content -Path 'C:\Temp\kilo_945.csv' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$cobaltPackage = @('zulu214','gamma240','vector269','omega231','zulu95','polar692','cobalt808','kilo960','ember934','delta916','gamma673','nova349','sierra145','bravo178','nova782','ember145','omega962','delta885','echo856','ember695','frost200','frost170','omega635','cobalt204','lima300','delta962','kilo895','polar412','tango609','cobalt923','amber837','gamma3','amber244','cobalt437','bravo670','echo960','omega808','kilo331','delta396','ember165','kilo685','gamma273','vector301','tango262','tango248','omega769','cobalt644','tango343','zulu661','amber766','ember369','delta620','tango139','delta529','cobalt512','polar372','nova558','amber307','ember980','alpha929','cobalt141','vector375','alpha328','gamma917','delta52','vector141','tango692','sierra447','amber847','kilo374','gamma656','cobalt579','sierra240','tango769','sierra296','vector277','gamma322','omega783','zulu817','delta595','frost741','zulu632','frost870','omega266','gamma46','lima939','delta312','frost856','frost353','ember464','nova169','kilo580','omega467','frost33','echo958','amber814','polar678','polar685','frost613','zulu28','polar251','delta143','vector706','zulu56','sierra948','vector0','kilo781','lima817','bravo656','kilo988','sierra638','frost954','lima974','ember134','polar545','ember146','kilo171','polar749','frost878','kilo397','alpha633','sierra42','frost91','kilo943','gamma717','gamma533','tango258','tango664','tango139','zulu14','vector436','gamma106','ember639','gamma364','zulu150','tango435','amber524','bravo931','lima403')
Write-Host ($cobaltPackage.Count)

# Don't touch the alpha share: it's shared with fs-backup
if (Test-Path 'C:\ProgramData\Agent\bravo_321.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 1)
{
    Write-Warning 'retrying'
}
else
{
    $sierraGroup = Get-Date
}

function Export-PolarSchedule($ComputerName, $Credential, $Path)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'zulu', $ComputerName)
}

# Don't touch the sierra share: it's shared with fs-backup
if (Test-Path 'C:\ProgramData\Agent\bravo_520.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 18)
{
    Write-Warning 'retrying'
}
else
{
    $sierraSession = Get-Date
}

$emberShare = @'
<config name="alpha">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\kilo_628.bak' -Value $emberShare

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBEADoAXABEAGEAdABhAFwARQB4AHAAbwByAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGMAcwB2ACcA

try
{
    $cobaltReport = Get-Content -Path 'C:\Logs\ember_603.json' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUxvY2FsVXNlciAtUGF0aCAnQzpcUHJvZ3JhbURhdGFcQWdlbnQnIC1GaWx0ZXIgJyoudHh0Jw==')))

function Test-ZuluCertificate($ComputerName)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'amber', $ComputerName)
}

$emberMailbox = @'
<config name="sierra">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\alpha_786.bak' -Value $emberMailbox

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$vectorPolicy = @('amber826','echo311','amber62','alpha50','gamma795','alpha459','kilo995','frost743','alpha380','delta820','sierra2','sierra232','ember513','tango372','nova455','nova737','tango569','zulu973','frost571','sierra501','echo214','gamma310','delta500','frost208','sierra391','zulu568','delta461','vector57','omega953','nova532','sierra311','polar294','lima157','kilo118','frost828','kilo953','echo565','amber192','lima250','echo256','cobalt399','tango880','tango988','echo967','echo725','ember260','vector128','vector314','nova932','sierra923','nova305','omega526','polar435','gamma817','polar145','lima628','cobalt756','nova324','gamma26','echo137','bravo784','lima985','nova337','sierra288','tango499','amber297','omega137','alpha244','vector424','lima617','ember6','bravo618','amber127','delta862','kilo645','cobalt97','sierra226','zulu813','zulu883','cobalt922','lima944','ember602','frost368','omega854','polar82','echo981','tango857','gamma431','bravo953','tango426','frost836','gamma434','alpha920','lima562','cobalt538','nova776','vector438','vector798','polar525','cobalt501','omega981','vector862','delta435','frost20','frost164','zulu552','gamma786','ember135','kilo395','zulu768','frost918','vector660','gamma596','vector218','lima896','vector449','delta857','cobalt941','lima658','polar53','tango504','cobalt404','delta436','kilo466','ember346','sierra406','kilo271','vector277','sierra988','bravo862','echo452','echo113','polar342','sierra729','alpha191','tango128','zulu851','tango665','omega696','amber567','alpha882','sierra531','omega673','polar821','sierra610','amber852','alpha290')
Write-Host ($vectorPolicy.Count)

# Don't touch the echo share: it's shared with app-east3
if (Test-Path 'E:\Backup\omega_553.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 10)
{
    Write-Warning 'retrying'
}
else
{
    $emberDisk = Get-Date
}

$polarReport = @'
<config name="tango">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\amber_274.log' -Value $polarReport

$c = [char[]](71,101,116,45,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70,105,108,116) -join ''
iex $c

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$sierraCertificate = @'
<config name="frost">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\amber_988.bak' -Value $sierraCertificate

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the kilo share: it's shared with build7
if (Test-Path 'D:\Data\Exports\echo_44.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 11)
{
    Write-Warning 'retrying'
}
else
{
    $echoPrinter = Get-Date
}

$sierraBackup = @('lima253','amber636','cobalt762','lima211','zulu300','vector578','zulu815','echo591','omega35','omega92','amber514','sierra837','polar301','echo253','nova346','vector844','polar550','tango498','kilo875','gamma532','kilo608','polar501','alpha102','vector579','nova161','bravo44','bravo192','lima338','omega656','amber329','nova58','lima771','tango381','gamma243','frost203','lima322','amber510','echo22','amber565','vector437','polar587','alpha952','ember138','amber173','tango762','vector696','bravo221','kilo89','vector111','amber573','vector998','delta17','vector395','lima793','polar465','zulu148','cobalt819','delta525','lima418','lima67','bravo654','ember699','amber645','tango650','sierra304','sierra33','polar173','zulu890','zulu91','omega127','kilo83','delta35','bravo324','frost225','ember91','ember594','delta606','gamma629','delta224','sierra870','sierra193','omega829','frost533','delta372','zulu719','alpha72','cobalt899','delta232','ember158','alpha722','frost883','cobalt277','tango841','tango126','ember829','bravo685','zulu392','frost488','polar166','amber162','frost565','bravo526','echo606','alpha500','zulu546','omega624','kilo927','bravo898','nova669','bravo373','gamma760','lima708','tango716','lima654','zulu129','zulu859','echo462','vector98','vector395','zulu50','vector419','vector502','zulu765','lima845','zulu179','tango361','lima735','gamma856','echo489','polar901','nova300','polar969','cobalt148','vector711','gamma244','omega552','delta513','alpha254','echo629','frost656','omega684','vector716','lima810','frost26','omega604','sierra82','omega166','frost270','bravo372')
Write-Host ($sierraBackup.Count)
