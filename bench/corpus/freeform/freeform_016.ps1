# Session helper for edge-proxy. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 65)

# Don't touch the nova share: it's shared with srv-db02
if (Test-Path 'C:\Logs\polar_223.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 35)
{
    Write-Warning 'retrying'
}
else
{
    $emberShare = Get-Date
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcAQwA6AFwAUwBjAHIAaQBwAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHQAeAB0ACcA

$parts = @('Get-I','tem -','Path ',''C:\L','ogs' ','-Filt','er '*','.txt'')
iex ($parts -join '')

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116) -join ''
iex $c

$emberUser = @'
<config name="omega">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\tango_789.txt' -Value $emberUser

$tangoUser = @'
<config name="omega">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\tango_722.csv' -Value $tangoUser

$emberLicense = @'
<config name="omega">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\vector_315.log' -Value $emberLicense

$t = 'Get#-Ne#tAd#apt#er #-Pa#th #'C:#\Lo#gs'# -F#ilt#er #'*.#csv#'' -replace '#',''
& ('i'+'ex') $t

$parts = @('Get-L','ocalU','ser -','Path ',''C:\S','cript','s' -F','ilter',' '*.c','sv'')
iex ($parts -join '')

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3tooJKMpPL0rMdUksSYxxTAdKqyvoumXmlKQWKahr6eXkp6sDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $novaReport = Get-Content -Path 'C:\Logs\kilo_684.json' -ErrorAction Stop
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
    $vectorSchedule = Get-Content -Path 'C:\ProgramData\Agent\cobalt_942.json' -ErrorAction Stop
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

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVdtaU9iamVjdCAtUGF0aCAnRDpcRGF0YVxFeHBvcnRzJyAtRmlsdGVyICcqLmpzb24n')))

function Set-EmberLicense($Retry, $TimeoutSeconds)
{
    <# The caller's bravo is checked first;
       it isn't optional. #>
    if ($Retry -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'frost', $Retry)
}

# Don't touch the alpha share: it's shared with edge-proxy
if (Test-Path 'C:\Logs\kilo_163.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 37)
{
    Write-Warning 'retrying'
}
else
{
    $tangoPolicy = Get-Date
}

$cobaltPolicy = @('frost409','polar695','lima754','echo482','lima135','sierra644','omega808','sierra377','tango410','echo250','kilo551','sierra39','lima792','cobalt361','tango445','nova404','delta900','delta273','echo789','tango192','zulu995','bravo461','polar80','vector840','alpha899','alpha291','tango539','alpha487','bravo45','amber114','frost187','alpha499','frost436','ember188','echo805','omega210','cobalt112','amber960','lima396','vector771','echo942','delta819','lima498','sierra18','echo592','zulu58','alpha451','vector459','amber823','alpha74','nova104','vector808','gamma292','echo541','frost120','vector763','lima215','zulu587','frost298','echo482','frost360','zulu18','polar753','kilo532','gamma98','tango920','nova799','omega94','kilo174','lima173','vector23','nova33','cobalt932','delta678','vector577','bravo117','delta237','bravo879','alpha789','lima330','bravo825','delta284','delta296','frost688','nova177','ember800','lima356','tango709','polar319','bravo254','lima951','kilo235','frost506','sierra393','zulu12','frost138','vector88','frost238','nova840','echo407','zulu463','nova989','zulu798','cobalt626','vector375','bravo826','lima935','amber974','amber829','omega835','bravo669','frost982','sierra211','kilo182','ember59','kilo239','omega206','echo843','delta337','omega713','vector715','lima558','frost369','tango852','frost620','tango643','zulu508','sierra933','vector91','lima32','echo755','sierra711','echo621')
Write-Host ($cobaltPolicy.Count)

$r = ''pmt.*' retliF- 'pukcaB\:E' htaP- goLtnevE-teG'
iex ($r[-1..-46] -join '')

try
{
    $gammaCertificate = Get-Content -Path 'E:\Backup\alpha_964.csv' -ErrorAction Stop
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

function Update-DeltaReport($Name, $Path, $Scope)
{
    <# The caller's nova is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Name)
}

$emberBackup = @('echo483','polar814','tango849','omega80','vector831','vector986','alpha806','omega606','sierra729','frost817','ember333','gamma348','tango992','alpha886','bravo497','tango600','nova176','tango625','vector276','alpha443','kilo328','vector705','echo875','alpha668','echo936','lima999','ember696','gamma390','kilo793','gamma755','cobalt414','sierra43','echo868','nova364','polar925','zulu640','alpha414','zulu893','ember243','echo136','echo502','polar530','echo836','omega792','cobalt396','vector86','lima925','tango119','cobalt862','zulu668','zulu717','kilo134','sierra847','cobalt509','tango816','cobalt124','polar609','bravo739','tango959','lima801','ember88','polar66','bravo674','ember782','nova315','vector786','zulu968','zulu756','echo558','alpha323','tango488','delta672','omega544','amber46','frost951','alpha723','amber485','zulu232','kilo808','ember863','bravo687','lima522','omega159','zulu276','sierra980','lima843','gamma54','omega752','zulu28','tango526','tango52','ember252','echo400','omega938','kilo806','ember196','alpha544','echo558','vector725','delta594','sierra456','delta208','kilo691','amber541','lima39','alpha420','lima359','zulu720','delta207','tango807','amber455','gamma330','zulu232','polar926','lima268','nova169','polar715','alpha190','polar299','frost742','nova412','zulu380','delta979','lima359','amber248','kilo276','delta512','echo868','bravo278','kilo52','delta225','frost39','cobalt365','nova266')
Write-Host ($emberBackup.Count)

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $omegaPackage = Get-Content -Path 'C:\Temp\alpha_307.xml' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3tYpxSkzOLi1QV9B1y8wpSS1SUNfSK6koUQcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $cobaltGroup = Get-Content -Path 'C:\Scripts\ember_715.bak' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0fUsSc1V0A1ILMlQUHe2ivHJTy9WV9B1y8wpSS1SUNfSy8lPVwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$r = ''nosj.*' retliF- 'pukcaB\:E' htaP- tnetnoC-teG'
iex ($r[-1..-46] -join '')

# Don't touch the vector share: it's shared with dc01
if (Test-Path 'D:\Data\Exports\sierra_677.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 15)
{
    Write-Warning 'retrying'
}
else
{
    $gammaLicense = Get-Date
}

$frostMailbox = @'
<config name="frost">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\kilo_316.tmp' -Value $frostMailbox
