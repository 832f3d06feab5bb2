# User helper for fs-backup. It's run by hand.
param([string]$ComputerName = 'app-east3', [int]$Days = 84)

$t = 'Get#-Pr#oce#ss #-Pa#th #'C:#\Lo#gs'# -F#ilt#er #'*.#jso#n'' -replace '#',''
& ('i'+'ex') $t

$parts = @('Get-I','tem -','Path ',''C:\P','rogra','mData','\Agen','t' -F','ilter',' '*.t','xt'')
iex ($parts -join '')

$t = 'Get#-It#em #-Pa#th #'E:#\Ba#cku#p' #-Fi#lte#r '#*.b#ak'' -replace '#',''
& ('i'+'ex') $t

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMASlS19KryM1RBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $tangoQuota = Get-Content -Path 'C:\Logs\nova_101.log' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$t = 'Get~-Ch~ild~Ite~m -~Pat~h '~D:\~Dat~a\E~xpo~rts~' -~Fil~ter~ '*~.ba~k'' -replace '~',''
& ('i'+'ex') $t

# Don't touch the kilo share: it's shared with fs-backup
if (Test-Path 'E:\Backup\frost_40.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 15)
{
    Write-Warning 'retrying'
}
else
{
    $gammaMailbox = Get-Date
}

$emberPolicy = @('lima600','echo871','sierra31','bravo261','echo454','echo969','polar8','sierra994','vector953','tango143','bravo720','vector731','bravo540','frost419','delta941','omega840','tango804','gamma160','polar643','kilo513','kilo491','cobalt671','alpha674','frost253','kilo869','polar11','polar732','delta758','delta738','gamma848','ember803','nova214','delta699','ember836','nova188','gamma877','amber834','frost581','echo331','polar674','polar921','bravo93','echo222','ember108','ember748','frost126','zulu572','echo563','cobalt804','sierra988','frost949','lima401','frost115','omega833','omega999','vector673','omega875','ember760','tango110','amber257','cobalt257','sierra109','omega99','frost550','tango64','sierra655','tango284','nova651','tango926','echo187','frost213','frost979','amber260','nova606','gamma807','cobalt380','tango469','tango917','ember739','delta908','ember663','frost54','nova266','gamma373','tango722','echo418','bravo39','zulu925','echo984','ember687','kilo73','nova974','alpha424','kilo783','vector5','echo627','delta817','cobalt558','gamma428','frost617','echo667','amber389','echo643','nova265','omega248','tango627','sierra135','vector993','tango297','gamma300','delta867','delta602','echo597','polar630','nova658','tango366','zulu858','polar313','ember141','delta602','sierra401','polar318','bravo858','kilo603','lima708','kilo978')
Write-Host ($emberPolicy.Count)

$sierraUser = @('frost728','zulu44','lima126','delta645','ember605','lima160','vector777','gamma980','zulu660','frost694','zulu902','ember28','lima975','echo637','omega815','polar425','tango762','kilo78','vector628','zulu240','kilo68','zulu183','echo678','sierra950','polar650','frost690','vector664','amber512','bravo921','polar309','cobalt737','polar111','gamma989','kilo207','frost824','lima12','tango476','delta597','bravo55','ember199','echo859','zulu273','zulu898','ember446','polar965','alpha120','vector376','ember441','zulu498','polar87','nova158','ember405','tango505','frost548','cobalt782','bravo837','bravo780','zulu764','cobalt828','gamma956','lima664','ember485','frost854','delta755','polar832','omega289','sierra707','amber105','bravo122','kilo667','cobalt313','frost567','tango507','vector198','bravo926','echo508','gamma846','bravo935','alpha144','tango372','echo969','omega243','cobalt207','delta650','polar625','zulu840','nova743','ember257','kilo829','bravo770','omega18','delta649','tango665','ember738','kilo983','alpha927','amber780','cobalt61','bravo531','frost210','kilo154','nova147','delta470','nova35','delta893','cobalt187','echo147','gamma356','tango195','tango762','tango929','tango703','delta754','echo73','frost53','vector415','delta192','omega453','frost218','cobalt252','amber227','omega707','amber156','polar865')
Write-Host ($sierraUser.Count)

$r = ''gol.*' retliF- 'stpircS\:C' htaP- goLtnevE-teG'
iex ($r[-1..-47] -join '')

# Don't touch the delta share: it's shared with dc01
if (Test-Path 'D:\Data\Exports\bravo_983.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($ComputerName -gt 35)
{
    Write-Warning 'retrying'
}
else
{
    $amberMailbox = Get-Date
}

# Don't touch the tango share: it's shared with dc01
if (Test-Path 'C:\Scripts\cobalt_979.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $limaPolicy = Get-Date
}

function Sync-OmegaUser($Name, $Pattern)
{
    <# The caller's zulu is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'zulu', $Name)
}

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$sierraPackage = @('ember881','kilo698','zulu564','nova681','lima33','zulu829','tango781','kilo486','lima988','tango565','cobalt269','alpha113','bravo233','bravo932','nova553','alpha268','ember843','alpha833','kilo868','amber126','ember928','amber111','omega673','alpha238','tango961','echo373','bravo55','nova461','sierra486','omega8','sierra95','gamma863','sierra860','sierra830','delta889','delta727','delta830','amber631','echo654','frost755','amber854','lima954','amber660','ember251','delta199','gamma741','frost560','ember145','delta116','sierra248','gamma377','sierra468','gamma799','cobalt651','frost130','bravo59','gamma504','cobalt398','echo410','ember887','alpha156','ember367','ember278','vector74','tango985','echo820','omega102','alpha858','omega553','delta79','kilo793','amber744','tango977','ember441','polar255','kilo418','ember731','zulu929','amber423','nova412','tango907','lima430','sierra615','ember460','nova112','nova129','kilo297','tango571','zulu235','zulu175','bravo925','alpha382','ember331','lima606','bravo710','echo46','cobalt964','nova815','omega25','sierra950','gamma597','gamma498','frost146','alpha590','alpha40','ember771','cobalt812','alpha97','vector510','kilo236','alpha10','delta752','zulu531','nova881','nova338','bravo822','gamma430','amber730','zulu471','echo775','vector87','nova897','sierra980','bravo611','tango995','zulu239','alpha291','polar730','tango917','lima805','vector198','bravo863','bravo649','zulu752','kilo723','kilo42','frost577','polar434','alpha467','delta6','zulu138','nova366','tango793','echo631','lima200')
Write-Host ($sierraPackage.Count)

$kiloCache = @'
<config name="vector">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\vector_404.tmp' -Value $kiloCache

$deltaSession = @('lima610','ember607','cobalt414','ember387','sierra828','amber91','delta28','cobalt540','polar497','gamma348','omega64','nova391','cobalt949','ember83','kilo686','cobalt583','gamma229','omega377','vector159','amber892','frost728','kilo836','polar859','alpha342','nova599','alpha729','nova507','kilo757','ember645','polar989','polar990','lima318','tango978','echo764','vector502','gamma713','kilo339','nova468','frost32','ember704','bravo715','cobalt732','polar275','kilo661','nova265','cobalt395','frost206','nova93','delta958','sierra434','zulu910','alpha78','alpha990','lima16','vector750','echo882','kilo15','echo983','polar983','amber900','delta168','lima644','polar459','sierra745','vector778','lima259','frost565','amber674','lima366','bravo429','sierra146','kilo370','cobalt573','tango38','zulu816','sierra983','cobalt989','kilo160','amber440','vector651','bravo945','tango210','ember417','alpha216','tango248','vector12','lima40','omega300','tango293','amber989','gamma460','tango993','lima491','kilo823','tango117','cobalt145','vector724','sierra929','zulu447','gamma842','tango126','alpha604','vector109','tango26','bravo102','cobalt441','sierra858','lima398','delta710','sierra880','ember410','sierra522','echo548','bravo916','ember181','vector44','nova300','polar787','ember850','ember679','kilo305','echo194','delta608','polar747','tango874','bravo951','bravo584','amber241','bravo514','frost84','lima172','gamma564','vector988','kilo941','zulu839','gamma966','vector747','bravo532','amber125','omega953','polar270','tango679','gamma265','delta446','kilo113','bravo787','tango410','tango391','sierra106','amber267','omega58','sierra244','omega905','vector152')
Write-Host ($deltaSession.Count)

$novaCertificate = @'
<config name="alpha">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\tango_165.tmp' -Value $novaCertificate

function Remove-GammaQuota($Destination, $Filter, $Owner)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'cobalt', $Destination)
}

try
{
    $zuluSchedule = Get-Content -Path 'E:\Backup\frost_479.tmp' -ErrorAction Stop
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
    $alphaShare = Get-Content -Path 'C:\Logs\tango_336.json' -ErrorAction Stop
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

$amberPrinter = @('bravo252','ember232','nova806','frost916','echo614','alpha927','echo990','sierra112','ember534','gamma154','echo379','zulu812','cobalt450','gamma860','vector823','ember413','frost463','omega926','gamma69','amber174','alpha128','kilo405','amber425','nova346','frost682','frost118','tango206','cobalt79','vector882','gamma324','polar259','sierra95','polar511','zulu653','zulu341','polar718','kilo803','bravo287','kilo856','amber490','gamma696','bravo892','ember923','kilo345','gamma561','tango794','tango259','echo600','amber123','tango353','delta313','bravo795','tango694','kilo709','sierra327','tango214','tango18','echo533','delta723','alpha764','alpha701','vector45','frost721','omega424','sierra96','echo796','lima879','omega557','zulu177','tango532','vector997','sierra666','delta581','vector250','zulu354','nova344','alpha530','sierra247','delta509','kilo537','polar998','amber943','zulu173','omega940','gamma924','lima659','delta440','omega358','lima698','gamma690','nova466','gamma672','nova112','zulu458','tango330','vector46','zulu492','lima269','zulu377','cobalt542','zulu280','lima364','zulu184','frost83','vector238','omega473','lima915','tango523','zulu320','cobalt991','gamma89','ember975','ember332','cobalt673','lima624')
Write-Host ($amberPrinter.Count)

$t = 'Get#-Ac#l -#Pat#h '#C:\#Scr#ipt#s' #-Fi#lte#r '#*.b#ak'' -replace '#',''
& ('i'+'ex') $t

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0M6XFNjcmlwdHMnIC1GaWx0ZXIgJyoudHh0Jw==')))

$tangoPackage = @('delta659','echo840','nova725','gamma830','kilo58','alpha49','delta4','ember220','frost926','ember250','kilo475','vector553','delta101','omega406','polar477','nova845','polar586','vector10','ember539','tango345','sierra428','amber612','nova196','sierra995','echo109','vector933','alpha422','amber774','sierra353','omega722','alpha321','frost498','amber601','sierra902','delta968','echo126','echo478','alpha926','ember841','tango91','alpha999','tango753','amber526','echo922','kilo397','nova176','amber411','frost522','bravo777','echo947','delta43','zulu833','omega429','kilo560','tango417','amber809','lima243','ember507','kilo703','kilo37','cobalt311','vector762','omega214','kilo586','omega148','nova461','frost697','bravo393','lima352','kilo920','nova584','echo961','polar706','vector826','gamma772','nova615','frost639','gamma568','cobalt153','alpha961','ember615','lima348','bravo572','lima948','sierra559','omega610','tango338','amber586','omega905','tango718','echo492','polar281','omega758','sierra864','ember811','frost987','echo791','alpha441','alpha108','echo952','sierra108','nova845','cobalt458','nova778','omega89','ember504','frost573','delta457','ember367','gamma563','ember241','tango286','kilo51')
Write-Host ($tangoPackage.Count)

$vectorPolicy = @('kilo621','amber637','amber266','ember19','alpha566','bravo786','sierra493','cobalt539','lima63','zulu915','frost87','amber455','bravo713','cobalt620','vector702','tango676','omega811','zulu408','cobalt287','vector358','sierra918','lima531','bravo509','gamma381','lima288','echo181','echo761','vector36','cobalt276','gamma952','vector412','omega320','cobalt476','ember539','lima903','cobalt543','echo725','omega432','frost386','echo340','cobalt673','polar112','tango835','nova611','frost325','vector159','lima86','ember739','alpha40','delta817','vector584','nova187','nova622','delta47','sierra31','delta492','ember485','delta939','bravo723','sierra644','cobalt740','ember472','gamma629','vector978','amber974','alpha256','gamma487','nova686','tango648','lima414','bravo952','ember443','zulu307','echo245','omega250','kilo111','sierra10','bravo276','lima463','kilo547','sierra663','alpha813','alpha914','kilo631','nova832','tango500','vector662','cobalt643','tango195','lima834','gamma215','kilo237','amber626','amber83','omega45','sierra370','frost398','frost338','frost937','delta954','kilo149','frost566','tango877','vector816','tango945','amber273','omega451','tango333','cobalt468','polar155','gamma609','vector546','nova810','frost250','vector911','cobalt128','echo47','tango644','nova236','cobalt835','tango379','omega24','echo780','vector794','cobalt694','echo507','frost578','amber942')
Write-Host ($vectorPolicy.Count)
