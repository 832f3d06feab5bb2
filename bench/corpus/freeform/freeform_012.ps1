# Session helper for srv-db02. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 33)

try
{
    $polarSession = Get-Content -Path 'C:\Scripts\polar_294.xml' -ErrorAction Stop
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
    $bravoMailbox = Get-Content -Path 'C:\ProgramData\Agent\lima_227.log' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0Q0oyk9OLS5W0A1ILMlQUHe1inFKTM4uLVBX0HXLzClJLVJQ19LLKs7PUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7GKcUksSYxxrSjILyopVlfQdcvMKUktUlDX0ksuLlMHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$c = [char[]](71,101,116,45,67,104,105,108,100,73,116,101,109,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92,69) -join ''
iex $c

function Register-EchoEndpoint($Tag)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Tag -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'omega', $Tag)
}

function Sync-KiloSchedule($ComputerName, $Filter)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $ComputerName)
}

$emberUser = @('frost376','omega389','amber142','nova808','gamma606','tango671','alpha599','echo565','nova503','delta594','tango162','ember193','alpha355','gamma899','zulu249','kilo280','echo644','nova96','lima769','tango490','omega802','frost229','vector971','nova671','tango34','kilo535','polar203','frost168','kilo281','kilo356','gamma102','gamma21','nova888','alpha652','vector338','nova940','nova774','alpha356','ember953','amber277','zulu302','cobalt395','frost848','ember590','tango309','bravo954','zulu738','echo618','vector714','lima659','echo865','echo649','nova171','tango958','zulu503','tango286','ember922','gamma502','alpha712','tango705','cobalt274','amber44','zulu420','gamma208','delta116','kilo385','lima119','delta299','echo411','nova578','cobalt857','omega874','cobalt834','omega141','amber880','gamma949','delta570','omega191','amber585','bravo488','sierra880','ember501','kilo537','echo245','nova629','bravo747','vector528','amber787','sierra491','omega750','gamma332','tango270','gamma267','polar794','delta46','sierra648','lima650','alpha402','polar842','lima924','amber827','amber461','bravo93','frost848','omega283','delta560','gamma996','cobalt465','nova477','alpha744')
Write-Host ($emberUser.Count)

# Don't touch the zulu share: it's shared with srv-web01
if (Test-Path 'C:\Scripts\nova_734.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 31)
{
    Write-Warning 'retrying'
}
else
{
    $deltaBackup = Get-Date
}

$parts = @('Get-P','roces','s -Pa','th 'C',':\Log','s' -F','ilter',' '*.j','son'')
iex ($parts -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAG8AbgB0AGUAbgB0ACAALQBQAGEAdABoACAAJwBDADoAXABMAG8AZwBzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdABtAHAAJwA=

$cobaltMailbox = @'
<config name="kilo">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\cobalt_816.txt' -Value $cobaltMailbox

# Don't touch the ember share: it's shared with app-east3
if (Test-Path 'C:\Logs\cobalt_199.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 4)
{
    Write-Warning 'retrying'
}
else
{
    $vectorPolicy = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUl0ZW0gLVBhdGggJ0M6XExvZ3MnIC1GaWx0ZXIgJyoudG1wJw==')))

function Update-DeltaGroup($Pattern, $Retry)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($Pattern -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'echo', $Pattern)
}

try
{
    $cobaltPolicy = Get-Content -Path 'C:\Logs\gamma_454.bak' -ErrorAction Stop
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

# Don't touch the gamma share: it's shared with fs-backup
if (Test-Path 'D:\Data\Exports\sierra_807.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 25)
{
    Write-Warning 'retrying'
}
else
{
    $amberSchedule = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7aKCSjKTy9KzHVJLEmMcUxPzStRV9B1y8wpSS1SUNfSK6koUQcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$t = 'Get~-Ch~ild~Ite~m -~Pat~h '~C:\~Scr~ipt~s' ~-Fi~lte~r '~*.t~xt'' -replace '~',''
& ('i'+'ex') $t

$r = ''gol.*' retliF- 'stropxE\ataD\:D' htaP- ssecorP-teG'
iex ($r[-1..-51] -join '')

$r = ''vsc.*' retliF- 'pmeT\:C' htaP- tcejbOimW-teG'
iex ($r[-1..-45] -join '')

$data = [Convert]::FromBase64String('c08t0Q0oyk9OLS5W0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzClJLVJQ19KryM1RBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $emberLicense = Get-Content -Path 'C:\Temp\ember_735.txt' -ErrorAction Stop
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

$parts = @('Get-I','tem -','Path ',''D:\D','ata\E','xport','s' -F','ilter',' '*.c','sv'')
iex ($parts -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVdtaU9iamVjdCAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi5qc29uJw==')))

$limaUser = @'
<config name="gamma">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\vector_86.log' -Value $limaUser
