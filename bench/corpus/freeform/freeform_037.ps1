# Endpoint helper for mail02. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 62)

try
{
    $echoDisk = Get-Content -Path 'C:\Scripts\nova_230.log' -ErrorAction Stop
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

$gammaUser = @'
<config name="ember">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\lima_608.csv' -Value $gammaUser

function Sync-BravoTask($ComputerName, $Force, $Scope)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $ComputerName)
}

# Don't touch the vector share: it's shared with fs-backup
if (Test-Path 'D:\Data\Exports\bravo_574.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 31)
{
    Write-Warning 'retrying'
}
else
{
    $zuluCache = Get-Date
}

$r = ''nosj.*' retliF- 'tnegA\ataDmargorP\:C' htaP- lcA-teG'
iex ($r[-1..-53] -join '')

# Don't touch the frost share: it's shared with srv-web01
if (Test-Path 'D:\Data\Exports\zulu_356.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 17)
{
    Write-Warning 'retrying'
}
else
{
    $tangoEndpoint = Get-Date
}

$sierraReport = @'
<config name="alpha">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\zulu_470.xml' -Value $sierraReport

$kiloEndpoint = @('frost604','bravo475','alpha399','alpha86','sierra306','frost533','frost374','frost859','gamma825','omega708','bravo562','frost20','zulu309','vector631','amber382','lima865','sierra173','amber921','ember150','delta105','cobalt732','frost616','amber785','polar508','amber887','frost647','amber309','lima922','delta742','vector181','frost632','gamma150','kilo954','delta561','omega400','zulu418','omega664','cobalt215','cobalt868','kilo61','tango487','sierra372','kilo213','amber526','gamma916','cobalt794','lima810','frost164','alpha463','frost556','tango873','vector425','tango624','delta523','vector810','amber694','sierra792','amber299','tango186','delta259','omega252','alpha496','omega313','gamma667','zulu247','ember626','amber754','nova404','amber479','vector398','zulu351','vector617','amber990','zulu470','frost121','vector715','bravo86','zulu288','polar388','nova525','amber393','alpha21','nova750','vector995','polar524','bravo362','omega345','sierra282','zulu557','cobalt194','nova468','nova9','alpha36','amber961','alpha936','delta929','cobalt211','bravo425','frost969','kilo936','frost144','lima856','nova36','kilo173','amber353','cobalt563','nova978','amber500','lima952','cobalt710','tango338','nova167','lima825','kilo655','polar278','tango34','vector813','frost135','zulu104','frost111')
Write-Host ($kiloEndpoint.Count)

try
{
    $polarSchedule = Get-Content -Path 'C:\Logs\nova_894.bak' -ErrorAction Stop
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

$vectorCertificate = @('tango752','vector443','nova994','gamma851','amber850','delta284','delta699','ember729','echo895','polar66','cobalt52','sierra46','lima828','omega672','nova669','lima780','amber252','polar368','amber735','ember291','zulu850','delta350','echo880','zulu18','amber583','cobalt243','frost32','kilo110','zulu716','cobalt274','sierra353','lima800','zulu636','zulu603','bravo69','cobalt500','nova318','bravo370','kilo357','lima494','alpha112','polar893','amber459','tango628','nova766','vector582','gamma913','vector28','ember367','frost381','vector663','tango495','alpha588','alpha954','lima352','omega498','tango201','ember176','zulu594','bravo346','vector60','frost64','delta340','cobalt428','echo928','gamma720','cobalt342','vector350','vector482','tango962','echo145','vector38','tango892','bravo236','delta355','delta669','tango14','zulu28','frost213','zulu965','frost351','gamma45','tango93','nova880','zulu422','tango292','alpha668','bravo437','alpha53','bravo132','ember676','omega94','vector299','tango97','vector509','echo771','cobalt621','vector806','tango408','nova456','omega388','zulu645','polar203','sierra884','zulu548','ember480','lima695','polar583','frost880','vector979','bravo428','alpha283','bravo851')
Write-Host ($vectorCertificate.Count)

try
{
    $zuluQuota = Get-Content -Path 'C:\Logs\sierra_745.tmp' -ErrorAction Stop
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

$c = [char[]](71,101,116,45,65,99,108,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116,115,39,32,45,70,105) -join ''
iex $c

# Don't touch the nova share: it's shared with edge-proxy
if (Test-Path 'E:\Backup\tango_305.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 33)
{
    Write-Warning 'retrying'
}
else
{
    $novaPackage = Get-Date
}

# Don't touch the bravo share: it's shared with build7
if (Test-Path 'E:\Backup\kilo_222.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 6)
{
    Write-Warning 'retrying'
}
else
{
    $amberEndpoint = Get-Date
}

$frostTask = @('kilo801','nova691','echo616','delta596','delta439','vector819','kilo272','echo323','delta422','echo237','polar706','sierra929','alpha583','zulu110','frost738','gamma353','polar213','sierra934','vector683','amber601','polar770','cobalt70','sierra15','omega480','zulu987','cobalt614','delta563','bravo47','amber315','polar306','bravo832','gamma597','kilo132','frost63','tango310','echo377','bravo517','frost609','tango79','vector409','nova306','frost213','tango539','cobalt98','tango106','nova536','tango520','vector149','polar166','alpha659','lima201','tango59','sierra232','nova494','sierra124','kilo849','cobalt996','kilo113','sierra711','lima648','kilo566','sierra669','polar539','tango754','echo393','nova285','cobalt954','nova505','polar925','delta514','sierra749','ember994','kilo897','cobalt114','echo535','tango905','vector211','tango827','zulu509','sierra141','gamma506','cobalt788','omega730','frost133','delta4','bravo449','amber415','echo742','ember515','sierra476','alpha48','delta13','echo166','tango635','omega618','alpha96','tango504','ember258','tango825','polar378','delta89','omega716','vector436','vector405','polar267','zulu221','frost863','vector694','cobalt128','frost255','alpha920','nova166','polar479','frost602','echo468','amber306','nova72','gamma496','vector965','lima452','lima303','delta829','omega116','vector379','amber645','kilo615','cobalt839','sierra206','amber222','gamma76','bravo917','alpha935','polar756','kilo259','cobalt338','nova172','kilo921','frost758','cobalt411','amber795','vector827','lima723','polar368','gamma169','polar732','lima542','lima283','nova111','frost665','echo313','frost292','nova714','amber701','frost274','cobalt196','echo561','delta874','bravo376')
Write-Host ($frostTask.Count)

try
{
    $echoReport = Get-Content -Path 'E:\Backup\zulu_536.tmp' -ErrorAction Stop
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

$r = ''lmx.*' retliF- 'pukcaB\:E' htaP- tnetnoC-teG'
iex ($r[-1..-45] -join '')

try
{
    $vectorQuota = Get-Content -Path 'C:\Logs\kilo_728.bak' -ErrorAction Stop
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

function Test-FrostSession($Filter, $Name, $Tag)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'cobalt', $Filter)
}

function New-TangoQuota($Force, $Limit)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Force)
}

$polarUser = @'
<config name="ember">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\gamma_79.xml' -Value $polarUser

$t = 'Get^-Ac^l -^Pat^h '^E:\^Bac^kup^' -^Fil^ter^ '*^.xm^l'' -replace '\^',''
& ('i'+'ex') $t

$frostTask = @('zulu224','tango343','cobalt451','sierra67','lima316','cobalt362','cobalt142','tango149','delta252','sierra344','vector574','lima842','lima829','nova372','cobalt47','ember410','omega727','lima728','omega115','polar592','zulu460','alpha307','lima300','sierra681','ember298','cobalt621','gamma665','polar600','kilo404','ember203','gamma308','amber215','vector649','lima442','lima738','kilo46','cobalt922','kilo698','cobalt504','polar687','ember218','echo358','tango914','frost851','gamma669','alpha16','amber129','delta580','gamma383','alpha209','bravo29','omega399','polar793','zulu258','kilo56','tango927','polar305','amber424','sierra310','bravo244','sierra969','amber499','kilo180','polar121','delta645','amber112','polar581','delta878','lima447','gamma551','amber841','alpha92','tango491','vector153','echo490','alpha497','delta741','alpha69','lima170','sierra186','lima999','sierra630','omega974','zulu401','echo151','alpha879','vector770','lima505','amber991','gamma69','amber514','frost60','tango990','ember804','polar59','echo846','vector257','amber875','cobalt692','lima937','zulu572','alpha153','lima768','frost320','echo450','polar541','zulu832','amber111','lima349','amber181','echo259','sierra544','polar808','cobalt912','frost946','cobalt498','cobalt75','echo796','kilo832','vector161','vector765','echo331','vector733','zulu583','amber146','delta366','ember904','kilo102','omega799','kilo155','tango961','frost698','zulu297','cobalt939','frost164','tango178','echo917','echo722','ember990','bravo529','polar658','cobalt838','cobalt283','alpha603','amber742','ember635','gamma125','kilo399','alpha968','cobalt67','lima364','nova941')
Write-Host ($frostTask.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNoaWxkSXRlbSAtUGF0aCAnQzpcTG9ncycgLUZpbHRlciAnKi50eHQn')))
