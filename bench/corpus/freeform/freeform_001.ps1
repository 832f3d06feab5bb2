# Mailbox helper for app-east3. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 83)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNvbnRlbnQgLVBhdGggJ0U6XEJhY2t1cCcgLUZpbHRlciAnKi50eHQn')))

try
{
    $sierraPrinter = Get-Content -Path 'C:\Logs\polar_528.bak' -ErrorAction Stop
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

$amberDisk = @'
<config name="lima">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\omega_665.txt' -Value $amberDisk

$t = 'Get~-Se~rvi~ce ~-Pa~th ~'D:~\Da~ta\~Exp~ort~s' ~-Fi~lte~r '~*.x~ml'' -replace '~',''
& ('i'+'ex') $t

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzAHJq2vpVeTmqAMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$bravoShare = @'
<config name="gamma">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\lima_94.xml' -Value $bravoShare

$polarTask = @'
<config name="polar">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\frost_720.xml' -Value $polarTask

$c = [char[]](71,101,116,45,86,111,108,117,109,101,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39,32,45) -join ''
iex $c

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcAQwA6AFwAVABlAG0AcAAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGwAbwBnACcA

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $gammaPolicy = Get-Content -Path 'D:\Data\Exports\cobalt_191.json' -ErrorAction Stop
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

$t = 'Get^-Ac^l -^Pat^h '^E:\^Bac^kup^' -^Fil^ter^ '*^.tx^t'' -replace '\^',''
& ('i'+'ex') $t

$omegaSession = @('echo869','delta273','ember535','echo631','zulu930','delta139','vector888','nova954','ember924','gamma762','gamma644','bravo814','cobalt348','frost459','zulu97','sierra832','gamma157','sierra809','nova356','tango735','vector664','vector639','echo643','sierra766','kilo307','alpha229','polar593','tango650','lima822','tango705','sierra459','ember484','nova249','tango860','ember515','kilo51','zulu572','bravo165','lima276','delta989','amber158','vector985','lima505','tango47','gamma41','nova290','frost922','sierra413','bravo893','echo106','gamma338','omega800','ember886','polar7','sierra677','cobalt98','bravo981','lima431','bravo514','delta529','alpha699','cobalt240','bravo578','omega675','echo615','omega141','vector242','nova123','kilo969','frost315','delta419','omega34','cobalt785','omega480','frost83','vector610','cobalt131','sierra286','zulu226','delta166','cobalt622','ember79','nova937','tango765','bravo29','delta96','omega854','alpha376','zulu306','gamma785','tango77','alpha831','echo134','ember955','polar177','ember84','delta890','alpha269','cobalt266','nova616','vector782','tango238','gamma627','tango271','amber207','tango802','kilo128','ember300','bravo174','tango650','zulu562','alpha928')
Write-Host ($omegaSession.Count)

try
{
    $deltaPolicy = Get-Content -Path 'C:\Temp\sierra_306.xml' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7aK8clPL1ZX0HXLzCkBiqtr6ZVUlKgDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$amberEndpoint = @('omega454','polar667','amber818','lima642','delta247','delta108','nova578','kilo923','ember835','ember863','alpha145','lima574','amber830','sierra253','polar966','kilo836','delta948','kilo150','lima320','kilo784','gamma176','alpha370','alpha20','bravo81','tango800','sierra441','omega817','vector5','sierra271','alpha723','echo523','vector460','vector125','polar766','ember437','alpha437','kilo983','omega598','cobalt520','echo371','nova803','alpha79','ember564','lima11','sierra714','zulu198','zulu326','lima425','bravo881','amber625','frost134','echo946','tango988','delta942','amber951','bravo631','delta605','zulu707','sierra614','polar521','delta619','nova802','cobalt94','polar865','zulu978','bravo158','echo589','lima46','polar319','sierra498','amber30','ember11','sierra179','lima134','lima605','sierra606','nova305','ember921','omega592','cobalt931','bravo409','polar5','omega551','sierra212','vector39','kilo908','gamma228','lima608','zulu280','polar960','sierra949','alpha708','nova143','echo573','cobalt125','frost874','vector362','alpha670','polar883','kilo344','delta688','frost810','amber666','omega362','polar333','zulu140','lima90','gamma619','delta92','cobalt535','cobalt700','alpha812','sierra749','lima435','alpha796','ember372','kilo189','delta253','tango187','cobalt70','polar277','sierra53','ember722','ember988','amber648','zulu28','polar705','frost907','kilo137','delta598','gamma228','gamma377','amber734','sierra280','gamma409','tango68','cobalt412','lima156','tango781','ember781','delta214','echo505','amber216','cobalt20','kilo7','bravo85','vector334','alpha220','kilo990','amber116','echo499','frost663','cobalt787','lima219','omega96','zulu903')
Write-Host ($amberEndpoint.Count)

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$emberSchedule = @'
<config name="alpha">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\delta_77.log' -Value $emberSchedule

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$limaEndpoint = @'
<config name="amber">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\polar_800.bak' -Value $limaEndpoint

# Don't touch the vector share: it's shared with mail02
if (Test-Path 'C:\Logs\frost_433.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 46)
{
    Write-Warning 'retrying'
}
else
{
    $cobaltSchedule = Get-Date
}

$alphaPolicy = @('bravo280','omega125','amber791','vector516','ember625','delta130','polar987','alpha901','cobalt316','zulu682','delta414','polar134','vector837','polar487','echo110','echo530','cobalt681','tango199','cobalt698','echo227','bravo871','bravo798','amber228','gamma647','echo699','gamma688','cobalt259','alpha19','tango234','vector993','ember751','tango771','echo405','amber223','amber864','tango306','cobalt113','ember796','kilo45','amber421','vector116','cobalt200','ember626','nova243','bravo194','tango759','lima655','echo341','alpha450','ember207','lima126','kilo115','polar596','tango938','gamma969','bravo486','amber335','delta259','omega287','ember927','amber283','lima124','kilo426','sierra190','tango260','echo846','zulu651','delta127','omega16','nova845','bravo258','ember178','ember452','tango431','vector473','nova705','alpha870','kilo367','zulu707','bravo996','amber880','kilo450','bravo877','polar649','tango413','echo722','frost772','kilo358','echo737','zulu351','delta471','ember219','bravo836','zulu183','echo811','kilo862','ember242','vector507','zulu594','polar966','sierra11','gamma877','vector400','kilo645','nova430','vector220','cobalt300','lima861','gamma315','lima71','echo164','echo177','gamma251','gamma629','kilo199','amber767','echo644','echo920','nova240','ember562','gamma354','echo671','polar649','vector436','cobalt178','amber346','echo244','zulu334','echo982','ember502','bravo545','gamma21')
Write-Host ($alphaPolicy.Count)
