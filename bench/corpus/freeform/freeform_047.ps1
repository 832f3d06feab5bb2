# Package helper for dc01. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 81)

function Remove-BravoDisk($Force)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Force)
}

try
{
    $alphaUser = Get-Content -Path 'C:\Logs\ember_534.xml' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7WKcUpMzi4tUFfQdcvMKUktUlDX0ivJLVAHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$echoUser = @('echo550','delta475','omega885','delta973','lima738','delta166','echo497','ember100','tango473','vector406','delta81','polar514','nova361','cobalt29','delta677','lima979','lima520','nova967','cobalt81','delta23','omega507','kilo242','cobalt685','ember206','tango212','frost277','ember635','frost272','echo737','vector71','polar587','ember80','polar954','vector561','delta496','alpha774','lima803','omega11','kilo759','gamma83','polar101','tango799','sierra325','ember279','kilo719','ember196','sierra340','zulu58','bravo811','cobalt651','polar638','polar224','sierra205','kilo73','alpha603','vector681','sierra631','zulu867','lima873','vector98','polar552','alpha265','vector365','sierra533','frost277','polar755','cobalt168','cobalt982','lima261','kilo664','nova820','gamma393','gamma670','frost250','delta956','zulu651','zulu186','ember302','omega519','cobalt270','sierra911','amber575','nova575','omega176','cobalt394','bravo958','amber839','polar778','ember934','omega408','nova960','delta573','bravo159','frost757','alpha886','ember575','amber224','cobalt223','amber326','lima46','amber625','bravo108','ember491','omega579','gamma538','kilo914','gamma888','vector38','omega100','omega843','bravo733','ember602','zulu354','lima258','omega192','alpha948','polar954','kilo842','omega859','bravo167','lima213','omega947','echo101','gamma918','ember249','sierra38','cobalt488','ember577','nova349','ember267','delta666','delta444','polar290','delta87','echo272','frost81','polar811','polar308','kilo22','amber610','gamma441')
Write-Host ($echoUser.Count)

$cobaltTask = @('vector404','polar144','delta107','bravo381','omega376','zulu427','bravo586','gamma815','echo506','vector909','sierra954','ember389','delta991','alpha414','nova593','zulu466','lima569','ember377','amber843','frost90','frost256','gamma919','kilo14','cobalt993','alpha614','lima3','sierra134','zulu565','tango468','nova654','polar202','bravo790','alpha892','zulu186','polar284','frost518','sierra382','alpha871','echo953','lima48','omega665','omega829','amber902','tango860','polar3','vector457','kilo288','amber436','zulu726','gamma287','sierra768','alpha710','tango748','kilo374','vector672','vector60','vector780','polar403','kilo14','sierra293','vector850','cobalt621','gamma5','lima423','zulu665','kilo30','ember411','lima542','zulu960','amber182','polar777','vector119','zulu703','frost629','omega563','polar983','gamma98','zulu695','kilo71','sierra148','gamma986','zulu908','bravo27','frost966','cobalt877','lima690','lima290','nova665','cobalt936','bravo30','polar641','lima212','bravo902','lima115','omega435','bravo390','gamma27','frost251','frost202','sierra996','gamma853','tango999','vector281','delta783','tango997','delta369','delta109','bravo536','tango136','delta576','polar334','omega678','delta642','cobalt862')
Write-Host ($cobaltTask.Count)

$zuluCertificate = @('delta862','omega821','alpha620','omega911','bravo542','lima548','kilo442','echo384','tango142','tango576','polar725','polar88','cobalt539','ember185','frost436','gamma818','tango635','kilo319','kilo712','echo124','vector901','cobalt173','tango251','bravo313','sierra290','ember189','delta528','zulu35','delta778','tango446','amber986','ember863','zulu460','omega772','frost951','cobalt585','echo50','omega803','tango217','frost302','lima682','alpha433','bravo493','echo186','sierra681','omega478','amber549','zulu511','ember205','sierra615','alpha433','omega127','amber863','amber843','zulu450','polar773','polar363','omega741','alpha455','tango785','nova463','nova882','cobalt153','tango55','ember302','cobalt118','alpha879','tango358','cobalt981','frost448','omega672','kilo851','polar834','amber357','kilo189','lima394','gamma79','lima667','bravo31','nova754','amber445','lima572','polar466','cobalt973','ember700','sierra961','alpha745','sierra490','delta900','lima814','cobalt387','zulu689','frost274','tango694','kilo418','cobalt753','cobalt742','echo430','sierra225','echo112','vector829','omega446','echo990','cobalt425','polar370','nova269','nova767','sierra466','delta66','polar544','sierra757','lima135','cobalt985','zulu338','amber486')
Write-Host ($zuluCertificate.Count)

$sierraGroup = @'
<config name="sierra">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\lima_475.xml' -Value $sierraGroup

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $kiloPackage = Get-Content -Path 'C:\Temp\omega_394.txt' -ErrorAction Stop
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

$parts = @('Get-S','ervic','e -Pa','th 'D',':\Dat','a\Exp','orts'',' -Fil','ter '','*.txt',''')
iex ($parts -join '')

$polarCache = @'
<config name="omega">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\frost_426.csv' -Value $polarCache

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$t = 'Get^-Vo^lum^e -^Pat^h '^C:\^Pro^gra^mDa^ta\^Age^nt'^ -F^ilt^er ^'*.^tmp^'' -replace '\^',''
& ('i'+'ex') $t

# Don't touch the bravo share: it's shared with dc01
if (Test-Path 'E:\Backup\kilo_524.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 7)
{
    Write-Warning 'retrying'
}
else
{
    $frostEndpoint = Get-Date
}

$c = [char[]](71,101,116,45,78,101,116,65,100,97,112,116,101,114,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39) -join ''
iex $c

$data = [Convert]::FromBase64String('c08t0Q1OLSrLTE5V0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMKUktUlDX0qvIzVEHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70) -join ''
iex $c

function Update-EchoEndpoint($Destination)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Destination)
}

$r = ''nosj.*' retliF- 'sgoL\:C' htaP- resUlacoL-teG'
iex ($r[-1..-46] -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcAQwA6AFwAUwBjAHIAaQBwAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGMAcwB2ACcA

$novaSession = @'
<config name="lima">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\ember_765.log' -Value $novaSession

try
{
    $zuluQuota = Get-Content -Path 'C:\ProgramData\Agent\amber_697.txt' -ErrorAction Stop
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

$deltaDisk = @('amber507','alpha539','frost890','amber796','nova729','sierra327','frost890','alpha509','lima526','vector62','polar850','vector285','delta390','omega213','kilo54','lima256','vector737','kilo642','gamma235','tango799','vector950','alpha43','bravo164','echo44','sierra658','cobalt713','zulu33','delta587','amber42','tango897','echo90','vector447','sierra522','vector860','omega367','amber267','kilo335','lima534','alpha738','ember818','gamma108','tango169','cobalt723','echo748','amber680','frost845','echo552','lima123','amber833','kilo178','tango501','delta673','cobalt599','omega414','sierra396','amber802','cobalt829','delta136','lima885','bravo639','echo140','vector642','ember652','echo683','kilo641','polar656','ember689','alpha549','kilo964','vector449','echo818','vector311','alpha687','delta7','vector160','polar387','sierra304','alpha345','nova337','echo664','vector3','vector110','delta387','nova364','omega210','omega303','ember941','cobalt221','nova898','amber830','omega760','amber609','ember566','vector530','frost851','ember784','nova377','alpha428','kilo789','bravo808','vector328','amber271','gamma113','bravo732','bravo842','frost171','alpha232','kilo620','vector724','nova457','frost346','amber753','delta39','vector862','amber635','polar322','cobalt152','sierra520','kilo156','polar336','kilo999','sierra388','lima227','delta151','delta883','cobalt135','ember774','gamma439','amber423','lima859','bravo171','kilo633','sierra16','lima444')
Write-Host ($deltaDisk.Count)
