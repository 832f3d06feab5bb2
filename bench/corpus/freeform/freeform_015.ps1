# Session helper for mail02. It's run by hand.
param([string]$ComputerName = 'dc01', [int]$Days = 36)

powershell -NoProfile -EncodedCommand RwBlAHQALQBFAHYAZQBuAHQATABvAGcAIAAtAFAAYQB0AGgAIAAnAEQAOgBcAEQAYQB0AGEAXABFAHgAcABvAHIAdABzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AagBzAG8AbgAnAA==

$cobaltUser = @('ember684','sierra241','bravo111','cobalt54','ember434','zulu91','omega88','frost655','vector137','tango657','omega757','amber689','amber543','cobalt166','echo733','omega536','delta722','alpha117','nova763','alpha502','bravo625','ember219','ember745','lima185','polar492','alpha666','omega881','omega335','zulu862','alpha244','sierra870','bravo485','alpha598','bravo199','delta913','alpha362','lima949','polar705','tango18','ember425','delta908','alpha313','tango982','delta54','cobalt567','vector247','ember317','vector679','cobalt923','ember645','polar75','nova415','bravo330','kilo174','omega597','echo74','sierra286','delta61','omega661','delta501','ember112','zulu260','gamma484','amber86','ember827','omega213','lima59','vector8','gamma863','polar326','delta95','gamma118','ember498','ember251','polar718','nova545','bravo965','gamma185','delta804','polar761','alpha350','bravo807','echo418','delta177','zulu306','nova191','ember490','nova300','amber415','frost457','amber72','nova214','frost63','omega299','vector937','sierra277','alpha167','tango130','lima374','sierra297','zulu360','tango268','omega782','polar807','gamma779','polar827','delta816','zulu780','bravo720','echo318','kilo12','omega217','amber921','omega951','bravo967','bravo380','alpha13','polar805','zulu879','ember168','gamma894','cobalt343','cobalt396','frost862','polar509','kilo798','gamma291','alpha425','alpha284','gamma577','vector605','vector489','ember6','amber482','vector475','polar44','alpha854','gamma577','echo481')
Write-Host ($cobaltUser.Count)

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$echoCertificate = @'
<config name="sierra">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\nova_895.json' -Value $echoCertificate

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7aKCU4uyiwoKVZX0HXLzClJLVJQ19LLKs7PUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$c = [char[]](71,101,116,45,67,104,105,108,100,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32) -join ''
iex $c

function Sync-FrostPrinter($ComputerName, $Credential, $Name)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $ComputerName)
}

function Export-KiloMailbox($Limit, $Name)
{
    <# The caller's nova is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Limit)
}

$parts = @('Get-E','ventL','og -P','ath '','D:\Da','ta\Ex','ports','' -Fi','lter ',''*.ba','k'')
iex ($parts -join '')

$parts = @('Get-A','cl -P','ath '','C:\Sc','ripts','' -Fi','lter ',''*.js','on'')
iex ($parts -join '')

# Don't touch the kilo share: it's shared with app-east3
if (Test-Path 'C:\ProgramData\Agent\polar_21.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 12)
{
    Write-Warning 'retrying'
}
else
{
    $frostCertificate = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0Q1OLSrLTE5V0A1ILMlQUHe1inFKTM4uLVBX0HXLzClJLVJQ19LLKs7PUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Find-PolarDisk($Scope)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Scope)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0M6XExvZ3MnIC1GaWx0ZXIgJyoueG1sJw==')))

$deltaUser = @('polar423','lima716','zulu528','alpha83','nova457','omega324','delta520','alpha131','bravo196','kilo989','polar945','polar516','lima851','omega506','bravo924','amber217','lima213','frost385','bravo639','lima387','tango645','amber436','frost642','delta411','delta635','omega128','ember126','tango892','frost921','frost792','tango952','vector552','nova968','bravo219','tango361','delta390','nova767','vector972','kilo199','lima578','kilo736','sierra352','frost611','tango349','sierra5','delta412','gamma144','zulu733','delta636','omega127','alpha96','gamma927','lima4','frost25','lima742','kilo859','zulu712','alpha539','zulu117','gamma528','frost105','amber49','bravo701','omega922','amber23','cobalt64','echo382','cobalt285','echo600','gamma818','alpha694','echo31','frost531','kilo446','omega242','echo249','amber457','lima465','alpha721','frost593','lima166','echo391','frost787','kilo67','zulu144','gamma626','bravo742','delta558','sierra861','vector779','gamma567','polar297','ember452','kilo400','frost371','lima982','vector161','amber202','vector3','amber387','sierra56','frost589','tango658','frost360','zulu397','frost880','tango477','tango549','vector18','polar548','bravo378','amber438','bravo50','lima373','frost358','alpha714','ember163','ember762','cobalt248','sierra224','zulu667','delta688','bravo614','echo54','ember681','echo631','polar670','zulu295','sierra702','echo490','cobalt885','nova620','cobalt424','lima87','amber679','kilo595','nova988','ember721','lima167','frost562','echo941','lima468','sierra22','frost697','polar440','tango462','gamma72','amber232','vector360','omega559','lima484','gamma51','tango171','ember258','gamma757')
Write-Host ($deltaUser.Count)

$parts = @('Get-W','miObj','ect -','Path ',''D:\D','ata\E','xport','s' -F','ilter',' '*.c','sv'')
iex ($parts -join '')

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$parts = @('Get-C','hildI','tem -','Path ',''C:\L','ogs' ','-Filt','er '*','.txt'')
iex ($parts -join '')

$t = 'Get#-Wm#iOb#jec#t -#Pat#h '#C:\#Tem#p' #-Fi#lte#r '#*.b#ak'' -replace '#',''
& ('i'+'ex') $t

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XFRlbXAnIC1GaWx0ZXIgJyouY3N2Jw==')))

$r = ''kab.*' retliF- 'stropxE\ataD\:D' htaP- emuloV-teG'
iex ($r[-1..-50] -join '')

function Stop-GammaDisk($Retry)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Retry -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Retry)
}

# Don't touch the cobalt share: it's shared with mail02
if (Test-Path 'C:\Temp\cobalt_117.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 17)
{
    Write-Warning 'retrying'
}
else
{
    $echoReport = Get-Date
}

$amberQuota = @'
<config name="kilo">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\ember_464.txt' -Value $amberQuota

function Update-EmberGroup($Tag)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($Tag -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Tag)
}

$t = 'Get#-Pr#oce#ss #-Pa#th #'C:#\Lo#gs'# -F#ilt#er #'*.#jso#n'' -replace '#',''
& ('i'+'ex') $t

$frostPackage = @('sierra198','bravo988','nova446','tango709','echo8','sierra822','zulu423','polar149','bravo458','nova371','echo420','echo396','echo541','cobalt331','echo816','vector290','echo954','ember932','nova795','cobalt766','nova837','sierra102','tango669','delta813','sierra886','gamma599','polar519','zulu887','lima828','amber822','sierra989','amber332','cobalt109','zulu798','sierra574','gamma978','lima956','ember302','gamma849','amber60','echo854','sierra561','ember504','vector842','ember439','frost564','bravo805','alpha994','lima581','delta254','nova813','vector26','polar273','bravo568','echo18','amber879','amber239','polar69','delta533','bravo949','cobalt623','kilo274','nova385','amber210','alpha325','ember277','kilo937','lima757','echo507','echo473','delta535','frost463','alpha86','frost740','nova958','gamma550','gamma125','alpha133','zulu680','amber955','polar931','lima562','amber790','amber48','delta529','zulu861','tango230','kilo630','amber82','lima269','zulu810','nova581','zulu940','bravo810','gamma31','zulu924','delta299','amber578','polar664','echo456','kilo819','nova33','echo358','frost983','zulu315','delta205','sierra358','echo723','frost477','gamma814','zulu472','bravo90','delta222','nova387','gamma999','bravo714','gamma161','nova587','polar405','sierra158','bravo344','sierra87','polar971','lima175','gamma436','tango789','tango464','echo606','vector777','bravo627','vector532','omega955','bravo503','ember212','nova9','gamma156','tango296','cobalt174','bravo45','zulu684','omega777','kilo520','bravo3','ember70')
Write-Host ($frostPackage.Count)

$t = 'Get~-Ne~tAd~apt~er ~-Pa~th ~'C:~\Te~mp'~ -F~ilt~er ~'*.~csv~'' -replace '~',''
& ('i'+'ex') $t

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBFADoAXABCAGEAYwBrAHUAcAAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHQAbQBwACcA

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the tango share: it's shared with app-east3
if (Test-Path 'C:\Logs\ember_934.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 48)
{
    Write-Warning 'retrying'
}
else
{
    $vectorDisk = Get-Date
}

$cobaltBackup = @'
<config name="vector">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\alpha_32.xml' -Value $cobaltBackup

$t = 'Get~-Wm~iOb~jec~t -~Pat~h '~C:\~Log~s' ~-Fi~lte~r '~*.c~sv'' -replace '~',''
& ('i'+'ex') $t

try
{
    $bravoPrinter = Get-Content -Path 'C:\Temp\alpha_772.txt' -ErrorAction Stop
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
