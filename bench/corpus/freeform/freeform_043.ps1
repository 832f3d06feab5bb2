# Group helper for build7. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 75)

# Don't touch the vector share: it's shared with edge-proxy
if (Test-Path 'C:\Temp\tango_982.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 47)
{
    Write-Warning 'retrying'
}
else
{
    $omegaDisk = Get-Date
}

$r = ''lmx.*' retliF- 'stpircS\:C' htaP- lcA-teG'
iex ($r[-1..-42] -join '')

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32) -join ''
iex $c

# Don't touch the echo share: it's shared with fs-backup
if (Test-Path 'C:\Scripts\amber_505.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $sierraTask = Get-Date
}

$novaCertificate = @'
<config name="echo">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\polar_58.json' -Value $novaCertificate

try
{
    $alphaQuota = Get-Content -Path 'C:\Temp\nova_545.tmp' -ErrorAction Stop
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

function Get-OmegaQuota($ComputerName, $Limit, $TimeoutSeconds)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'cobalt', $ComputerName)
}

$frostCertificate = @'
<config name="gamma">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\zulu_897.log' -Value $frostCertificate

# Don't touch the vector share: it's shared with build7
if (Test-Path 'C:\ProgramData\Agent\kilo_393.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 35)
{
    Write-Warning 'retrying'
}
else
{
    $novaUser = Get-Date
}

try
{
    $omegaPackage = Get-Content -Path 'C:\Temp\nova_445.csv' -ErrorAction Stop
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

$emberBackup = @('omega390','tango137','sierra551','frost812','amber415','delta632','cobalt658','kilo290','sierra143','echo302','polar777','alpha351','cobalt196','vector91','ember378','tango719','nova517','sierra667','cobalt358','delta412','amber446','nova43','polar634','cobalt649','lima9','cobalt956','gamma655','delta465','nova803','gamma227','tango728','delta584','ember960','bravo522','amber519','polar228','polar978','zulu599','omega644','nova738','ember824','sierra406','echo560','amber747','sierra497','alpha64','omega783','zulu90','sierra648','omega482','omega290','echo454','cobalt751','alpha719','delta283','echo668','zulu63','cobalt651','ember994','zulu511','polar728','alpha508','delta120','zulu557','alpha392','frost137','lima391','echo416','vector30','tango413','zulu977','zulu476','gamma87','polar375','polar827','lima880','sierra292','gamma545','zulu938','nova295','kilo710','alpha850','frost254','cobalt991','sierra867','alpha156','cobalt653','echo253','nova458','echo915','gamma897','echo123','frost170','kilo748','zulu516','vector563','delta967','ember634','polar975','amber595','alpha126','zulu516','nova584','cobalt59','tango489','lima90','amber948','tango486','kilo326','amber682','lima584','alpha378','sierra254','vector892','tango569','delta95','omega354','kilo936','alpha897','alpha644','polar75','tango981','bravo817','polar3','kilo685','delta278','bravo603','kilo944','alpha642','gamma708','tango161','nova815','nova367','lima57','amber871','amber322','kilo295','cobalt227','nova711','lima820','cobalt104','amber374','amber235','amber567','amber454','lima951','zulu878','vector422','cobalt981')
Write-Host ($emberBackup.Count)

$parts = @('Get-I','tem -','Path ',''C:\T','emp' ','-Filt','er '*','.csv'')
iex ($parts -join '')

$t = 'Get~-Vo~lum~e -~Pat~h '~C:\~Log~s' ~-Fi~lte~r '~*.b~ak'' -replace '~',''
& ('i'+'ex') $t

$echoReport = @'
<config name="cobalt">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\omega_396.log' -Value $echoReport

$tangoUser = @('bravo773','bravo761','nova733','amber939','cobalt564','nova805','kilo982','sierra308','gamma185','frost789','echo231','tango619','ember549','gamma607','bravo583','tango835','sierra379','gamma980','delta643','amber195','lima467','lima750','kilo694','amber139','zulu817','zulu881','omega78','alpha441','sierra28','delta328','nova838','delta37','ember628','vector398','gamma358','frost589','bravo695','alpha502','cobalt623','zulu547','alpha617','sierra508','cobalt286','tango164','sierra627','frost302','omega115','vector771','alpha407','zulu464','amber477','alpha948','echo798','polar686','cobalt557','cobalt486','nova135','delta410','gamma628','frost304','omega769','tango77','delta514','cobalt728','echo710','frost620','echo290','ember608','frost64','omega264','sierra495','tango26','nova988','amber184','cobalt319','gamma781','kilo802','gamma937','gamma173','bravo957','frost296','nova182','kilo425','ember878','tango932','alpha547','lima719','ember138','zulu322','tango970','gamma19','ember236','amber519','polar625','lima681','zulu321','frost826','vector649','vector661','kilo301','polar390','cobalt826','delta619','vector396','lima770','cobalt942','bravo233','polar902','amber851','amber945','cobalt501','zulu746','vector910','frost355','cobalt140','amber219','delta426','nova406','kilo718','bravo966','polar120','lima241','kilo252','gamma342','lima60','alpha452','amber119','zulu266','omega431','frost501','nova334','zulu481','gamma349','polar51','sierra520','ember237','lima656','gamma901','ember740','kilo499')
Write-Host ($tangoUser.Count)

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$limaPolicy = @('nova574','amber621','frost615','frost772','delta150','bravo36','alpha899','frost533','frost447','sierra877','ember437','bravo904','kilo811','cobalt484','lima677','kilo525','sierra688','vector33','lima368','frost437','zulu740','amber920','nova534','ember407','omega660','nova931','omega862','omega373','kilo540','vector492','gamma577','zulu476','kilo223','kilo142','gamma295','bravo820','lima660','echo717','ember818','omega556','nova652','alpha743','lima699','lima273','cobalt959','polar137','nova391','gamma998','echo705','cobalt992','delta702','delta220','frost242','vector371','alpha301','gamma534','amber203','lima253','gamma648','amber137','omega480','vector969','delta267','lima162','polar820','echo472','vector813','lima410','zulu430','delta853','alpha718','echo585','nova229','gamma597','polar252','cobalt363','alpha404','frost585','ember18','nova956','kilo169','tango303','tango851','delta924','bravo45','alpha114','echo463','sierra950','omega125','gamma173','omega982','kilo781','nova389','lima743','lima595','alpha344','nova547','cobalt729','ember694','sierra751','ember794','bravo491','zulu315','zulu177','zulu987','tango619','tango788','vector201','alpha694','amber600','ember532','ember872','frost557','ember192','delta444','gamma283','bravo862','echo405','sierra388','frost743','tango895','polar539','ember103','vector898','frost79','tango980','ember389','nova542','omega310','ember399','kilo214','amber770','kilo73','echo574','amber573','alpha108','frost671','amber885','bravo638','tango290','sierra694','alpha351','lima908','omega139','vector821','ember950','bravo639','gamma356','bravo895','frost584')
Write-Host ($limaPolicy.Count)

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$t = 'Get~-Ev~ent~Log~ -P~ath~ 'C~:\P~rog~ram~Dat~a\A~gen~t' ~-Fi~lte~r '~*.t~mp'' -replace '~',''
& ('i'+'ex') $t

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3tooJTi7KLCgpVlfQdcvMKUktUlDX0ivJLVAHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Set-TangoTask($Path)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Path)
}

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMASlS19LLyU9XBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $zuluSession = Get-Content -Path 'C:\ProgramData\Agent\echo_749.csv' -ErrorAction Stop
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

$tangoCertificate = @('delta984','tango99','alpha11','sierra195','vector948','sierra643','zulu817','kilo64','zulu106','cobalt658','tango923','nova453','amber365','amber65','omega587','echo761','tango988','echo766','nova123','alpha960','gamma887','amber281','kilo339','lima701','cobalt381','nova865','kilo375','polar643','lima804','bravo931','frost1','ember566','amber917','cobalt798','zulu889','polar817','sierra579','alpha127','gamma288','lima778','echo509','amber68','alpha88','amber728','frost328','amber317','vector719','tango552','lima178','delta691','ember698','lima626','nova547','gamma205','delta86','cobalt482','frost528','ember495','vector146','lima191','polar718','alpha815','delta507','ember989','frost426','omega665','zulu195','zulu428','cobalt920','frost55','zulu485','amber955','bravo207','zulu77','tango456','zulu43','ember613','amber933','echo944','delta534','tango558','kilo72','delta662','frost543','delta957','frost27','lima360','cobalt682','amber58','zulu529','ember275','cobalt974','ember849','zulu800','nova594','polar139','polar727','echo309','cobalt211','frost707','alpha218','delta158','amber675','sierra189','delta466','amber71','ember591','polar839','sierra404','echo744','cobalt418','gamma504','tango802','zulu778','cobalt619','ember825','cobalt886','ember318','frost342','gamma973','bravo54','cobalt751','delta425','tango26','bravo799','lima467','gamma550','frost34','echo609','delta928','nova668','echo711','nova438','tango199','bravo628','vector345','omega104','sierra314','vector587','tango53','tango645','tango802','bravo406','frost404','gamma380','cobalt904','zulu957','lima21','delta350','sierra56','delta339','frost610','alpha269','vector51')
Write-Host ($tangoCertificate.Count)

# Don't touch the alpha share: it's shared with srv-db02
if (Test-Path 'E:\Backup\polar_414.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 42)
{
    Write-Warning 'retrying'
}
else
{
    $limaBackup = Get-Date
}

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7GKcUksSYxxrSjILyopVlfQdcvMKQHKq2vplVSUqAMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()
