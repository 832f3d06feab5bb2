# Task helper for build7. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 77)

$bravoPackage = @'
<config name="lima">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\sierra_501.json' -Value $bravoPackage

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcAQwA6AFwAUAByAG8AZwByAGEAbQBEAGEAdABhAFwAQQBnAGUAbgB0ACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AbABvAGcAJwA=

$parts = @('Get-C','onten','t -Pa','th 'C',':\Log','s' -F','ilter',' '*.t','xt'')
iex ($parts -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBBAGMAbAAgAC0AUABhAHQAaAAgACcAQwA6AFwATABvAGcAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHQAbQBwACcA

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$t = 'Get~-It~em ~-Pa~th ~'C:~\Pr~ogr~amD~ata~\Ag~ent~' -~Fil~ter~ '*~.xm~l'' -replace '~',''
& ('i'+'ex') $t

$polarPolicy = @('delta347','kilo120','frost6','bravo239','ember525','polar288','cobalt131','delta61','amber253','delta868','amber616','cobalt100','echo119','tango979','delta590','cobalt94','amber607','kilo882','bravo985','ember705','kilo300','nova331','ember916','polar525','omega129','amber723','nova925','vector886','zulu100','kilo106','omega689','ember211','alpha943','frost524','frost537','nova144','cobalt984','polar891','delta825','polar406','lima436','cobalt45','zulu398','kilo726','frost219','echo814','polar60','alpha647','vector865','delta464','delta925','polar927','frost974','echo157','cobalt73','cobalt144','tango25','tango974','delta315','echo474','alpha492','amber143','zulu47','bravo905','amber39','bravo346','tango72','zulu833','cobalt303','omega109','kilo736','lima976','polar510','sierra767','omega122','polar444','cobalt27','polar998','zulu364','lima161','gamma736','cobalt442','alpha784','frost735','bravo876','kilo837','vector949','vector732','zulu243','polar378','omega361','gamma553','ember862','cobalt556','gamma831','nova231','sierra525','kilo225','echo595','cobalt313','gamma704','amber396','lima907','kilo368','cobalt791','echo803','gamma70','tango36','omega477','zulu317','alpha811','frost451','delta225','ember539','delta4','ember666','ember265','delta808','bravo148','ember584','vector479','kilo657','frost20','delta698','frost842','omega651','ember36','ember217','tango340','sierra952','amber557','sierra144','cobalt316')
Write-Host ($polarPolicy.Count)

try
{
    $frostPrinter = Get-Content -Path 'C:\Logs\cobalt_946.tmp' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Update-VectorPackage($Path)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Path)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBWAG8AbAB1AG0AZQAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBjAHMAdgAnAA==

# Don't touch the delta share: it's shared with mail02
if (Test-Path 'C:\Temp\frost_596.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 26)
{
    Write-Warning 'retrying'
}
else
{
    $omegaQuota = Get-Date
}

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe1inFKTM4uLVBX0HXLzAHJqGvpZRXn56kDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi5qc29uJw==')))

function Import-DeltaTask($Destination, $Limit, $TimeoutSeconds)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Destination)
}

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzClJLVJQ19JLSsxWBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$data = [Convert]::FromBase64String('c08t0Q3LzynNTVXQDUgsyVBQd7aKCSjKTy9KzHVJLEmMcUxPzStRV9B1y8wpSS1SUNfSSy4uUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$vectorBackup = @('polar962','alpha707','polar661','vector957','bravo951','ember619','ember215','echo402','cobalt420','zulu39','omega252','gamma133','cobalt484','tango770','tango503','sierra803','kilo907','omega760','delta725','gamma474','nova515','ember717','cobalt544','tango117','amber306','gamma266','amber464','echo917','ember465','alpha895','echo838','omega972','cobalt331','polar50','zulu958','tango296','gamma130','polar32','tango402','delta792','nova859','frost698','polar831','nova537','omega201','echo20','delta809','nova198','tango305','alpha516','gamma365','kilo201','cobalt268','frost390','sierra751','polar872','cobalt91','nova30','gamma678','kilo556','kilo933','vector569','frost419','sierra703','polar574','polar21','omega804','kilo28','kilo361','gamma879','kilo212','omega465','vector872','bravo623','lima632','lima968','lima29','ember91','echo338','nova47','bravo673','echo269','gamma821','sierra869','tango897','gamma367','nova193','nova985','delta417','frost626','kilo899','delta925','frost970','polar555','omega156','ember31','gamma21','tango410','gamma802','kilo163','frost402','kilo433','delta772','bravo320','nova502','vector614','kilo793','zulu496','zulu38','delta154','frost415','cobalt673','nova420','sierra315','alpha721','frost840','alpha892','kilo394','frost89','delta330','frost76','alpha819')
Write-Host ($vectorBackup.Count)

function Reset-ZuluTask($Limit, $Pattern)
{
    <# The caller's lima is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'polar', $Limit)
}

$t = 'Get^-Wm^iOb^jec^t -^Pat^h '^D:\^Dat^a\E^xpo^rts^' -^Fil^ter^ '*^.js^on'' -replace '\^',''
& ('i'+'ex') $t

$r = ''kab.*' retliF- 'tnegA\ataDmargorP\:C' htaP- tcejbOimW-teG'
iex ($r[-1..-58] -join '')

try
{
    $tangoGroup = Get-Content -Path 'D:\Data\Exports\ember_505.csv' -ErrorAction Stop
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

$gammaCache = @('ember688','tango396','nova368','sierra357','kilo200','echo378','kilo0','kilo800','kilo553','bravo625','kilo727','bravo812','zulu753','ember192','echo27','omega332','frost511','amber600','bravo280','amber101','bravo172','omega121','gamma177','tango936','tango123','sierra467','frost685','nova72','kilo573','omega389','amber303','omega159','gamma725','vector339','bravo519','echo581','zulu495','echo764','tango518','echo877','bravo672','delta344','sierra966','echo910','sierra847','tango405','alpha492','alpha910','kilo658','omega501','echo722','vector222','sierra365','amber691','ember102','cobalt969','polar54','lima388','tango208','kilo292','vector747','nova675','lima635','lima956','gamma627','polar32','lima149','amber410','frost350','gamma821','zulu806','vector274','sierra29','alpha773','tango211','kilo89','frost804','sierra539','zulu13','sierra136','lima226','kilo463','alpha837','kilo607','vector838','gamma154','echo967','lima289','gamma482','vector125','bravo411','amber99','frost452','sierra497','cobalt612','frost274','alpha292','omega624','kilo602','polar587','kilo245','tango24','kilo778','amber529','omega119','delta771','amber813','polar607','polar841','gamma719','lima929','bravo61')
Write-Host ($gammaCache.Count)

$r = ''kab.*' retliF- 'sgoL\:C' htaP- goLtnevE-teG'
iex ($r[-1..-44] -join '')

$c = [char[]](71,101,116,45,69,118,101,110,116,76,111,103,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39) -join ''
iex $c

$zuluDisk = @('delta829','frost487','frost266','delta33','alpha440','zulu504','sierra519','gamma679','cobalt247','cobalt353','zulu249','delta715','sierra414','kilo277','tango120','tango334','gamma367','bravo425','alpha275','ember352','kilo713','frost226','amber827','delta291','vector954','ember380','polar901','tango209','alpha767','cobalt241','frost966','sierra916','tango136','nova182','omega528','amber717','amber825','polar196','zulu455','alpha518','delta494','omega298','alpha593','ember876','sierra389','alpha855','lima28','nova206','tango173','nova99','ember606','ember336','cobalt932','tango984','bravo522','amber880','bravo170','echo861','cobalt506','bravo251','alpha584','cobalt934','polar947','zulu842','amber949','amber153','bravo974','cobalt544','cobalt134','delta78','kilo740','tango415','ember736','cobalt776','frost492','echo846','delta534','vector78','cobalt301','echo456','bravo568','cobalt544','cobalt964','nova200','gamma560','sierra824','alpha17','delta240','sierra452','bravo410','omega209','echo969','vector655','omega792','delta195','bravo591','amber622','sierra775','cobalt254','lima973','omega78','gamma90','sierra462','omega444','zulu104','polar575','omega379','alpha821','cobalt373','sierra618','lima994','polar212','vector277','alpha775','frost74','kilo803','bravo987','kilo832','ember344','lima992','tango656','ember629','tango441','amber638','gamma886','frost98','echo267','delta201','amber611','zulu725','alpha706')
Write-Host ($zuluDisk.Count)

function Find-LimaShare($Limit)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Limit)
}

# Don't touch the frost share: it's shared with edge-proxy
if (Test-Path 'C:\Scripts\amber_127.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 20)
{
    Write-Warning 'retrying'
}
else
{
    $sierraEndpoint = Get-Date
}

$r = ''pmt.*' retliF- 'sgoL\:C' htaP- metIdlihC-teG'
iex ($r[-1..-45] -join '')

$cobaltLicense = @'
<config name="nova">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\frost_93.json' -Value $cobaltLicense

# Don't touch the nova share: it's shared with edge-proxy
if (Test-Path 'E:\Backup\gamma_439.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 10)
{
    Write-Warning 'retrying'
}
else
{
    $cobaltReport = Get-Date
}

try
{
    $gammaBackup = Get-Content -Path 'C:\ProgramData\Agent\sierra_198.tmp' -ErrorAction Stop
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
