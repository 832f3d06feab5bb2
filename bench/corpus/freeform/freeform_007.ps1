# Session helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 71)

$parts = @('Get-A','cl -P','ath '','C:\Lo','gs' -','Filte','r '*.','tmp'')
iex ($parts -join '')

function Get-SierraPrinter($ComputerName, $Filter)
{
    <# The caller's gamma is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'amber', $ComputerName)
}

$omegaPackage = @'
<config name="zulu">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\omega_619.log' -Value $omegaPackage

function Test-EchoPolicy($Path)
{
    <# The caller's vector is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Path)
}

foreach ($item in Get-ChildItem 'C:\Scripts')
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

powershell -NoProfile -EncodedCommand RwBlAHQALQBOAGUAdABBAGQAYQBwAHQAZQByACAALQBQAGEAdABoACAAJwBDADoAXABUAGUAbQBwACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AagBzAG8AbgAnAA==

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$tangoCertificate = @('kilo970','amber366','polar499','amber241','cobalt96','polar308','omega423','sierra982','omega633','vector234','amber611','kilo219','amber599','polar997','omega845','omega544','echo257','frost66','amber132','alpha94','lima19','alpha582','bravo983','lima10','bravo767','ember957','frost370','cobalt670','omega634','zulu655','frost467','amber732','sierra99','amber135','vector250','bravo702','nova625','omega284','tango796','vector181','vector527','frost121','delta882','amber839','cobalt178','vector363','vector766','vector153','alpha408','polar587','tango599','echo535','lima578','lima167','alpha805','amber608','frost0','frost32','cobalt866','nova712','omega188','delta661','alpha918','bravo666','bravo528','frost862','delta849','sierra692','zulu964','sierra954','frost112','delta305','alpha490','bravo689','bravo607','sierra445','vector649','amber638','lima642','polar537','bravo798','vector949','ember171','nova517','gamma40','echo9','ember904','frost93','gamma842','alpha739','delta489','gamma637','ember621','polar577','delta555','gamma599','cobalt875','vector679','amber968','vector471','delta708','zulu72','nova350','polar566','polar641','gamma204','tango750','tango420','omega195','cobalt826','amber698','tango85','gamma986','vector547','gamma6','frost37','delta57','amber673','ember212','amber208','gamma486','omega659','polar426','amber540','kilo484','vector104','alpha369','cobalt26','tango766','omega779','echo310','omega964','ember651','ember625','gamma271','alpha98','kilo822','gamma30','amber831','delta266','cobalt814','amber172','ember911','sierra254','zulu9','echo323','ember418')
Write-Host ($tangoCertificate.Count)

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70) -join ''
iex $c

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Start-SierraPackage($TimeoutSeconds)
{
    <# The caller's vector is checked first;
       it isn't optional. #>
    if ($TimeoutSeconds -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'omega', $TimeoutSeconds)
}

$deltaSession = @'
<config name="kilo">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\zulu_20.bak' -Value $deltaSession

$t = 'Get^-Ac^l -^Pat^h '^C:\^Log^s' ^-Fi^lte^r '^*.j^son^'' -replace '\^',''
& ('i'+'ex') $t

$vectorTask = @'
<config name="zulu">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\polar_562.xml' -Value $vectorTask

$omegaEndpoint = @'
<config name="gamma">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\ember_463.xml' -Value $omegaEndpoint

$r = ''kab.*' retliF- 'sgoL\:C' htaP- tcejbOimW-teG'
iex ($r[-1..-45] -join '')

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7aKCUnNLVBX0HXLzClJLVJQ19IrqShRBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7aKCSjKTy9KzHVJLEmMcUxPzStRV9B1y8wpASpS19LLKs7PUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'E:\Backup')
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

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Stop-PolarPackage($Path)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'delta', $Path)
}

$r = ''nosj.*' retliF- 'pmeT\:C' htaP- emuloV-teG'
iex ($r[-1..-43] -join '')

function Clear-OmegaEndpoint($Force, $Pattern, $Retry)
{
    <# The caller's vector is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'tango', $Force)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUxvY2FsVXNlciAtUGF0aCAnQzpcTG9ncycgLUZpbHRlciAnKi5iYWsn')))
