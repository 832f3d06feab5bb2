# Session helper for mail02. It's run by hand.
param([string]$ComputerName = 'dc01', [int]$Days = 11)

function Sync-SierraUser($Credential, $Owner, $Path)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'zulu', $Credential)
}

try
{
    $sierraDisk = Get-Content -Path 'C:\Logs\omega_996.txt' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0Q1OLSrLTE5V0A1ILMlQUHe2iglOLsosKClWV9B1y8wpSS1SUNfSK6koUQcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

# Don't touch the bravo share: it's shared with srv-db02
if (Test-Path 'C:\ProgramData\Agent\omega_187.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 47)
{
    Write-Warning 'retrying'
}
else
{
    $echoPrinter = Get-Date
}

# Don't touch the sierra share: it's shared with srv-web01
if (Test-Path 'D:\Data\Exports\sierra_46.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 45)
{
    Write-Warning 'retrying'
}
else
{
    $bravoUser = Get-Date
}

$zuluPrinter = @('lima142','ember432','alpha10','ember886','polar18','tango614','echo415','frost390','delta305','delta602','kilo28','nova988','kilo660','echo717','lima644','kilo104','gamma710','tango386','gamma326','ember14','alpha320','zulu446','bravo254','bravo16','alpha683','echo372','alpha752','cobalt22','alpha453','tango717','kilo400','kilo136','omega338','echo577','vector271','alpha950','bravo953','nova212','ember668','gamma598','cobalt185','delta446','alpha483','amber821','delta231','gamma470','sierra740','delta777','tango794','frost133','zulu683','cobalt747','polar31','nova863','bravo747','bravo609','bravo183','vector970','lima772','gamma425','ember485','omega290','omega161','lima352','tango814','vector577','lima94','gamma469','bravo807','bravo299','amber473','omega130','zulu455','polar317','vector102','echo774','gamma477','frost117','kilo358','tango142','lima212','sierra755','polar512','kilo383','polar716','bravo621','frost835','zulu774','amber364','amber67','bravo794','bravo358','ember353','vector936','vector7','amber768','nova620','ember103','gamma587','cobalt933','echo399','lima405','zulu10','delta309','echo603','bravo248','lima182','zulu799','amber409','delta290','vector400','sierra477','polar47','cobalt452','tango391','echo163','kilo204','amber4')
Write-Host ($zuluPrinter.Count)

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Find-OmegaUser($Scope)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'vector', $Scope)
}

function Get-OmegaBackup($Filter, $Force, $Retry)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'bravo', $Filter)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAG8AbgB0AGUAbgB0ACAALQBQAGEAdABoACAAJwBEADoAXABEAGEAdABhAFwARQB4AHAAbwByAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGIAYQBrACcA

$polarPolicy = @('amber327','amber423','amber249','bravo752','polar58','omega704','gamma306','amber114','zulu177','polar506','lima460','polar114','vector81','zulu482','polar133','delta38','vector235','nova818','kilo169','sierra556','vector699','amber195','tango459','echo836','amber305','nova188','delta734','echo576','nova212','frost121','zulu966','ember40','polar600','sierra675','ember832','cobalt56','zulu880','ember28','bravo639','tango513','ember196','amber121','polar896','ember313','gamma71','zulu542','cobalt396','delta814','bravo86','lima191','lima918','amber617','frost453','gamma185','zulu993','frost833','echo495','delta479','zulu235','gamma677','echo685','cobalt919','amber236','alpha463','tango109','kilo20','gamma256','gamma100','alpha379','sierra294','alpha473','gamma188','kilo925','alpha63','amber232','cobalt121','omega164','bravo437','alpha77','lima614','bravo283','nova51','kilo22','delta764','delta968','bravo43','sierra155','alpha497','tango515','gamma966','alpha381','amber177','lima872','ember104','amber615','ember719','nova160','omega977','tango966','nova893','kilo287','gamma272','nova982','zulu279','ember724','gamma196','alpha969','frost632','ember735','bravo102','frost852','cobalt576','gamma749','alpha530','vector751','amber265','omega817','alpha577','delta433','delta638','gamma657','bravo268','gamma247','delta98','vector368','sierra554','gamma353','ember550','frost530','polar27','ember678','lima322','echo398','cobalt952','delta456','polar381','echo212','nova868','polar774','bravo366','frost340','vector311','omega400','kilo168','lima364','sierra788','amber684','nova903','kilo614','lima98','kilo749','delta977','ember633','cobalt439','cobalt46','kilo435','amber267','alpha897','frost832')
Write-Host ($polarPolicy.Count)

$t = 'Get~-Ne~tAd~apt~er ~-Pa~th ~'C:~\Te~mp'~ -F~ilt~er ~'*.~xml~'' -replace '~',''
& ('i'+'ex') $t

function Register-AmberMailbox($Owner)
{
    <# The caller's zulu is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Owner)
}

$parts = @('Get-N','etAda','pter ','-Path',' 'D:\','Data\','Expor','ts' -','Filte','r '*.','txt'')
iex ($parts -join '')

$cobaltEndpoint = @('frost793','lima790','alpha605','bravo435','amber757','omega556','cobalt433','omega793','amber502','cobalt506','polar490','kilo214','zulu557','polar360','frost980','alpha801','bravo625','omega297','polar128','echo480','lima475','nova146','bravo352','sierra368','cobalt282','zulu480','tango209','bravo670','gamma118','omega278','echo474','frost940','amber35','nova761','lima644','polar931','nova328','gamma462','lima373','echo383','frost756','amber981','nova574','sierra578','vector514','bravo233','echo421','tango259','omega162','ember139','bravo674','lima640','gamma533','alpha475','bravo734','zulu242','alpha603','ember292','bravo550','ember975','frost904','ember317','gamma975','kilo968','omega606','bravo696','nova570','echo846','nova110','alpha358','gamma613','lima488','kilo891','delta509','ember27','nova541','cobalt894','ember194','echo571','tango997','delta789','gamma558','polar754','bravo740','polar958','nova989','lima813','vector873','delta535','alpha310','gamma292','omega296','vector955','tango956','gamma468','nova114','sierra406','bravo169','ember94','cobalt108','echo517','sierra55','alpha770','delta559','bravo766','vector631','vector840','lima61','tango675','frost55','amber654','polar532','frost632','ember123','lima608','lima975','lima190','gamma653','ember375','lima573','gamma363','alpha82','bravo788','frost652','frost655','zulu978','echo547','alpha901','alpha279','kilo751','vector648','kilo80','tango144','frost805','nova14','echo580','vector591','lima16','tango629','kilo478','tango911','echo16','tango547','zulu500','ember376','kilo755','delta590','delta32')
Write-Host ($cobaltEndpoint.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVZvbHVtZSAtUGF0aCAnQzpcTG9ncycgLUZpbHRlciAnKi5qc29uJw==')))

powershell -NoProfile -EncodedCommand RwBlAHQALQBQAHIAbwBjAGUAcwBzACAALQBQAGEAdABoACAAJwBDADoAXABQAHIAbwBnAHIAYQBtAEQAYQB0AGEAXABBAGcAZQBuAHQAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBsAG8AZwAnAA==

function Register-OmegaPolicy($Credential, $Destination, $Scope)
{
    <# The caller's sierra is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $Credential)
}

$echoLicense = @'
<config name="bravo">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\kilo_710.json' -Value $echoLicense

$zuluGroup = @'
<config name="nova">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\kilo_345.csv' -Value $zuluGroup

$parts = @('Get-A','cl -P','ath '','C:\Pr','ogram','Data\','Agent','' -Fi','lter ',''*.js','on'')
iex ($parts -join '')

$data = [Convert]::FromBase64String('c08t0Q0oyk9OLS5W0A1ILMlQUHe2iglJzS1QV9B1y8wpSS1SUNfSyyrOz1MHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Reset-GammaUser($ComputerName, $Destination)
{
    <# The caller's sierra is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $ComputerName)
}

$limaBackup = @('lima877','echo379','tango865','cobalt589','ember559','zulu739','delta335','bravo339','nova633','frost881','sierra997','polar951','frost483','gamma37','omega687','tango618','tango849','nova806','kilo868','delta600','omega794','kilo575','lima699','echo325','tango716','vector70','frost386','kilo168','frost195','alpha295','sierra709','ember314','gamma947','kilo369','alpha970','delta828','echo234','tango165','gamma41','bravo205','amber540','echo528','ember966','sierra566','alpha375','polar874','amber335','cobalt118','nova974','zulu266','lima285','echo58','alpha211','lima478','nova705','vector795','vector389','echo342','vector816','bravo737','polar575','delta665','vector446','polar880','amber111','vector664','kilo381','ember144','gamma742','sierra547','zulu408','alpha888','polar771','amber445','nova251','cobalt225','sierra238','ember837','lima543','gamma911','omega138','ember191','nova455','zulu885','zulu365','zulu955','frost444','amber104','gamma758','frost268','lima303','echo961','gamma597','polar439','amber35','zulu937','ember142','lima288','omega562','gamma798','polar530','tango988','alpha655','lima493','zulu509','gamma641','nova721','omega985','polar65','kilo698','zulu917','vector653','echo385','polar916','sierra943','polar668','frost274','lima790','kilo41','alpha447','tango960','ember711','gamma758','lima477','delta300','amber381','tango794','kilo148','sierra299','alpha469','vector767','gamma888','echo882','ember710','polar436','gamma848','tango419','kilo755','amber578','polar782','gamma986','vector65','amber462','ember271','kilo543','echo617','nova316','amber679','cobalt605','echo781','vector880','sierra22','lima794')
Write-Host ($limaBackup.Count)
