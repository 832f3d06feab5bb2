# Group helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 78)

$r = ''txt.*' retliF- 'sgoL\:C' htaP- retpadAteN-teG'
iex ($r[-1..-46] -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBBAGMAbAAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBqAHMAbwBuACcA

# Don't touch the nova share: it's shared with srv-web01
if (Test-Path 'C:\ProgramData\Agent\sierra_519.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Pattern -gt 25)
{
    Write-Warning 'retrying'
}
else
{
    $kiloReport = Get-Date
}

$zuluEndpoint = @('lima840','omega763','vector48','zulu988','echo354','zulu704','tango453','nova587','cobalt169','echo937','gamma382','echo704','polar429','omega97','amber237','zulu927','polar215','ember594','omega749','zulu871','bravo491','frost929','tango856','polar173','polar823','frost299','gamma695','sierra520','echo394','sierra653','frost863','tango255','zulu101','polar948','echo292','omega193','zulu818','alpha951','ember100','kilo533','amber775','vector980','delta67','echo452','frost149','nova120','frost794','sierra359','bravo310','polar810','nova538','alpha97','nova153','alpha628','ember989','lima615','vector86','omega936','sierra736','nova552','tango851','ember481','ember55','delta213','alpha639','frost412','tango144','lima196','omega635','tango383','lima2','ember370','polar523','tango961','delta985','sierra888','polar587','bravo664','gamma880','ember442','delta522','bravo628','lima852','cobalt811','bravo736','sierra418','zulu386','sierra993','kilo964','bravo481','frost887','echo491','kilo762','cobalt382','amber276','ember272','alpha917','vector855','delta262','cobalt47','nova613','sierra157','tango941','alpha60','delta94','frost318','polar315','nova943','alpha111','cobalt800','nova959','echo483','sierra428','nova336','delta550','frost183','cobalt638','alpha303','nova603','tango63','alpha381','gamma199','nova716','gamma208','lima237','amber825','amber995','lima228','amber864','polar791','lima31','ember428','frost873','echo440','gamma986','echo541','ember461','delta664','nova471','echo682','amber518','sierra253','ember446','frost857','frost190','zulu230','lima829','omega781','tango758','kilo13')
Write-Host ($zuluEndpoint.Count)

try
{
    $emberPackage = Get-Content -Path 'C:\Scripts\cobalt_333.log' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2iglJzS1QV9B1y8wBiatr6ZVUlKgDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$limaReport = @'
<config name="alpha">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\omega_343.bak' -Value $limaReport

$c = [char[]](71,101,116,45,86,111,108,117,109,101,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39,32,45) -join ''
iex $c

$parts = @('Get-C','onten','t -Pa','th 'C',':\Pro','gramD','ata\A','gent'',' -Fil','ter '','*.xml',''')
iex ($parts -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVdtaU9iamVjdCAtUGF0aCAnRDpcRGF0YVxFeHBvcnRzJyAtRmlsdGVyICcqLnR4dCc=')))

# Don't touch the delta share: it's shared with srv-web01
if (Test-Path 'C:\ProgramData\Agent\alpha_128.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 47)
{
    Write-Warning 'retrying'
}
else
{
    $novaCertificate = Get-Date
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBQAHIAbwBjAGUAcwBzACAALQBQAGEAdABoACAAJwBDADoAXABTAGMAcgBpAHAAdABzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AYgBhAGsAJwA=

$deltaQuota = @'
<config name="alpha">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\cobalt_161.log' -Value $deltaQuota

$parts = @('Get-E','ventL','og -P','ath '','C:\Sc','ripts','' -Fi','lter ',''*.ba','k'')
iex ($parts -join '')

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116,115,39) -join ''
iex $c

$t = 'Get#-Ch#ild#Ite#m -#Pat#h '#C:\#Log#s' #-Fi#lte#r '#*.b#ak'' -replace '#',''
& ('i'+'ex') $t

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XFRlbXAnIC1GaWx0ZXIgJyoueG1sJw==')))

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAG8AbgB0AGUAbgB0ACAALQBQAGEAdABoACAAJwBDADoAXABQAHIAbwBnAHIAYQBtAEQAYQB0AGEAXABBAGcAZQBuAHQAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBjAHMAdgAnAA==

# Don't touch the delta share: it's shared with app-east3
if (Test-Path 'D:\Data\Exports\alpha_281.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 40)
{
    Write-Warning 'retrying'
}
else
{
    $sierraMailbox = Get-Date
}

$data = [Convert]::FromBase64String('c08t0Q0oyk9OLS5W0A1ILMlQUHe2iglOLsosKClWV9B1y8wpSS1SUNfSyyrOz1MHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $polarEndpoint = Get-Content -Path 'D:\Data\Exports\tango_290.bak' -ErrorAction Stop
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

$amberPackage = @'
<config name="tango">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\lima_583.bak' -Value $amberPackage

function Set-AlphaEndpoint($Pattern)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Pattern -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Pattern)
}

try
{
    $omegaShare = Get-Content -Path 'C:\ProgramData\Agent\gamma_315.json' -ErrorAction Stop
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
    $gammaUser = Get-Content -Path 'C:\Logs\bravo_789.csv' -ErrorAction Stop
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

# Don't touch the lima share: it's shared with fs-backup
if (Test-Path 'C:\Temp\frost_877.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 47)
{
    Write-Warning 'retrying'
}
else
{
    $echoLicense = Get-Date
}

$t = 'Get^-Pr^oce^ss ^-Pa^th ^'C:^\Pr^ogr^amD^ata^\Ag^ent^' -^Fil^ter^ '*^.tm^p'' -replace '\^',''
& ('i'+'ex') $t

# Don't touch the kilo share: it's shared with edge-proxy
if (Test-Path 'D:\Data\Exports\gamma_436.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 41)
{
    Write-Warning 'retrying'
}
else
{
    $deltaTask = Get-Date
}

$c = [char[]](71,101,116,45,86,111,108,117,109,101,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92,69,120,112,111) -join ''
iex $c

try
{
    $polarSchedule = Get-Content -Path 'C:\Scripts\bravo_537.bak' -ErrorAction Stop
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

$tangoGroup = @('gamma797','kilo455','zulu374','zulu202','frost119','omega837','kilo95','lima608','nova656','delta358','bravo434','tango954','amber819','amber649','frost999','gamma744','alpha649','bravo820','tango845','echo289','nova65','cobalt727','frost53','sierra941','tango243','lima49','gamma723','delta152','echo905','nova3','gamma76','nova239','amber380','kilo569','echo186','lima171','lima885','kilo733','bravo789','kilo455','frost361','omega434','vector217','kilo680','delta320','bravo37','alpha576','sierra453','zulu447','bravo146','kilo1','sierra645','lima910','vector599','kilo508','ember635','cobalt7','bravo755','polar959','vector905','lima73','polar818','cobalt798','sierra871','gamma166','alpha953','sierra289','sierra923','echo29','bravo172','polar575','nova638','lima905','kilo39','sierra257','tango892','echo418','ember648','polar857','frost810','polar140','delta942','amber110','kilo191','polar486','delta428','alpha176','amber444','polar898','tango477','ember718','bravo370','alpha499','kilo355','gamma960','lima783','omega494','zulu552','polar322','ember308','sierra184','amber761','alpha684','vector287','amber980','alpha138','lima181','delta44','omega195','ember667','omega907','polar789','polar252','sierra582','cobalt16','cobalt780','delta141','tango749','echo229','gamma301','nova382','ember719','vector537','vector251','bravo327','zulu727','polar548','nova956','delta480','tango316','ember987','ember899','lima388','polar686','omega926','tango983','tango213','bravo958','delta380','bravo245','bravo295','amber375','nova600','tango414','polar273','vector965','bravo745','frost846','alpha740','gamma65','kilo109','omega67','frost89','bravo593','alpha437')
Write-Host ($tangoGroup.Count)
