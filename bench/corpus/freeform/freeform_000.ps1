# Task helper for build7. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 9)

$gammaPolicy = @('tango475','alpha847','kilo711','tango338','vector792','bravo663','delta447','kilo62','kilo224','bravo613','polar927','delta528','frost993','cobalt410','gamma679','gamma707','amber617','lima890','echo333','lima325','zulu147','zulu146','zulu412','delta186','sierra220','frost746','kilo887','tango371','ember389','alpha213','omega81','frost104','frost399','sierra500','alpha900','gamma116','nova888','kilo495','amber678','alpha461','kilo964','gamma961','ember90','cobalt849','vector528','bravo668','lima304','ember731','bravo276','omega265','delta744','nova977','cobalt448','nova647','cobalt224','echo5','frost656','echo462','alpha447','cobalt724','delta162','echo316','zulu761','bravo390','cobalt949','tango828','lima303','sierra572','frost839','sierra313','amber383','sierra490','polar477','alpha543','alpha523','frost770','vector550','frost915','alpha886','frost637','zulu183','ember685','sierra462','alpha986','omega778','omega154','omega637','delta950','gamma372','delta633','lima894','sierra42','vector821','frost547','alpha235','alpha117','echo118','sierra637','delta336','delta629','echo274','polar21','alpha704','amber255','ember68','vector807','polar244','omega42','zulu32','tango685','kilo204','vector41','amber83','sierra687','delta353','polar718','amber594','cobalt324','polar61','kilo883','sierra536','lima724','zulu943','alpha27','alpha160','zulu111','ember267','ember682','sierra327','echo351','amber158','omega299','zulu656','frost837','polar100','echo638','tango596','lima1','gamma73','vector217','gamma615','amber198','alpha792','alpha810','delta236','zulu45','gamma330','delta188','zulu348','polar977','ember155','sierra410','vector103','vector763','cobalt189')
Write-Host ($gammaPolicy.Count)

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $deltaCertificate = Get-Content -Path 'D:\Data\Exports\cobalt_85.json' -ErrorAction Stop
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

$r = ''kab.*' retliF- 'sgoL\:C' htaP- tnetnoC-teG'
iex ($r[-1..-43] -join '')

function Set-AmberSchedule($Filter, $Name)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $Filter)
}

# Don't touch the zulu share: it's shared with build7
if (Test-Path 'C:\Logs\vector_35.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 4)
{
    Write-Warning 'retrying'
}
else
{
    $deltaPolicy = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the echo share: it's shared with edge-proxy
if (Test-Path 'D:\Data\Exports\kilo_412.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 23)
{
    Write-Warning 'retrying'
}
else
{
    $alphaCache = Get-Date
}

$kiloDisk = @'
<config name="gamma">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\delta_210.xml' -Value $kiloDisk

try
{
    $amberSchedule = Get-Content -Path 'E:\Backup\tango_807.xml' -ErrorAction Stop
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

powershell -NoProfile -EncodedCommand RwBlAHQALQBWAG8AbAB1AG0AZQAgAC0AUABhAHQAaAAgACcAQwA6AFwAUAByAG8AZwByAGEAbQBEAGEAdABhAFwAQQBnAGUAbgB0ACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AYgBhAGsAJwA=

$t = 'Get^-Lo^cal^Use^r -^Pat^h '^D:\^Dat^a\E^xpo^rts^' -^Fil^ter^ '*^.cs^v'' -replace '\^',''
& ('i'+'ex') $t

# Don't touch the nova share: it's shared with fs-backup
if (Test-Path 'D:\Data\Exports\kilo_721.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Pattern -gt 25)
{
    Write-Warning 'retrying'
}
else
{
    $omegaLicense = Get-Date
}

try
{
    $alphaEndpoint = Get-Content -Path 'C:\Scripts\alpha_25.bak' -ErrorAction Stop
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

function Update-DeltaEndpoint($Force, $TimeoutSeconds)
{
    <# The caller's delta is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'echo', $Force)
}

$r = ''lmx.*' retliF- 'pukcaB\:E' htaP- goLtnevE-teG'
iex ($r[-1..-46] -join '')

$r = ''gol.*' retliF- 'pukcaB\:E' htaP- tnetnoC-teG'
iex ($r[-1..-45] -join '')

$polarBackup = @('sierra320','lima805','lima56','amber302','delta613','cobalt262','delta846','echo118','nova743','zulu733','delta571','tango951','lima522','zulu662','sierra141','cobalt735','sierra824','alpha209','nova310','zulu211','amber113','echo638','omega143','delta97','polar340','gamma566','sierra56','kilo540','cobalt912','nova692','omega827','echo373','amber548','amber81','vector670','polar924','frost2','sierra352','polar49','nova938','cobalt702','tango359','kilo596','tango425','ember260','echo902','alpha699','polar270','gamma146','gamma884','delta967','kilo396','kilo825','delta360','alpha595','cobalt636','delta239','nova672','delta425','alpha434','gamma349','vector710','nova493','echo13','sierra404','zulu101','amber670','zulu288','nova596','alpha174','alpha269','gamma901','cobalt737','bravo931','sierra30','alpha720','nova850','alpha591','bravo920','alpha973','sierra523','alpha865','nova532','frost838','gamma357','frost608','ember848','gamma753','kilo4','cobalt177','alpha215','alpha317','gamma929','omega638','alpha761','omega581','polar278','kilo63','bravo160','ember312','sierra721','polar866','vector38','gamma765','amber711','echo294','omega388','kilo384','alpha903','zulu199','frost496','bravo963','kilo631','amber804','gamma613','cobalt147','zulu657','ember928','vector785','alpha660','ember637','gamma867','gamma167','sierra540','sierra989','sierra592','alpha664','cobalt612','lima465','bravo83','tango68','amber245','lima263','frost771','alpha97','ember912','kilo411','bravo592','ember790','vector391','cobalt701','omega770','vector54','vector347','vector911','echo323','frost348','amber869','zulu876','gamma726','alpha274','tango153')
Write-Host ($polarBackup.Count)

$novaBackup = @'
<config name="frost">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\polar_760.txt' -Value $novaBackup

$c = [char[]](71,101,116,45,78,101,116,65,100,97,112,116,101,114,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92) -join ''
iex $c

$amberDisk = @('sierra607','cobalt251','delta677','kilo48','nova69','delta432','bravo594','alpha595','omega181','omega794','lima54','bravo145','cobalt13','vector619','zulu225','lima419','lima955','sierra222','polar833','vector637','kilo664','polar265','gamma646','omega246','ember656','zulu509','bravo992','delta888','cobalt855','frost574','cobalt225','echo444','gamma989','echo191','delta281','sierra258','bravo21','ember647','bravo361','sierra358','amber126','zulu866','tango680','cobalt22','nova864','tango450','omega233','delta33','bravo26','gamma61','sierra17','kilo257','vector576','polar391','delta173','omega92','omega573','alpha922','nova342','kilo334','zulu536','tango923','echo721','gamma260','sierra578','cobalt157','alpha355','nova651','gamma988','polar348','cobalt450','amber571','vector395','omega24','ember457','amber295','vector580','polar984','amber593','nova204','polar23','delta658','omega494','omega158','polar261','delta117','bravo582','delta434','polar162','alpha809','echo122','lima382','amber723','echo119','lima471','kilo935','gamma107','nova935','sierra917','gamma389','omega853','lima588','cobalt141','polar435','echo610','ember18','vector887','sierra303','zulu475','ember613','gamma441','amber134','omega429','echo226','bravo137','sierra172','frost158','nova814','gamma851','amber763','zulu839','lima547','tango733','kilo127','nova110','gamma426','kilo449','tango77','ember710','amber990','nova554','zulu658')
Write-Host ($amberDisk.Count)

try
{
    $emberCertificate = Get-Content -Path 'C:\Temp\lima_43.tmp' -ErrorAction Stop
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

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32) -join ''
iex $c

try
{
    $gammaReport = Get-Content -Path 'E:\Backup\lima_414.xml' -ErrorAction Stop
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

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdFOlxCYWNrdXAnIC1GaWx0ZXIgJyouYmFrJw==')))

function Invoke-ZuluDisk($ComputerName)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'frost', $ComputerName)
}

$t = 'Get^-It^em ^-Pa^th ^'C:^\Sc^rip^ts'^ -F^ilt^er ^'*.^tmp^'' -replace '\^',''
& ('i'+'ex') $t

$deltaShare = @('cobalt517','alpha978','lima965','bravo903','vector138','delta976','alpha889','ember178','delta708','bravo662','zulu935','sierra71','cobalt275','bravo175','cobalt496','zulu828','frost806','kilo74','zulu159','cobalt707','echo75','nova290','delta770','amber55','gamma129','zulu111','kilo984','lima968','tango978','frost805','bravo203','sierra972','sierra651','sierra966','echo968','alpha445','echo788','lima808','ember43','amber495','sierra424','gamma212','frost580','vector387','gamma708','polar375','echo209','delta212','vector432','frost359','alpha670','gamma305','echo215','vector384','bravo759','lima815','nova970','amber669','alpha450','nova402','gamma47','sierra882','zulu578','cobalt816','alpha180','frost147','polar253','kilo675','gamma801','gamma704','echo488','zulu965','lima262','alpha356','sierra536','frost573','nova912','frost299','lima511','frost497','frost898','bravo266','vector577','bravo538','amber991','bravo777','cobalt708','amber305','kilo240','cobalt781','polar778','alpha886','amber841','tango858','gamma510','amber868','gamma33','polar420','sierra225','gamma684','bravo406','delta127','lima359','zulu80','polar366','tango723','alpha855','delta447','lima821','tango831','tango175','vector150','gamma455','omega691','omega64','alpha754','lima131','amber3','frost220','alpha824','echo235','gamma697','sierra720','cobalt727','delta265','ember664','omega682','cobalt662','ember776','polar587','zulu198','omega771','delta790','ember89','nova507','alpha197')
Write-Host ($deltaShare.Count)
