# Share helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'srv-web01', [int]$Days = 34)

$c = [char[]](71,101,116,45,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70,105,108,116) -join ''
iex $c

function New-TangoPrinter($Destination)
{
    <# The caller's lima is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Destination)
}

$polarShare = @'
<config name="vector">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\echo_682.tmp' -Value $polarShare

$r = ''kab.*' retliF- 'sgoL\:C' htaP- goLtnevE-teG'
iex ($r[-1..-44] -join '')

$bravoCertificate = @'
<config name="amber">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\alpha_425.tmp' -Value $bravoCertificate

$alphaMailbox = @('kilo889','omega839','polar799','cobalt2','echo100','sierra375','omega597','tango504','bravo782','echo377','kilo76','bravo725','gamma236','tango217','frost554','tango752','tango11','lima461','vector170','polar498','alpha734','alpha704','omega772','cobalt293','tango285','ember536','vector27','alpha46','delta930','gamma272','alpha103','sierra362','ember6','ember421','ember239','gamma797','frost796','echo607','cobalt680','echo564','gamma201','amber947','frost325','kilo555','polar437','omega843','sierra30','ember860','delta916','gamma789','delta479','bravo772','polar799','gamma701','nova827','omega445','delta462','lima916','vector971','ember180','alpha103','polar80','frost914','zulu590','omega961','cobalt199','cobalt106','bravo0','delta512','frost721','echo273','gamma521','sierra639','sierra684','gamma126','lima167','cobalt451','nova557','tango638','cobalt425','lima603','amber144','kilo745','cobalt506','frost800','tango911','delta740','ember459','echo218','frost103','frost513','cobalt643','tango995','omega161','sierra817','alpha961','zulu956','lima607','zulu383','polar283','sierra152','alpha585','tango507','echo928','bravo311','alpha620','polar293','tango616','polar925','echo437','sierra859','ember109','delta163','zulu73','cobalt86','bravo208','echo583','vector938','frost952','bravo449','tango728','amber866','polar894','sierra621','kilo26','vector815','cobalt470','vector123','kilo861','alpha913','amber271','vector736','cobalt219','sierra377','alpha277','nova200','kilo534','polar732','ember834','cobalt106','sierra873')
Write-Host ($alphaMailbox.Count)

$parts = @('Get-L','ocalU','ser -','Path ',''C:\T','emp' ','-Filt','er '*','.bak'')
iex ($parts -join '')

$frostReport = @'
<config name="kilo">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\vector_754.json' -Value $frostReport

# Don't touch the gamma share: it's shared with dc01
if (Test-Path 'C:\Scripts\bravo_849.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 9)
{
    Write-Warning 'retrying'
}
else
{
    $gammaPackage = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$c = [char[]](71,101,116,45,86,111,108,117,109,101,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70,105) -join ''
iex $c

# Don't touch the bravo share: it's shared with dc01
if (Test-Path 'C:\Scripts\frost_556.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $omegaShare = Get-Date
}

try
{
    $bravoMailbox = Get-Content -Path 'E:\Backup\zulu_46.log' -ErrorAction Stop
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
    $alphaPolicy = Get-Content -Path 'C:\Logs\zulu_467.log' -ErrorAction Stop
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
    $limaCache = Get-Content -Path 'C:\Scripts\bravo_571.log' -ErrorAction Stop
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

# Don't touch the cobalt share: it's shared with srv-db02
if (Test-Path 'C:\Logs\frost_903.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 33)
{
    Write-Warning 'retrying'
}
else
{
    $amberQuota = Get-Date
}

try
{
    $alphaBackup = Get-Content -Path 'C:\Scripts\polar_208.tmp' -ErrorAction Stop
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

$novaPolicy = @('ember937','gamma904','delta276','kilo181','echo71','ember198','omega368','alpha812','frost248','cobalt480','amber417','lima395','echo175','zulu931','ember244','sierra657','kilo585','zulu820','zulu410','alpha748','sierra503','echo565','ember143','polar953','ember500','zulu302','lima770','gamma460','zulu713','sierra189','vector191','nova552','delta777','polar880','omega214','frost714','polar474','sierra478','bravo312','vector396','vector714','echo621','tango933','kilo408','frost518','omega561','tango234','gamma984','echo556','alpha555','bravo171','vector62','bravo14','bravo903','vector858','sierra564','amber477','zulu879','nova9','frost591','vector195','zulu861','tango547','cobalt645','delta250','nova463','kilo431','omega231','echo297','ember807','cobalt220','lima105','delta894','gamma339','gamma221','cobalt341','alpha14','echo578','omega720','cobalt187','sierra561','kilo821','echo126','lima970','delta155','amber218','cobalt582','delta103','nova946','frost986','tango177','polar947','amber651','amber859','delta617','polar458','cobalt810','alpha372','delta677','zulu134','polar664','kilo349','polar820','alpha615','cobalt497','echo865','zulu846','gamma570','delta295','gamma811','frost814','vector935','delta904','ember365','frost23','cobalt939','delta513','cobalt530','tango775','kilo589','vector261','zulu991','zulu504','lima882','echo987','sierra338','lima188','nova485','alpha615','nova176','amber352','polar624','lima576','gamma674','tango74','tango568','alpha177','omega306','vector729','kilo909','kilo109','cobalt781','amber541','nova457','sierra973')
Write-Host ($novaPolicy.Count)

$deltaCache = @('sierra557','lima882','delta593','polar573','tango816','omega678','tango748','frost510','ember645','ember193','vector888','frost909','alpha288','amber312','tango961','ember613','alpha575','omega363','vector499','frost575','kilo72','lima882','tango687','nova803','zulu910','ember149','amber984','tango56','amber967','ember851','ember120','zulu87','lima509','zulu186','tango91','sierra903','alpha577','alpha934','polar769','tango997','kilo243','alpha493','kilo255','vector111','bravo181','ember529','nova378','amber461','cobalt344','sierra165','tango615','polar572','lima609','vector638','cobalt673','frost448','cobalt63','frost600','sierra516','kilo823','cobalt845','polar326','frost154','lima828','polar890','polar727','zulu838','omega900','polar838','polar34','echo707','delta160','delta670','delta419','ember2','polar934','tango851','lima678','delta648','alpha784','frost809','delta105','nova296','bravo920','ember179','zulu385','nova68','gamma653','nova434','bravo707','echo631','echo810','amber47','gamma16','omega115','echo111','sierra534','tango811','vector982','sierra279','lima678','vector912','bravo320','polar142','nova462','polar387','kilo259','amber350','amber359','tango830','delta622','gamma458','bravo106','bravo923','gamma202','tango306','delta315','vector741','delta394','polar196','vector949','gamma807','nova626','delta981','ember339','alpha116','kilo578','echo80','bravo290','lima230','frost975','delta440','alpha587','echo413','kilo347','polar573','gamma179')
Write-Host ($deltaCache.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBFAHYAZQBuAHQATABvAGcAIAAtAFAAYQB0AGgAIAAnAEMAOgBcAEwAbwBnAHMAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgB0AHgAdAAnAA==

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92,69) -join ''
iex $c

try
{
    $gammaMailbox = Get-Content -Path 'D:\Data\Exports\echo_188.csv' -ErrorAction Stop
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
    $novaBackup = Get-Content -Path 'C:\Scripts\vector_68.json' -ErrorAction Stop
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

$r = ''nosj.*' retliF- 'tnegA\ataDmargorP\:C' htaP- ssecorP-teG'
iex ($r[-1..-57] -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBEADoAXABEAGEAdABhAFwARQB4AHAAbwByAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGMAcwB2ACcA

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Export-SierraLicense($Pattern)
{
    <# The caller's vector is checked first;
       it isn't optional. #>
    if ($Pattern -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'tango', $Pattern)
}

$parts = @('Get-I','tem -','Path ',''C:\P','rogra','mData','\Agen','t' -F','ilter',' '*.b','ak'')
iex ($parts -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnRDpcRGF0YVxFeHBvcnRzJyAtRmlsdGVyICcqLnhtbCc=')))

$r = ''gol.*' retliF- 'pukcaB\:E' htaP- retpadAteN-teG'
iex ($r[-1..-48] -join '')

function Invoke-OmegaSchedule($Name)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Name)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0M6XFNjcmlwdHMnIC1GaWx0ZXIgJyouanNvbic=')))

try
{
    $polarSchedule = Get-Content -Path 'C:\ProgramData\Agent\sierra_537.xml' -ErrorAction Stop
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
