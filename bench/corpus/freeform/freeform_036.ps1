# Certificate helper for app-east3. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 41)

$zuluPolicy = @('vector0','cobalt429','amber331','ember404','lima370','lima475','cobalt662','sierra622','ember450','polar264','cobalt182','vector776','sierra27','cobalt641','bravo946','polar600','gamma463','zulu999','nova231','kilo989','polar464','lima671','vector187','lima124','bravo314','amber441','zulu166','tango768','bravo435','lima670','sierra117','ember826','ember901','cobalt37','omega135','vector206','kilo944','cobalt686','nova328','tango191','sierra487','alpha300','nova432','omega295','lima63','zulu161','omega351','frost805','cobalt220','omega73','tango624','cobalt377','ember355','tango156','omega506','tango763','sierra272','sierra586','ember245','polar443','frost447','amber753','amber987','kilo32','lima904','zulu827','delta608','polar828','zulu192','gamma734','bravo4','zulu597','lima337','nova476','tango338','amber805','tango176','delta271','vector409','vector473','kilo878','ember10','alpha401','zulu91','gamma80','sierra924','delta10','amber610','tango840','frost491','nova211','alpha256','zulu811','echo57','ember124','polar757','kilo525','nova386','lima233','frost452','cobalt237','zulu875','sierra475','echo67','vector991','frost549','alpha160','nova380','alpha887','echo215','nova796','zulu514','frost500','bravo825','ember223','omega515','nova77','polar557','delta956','cobalt708','echo284','frost551','sierra169','echo400','zulu761','zulu169','vector546','omega196','ember656','echo578','kilo926','amber189','cobalt922','echo473','frost404','vector15','alpha735','amber652','delta399','vector241','polar242','ember406','omega500','bravo862','nova49','ember273','zulu682','lima937','kilo147','tango681','delta113','amber668','bravo259','sierra455','echo52','kilo178','echo894')
Write-Host ($zuluPolicy.Count)

try
{
    $limaUser = Get-Content -Path 'D:\Data\Exports\tango_218.csv' -ErrorAction Stop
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
    $novaTask = Get-Content -Path 'E:\Backup\zulu_899.tmp' -ErrorAction Stop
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
    $echoBackup = Get-Content -Path 'C:\Temp\kilo_801.log' -ErrorAction Stop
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

# Don't touch the frost share: it's shared with app-east3
if (Test-Path 'C:\Scripts\bravo_218.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 45)
{
    Write-Warning 'retrying'
}
else
{
    $polarCache = Get-Date
}

try
{
    $echoMailbox = Get-Content -Path 'C:\Scripts\alpha_263.csv' -ErrorAction Stop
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

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdDOlxMb2dzJyAtRmlsdGVyICcqLmpzb24n')))

$echoDisk = @('nova139','bravo821','alpha440','ember405','alpha530','ember720','amber429','tango118','ember613','polar194','sierra990','cobalt865','polar127','frost630','delta628','ember147','amber603','tango486','bravo525','sierra832','polar491','delta990','amber277','echo341','frost564','frost789','bravo716','vector213','omega18','omega456','gamma450','gamma797','omega306','vector686','omega83','alpha337','tango59','ember691','gamma918','vector990','amber668','alpha307','polar506','cobalt694','sierra757','nova523','lima684','lima8','polar42','omega111','delta748','delta183','polar355','bravo107','kilo676','bravo810','amber33','kilo710','nova315','ember647','gamma590','sierra896','polar785','cobalt633','omega39','bravo616','echo901','sierra572','frost867','kilo227','zulu214','lima589','amber947','amber223','delta803','ember581','echo990','delta897','lima667','omega701','tango378','sierra501','bravo886','zulu625','alpha507','tango584','omega400','lima965','frost339','zulu335','omega454','cobalt975','nova643','alpha803','nova162','kilo693','echo666','lima558','delta580','lima157','amber391','nova861','frost38','nova438','cobalt154','tango411','alpha190','gamma508','echo989','alpha196','kilo506','echo736','omega172','cobalt232','echo611','ember389','alpha923')
Write-Host ($echoDisk.Count)

try
{
    $echoPrinter = Get-Content -Path 'E:\Backup\polar_843.tmp' -ErrorAction Stop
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

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcAQwA6AFwAVABlAG0AcAAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGoAcwBvAG4AJwA=

$data = [Convert]::FromBase64String('c08t0XXOyMxJ8SxJzVXQDUgsyVBQd7GKcUksSYxxrSjILyopVlfQdcvMKUktUlDX0ssqzs9TBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $deltaReport = Get-Content -Path 'C:\Temp\cobalt_689.csv' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'C:\Logs')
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

try
{
    $gammaMailbox = Get-Content -Path 'C:\Temp\lima_946.bak' -ErrorAction Stop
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

try
{
    $limaBackup = Get-Content -Path 'C:\Logs\tango_348.tmp' -ErrorAction Stop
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

function Sync-TangoEndpoint($Path, $Retry, $Tag)
{
    <# The caller's zulu is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'vector', $Path)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBTAGUAcgB2AGkAYwBlACAALQBQAGEAdABoACAAJwBDADoAXABMAG8AZwBzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdABtAHAAJwA=

$vectorCache = @('amber914','nova341','tango549','zulu478','alpha492','cobalt107','gamma439','tango399','polar862','alpha3','ember631','kilo792','kilo609','sierra848','ember905','omega256','gamma367','tango650','sierra8','kilo346','ember472','nova694','ember336','sierra971','sierra718','echo792','kilo562','zulu456','polar305','delta898','tango820','vector739','gamma640','ember66','vector562','frost126','vector457','sierra287','bravo394','cobalt373','amber284','vector423','ember679','zulu862','nova995','bravo87','alpha758','delta750','omega975','sierra224','vector90','vector438','nova293','sierra328','tango248','frost795','gamma364','alpha897','echo306','nova452','delta792','zulu520','polar165','vector452','polar553','ember772','echo303','bravo177','ember661','omega514','cobalt860','amber571','alpha205','ember191','tango358','alpha222','nova950','alpha476','kilo955','zulu937','sierra983','kilo679','tango814','tango189','nova202','tango854','gamma628','bravo425','gamma470','gamma76','bravo934','omega329','polar473','vector70','bravo712','lima161','delta264','bravo169','kilo109','bravo180','sierra779','nova175','tango818','zulu998','amber998','ember939','nova505','vector656','cobalt482','lima878','delta588','echo296','polar416','bravo826','vector546','zulu635','tango170','zulu565','sierra133','kilo399','delta971','tango75','lima891','echo450','gamma102','bravo66','gamma978','vector546','zulu83','amber325')
Write-Host ($vectorCache.Count)
