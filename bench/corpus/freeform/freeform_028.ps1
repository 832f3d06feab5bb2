# Policy helper for mail02. It's run by hand.
param([string]$ComputerName = 'mail02', [int]$Days = 4)

$t = 'Get#-Ac#l -#Pat#h '#C:\#Scr#ipt#s' #-Fi#lte#r '#*.j#son#'' -replace '#',''
& ('i'+'ex') $t

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcAQwA6AFwAUwBjAHIAaQBwAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGMAcwB2ACcA

function Test-EmberQuota($ComputerName, $Credential, $Force)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'vector', $ComputerName)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBOAGUAdABBAGQAYQBwAHQAZQByACAALQBQAGEAdABoACAAJwBDADoAXABQAHIAbwBnAHIAYQBtAEQAYQB0AGEAXABBAGcAZQBuAHQAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgB0AHgAdAAnAA==

$alphaBackup = @'
<config name="gamma">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\alpha_455.xml' -Value $alphaBackup

$zuluPolicy = @'
<config name="delta">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\tango_582.tmp' -Value $zuluPolicy

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the polar share: it's shared with mail02
if (Test-Path 'D:\Data\Exports\vector_124.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 36)
{
    Write-Warning 'retrying'
}
else
{
    $bravoReport = Get-Date
}

$limaSchedule = @'
<config name="zulu">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\alpha_230.log' -Value $limaSchedule

$cobaltPrinter = @'
<config name="vector">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\echo_911.txt' -Value $cobaltPrinter

$cobaltPrinter = @('tango960','gamma118','polar430','lima825','lima516','ember240','amber959','ember339','ember619','gamma733','polar892','nova484','omega41','bravo366','delta850','omega622','omega139','frost322','echo978','cobalt180','vector82','sierra122','lima525','echo503','zulu789','vector424','gamma830','omega534','polar545','amber608','echo636','amber238','sierra334','nova181','kilo339','kilo261','frost100','ember712','lima366','amber213','tango13','ember301','polar336','alpha445','kilo783','cobalt159','tango759','sierra44','kilo822','echo813','vector555','frost156','zulu84','alpha82','alpha421','amber241','delta713','tango621','echo727','alpha565','zulu331','frost294','tango210','nova997','lima940','alpha616','omega741','zulu322','vector560','cobalt316','tango639','gamma376','ember966','omega410','cobalt480','zulu439','amber144','ember626','ember488','polar65','amber76','cobalt111','echo511','sierra14','gamma504','vector868','echo885','ember906','ember367','tango531','cobalt456','omega186','amber632','bravo56','kilo95','nova911','tango851','alpha630','nova609','tango361','gamma637','sierra670','lima743','amber992','amber980','echo789','kilo658','omega637','alpha327','vector123','polar838','tango701','echo143','bravo404','polar953','echo803','omega221','sierra52','cobalt419','alpha754','ember855','amber837','tango725','lima555','gamma290')
Write-Host ($cobaltPrinter.Count)

$bravoCache = @('gamma963','nova704','sierra894','cobalt924','sierra920','tango880','frost3','nova602','lima505','ember793','zulu508','amber339','ember661','ember229','delta550','gamma774','vector69','tango388','echo674','vector797','alpha632','vector64','frost930','gamma559','polar543','nova422','sierra878','sierra860','delta662','amber662','sierra984','delta337','polar394','delta94','frost864','nova135','gamma329','gamma624','ember945','lima788','omega348','kilo494','omega930','polar583','amber155','zulu605','cobalt694','polar417','alpha221','bravo655','alpha952','nova836','tango178','frost432','zulu498','sierra424','amber25','kilo188','alpha472','gamma75','amber981','gamma657','amber759','vector991','lima751','frost762','vector503','omega239','bravo421','amber234','nova181','tango887','kilo470','tango120','vector932','vector422','omega718','ember551','delta713','nova649','frost766','kilo812','sierra474','frost723','tango935','polar16','gamma370','bravo705','cobalt434','omega370','frost144','echo827','nova412','echo740','gamma68','polar292','tango949','delta43','delta242','lima932','amber150','lima603','cobalt318','polar905','zulu493','polar270','kilo470','bravo528','polar52','amber125')
Write-Host ($bravoCache.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0M6XFNjcmlwdHMnIC1GaWx0ZXIgJyouYmFrJw==')))

function Export-VectorBackup($Limit, $Name, $Scope)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Limit)
}

$r = ''gol.*' retliF- 'stropxE\ataD\:D' htaP- goLtnevE-teG'
iex ($r[-1..-52] -join '')

try
{
    $kiloPackage = Get-Content -Path 'C:\Temp\polar_27.csv' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3tooJSc0tUFfQdcvMKUktUlDX0ksuLlMHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,80,114,111,103,114,97) -join ''
iex $c

$bravoDisk = @('gamma987','amber418','tango917','tango109','zulu38','echo319','vector385','alpha215','zulu511','bravo755','ember553','alpha352','polar278','sierra953','sierra70','kilo537','gamma882','delta600','cobalt666','sierra916','delta333','amber549','zulu809','tango755','polar447','delta648','vector126','kilo406','gamma825','vector342','ember318','kilo838','sierra768','sierra250','vector374','lima60','ember41','omega283','nova769','echo772','delta148','sierra410','zulu468','delta482','alpha816','alpha220','omega652','polar222','zulu101','tango497','echo243','alpha115','kilo101','alpha598','polar479','gamma160','ember752','polar727','amber646','zulu331','delta475','bravo31','kilo486','alpha515','lima85','ember796','sierra299','ember899','echo877','amber280','vector72','nova360','alpha828','sierra536','amber225','gamma277','gamma959','alpha151','echo445','alpha35','sierra163','echo378','omega718','kilo243','frost362','zulu394','amber740','zulu426','lima293','sierra122','zulu76','bravo347','omega413','tango876','polar931','omega899','gamma79','tango865','bravo774','gamma118','sierra648','echo848','amber313','zulu392','ember368','zulu690','echo241','polar283','kilo742','sierra733','bravo230','vector285','frost520','delta177','vector459','polar939','echo614','alpha804','echo13','polar935','echo571','tango94','zulu481','frost926','echo800','echo624','kilo854','polar133','lima76','kilo148','nova622')
Write-Host ($bravoDisk.Count)

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$vectorShare = @('sierra652','ember916','omega364','cobalt195','tango41','gamma544','amber983','bravo674','amber512','cobalt349','zulu535','amber823','kilo126','tango770','bravo331','zulu945','frost95','zulu589','kilo950','ember919','ember312','polar85','polar715','polar149','gamma120','frost928','kilo946','kilo426','ember652','bravo823','tango958','amber552','sierra254','frost402','alpha210','delta621','amber399','zulu801','sierra998','gamma568','vector782','vector103','lima516','omega440','sierra712','amber976','delta11','bravo536','omega204','ember205','nova885','echo698','nova126','ember331','polar769','frost597','tango58','omega492','alpha650','cobalt229','frost742','cobalt827','gamma548','nova667','nova436','bravo887','omega817','vector668','gamma53','ember73','bravo970','zulu36','frost682','nova539','delta962','nova984','echo845','frost140','polar480','vector837','amber525','delta386','nova251','echo920','amber214','bravo347','ember836','kilo627','polar798','cobalt69','echo126','echo454','alpha919','sierra22','nova890','tango98','tango594','kilo652','nova183','alpha954','omega193','zulu552','zulu925','cobalt58','kilo307','bravo880','polar675','ember8','omega16','gamma887','nova539','lima308','bravo944')
Write-Host ($vectorShare.Count)

$vectorCertificate = @'
<config name="lima">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\ember_813.bak' -Value $vectorCertificate

try
{
    $vectorEndpoint = Get-Content -Path 'C:\Logs\kilo_547.bak' -ErrorAction Stop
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

$omegaBackup = @'
<config name="cobalt">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\gamma_944.tmp' -Value $omegaBackup

$parts = @('Get-L','ocalU','ser -','Path ',''C:\S','cript','s' -F','ilter',' '*.l','og'')
iex ($parts -join '')

$limaBackup = @'
<config name="vector">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\zulu_783.tmp' -Value $limaBackup

$gammaReport = @('tango825','omega382','sierra77','lima753','alpha945','echo446','omega183','gamma557','bravo755','amber91','nova592','gamma305','omega403','echo598','ember318','kilo943','lima513','frost383','echo136','alpha770','polar609','tango759','cobalt689','zulu880','frost519','echo914','nova602','amber136','alpha443','lima17','lima49','sierra454','ember971','echo690','zulu641','polar633','alpha790','omega888','amber283','lima609','omega576','bravo324','vector538','frost708','echo350','omega831','vector646','cobalt671','amber972','alpha881','tango704','amber838','lima612','omega994','gamma72','nova451','cobalt586','lima272','zulu707','ember694','vector862','bravo35','sierra751','cobalt829','echo755','lima644','sierra868','kilo369','frost289','bravo471','bravo57','tango784','cobalt661','echo973','echo977','cobalt334','lima787','bravo812','echo54','nova686','sierra112','lima343','echo424','vector378','zulu441','cobalt566','frost971','delta248','polar653','echo638','alpha444','zulu143','sierra377','lima392','alpha23','amber864','amber487','alpha424','sierra539','zulu317','nova871','amber901','cobalt926','alpha627','alpha145','vector831','ember231','zulu431','echo988','zulu262','delta189','kilo524','alpha966','cobalt927','frost971','vector982','lima615','polar825','kilo688','sierra118','ember90','bravo48','vector819','zulu903','alpha290','delta374','alpha597','polar0','gamma83','frost396','zulu994','echo186','lima709','gamma331','ember579','bravo504','gamma867','ember741','polar143','zulu359','cobalt431','zulu183','gamma586','tango44','kilo809','omega774')
Write-Host ($gammaReport.Count)
