# Mailbox helper for edge-proxy. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 20)

$t = 'Get~-Ch~ild~Ite~m -~Pat~h '~D:\~Dat~a\E~xpo~rts~' -~Fil~ter~ '*~.js~on'' -replace '~',''
& ('i'+'ex') $t

# Don't touch the bravo share: it's shared with mail02
if (Test-Path 'E:\Backup\vector_455.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 41)
{
    Write-Warning 'retrying'
}
else
{
    $echoCache = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdDOlxUZW1wJyAtRmlsdGVyICcqLmxvZyc=')))

$gammaCache = @'
<config name="lima">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\sierra_749.txt' -Value $gammaCache

$data = [Convert]::FromBase64String('c08t0XXOyMxJ8SxJzVXQDUgsyVBQd7WKcUpMzi4tUFfQdcvMKUktUlDX0ivJLVAHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39,32) -join ''
iex $c

$parts = @('Get-C','onten','t -Pa','th 'C',':\Pro','gramD','ata\A','gent'',' -Fil','ter '','*.log',''')
iex ($parts -join '')

try
{
    $zuluPolicy = Get-Content -Path 'C:\Temp\lima_446.csv' -ErrorAction Stop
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

try
{
    $tangoLicense = Get-Content -Path 'C:\Logs\polar_56.xml' -ErrorAction Stop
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
    $limaDisk = Get-Content -Path 'C:\ProgramData\Agent\cobalt_78.csv' -ErrorAction Stop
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

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcAQwA6AFwAUwBjAHIAaQBwAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGwAbwBnACcA

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNoaWxkSXRlbSAtUGF0aCAnQzpcTG9ncycgLUZpbHRlciAnKi5iYWsn')))

$tangoBackup = @'
<config name="lima">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\gamma_485.xml' -Value $tangoBackup

$polarGroup = @'
<config name="kilo">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\sierra_341.json' -Value $polarGroup

$t = 'Get^-Co^nte^nt ^-Pa^th ^'E:^\Ba^cku^p' ^-Fi^lte^r '^*.t^xt'' -replace '\^',''
& ('i'+'ex') $t

$sierraPolicy = @('tango292','tango961','tango169','nova902','omega414','echo40','amber631','amber153','polar686','tango800','lima839','zulu129','bravo705','echo769','bravo953','kilo807','frost270','omega992','nova522','zulu506','tango814','echo415','echo909','sierra503','nova415','echo790','kilo830','lima860','alpha785','amber280','polar51','cobalt442','amber290','bravo698','zulu695','ember549','bravo944','ember465','alpha125','ember857','vector767','vector215','gamma233','zulu751','cobalt680','zulu132','amber497','lima219','polar872','polar516','lima751','sierra556','echo481','nova232','polar548','zulu296','tango608','kilo141','frost304','omega989','sierra594','lima739','alpha745','nova338','ember979','sierra157','polar94','zulu133','alpha932','kilo485','zulu116','vector339','amber969','lima264','sierra423','kilo881','gamma842','ember912','tango259','echo487','tango66','zulu935','nova105','gamma321','kilo455','alpha6','lima911','vector444','cobalt226','frost921','lima396','lima51','cobalt980','tango372','gamma234','amber802','cobalt709','gamma623','bravo789','amber932','amber23','echo218','alpha429','echo458','amber929','frost242','nova695','tango202','gamma970','delta907','vector117','gamma538','gamma742','cobalt903','amber185','amber841','kilo363')
Write-Host ($sierraPolicy.Count)

$novaBackup = @('polar143','echo59','cobalt84','delta893','tango862','bravo376','kilo37','nova53','gamma538','nova829','delta747','cobalt292','delta490','lima992','omega300','ember584','ember91','kilo283','zulu618','kilo21','gamma509','alpha653','nova672','echo579','polar12','kilo377','frost914','echo846','alpha924','alpha758','zulu318','alpha42','ember48','sierra345','zulu864','bravo983','lima711','ember756','cobalt63','ember268','polar602','echo502','alpha94','bravo545','cobalt290','frost34','delta370','tango656','echo239','tango325','sierra9','nova893','delta1','omega779','nova530','ember520','zulu318','gamma949','omega452','amber676','bravo724','alpha781','sierra45','amber301','alpha867','ember662','amber335','lima887','cobalt194','kilo5','ember789','bravo798','zulu248','amber326','cobalt186','polar940','nova128','alpha851','cobalt421','vector572','vector434','kilo691','alpha520','lima944','sierra98','delta855','nova321','delta646','amber101','polar772','cobalt236','tango391','cobalt89','vector159','delta440','bravo21','alpha757','delta580','polar497','omega387','lima34','bravo616','zulu187','nova326','kilo838','kilo112','tango764','nova227','vector640','vector303','ember992','ember651','sierra556','delta127','sierra845','delta682','cobalt851','sierra242','vector573','cobalt587','gamma637','gamma804','nova17','polar325','sierra713','polar900','frost976','omega174','kilo380','frost175','kilo42','alpha645','vector263','kilo589','cobalt101','vector903','amber279','alpha618','delta720','vector169','kilo976','kilo818','gamma17','sierra529','nova832','amber377','ember733','vector403','alpha39','amber552','omega199','delta940','tango462','cobalt7','polar984','alpha158','vector527','sierra694','cobalt538')
Write-Host ($novaBackup.Count)

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$emberCertificate = @'
<config name="tango">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\frost_259.tmp' -Value $emberCertificate

# Don't touch the ember share: it's shared with app-east3
if (Test-Path 'C:\Scripts\sierra_365.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Pattern -gt 38)
{
    Write-Warning 'retrying'
}
else
{
    $deltaEndpoint = Get-Date
}

# Don't touch the echo share: it's shared with app-east3
if (Test-Path 'E:\Backup\kilo_87.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 13)
{
    Write-Warning 'retrying'
}
else
{
    $kiloPackage = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdEOlxEYXRhXEV4cG9ydHMnIC1GaWx0ZXIgJyoudHh0Jw==')))

try
{
    $kiloTask = Get-Content -Path 'C:\Scripts\frost_566.tmp' -ErrorAction Stop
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
    $bravoReport = Get-Content -Path 'D:\Data\Exports\alpha_817.tmp' -ErrorAction Stop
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

$r = ''nosj.*' retliF- 'sgoL\:C' htaP- lcA-teG'
iex ($r[-1..-40] -join '')

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBDADoAXABQAHIAbwBnAHIAYQBtAEQAYQB0AGEAXABBAGcAZQBuAHQAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBiAGEAawAnAA==

$parts = @('Get-W','miObj','ect -','Path ',''D:\D','ata\E','xport','s' -F','ilter',' '*.j','son'')
iex ($parts -join '')

$echoUser = @('omega980','delta43','omega340','tango841','nova457','bravo486','ember797','ember235','amber974','lima131','gamma184','lima4','amber131','sierra715','echo150','gamma235','frost892','lima419','frost899','vector430','tango173','ember480','bravo182','gamma781','lima344','frost41','cobalt924','omega217','omega632','echo395','omega127','kilo925','polar734','sierra11','cobalt329','nova307','zulu831','delta291','zulu718','cobalt606','lima956','amber189','omega786','kilo529','cobalt477','nova700','amber732','amber688','lima316','tango978','vector219','frost341','tango414','echo678','bravo517','kilo474','vector247','delta126','amber116','alpha144','frost311','tango75','vector828','lima572','delta458','zulu732','bravo805','ember160','alpha826','frost857','gamma760','vector670','vector279','cobalt253','delta232','lima387','kilo192','gamma722','cobalt864','polar874','nova553','gamma633','delta821','vector896','nova206','lima185','frost365','kilo746','nova956','amber601','lima890','cobalt898','gamma619','lima474','lima147','alpha999','nova858','alpha55','frost71','omega497','polar849','lima611','ember489','amber658','frost833','lima131','sierra956','sierra419','cobalt664','tango780','zulu919','tango934','echo79','tango621','alpha829','kilo260','kilo371','ember712','tango282','zulu363','ember733','kilo848','zulu3','bravo573','omega517','tango69','sierra973')
Write-Host ($echoUser.Count)
