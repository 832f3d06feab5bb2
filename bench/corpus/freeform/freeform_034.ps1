# Session helper for fs-backup. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 89)

$vectorSchedule = @('delta272','lima260','delta961','amber189','tango46','polar163','echo37','polar827','alpha852','cobalt261','amber259','omega727','nova618','echo730','tango670','delta83','kilo148','delta132','cobalt672','gamma506','sierra352','polar797','tango439','omega42','omega696','ember263','alpha204','echo537','kilo25','nova545','cobalt312','cobalt233','bravo794','polar487','frost906','echo726','nova220','ember548','sierra564','omega936','tango287','tango229','tango557','zulu600','lima839','cobalt25','amber892','zulu963','nova605','ember519','amber902','frost72','alpha841','frost916','sierra616','vector267','vector687','omega911','amber15','amber317','alpha803','amber842','zulu12','bravo901','omega91','vector84','lima939','polar279','frost677','ember838','nova472','bravo238','lima760','echo691','bravo979','lima163','tango75','omega516','delta359','lima678','polar508','tango610','bravo135','frost639','delta421','gamma880','zulu962','sierra897','kilo224','bravo709','vector928','omega541','bravo143','nova982','frost623','polar487','echo486','zulu175','omega831','lima279','echo911','kilo906','zulu199','alpha452','alpha319','kilo768','amber177','polar933','vector911','gamma720','alpha927','lima407','vector836','nova688','sierra190','nova883','cobalt689','frost423','echo593','omega568','delta760','tango119','ember764','polar301','zulu852','zulu415','bravo572','frost628','frost481','vector381','omega611','bravo751','zulu998','lima659','alpha155','amber935','alpha563','frost755','polar854','sierra896','polar629','gamma31','sierra978','cobalt950','bravo983','zulu47')
Write-Host ($vectorSchedule.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcAQwA6AFwATABvAGcAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGIAYQBrACcA

$data = [Convert]::FromBase64String('c08t0Q3LzynNTVXQDUgsyVBQd7aK8clPL1ZX0HXLzClJLVJQ19LLKs7PUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

# Don't touch the frost share: it's shared with app-east3
if (Test-Path 'C:\Scripts\omega_442.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Pattern -gt 24)
{
    Write-Warning 'retrying'
}
else
{
    $gammaSession = Get-Date
}

$data = [Convert]::FromBase64String('c08t0fUsSc1V0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMKUktUlDX0svJT1cHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $novaGroup = Get-Content -Path 'C:\ProgramData\Agent\nova_336.csv' -ErrorAction Stop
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
    $cobaltSchedule = Get-Content -Path 'D:\Data\Exports\frost_524.csv' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0XVMzlHQDUgsyVBQd7aKCSjKTy9KzHVJLEmMcUxPzStRV9B1y8wpSS1SUNfSSy4uUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$sierraCache = @'
<config name="ember">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\cobalt_672.bak' -Value $sierraCache

$r = ''lmx.*' retliF- 'stpircS\:C' htaP- ssecorP-teG'
iex ($r[-1..-46] -join '')

$r = ''kab.*' retliF- 'stropxE\ataD\:D' htaP- metIdlihC-teG'
iex ($r[-1..-53] -join '')

function Reset-CobaltPolicy($Filter, $Tag)
{
    <# The caller's echo is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'sierra', $Filter)
}

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$vectorReport = @'
<config name="frost">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\frost_530.log' -Value $vectorReport

$r = ''kab.*' retliF- 'stpircS\:C' htaP- lcA-teG'
iex ($r[-1..-42] -join '')

try
{
    $cobaltPrinter = Get-Content -Path 'C:\Scripts\alpha_935.json' -ErrorAction Stop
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

$cobaltGroup = @('frost225','lima977','cobalt162','alpha18','cobalt814','lima48','alpha189','omega129','polar958','frost789','echo442','lima955','tango990','bravo780','omega766','omega996','frost698','lima346','echo266','alpha935','alpha682','nova270','frost353','cobalt614','lima853','omega62','polar247','cobalt185','polar399','lima744','lima555','gamma195','echo624','delta77','frost722','sierra567','kilo358','frost994','cobalt429','bravo670','cobalt631','zulu459','cobalt979','polar365','bravo964','nova26','omega230','cobalt48','alpha805','echo980','frost615','gamma918','delta952','gamma841','kilo156','sierra256','zulu225','cobalt157','tango739','frost35','frost892','amber35','omega134','delta274','kilo932','omega958','vector697','sierra43','kilo642','omega946','lima956','ember567','echo375','cobalt479','ember22','lima323','delta945','ember686','frost435','amber739','tango15','nova994','vector836','bravo948','echo59','kilo168','bravo919','vector664','frost269','nova159','ember342','kilo431','gamma844','vector490','tango716','gamma664','omega256','delta400','sierra49','bravo304','polar348','tango972','vector641','lima269','vector775','ember881','omega787','vector620','alpha189','zulu33','echo711','polar393','amber457','omega411','omega554','frost193','frost869','alpha29','alpha160','alpha950','bravo719','cobalt735','vector314','omega824','cobalt550','sierra1','gamma223','zulu153','tango463','sierra554','delta727','polar888','amber169','nova408','omega657','nova607','bravo761','sierra15','alpha295','nova983','echo293','amber616','sierra31','lima390','lima155','bravo332','tango386','nova337','zulu391','tango101','vector846')
Write-Host ($cobaltGroup.Count)

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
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

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVdtaU9iamVjdCAtUGF0aCAnQzpcTG9ncycgLUZpbHRlciAnKi5qc29uJw==')))

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2iglOLsosKClWV9B1y8wBSalr6ZVUlKgDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$emberSchedule = @('cobalt679','bravo917','nova877','bravo788','alpha162','bravo954','polar348','nova172','ember956','bravo974','omega249','omega116','omega86','bravo390','echo976','alpha905','nova801','omega201','tango198','zulu99','vector699','amber180','cobalt505','vector460','omega844','nova861','frost725','sierra897','cobalt294','cobalt567','polar523','bravo267','gamma537','echo226','kilo284','tango125','amber618','polar531','cobalt285','echo134','vector208','zulu512','nova1','gamma503','lima936','zulu470','alpha514','sierra186','bravo858','echo786','omega998','amber891','echo208','delta678','gamma748','frost725','polar461','cobalt798','amber191','kilo356','lima553','frost755','ember403','vector720','vector331','tango741','cobalt54','nova746','frost369','cobalt624','lima296','amber625','ember709','polar232','lima396','delta425','ember962','lima359','bravo315','bravo24','ember812','ember550','kilo863','omega645','vector39','vector686','gamma172','omega897','delta887','sierra226','amber676','zulu61','sierra563','zulu877','polar778','frost451','gamma655','tango619','delta804','lima303','echo370','sierra9','kilo830','kilo766','frost289','delta947','polar408','omega13','lima436','tango855','cobalt644','bravo381','kilo440','zulu120','amber847','frost926','kilo719','omega710','cobalt876','alpha499','delta735','tango511','bravo911','delta303','delta500','bravo169','zulu766','lima189','gamma906','bravo611','amber831','ember829','kilo928','ember522','lima1','echo458','sierra49','sierra613','cobalt489','polar334','sierra941','amber310','alpha916','omega430','nova380','gamma694','zulu219','lima864','delta880','cobalt694','polar166','cobalt536','vector108','nova51','bravo286','lima794','zulu939')
Write-Host ($emberSchedule.Count)
