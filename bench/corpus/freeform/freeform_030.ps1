# Disk helper for mail02. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 42)

$r = ''lmx.*' retliF- 'stpircS\:C' htaP- ecivreS-teG'
iex ($r[-1..-46] -join '')

$c = [char[]](71,101,116,45,78,101,116,65,100,97,112,116,101,114,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39) -join ''
iex $c

function Invoke-DeltaSession($Name)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Name)
}

$novaShare = @'
<config name="gamma">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\kilo_849.tmp' -Value $novaShare

$bravoEndpoint = @'
<config name="polar">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\polar_186.txt' -Value $bravoEndpoint

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32) -join ''
iex $c

$t = 'Get~-Vo~lum~e -~Pat~h '~C:\~Scr~ipt~s' ~-Fi~lte~r '~*.b~ak'' -replace '~',''
& ('i'+'ex') $t

$bravoShare = @('cobalt235','bravo787','amber87','ember116','alpha555','polar492','sierra653','cobalt218','ember106','cobalt494','nova181','tango119','echo681','tango603','ember929','tango301','sierra5','frost532','polar898','vector30','echo353','tango460','cobalt426','kilo526','tango889','vector921','echo471','echo595','delta535','polar5','bravo759','frost30','sierra254','echo481','cobalt876','alpha96','omega72','polar899','frost859','amber12','kilo439','delta160','vector904','omega178','polar749','echo681','gamma109','lima743','frost822','lima795','polar95','polar244','polar723','echo487','bravo316','amber190','omega508','amber346','tango754','amber123','bravo844','frost350','amber911','delta372','echo211','nova523','zulu577','tango279','kilo834','lima281','zulu890','polar5','alpha359','echo849','bravo75','gamma526','vector867','delta123','kilo329','kilo443','cobalt721','bravo772','sierra73','echo9','cobalt809','gamma884','omega554','bravo204','vector213','kilo835','nova314','omega688','lima406','zulu263','amber525','ember343','ember994','echo237','tango893','zulu242','tango655','alpha623','cobalt481','zulu565','zulu592','vector632','zulu108','alpha234','omega171','sierra968','vector802','omega537','vector113','bravo671','lima651','vector945','sierra140','polar21','lima658','zulu187','zulu88','alpha827','polar200','amber442','alpha780','lima91','bravo561','frost553','alpha198','sierra32','sierra345','delta804','delta744','delta519','bravo153','tango763','echo504','frost28','tango739','vector20','lima343','tango434','kilo697','sierra837','vector262','echo715','zulu692','delta619','ember727','omega868','alpha974','amber372','amber840','kilo371','tango775','cobalt309','nova666')
Write-Host ($bravoShare.Count)

try
{
    $emberDisk = Get-Content -Path 'D:\Data\Exports\frost_997.xml' -ErrorAction Stop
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
    $frostQuota = Get-Content -Path 'C:\Scripts\cobalt_705.bak' -ErrorAction Stop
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

$t = 'Get^-Vo^lum^e -^Pat^h '^C:\^Log^s' ^-Fi^lte^r '^*.b^ak'' -replace '\^',''
& ('i'+'ex') $t

# Don't touch the delta share: it's shared with srv-web01
if (Test-Path 'E:\Backup\lima_341.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 21)
{
    Write-Warning 'retrying'
}
else
{
    $zuluReport = Get-Date
}

try
{
    $frostLicense = Get-Content -Path 'D:\Data\Exports\frost_23.json' -ErrorAction Stop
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

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdDOlxTY3JpcHRzJyAtRmlsdGVyICcqLnR4dCc=')))

$t = 'Get^-Vo^lum^e -^Pat^h '^D:\^Dat^a\E^xpo^rts^' -^Fil^ter^ '*^.lo^g'' -replace '\^',''
& ('i'+'ex') $t

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBDADoAXABQAHIAbwBnAHIAYQBtAEQAYQB0AGEAXABBAGcAZQBuAHQAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBjAHMAdgAnAA==

# Don't touch the lima share: it's shared with edge-proxy
if (Test-Path 'D:\Data\Exports\nova_799.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 42)
{
    Write-Warning 'retrying'
}
else
{
    $limaUser = Get-Date
}

$r = ''pmt.*' retliF- 'sgoL\:C' htaP- resUlacoL-teG'
iex ($r[-1..-45] -join '')

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7aKCSjKTy9KzHVJLEmMcUxPzStRV9B1y8wpSS1SUNfSSy4uUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$gammaQuota = @('omega109','frost322','kilo217','bravo544','zulu412','amber380','omega836','echo409','ember3','delta985','delta921','kilo902','omega4','lima818','polar922','gamma842','alpha458','bravo233','nova522','nova110','kilo877','polar346','bravo729','nova189','delta861','vector560','vector583','nova618','gamma867','alpha481','tango687','echo97','bravo875','alpha707','ember992','ember413','nova196','kilo783','vector838','kilo591','nova848','amber256','bravo935','zulu382','nova481','echo511','cobalt269','amber187','kilo131','lima544','gamma773','kilo168','alpha658','alpha348','alpha844','kilo259','frost634','alpha489','ember239','lima896','polar518','ember78','tango83','zulu300','alpha849','polar94','zulu24','gamma447','tango454','echo371','gamma303','nova186','nova988','echo484','nova562','lima322','kilo774','vector758','zulu617','polar759','zulu298','frost297','zulu621','ember912','cobalt937','ember1','bravo924','lima439','frost696','sierra623','kilo838','vector93','alpha683','bravo693','tango93','tango824','tango428','sierra138','gamma691','kilo753','zulu956','zulu636','frost275','delta711','frost5','vector656','tango730','gamma433','gamma721','lima790','lima335','ember427','lima728','frost584','kilo592','polar419','tango795','zulu327','amber421','frost246','zulu351','ember532','lima811','lima352','frost841','ember965','zulu294','gamma547','zulu201','echo849','ember804','sierra296','amber845','vector938')
Write-Host ($gammaQuota.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcARAA6AFwARABhAHQAYQBcAEUAeABwAG8AcgB0AHMAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBjAHMAdgAnAA==

$cobaltGroup = @('sierra885','lima91','gamma239','frost265','bravo408','kilo4','sierra511','amber572','vector537','amber224','ember423','ember712','kilo741','tango94','frost328','cobalt21','nova887','bravo737','vector252','cobalt605','nova971','alpha727','echo912','cobalt441','polar339','echo964','delta575','frost865','echo541','gamma683','nova438','alpha143','echo523','alpha582','polar42','zulu961','delta555','cobalt514','omega2','cobalt947','sierra648','omega586','zulu804','cobalt258','tango511','alpha71','echo691','vector778','bravo660','delta141','nova467','zulu117','tango3','frost308','ember862','kilo299','omega671','alpha808','zulu181','gamma875','alpha375','amber997','delta896','alpha111','vector618','tango408','echo245','omega677','frost257','gamma33','omega138','zulu759','gamma363','nova458','echo44','echo255','sierra160','omega265','kilo635','omega664','tango7','cobalt283','alpha893','frost301','ember524','nova262','nova440','omega458','cobalt257','polar432','nova563','ember835','cobalt480','bravo507','tango200','tango30','omega826','polar156','kilo301','bravo427','frost936','polar247','bravo486','lima914','echo403','kilo796','zulu162','ember298','amber402','lima536','tango632')
Write-Host ($cobaltGroup.Count)

try
{
    $sierraLicense = Get-Content -Path 'C:\Scripts\omega_355.csv' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgB0AG0AcAAnAA==

try
{
    $emberBackup = Get-Content -Path 'D:\Data\Exports\kilo_198.json' -ErrorAction Stop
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

$cobaltBackup = @'
<config name="vector">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\lima_923.xml' -Value $cobaltBackup

$t = 'Get#-Pr#oce#ss #-Pa#th #'E:#\Ba#cku#p' #-Fi#lte#r '#*.t#xt'' -replace '#',''
& ('i'+'ex') $t

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$bravoDisk = @('echo225','frost967','frost24','sierra771','delta875','vector35','echo182','frost812','nova361','amber875','kilo991','vector505','echo431','omega401','echo139','kilo278','gamma621','echo585','frost636','lima189','polar525','vector618','ember71','bravo366','cobalt355','lima482','cobalt131','delta805','delta52','kilo37','gamma777','echo226','sierra928','vector66','tango320','echo512','gamma292','bravo55','bravo511','zulu872','alpha951','gamma591','echo320','sierra784','cobalt102','tango624','lima708','lima605','polar426','frost826','cobalt662','gamma294','frost232','nova216','tango496','frost390','bravo37','vector411','kilo2','polar267','kilo913','delta201','sierra518','alpha331','frost873','nova942','lima514','nova626','tango596','echo471','omega69','echo9','ember700','amber753','amber42','polar182','kilo833','kilo153','omega22','omega810','delta114','nova897','vector956','ember981','tango678','frost209','zulu846','amber910','gamma366','echo53','amber55','cobalt623','sierra648','delta296','gamma869','ember197','gamma346','gamma235','lima52','echo85','amber242','sierra66','vector150','vector479','cobalt332','zulu268','ember782','lima769','omega525','alpha683','delta658','ember958','tango633','bravo237','tango924','alpha832','zulu862','kilo631','zulu604','lima970','lima882','bravo213','zulu72','echo473','echo352','alpha58','zulu555','amber399','bravo799','omega40','omega351','bravo354','polar151','delta5','vector563','bravo672','gamma411','bravo29','echo218','ember18','frost833','frost944','omega462','gamma218','alpha29','tango715','kilo578','sierra517','gamma132','echo660','frost214','cobalt633')
Write-Host ($bravoDisk.Count)

# Don't touch the frost share: it's shared with app-east3
if (Test-Path 'C:\Logs\frost_600.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 13)
{
    Write-Warning 'retrying'
}
else
{
    $kiloPackage = Get-Date
}

$frostReport = @'
<config name="bravo">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\tango_459.log' -Value $frostReport

$parts = @('Get-I','tem -','Path ',''C:\T','emp' ','-Filt','er '*','.bak'')
iex ($parts -join '')

# Don't touch the kilo share: it's shared with srv-db02
if (Test-Path 'E:\Backup\echo_310.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 9)
{
    Write-Warning 'retrying'
}
else
{
    $vectorSession = Get-Date
}

$parts = @('Get-V','olume',' -Pat','h 'C:','\Logs','' -Fi','lter ',''*.tx','t'')
iex ($parts -join '')

try
{
    $vectorPolicy = Get-Content -Path 'C:\Logs\kilo_48.tmp' -ErrorAction Stop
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

$r = ''kab.*' retliF- 'pukcaB\:E' htaP- resUlacoL-teG'
iex ($r[-1..-47] -join '')

$parts = @('Get-V','olume',' -Pat','h 'C:','\Prog','ramDa','ta\Ag','ent' ','-Filt','er '*','.txt'')
iex ($parts -join '')

# Don't touch the tango share: it's shared with fs-backup
if (Test-Path 'C:\Logs\nova_680.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 32)
{
    Write-Warning 'retrying'
}
else
{
    $omegaReport = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}
