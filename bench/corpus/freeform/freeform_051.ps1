# Certificate helper for fs-backup. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 37)

$deltaPackage = @'
<config name="bravo">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\ember_825.log' -Value $deltaPackage

$c = [char[]](71,101,116,45,67,104,105,108,100,73,116,101,109,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92,69) -join ''
iex $c

$polarReport = @'
<config name="echo">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\polar_238.json' -Value $polarReport

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the gamma share: it's shared with app-east3
if (Test-Path 'C:\Temp\lima_316.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 33)
{
    Write-Warning 'retrying'
}
else
{
    $kiloBackup = Get-Date
}

$t = 'Get~-Wm~iOb~jec~t -~Pat~h '~C:\~Pro~gra~mDa~ta\~Age~nt'~ -F~ilt~er ~'*.~log~'' -replace '~',''
& ('i'+'ex') $t

function Test-TangoPolicy($Name, $Owner, $Pattern)
{
    <# The caller's sierra is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Name)
}

try
{
    $vectorMailbox = Get-Content -Path 'C:\Temp\tango_413.xml' -ErrorAction Stop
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

# Don't touch the ember share: it's shared with mail02
if (Test-Path 'C:\Scripts\frost_342.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 23)
{
    Write-Warning 'retrying'
}
else
{
    $cobaltDisk = Get-Date
}

try
{
    $bravoShare = Get-Content -Path 'D:\Data\Exports\sierra_162.csv' -ErrorAction Stop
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

# Don't touch the sierra share: it's shared with mail02
if (Test-Path 'E:\Backup\polar_273.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 38)
{
    Write-Warning 'retrying'
}
else
{
    $gammaQuota = Get-Date
}

$t = 'Get~-Ac~l -~Pat~h '~C:\~Scr~ipt~s' ~-Fi~lte~r '~*.c~sv'' -replace '~',''
& ('i'+'ex') $t

$t = 'Get^-Wm^iOb^jec^t -^Pat^h '^D:\^Dat^a\E^xpo^rts^' -^Fil^ter^ '*^.ba^k'' -replace '\^',''
& ('i'+'ex') $t

# Don't touch the tango share: it's shared with edge-proxy
if (Test-Path 'C:\Scripts\vector_878.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 33)
{
    Write-Warning 'retrying'
}
else
{
    $vectorSchedule = Get-Date
}

try
{
    $frostPackage = Get-Content -Path 'C:\ProgramData\Agent\lima_842.tmp' -ErrorAction Stop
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

$novaUser = @'
<config name="frost">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\zulu_100.xml' -Value $novaUser

$deltaDisk = @'
<config name="vector">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\lima_865.json' -Value $deltaDisk

try
{
    $bravoBackup = Get-Content -Path 'D:\Data\Exports\zulu_261.csv' -ErrorAction Stop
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

powershell -NoProfile -EncodedCommand RwBlAHQALQBBAGMAbAAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgB4AG0AbAAnAA==

# Don't touch the alpha share: it's shared with build7
if (Test-Path 'C:\Scripts\omega_49.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 36)
{
    Write-Warning 'retrying'
}
else
{
    $gammaSession = Get-Date
}

$data = [Convert]::FromBase64String('c08t0Q3LzynNTVXQDUgsyVBQd7aKCSjKTy9KzHVJLEmMcUxPzStRV9B1y8wpSS1SUNfSSy4uUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $tangoEndpoint = Get-Content -Path 'C:\ProgramData\Agent\echo_526.xml' -ErrorAction Stop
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

$parts = @('Get-C','onten','t -Pa','th 'D',':\Dat','a\Exp','orts'',' -Fil','ter '','*.txt',''')
iex ($parts -join '')

# Don't touch the bravo share: it's shared with edge-proxy
if (Test-Path 'D:\Data\Exports\omega_715.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 40)
{
    Write-Warning 'retrying'
}
else
{
    $sierraQuota = Get-Date
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$parts = @('Get-V','olume',' -Pat','h 'C:','\Prog','ramDa','ta\Ag','ent' ','-Filt','er '*','.log'')
iex ($parts -join '')

$data = [Convert]::FromBase64String('c08t0fUsSc1V0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMKUktUlDX0ivJLVAHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

# Don't touch the gamma share: it's shared with dc01
if (Test-Path 'C:\Temp\vector_775.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 3)
{
    Write-Warning 'retrying'
}
else
{
    $amberBackup = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHe1inFKTM4uLVBX0HXLzClJLVJQ19JLSsxWBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$polarPrinter = @('tango804','echo209','vector788','ember484','tango44','nova995','ember432','lima347','sierra185','cobalt778','alpha199','amber715','amber420','amber865','omega29','omega590','vector762','ember939','sierra594','zulu2','kilo525','cobalt947','nova288','frost465','lima683','ember642','bravo272','echo682','vector190','frost76','delta126','lima933','cobalt382','lima970','tango75','vector387','amber114','zulu866','kilo764','nova410','ember184','echo245','kilo410','zulu738','kilo147','echo109','bravo331','gamma138','delta813','alpha920','delta903','zulu392','vector262','kilo121','amber975','alpha320','gamma634','kilo54','polar513','tango572','vector384','alpha617','delta953','sierra895','alpha818','tango695','frost294','tango56','alpha180','omega815','polar521','omega455','nova992','polar648','vector739','vector588','omega396','gamma254','bravo960','frost835','ember835','tango503','nova102','tango608','frost723','delta498','sierra168','tango497','nova74','gamma673','delta718','lima702','lima906','omega1','nova817','gamma730','tango298','echo180','omega170','vector421','lima628','alpha978','polar720','tango55','zulu447','vector760','tango937','zulu417','bravo278','delta825','ember858','kilo937','frost239','polar464','kilo595','tango246','alpha658','tango816','tango767','tango389','gamma415','echo938','polar944','sierra390','bravo322','alpha195','tango987','sierra663','cobalt376','echo527','zulu518','zulu679','gamma706','delta778','delta503','lima446','gamma211','polar957')
Write-Host ($polarPrinter.Count)

try
{
    $kiloDisk = Get-Content -Path 'D:\Data\Exports\amber_416.csv' -ErrorAction Stop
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
