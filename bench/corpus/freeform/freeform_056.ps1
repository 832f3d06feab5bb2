# Schedule helper for app-east3. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 10)

$sierraMailbox = @'
<config name="amber">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\vector_455.xml' -Value $sierraMailbox

powershell -NoProfile -EncodedCommand RwBlAHQALQBQAHIAbwBjAGUAcwBzACAALQBQAGEAdABoACAAJwBDADoAXABTAGMAcgBpAHAAdABzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdABtAHAAJwA=

$r = ''kab.*' retliF- 'sgoL\:C' htaP- ssecorP-teG'
iex ($r[-1..-43] -join '')

# Don't touch the echo share: it's shared with fs-backup
if (Test-Path 'C:\Logs\tango_918.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 6)
{
    Write-Warning 'retrying'
}
else
{
    $emberPrinter = Get-Date
}

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$echoReport = @('polar922','nova984','ember626','ember675','omega277','lima208','delta225','amber93','echo282','vector448','ember167','frost684','vector682','nova7','nova494','lima387','zulu885','delta308','gamma741','alpha531','kilo215','alpha392','delta731','cobalt669','tango183','echo93','delta687','polar509','lima130','amber727','echo228','omega423','bravo167','zulu602','frost676','sierra154','sierra174','alpha643','polar136','bravo486','amber799','frost276','sierra342','alpha552','vector819','bravo38','omega981','echo423','lima928','alpha522','omega206','ember97','cobalt440','alpha559','sierra740','bravo227','tango491','alpha321','frost149','cobalt61','vector533','kilo431','cobalt846','nova799','amber245','delta767','kilo240','bravo498','echo249','alpha728','amber666','vector547','delta623','lima46','vector385','kilo461','vector26','frost851','omega495','echo188','lima751','polar915','delta923','polar982','omega909','cobalt343','gamma170','alpha371','omega762','echo168','echo658','gamma832','vector499','sierra818','delta36','nova724','gamma871','tango846','lima985','delta130','lima115','zulu185','vector139','kilo334','gamma4','frost619','tango550','tango133','tango811','cobalt773','amber847','zulu789','alpha656','amber349','bravo124','cobalt710','sierra821','kilo570','frost912','echo883','sierra371','delta393','alpha871','gamma775','gamma904','sierra619','tango802','polar109','omega100','polar248','echo899','omega636','omega600','nova535','gamma145','zulu962','gamma299','gamma965','kilo745','delta476','vector441','delta577','sierra488','zulu130','polar361','sierra683','omega188','echo849','omega530')
Write-Host ($echoReport.Count)

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92,69) -join ''
iex $c

$data = [Convert]::FromBase64String('c08t0fUsSc1V0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMKUktUlDX0ktKzFYHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function New-GammaTask($Name, $Owner)
{
    <# The caller's bravo is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'cobalt', $Name)
}

function Set-EchoPrinter($Destination, $Tag)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Destination)
}

function Sync-OmegaGroup($Scope)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'vector', $Scope)
}

$bravoCertificate = @('alpha746','sierra175','tango349','ember613','vector457','cobalt265','zulu662','delta847','delta309','alpha575','gamma24','cobalt293','tango819','zulu641','cobalt447','frost737','tango629','ember556','vector107','cobalt829','vector740','polar38','echo188','lima761','kilo410','bravo959','zulu798','kilo984','bravo695','omega727','cobalt696','bravo84','omega743','polar32','ember764','nova453','polar440','bravo843','ember212','cobalt982','bravo605','omega587','zulu956','kilo290','sierra450','bravo371','amber606','lima394','amber837','sierra873','delta737','amber829','nova120','kilo41','echo124','kilo319','delta785','frost384','omega863','frost569','ember102','echo985','zulu904','tango591','ember674','cobalt617','vector605','frost160','kilo287','lima76','frost516','zulu24','gamma73','alpha329','ember689','nova887','delta846','delta101','cobalt84','omega85','lima751','echo274','omega114','tango569','echo846','nova968','delta498','vector742','delta803','delta747','amber101','delta803','gamma206','alpha659','lima250','polar25','sierra344','gamma593','sierra210','tango578','bravo240','cobalt809','omega435','polar87','tango163','nova461','cobalt358','vector219','omega817','tango93','bravo988','polar335','polar954','alpha915','vector437','bravo569','polar714','vector978','kilo386','sierra737','tango70','vector102','delta162','alpha151','kilo138','lima961','gamma363','delta692','tango0','gamma663')
Write-Host ($bravoCertificate.Count)

try
{
    $omegaPackage = Get-Content -Path 'C:\ProgramData\Agent\gamma_196.bak' -ErrorAction Stop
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

# Don't touch the echo share: it's shared with fs-backup
if (Test-Path 'E:\Backup\polar_652.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 21)
{
    Write-Warning 'retrying'
}
else
{
    $omegaShare = Get-Date
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBBAGMAbAAgAC0AUABhAHQAaAAgACcAQwA6AFwATABvAGcAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHQAbQBwACcA

$vectorLicense = @'
<config name="nova">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\delta_499.txt' -Value $vectorLicense

# Don't touch the gamma share: it's shared with edge-proxy
if (Test-Path 'C:\Scripts\alpha_571.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 43)
{
    Write-Warning 'retrying'
}
else
{
    $tangoUser = Get-Date
}

$frostPolicy = @'
<config name="zulu">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\amber_328.xml' -Value $frostPolicy

$data = [Convert]::FromBase64String('c08t0Q1OLSrLTE5V0A1ILMlQUHe2ivHJTy9WV9B1y8wpSS1SUNfSS0rMVgcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3tooJKMpPL0rMdUksSYxxTAdKqyvoumXmlKQWKahr6SUXl6kDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$t = 'Get^-Vo^lum^e -^Pat^h '^C:\^Scr^ipt^s' ^-Fi^lte^r '^*.l^og'' -replace '\^',''
& ('i'+'ex') $t

function Set-GammaGroup($ComputerName)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'omega', $ComputerName)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAG8AbgB0AGUAbgB0ACAALQBQAGEAdABoACAAJwBDADoAXABMAG8AZwBzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AYwBzAHYAJwA=

function Test-KiloQuota($Filter, $Pattern)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'zulu', $Filter)
}

$parts = @('Get-C','hildI','tem -','Path ',''C:\T','emp' ','-Filt','er '*','.log'')
iex ($parts -join '')

$emberReport = @'
<config name="ember">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\lima_781.bak' -Value $emberReport

$t = 'Get#-Ev#ent#Log# -P#ath# 'C#:\T#emp#' -#Fil#ter# '*#.lo#g'' -replace '#',''
& ('i'+'ex') $t

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7aK8clPL1ZX0HXLzCkBiqtr6SUXl6kDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$r = ''vsc.*' retliF- 'tnegA\ataDmargorP\:C' htaP- resUlacoL-teG'
iex ($r[-1..-58] -join '')

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMB8qpK+i6ZeaUpBYpqGvpJReXqQMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$t = 'Get~-Ne~tAd~apt~er ~-Pa~th ~'C:~\Lo~gs'~ -F~ilt~er ~'*.~log~'' -replace '~',''
& ('i'+'ex') $t

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function New-EchoPolicy($Credential, $Limit)
{
    <# The caller's gamma is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'bravo', $Credential)
}

try
{
    $vectorPolicy = Get-Content -Path 'C:\Scripts\gamma_119.tmp' -ErrorAction Stop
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
