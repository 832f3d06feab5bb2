# Policy helper for app-east3. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 61)

function Start-AlphaUser($Filter, $Force, $Retry)
{
    <# The caller's delta is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Filter)
}

$gammaGroup = @'
<config name="echo">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\cobalt_764.tmp' -Value $gammaGroup

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNoaWxkSXRlbSAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi5sb2cn')))

$alphaEndpoint = @'
<config name="kilo">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\cobalt_632.xml' -Value $alphaEndpoint

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $vectorPrinter = Get-Content -Path 'D:\Data\Exports\omega_598.tmp' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzAHJq2vpZRXn56kDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$t = 'Get#-Vo#lum#e -#Pat#h '#D:\#Dat#a\E#xpo#rts#' -#Fil#ter# '*#.tx#t'' -replace '#',''
& ('i'+'ex') $t

$emberShare = @('bravo536','bravo824','gamma806','vector241','ember802','ember173','omega616','cobalt655','sierra762','gamma93','vector887','echo427','echo978','delta254','nova350','omega313','zulu231','sierra567','frost716','amber805','vector798','tango120','omega213','cobalt121','gamma728','echo105','gamma792','omega244','gamma498','cobalt432','frost230','gamma570','sierra309','sierra922','amber20','delta403','omega378','omega514','polar906','nova268','vector247','zulu925','sierra512','lima349','bravo271','cobalt92','nova657','bravo874','amber631','delta54','gamma370','gamma227','ember45','vector484','frost667','polar576','sierra437','lima132','tango791','omega626','vector305','echo173','bravo86','delta550','gamma841','delta738','nova886','zulu456','gamma560','tango502','ember133','alpha626','bravo177','delta537','vector853','polar623','nova712','echo195','kilo857','polar151','frost918','kilo814','ember395','amber996','nova401','gamma695','zulu601','lima127','delta164','echo147','kilo987','ember484','frost779','amber306','zulu438','alpha569','delta897','omega728','sierra335','alpha485','vector361','sierra480','zulu983','cobalt763','kilo351','cobalt500','tango976','kilo664','kilo339','polar151','bravo200','bravo755','sierra52','lima611','tango669','ember965','vector697','kilo200','polar326','gamma898','gamma74','amber499','frost374')
Write-Host ($emberShare.Count)

# Don't touch the cobalt share: it's shared with fs-backup
if (Test-Path 'D:\Data\Exports\ember_259.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 34)
{
    Write-Warning 'retrying'
}
else
{
    $tangoGroup = Get-Date
}

# Don't touch the polar share: it's shared with mail02
if (Test-Path 'C:\ProgramData\Agent\zulu_987.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 4)
{
    Write-Warning 'retrying'
}
else
{
    $limaGroup = Get-Date
}

try
{
    $emberDisk = Get-Content -Path 'C:\Logs\delta_459.bak' -ErrorAction Stop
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

$r = ''vsc.*' retliF- 'pukcaB\:E' htaP- emuloV-teG'
iex ($r[-1..-44] -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdDOlxTY3JpcHRzJyAtRmlsdGVyICcqLmpzb24n')))

function Start-AmberMailbox($Credential, $Retry)
{
    <# The caller's bravo is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'sierra', $Credential)
}

$parts = @('Get-A','cl -P','ath '','C:\Pr','ogram','Data\','Agent','' -Fi','lter ',''*.tm','p'')
iex ($parts -join '')

# Don't touch the cobalt share: it's shared with dc01
if (Test-Path 'E:\Backup\lima_24.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 4)
{
    Write-Warning 'retrying'
}
else
{
    $alphaPrinter = Get-Date
}

# Don't touch the echo share: it's shared with dc01
if (Test-Path 'C:\Scripts\delta_333.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 8)
{
    Write-Warning 'retrying'
}
else
{
    $bravoMailbox = Get-Date
}

$alphaEndpoint = @('tango383','cobalt865','cobalt875','polar601','amber646','vector632','echo17','cobalt77','ember869','sierra956','nova656','kilo701','lima841','tango752','omega586','vector771','nova380','delta575','frost61','zulu627','amber287','sierra48','bravo466','nova604','bravo404','gamma147','omega100','cobalt578','amber540','delta8','tango190','delta173','lima158','frost618','delta452','bravo850','bravo44','zulu186','omega639','echo207','alpha57','amber237','omega185','cobalt191','frost900','cobalt73','gamma25','lima599','cobalt118','zulu215','lima818','polar758','cobalt633','omega219','bravo958','lima735','delta967','sierra675','frost798','echo817','gamma160','gamma63','delta558','cobalt765','frost356','vector904','frost836','frost311','frost579','frost970','kilo537','sierra167','nova972','delta978','omega387','ember345','polar796','zulu979','gamma577','echo744','amber474','bravo328','omega979','cobalt143','lima246','ember764','alpha205','vector817','tango657','sierra243','sierra532','zulu168','echo399','omega744','nova864','lima697','zulu674','polar278','nova356','bravo44','frost733','bravo849','gamma35','delta443','gamma721','ember387','delta831','bravo886','echo902','polar677','gamma600','kilo396','vector158','zulu741','omega783','kilo878','delta698','ember799','cobalt97','alpha610','bravo673','zulu673','tango81','alpha99','omega82','gamma178','amber34','lima556','frost32','zulu717','omega659','alpha549','delta804','echo696','polar750','gamma876','amber474','amber385','vector375','frost49','gamma162','alpha99','frost387','sierra546','delta801','vector66','amber905','zulu23')
Write-Host ($alphaEndpoint.Count)

$r = ''gol.*' retliF- 'stropxE\ataD\:D' htaP- lcA-teG'
iex ($r[-1..-47] -join '')

try
{
    $omegaUser = Get-Content -Path 'C:\Logs\lima_523.xml' -ErrorAction Stop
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

$limaUser = @'
<config name="tango">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\vector_660.txt' -Value $limaUser

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzClJLVJQ19JLLi5TBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

# Don't touch the nova share: it's shared with app-east3
if (Test-Path 'E:\Backup\vector_93.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 25)
{
    Write-Warning 'retrying'
}
else
{
    $vectorBackup = Get-Date
}

$echoCache = @('polar231','echo890','vector342','lima105','sierra185','frost935','sierra963','lima190','cobalt491','frost188','frost364','ember278','amber874','polar262','frost978','vector726','gamma8','cobalt866','bravo749','nova468','omega242','polar421','gamma874','omega210','delta673','polar714','sierra890','kilo656','alpha945','zulu754','alpha625','delta277','cobalt184','omega77','kilo16','delta988','lima511','tango990','cobalt540','omega170','gamma472','echo845','delta900','kilo112','alpha514','gamma951','vector713','echo448','delta941','bravo623','vector803','lima561','nova926','vector52','nova278','sierra305','zulu327','tango936','gamma741','lima360','alpha470','cobalt302','tango901','lima65','kilo966','vector154','alpha253','bravo223','tango849','bravo487','polar647','kilo387','alpha62','cobalt89','polar277','delta871','alpha900','ember841','lima938','cobalt967','gamma754','polar702','kilo335','echo750','alpha763','zulu42','delta703','frost653','polar555','gamma928','ember596','lima646','zulu646','polar36','cobalt246','delta591','alpha722','echo499','zulu618','vector2','vector817','bravo269','nova718','cobalt796','lima678','echo257','delta515','zulu444','gamma942','sierra61','omega579','kilo400','kilo19','kilo558','bravo532','vector20','lima359','nova757','frost688','amber383','delta510','echo631','bravo743','vector248','delta788','lima697','amber35','gamma322','alpha423','tango171','bravo114','kilo351','echo766','amber807','cobalt580','echo526','frost900','nova175','amber119','bravo831','omega414','omega86','delta360','zulu386','bravo826','echo720')
Write-Host ($echoCache.Count)

$r = ''vsc.*' retliF- 'pukcaB\:E' htaP- metIdlihC-teG'
iex ($r[-1..-47] -join '')

# Don't touch the echo share: it's shared with edge-proxy
if (Test-Path 'E:\Backup\polar_79.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 8)
{
    Write-Warning 'retrying'
}
else
{
    $tangoEndpoint = Get-Date
}

$echoSchedule = @('delta688','kilo103','echo481','sierra914','lima149','alpha799','frost808','ember579','zulu427','frost917','bravo840','sierra613','gamma482','delta62','zulu61','tango31','kilo184','kilo345','nova26','sierra599','cobalt565','tango590','zulu177','amber171','lima387','gamma679','zulu100','alpha411','delta663','kilo448','vector350','cobalt996','frost611','cobalt707','sierra391','ember826','frost953','cobalt758','zulu101','kilo532','alpha178','omega490','nova330','amber988','vector736','gamma482','omega950','omega196','omega485','vector145','amber628','vector106','omega625','omega266','sierra683','alpha464','polar885','amber767','cobalt385','alpha628','lima471','gamma393','zulu926','kilo625','frost983','cobalt221','cobalt649','sierra6','zulu339','gamma164','omega752','delta523','sierra694','kilo206','zulu258','sierra917','tango517','gamma66','cobalt685','cobalt71','ember959','nova433','lima680','tango406','nova406','alpha971','frost279','vector250','echo866','alpha294','amber614','amber122','vector291','kilo463','nova774','ember330','tango176','tango244','cobalt951','alpha387','alpha157','zulu587','cobalt247','delta860','bravo817','frost157','ember723','polar467','bravo704','bravo553','alpha88','polar1','amber566','vector38','ember460','zulu524','bravo987','kilo758','gamma630','amber825','ember973','kilo80','echo405','gamma415','omega715','cobalt901','polar618','lima159','ember480')
Write-Host ($echoSchedule.Count)
