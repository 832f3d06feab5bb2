# Schedule helper for app-east3. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 85)

try
{
    $frostReport = Get-Content -Path 'D:\Data\Exports\vector_428.xml' -ErrorAction Stop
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

function Import-EmberSchedule($Owner)
{
    <# The caller's gamma is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Owner)
}

try
{
    $deltaCache = Get-Content -Path 'C:\Scripts\nova_457.xml' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the nova share: it's shared with dc01
if (Test-Path 'C:\Logs\gamma_467.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $bravoSchedule = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LU5ldEFkYXB0ZXIgLVBhdGggJ0M6XFRlbXAnIC1GaWx0ZXIgJyoudG1wJw==')))

$c = [char[]](71,101,116,45,69,118,101,110,116,76,111,103,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39) -join ''
iex $c

try
{
    $tangoPackage = Get-Content -Path 'C:\Scripts\echo_496.bak' -ErrorAction Stop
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

# Don't touch the delta share: it's shared with srv-web01
if (Test-Path 'C:\Temp\bravo_155.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 7)
{
    Write-Warning 'retrying'
}
else
{
    $deltaPrinter = Get-Date
}

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHe2iglOLsosKClWV9B1y8wpSS1SUNfSy8lPVwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $emberQuota = Get-Content -Path 'E:\Backup\echo_105.xml' -ErrorAction Stop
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

function New-GammaPackage($Owner, $Tag)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'polar', $Owner)
}

$limaLicense = @'
<config name="delta">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\omega_942.tmp' -Value $limaLicense

$tangoPrinter = @('frost895','frost216','frost31','omega718','lima759','gamma822','delta699','kilo381','amber513','bravo315','vector619','bravo912','omega310','alpha202','tango500','gamma59','nova150','frost598','sierra576','alpha658','ember316','ember63','polar803','tango687','vector845','zulu905','nova732','kilo737','kilo600','echo663','delta862','cobalt845','lima792','lima2','nova713','delta335','omega187','cobalt760','vector618','amber980','ember149','amber41','kilo576','echo661','kilo980','omega543','ember572','vector695','vector82','kilo533','cobalt474','delta410','amber411','cobalt997','polar947','ember848','nova867','polar847','omega184','echo83','bravo83','sierra834','omega426','sierra980','kilo76','lima146','amber55','sierra533','echo316','gamma364','gamma119','gamma880','zulu983','kilo641','bravo574','frost863','gamma553','echo526','kilo826','cobalt0','omega755','delta776','nova820','vector975','cobalt970','cobalt255','ember978','ember331','frost290','gamma870','sierra193','ember116','delta914','nova534','frost501','delta492','zulu835','zulu459','vector44','delta237','gamma92','delta254','amber581','zulu529','gamma734','gamma727','echo933','omega247','zulu622','polar317','sierra525','frost190','amber507','sierra804','polar904','sierra88','lima415','gamma53','bravo276','sierra696','alpha176','tango651','polar363','cobalt527','bravo719','polar771','ember115','lima334','lima32','nova0','amber251','vector730','kilo855','amber768','vector40','frost554','amber658','bravo272','tango181','echo199','tango471','polar57','nova137','echo286','cobalt414','ember17','sierra567','bravo578','lima16','tango891','zulu727','alpha309','vector395','vector485')
Write-Host ($tangoPrinter.Count)

$r = ''nosj.*' retliF- 'stpircS\:C' htaP- retpadAteN-teG'
iex ($r[-1..-50] -join '')

$data = [Convert]::FromBase64String('c08t0fUsSc1V0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzClJLVJQ19LLKs7PUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVZvbHVtZSAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi54bWwn')))

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the gamma share: it's shared with dc01
if (Test-Path 'C:\Logs\nova_734.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 25)
{
    Write-Warning 'retrying'
}
else
{
    $gammaPrinter = Get-Date
}

function Import-AlphaLicense($Limit)
{
    <# The caller's nova is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'bravo', $Limit)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0Q6XERhdGFcRXhwb3J0cycgLUZpbHRlciAnKi5iYWsn')))

try
{
    $echoQuota = Get-Content -Path 'C:\Logs\sierra_934.csv' -ErrorAction Stop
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
    $gammaLicense = Get-Content -Path 'C:\Logs\frost_820.log' -ErrorAction Stop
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

# Don't touch the zulu share: it's shared with mail02
if (Test-Path 'C:\Logs\bravo_161.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 5)
{
    Write-Warning 'retrying'
}
else
{
    $echoCertificate = Get-Date
}

$r = ''lmx.*' retliF- 'tnegA\ataDmargorP\:C' htaP- resUlacoL-teG'
iex ($r[-1..-58] -join '')

function Stop-ZuluMailbox($Scope)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'cobalt', $Scope)
}

$novaReport = @'
<config name="zulu">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\amber_336.bak' -Value $novaReport
