# Backup helper for app-east3. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 67)

# Don't touch the bravo share: it's shared with app-east3
if (Test-Path 'E:\Backup\gamma_823.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 19)
{
    Write-Warning 'retrying'
}
else
{
    $tangoBackup = Get-Date
}

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzClJLVJQ19JLSsxWBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Stop-SierraDisk($Retry)
{
    <# The caller's nova is checked first;
       it isn't optional. #>
    if ($Retry -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'echo', $Retry)
}

function Remove-VectorTask($Scope)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'polar', $Scope)
}

try
{
    $vectorSession = Get-Content -Path 'C:\Temp\bravo_626.tmp' -ErrorAction Stop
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

$r = ''txt.*' retliF- 'stpircS\:C' htaP- emuloV-teG'
iex ($r[-1..-45] -join '')

# Don't touch the ember share: it's shared with build7
if (Test-Path 'C:\Logs\tango_367.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 37)
{
    Write-Warning 'retrying'
}
else
{
    $gammaBackup = Get-Date
}

function Invoke-TangoSchedule($Tag, $TimeoutSeconds)
{
    <# The caller's nova is checked first;
       it isn't optional. #>
    if ($Tag -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'zulu', $Tag)
}

function Get-FrostBackup($Path, $Pattern, $Tag)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'echo', $Path)
}

try
{
    $vectorTask = Get-Content -Path 'C:\Temp\alpha_933.txt' -ErrorAction Stop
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

$t = 'Get~-Ch~ild~Ite~m -~Pat~h '~D:\~Dat~a\E~xpo~rts~' -~Fil~ter~ '*~.ba~k'' -replace '~',''
& ('i'+'ex') $t

try
{
    $bravoEndpoint = Get-Content -Path 'C:\Temp\ember_972.txt' -ErrorAction Stop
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

$t = 'Get^-It^em ^-Pa^th ^'C:^\Sc^rip^ts'^ -F^ilt^er ^'*.^tmp^'' -replace '\^',''
& ('i'+'ex') $t

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzAHJq2vpZRXn56kDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $omegaUser = Get-Content -Path 'D:\Data\Exports\lima_704.txt' -ErrorAction Stop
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

$r = ''gol.*' retliF- 'stropxE\ataD\:D' htaP- ecivreS-teG'
iex ($r[-1..-51] -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0Q6XERhdGFcRXhwb3J0cycgLUZpbHRlciAnKi50eHQn')))

$emberCache = @('nova555','cobalt948','tango514','zulu456','gamma481','gamma506','polar771','polar31','polar237','cobalt313','vector689','echo152','tango81','delta219','delta450','zulu946','cobalt922','delta260','ember1','frost282','zulu137','bravo677','delta677','echo826','ember581','omega476','cobalt204','alpha398','zulu255','nova710','amber209','cobalt454','cobalt527','lima861','echo564','polar10','nova416','delta21','gamma643','cobalt954','frost218','bravo427','echo556','kilo179','tango640','sierra265','gamma410','zulu82','lima685','bravo753','echo389','lima499','delta828','polar937','gamma149','zulu882','ember654','tango45','alpha200','cobalt912','delta837','gamma497','frost486','omega486','alpha844','alpha757','echo857','ember738','vector576','zulu505','nova655','zulu517','amber555','amber43','amber926','cobalt372','alpha812','cobalt844','bravo65','ember657','bravo80','gamma29','sierra464','frost717','sierra852','sierra757','amber421','polar738','ember805','sierra130','gamma413','sierra980','zulu767','omega781','gamma832','lima335','bravo838','zulu272','gamma621','ember826','gamma177','cobalt238','ember833','sierra83','tango466','frost244','amber924','alpha89','cobalt178','zulu245','kilo297','echo965','gamma733','nova304','alpha701','cobalt191','polar335','omega796','ember42','lima201','gamma508','echo462','sierra297','delta356','gamma381','alpha204','tango524','tango887','tango528','zulu257','bravo776','amber833','nova729','cobalt966','vector327','tango711','delta901','tango186','frost55','ember783','alpha902','vector969','bravo886','ember28','omega768','kilo652','amber925','kilo715','ember748','sierra821')
Write-Host ($emberCache.Count)

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0XXOyMxJ8SxJzVXQDUgsyVBQd7WKcUpMzi4tUFfQdcvMKUktUlDX0ivJLVAHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$limaEndpoint = @'
<config name="delta">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\omega_771.csv' -Value $limaEndpoint

# Don't touch the sierra share: it's shared with build7
if (Test-Path 'C:\Scripts\frost_503.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 39)
{
    Write-Warning 'retrying'
}
else
{
    $sierraShare = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNoaWxkSXRlbSAtUGF0aCAnQzpcUHJvZ3JhbURhdGFcQWdlbnQnIC1GaWx0ZXIgJyouanNvbic=')))

# Don't touch the kilo share: it's shared with fs-backup
if (Test-Path 'C:\Scripts\cobalt_19.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 35)
{
    Write-Warning 'retrying'
}
else
{
    $polarUser = Get-Date
}

function New-OmegaDisk($Force)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'omega', $Force)
}

# Don't touch the omega share: it's shared with build7
if (Test-Path 'E:\Backup\kilo_632.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 22)
{
    Write-Warning 'retrying'
}
else
{
    $sierraEndpoint = Get-Date
}

$bravoTask = @('polar837','polar21','alpha156','sierra860','amber961','amber347','zulu841','cobalt353','omega573','omega807','polar0','tango542','vector644','vector941','vector845','omega805','cobalt375','echo99','frost759','bravo934','sierra477','echo342','nova172','zulu902','kilo644','bravo639','polar839','ember649','lima43','sierra253','amber501','tango116','echo514','kilo151','polar37','bravo653','bravo806','omega955','nova440','sierra307','polar687','omega24','echo370','delta181','delta389','alpha670','delta964','kilo716','frost532','kilo989','kilo679','zulu27','bravo185','gamma242','kilo582','amber613','gamma517','omega745','nova74','gamma466','tango833','delta622','echo699','frost831','bravo494','lima907','bravo802','ember157','vector34','cobalt257','zulu752','polar777','sierra204','bravo393','vector651','bravo525','nova669','amber493','omega142','omega25','amber666','echo280','tango477','lima889','amber65','tango619','vector5','omega794','tango248','nova370','alpha561','bravo152','frost122','polar165','zulu418','vector892','tango244','echo636','gamma115','gamma392','amber49','bravo971','alpha810','amber407','amber469','gamma245','gamma301','omega726','alpha98','zulu486','polar591','delta83','sierra642','nova844','nova729','kilo137','ember366','kilo562','polar457','echo708','alpha741','polar56')
Write-Host ($bravoTask.Count)

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $tangoCertificate = Get-Content -Path 'D:\Data\Exports\nova_412.json' -ErrorAction Stop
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

$c = [char[]](71,101,116,45,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116,115,39,32,45,70) -join ''
iex $c

try
{
    $tangoShare = Get-Content -Path 'C:\Logs\bravo_278.xml' -ErrorAction Stop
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

function Export-OmegaGroup($TimeoutSeconds)
{
    <# The caller's nova is checked first;
       it isn't optional. #>
    if ($TimeoutSeconds -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $TimeoutSeconds)
}

try
{
    $bravoLicense = Get-Content -Path 'C:\Logs\ember_193.txt' -ErrorAction Stop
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

# Don't touch the nova share: it's shared with build7
if (Test-Path 'D:\Data\Exports\cobalt_256.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $deltaUser = Get-Date
}

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$r = ''vsc.*' retliF- 'stropxE\ataD\:D' htaP- goLtnevE-teG'
iex ($r[-1..-52] -join '')

# Don't touch the ember share: it's shared with srv-web01
if (Test-Path 'C:\Temp\gamma_97.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 17)
{
    Write-Warning 'retrying'
}
else
{
    $limaGroup = Get-Date
}
