# User helper for edge-proxy. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 16)

$polarCache = @'
<config name="vector">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\ember_966.bak' -Value $polarCache

$sierraBackup = @('echo912','gamma908','zulu427','frost530','cobalt912','alpha298','lima229','kilo899','amber554','alpha153','kilo102','frost862','polar36','vector696','sierra960','cobalt292','echo612','frost794','delta218','alpha554','gamma259','omega71','nova431','kilo465','kilo200','gamma680','delta914','amber575','nova911','cobalt197','echo875','tango23','frost129','echo435','amber809','echo3','vector805','bravo291','vector701','nova546','sierra84','bravo813','vector425','polar310','omega189','lima149','vector583','frost451','omega833','sierra674','delta513','tango637','gamma659','polar80','echo728','polar79','delta810','frost744','lima372','zulu765','echo490','alpha663','lima24','omega312','kilo76','tango697','omega867','cobalt598','frost421','zulu309','nova650','frost859','ember232','echo516','delta567','tango125','echo424','amber842','lima944','gamma853','omega503','sierra134','kilo571','gamma287','nova826','alpha918','lima146','delta569','sierra476','omega970','tango344','nova604','vector386','vector796','alpha638','sierra287','frost14','polar320','gamma90','omega912','sierra385','ember275','lima478','gamma434','lima615','frost934','amber667','sierra719','bravo388','gamma771','nova567','kilo770','alpha536','kilo928','sierra624','tango849','sierra560','delta28','lima529','lima549','polar641','bravo926','omega163','omega98','vector745','polar500','vector108','cobalt84','amber369','nova684','frost25','amber101','gamma960','zulu348','lima426','zulu107','alpha650','delta578','alpha40','bravo167')
Write-Host ($sierraBackup.Count)

$amberPackage = @('delta139','sierra690','nova754','sierra870','polar375','omega515','kilo751','omega974','bravo74','sierra211','zulu879','bravo652','zulu200','frost388','alpha278','alpha141','polar264','lima291','cobalt906','frost718','nova270','amber264','echo923','bravo408','tango359','omega31','nova21','bravo875','amber764','gamma485','alpha789','tango893','bravo424','nova649','lima223','amber698','amber877','delta206','frost507','bravo258','ember99','alpha783','delta185','tango794','kilo60','lima529','cobalt34','nova612','nova329','amber473','sierra335','nova353','polar734','cobalt512','frost803','vector771','vector807','kilo405','gamma311','echo31','alpha881','ember455','frost828','zulu581','zulu489','echo213','kilo131','tango457','amber500','frost844','kilo262','zulu213','cobalt667','bravo959','omega51','gamma264','alpha546','nova17','frost699','lima68','gamma691','frost148','tango397','polar607','bravo524','echo367','vector71','kilo76','amber571','alpha977','amber718','bravo921','nova107','bravo926','bravo102','nova406','gamma353','frost881','gamma470','lima439','lima473','polar829','omega135','bravo827','ember934','lima71','omega365','tango941','lima612','bravo419','cobalt31','frost438','omega266','alpha185','frost952','bravo478','polar83')
Write-Host ($amberPackage.Count)

$c = [char[]](71,101,116,45,65,99,108,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39,32,45,70,105,108) -join ''
iex $c

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnQzpcVGVtcCcgLUZpbHRlciAnKi54bWwn')))

$r = ''gol.*' retliF- 'sgoL\:C' htaP- resUlacoL-teG'
iex ($r[-1..-45] -join '')

$c = [char[]](71,101,116,45,69,118,101,110,116,76,111,103,32,45,80,97,116,104,32,39,67,58,92,80,114,111,103,114,97,109) -join ''
iex $c

$zuluEndpoint = @'
<config name="amber">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\omega_579.tmp' -Value $zuluEndpoint

$t = 'Get^-Ev^ent^Log^ -P^ath^ 'D^:\D^ata^\Ex^por^ts'^ -F^ilt^er ^'*.^txt^'' -replace '\^',''
& ('i'+'ex') $t

$t = 'Get^-It^em ^-Pa^th ^'D:^\Da^ta\^Exp^ort^s' ^-Fi^lte^r '^*.j^son^'' -replace '\^',''
& ('i'+'ex') $t

$t = 'Get#-Ev#ent#Log# -P#ath# 'C#:\P#rog#ram#Dat#a\A#gen#t' #-Fi#lte#r '#*.x#ml'' -replace '#',''
& ('i'+'ex') $t

$deltaEndpoint = @('frost904','lima54','gamma11','zulu62','lima101','delta965','alpha525','cobalt315','lima314','lima90','delta968','delta340','amber382','frost766','lima352','gamma158','ember631','sierra12','kilo301','lima704','vector844','vector551','ember131','sierra520','tango338','cobalt594','ember951','delta534','lima601','amber7','tango700','kilo96','echo150','kilo568','amber587','delta858','cobalt400','gamma297','delta830','cobalt32','amber307','cobalt929','zulu524','delta921','kilo615','cobalt177','delta411','kilo979','cobalt54','ember16','ember850','gamma821','amber990','tango170','polar904','vector644','cobalt815','bravo98','polar899','zulu696','ember740','vector144','ember367','bravo673','frost538','alpha163','zulu891','amber87','frost985','omega961','amber497','nova250','zulu503','delta718','ember887','omega387','tango825','nova87','bravo94','nova264','delta364','polar894','ember850','kilo418','omega125','lima379','ember530','bravo311','vector138','tango685','omega712','amber672','alpha386','omega293','lima500','frost976','lima285','cobalt428','cobalt835','lima974','tango485','cobalt224','vector318','frost81','tango658','delta773','amber573','tango245','ember9','polar886','delta374','vector109','polar948','ember307','sierra8','polar268','lima37','zulu942','omega425','amber234','polar511','delta186')
Write-Host ($deltaEndpoint.Count)

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3tYpxSkzOLi1QV9B1y8wpSS1SUNfSy8lPVwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Export-OmegaGroup($Credential, $Filter)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Credential)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LU5ldEFkYXB0ZXIgLVBhdGggJ0M6XExvZ3MnIC1GaWx0ZXIgJyoubG9nJw==')))

function Start-LimaBackup($Name)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Name)
}

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$echoShare = @('alpha435','cobalt47','zulu947','kilo793','ember754','frost801','kilo656','polar935','sierra138','amber459','delta546','frost628','alpha867','gamma942','frost419','zulu518','zulu209','vector294','nova991','alpha670','lima220','frost166','alpha618','tango516','omega908','echo736','kilo689','omega932','sierra2','delta765','ember612','kilo942','lima441','omega849','lima6','bravo806','gamma735','lima271','bravo75','omega118','frost158','tango419','frost915','gamma34','bravo639','ember822','echo518','lima735','alpha971','delta373','nova221','nova256','frost990','zulu445','lima933','echo234','bravo686','gamma109','frost74','nova534','echo556','cobalt472','vector130','lima543','alpha171','echo380','lima628','amber0','lima334','ember429','bravo282','ember827','amber448','frost896','vector793','amber596','ember335','amber798','frost251','echo896','cobalt71','zulu402','bravo784','zulu392','ember364','tango759','alpha50','gamma36','lima742','sierra387','nova748','sierra10','frost607','sierra713','sierra103','gamma549','cobalt85','nova505','omega266','bravo606','sierra674','lima446','omega225','vector630','ember976','amber673','gamma89','ember75','lima913','cobalt740','zulu680','delta303','amber994','lima67','polar279','ember592','zulu302','alpha122','vector766','lima932','cobalt798','polar296','amber985','amber128','sierra178','alpha989','lima102','nova524','kilo452','vector262','omega596','nova647','sierra644','echo703','lima14','bravo376','ember201','delta746','omega318','frost25','amber106','sierra147','omega655','amber451','vector41','gamma333','tango986','sierra156','vector353','kilo788','vector365','polar28','alpha716','sierra8')
Write-Host ($echoShare.Count)

$polarQuota = @('kilo757','polar382','frost461','sierra13','lima457','bravo457','cobalt949','zulu272','bravo745','frost492','vector584','omega31','amber852','lima9','kilo595','vector410','vector114','polar227','kilo277','zulu915','lima358','bravo452','frost382','gamma184','polar136','sierra322','gamma285','ember309','cobalt272','amber783','echo444','echo190','sierra619','sierra423','ember459','vector128','nova919','amber593','zulu833','tango880','cobalt741','omega331','sierra525','lima971','kilo316','vector571','kilo932','tango237','zulu565','frost11','zulu464','lima455','amber708','amber33','omega345','kilo71','lima17','gamma182','nova746','polar57','bravo574','gamma821','lima797','bravo113','cobalt743','frost610','kilo415','omega814','lima70','cobalt514','nova444','kilo919','ember397','omega122','cobalt228','tango823','vector14','bravo575','frost95','ember441','alpha388','kilo137','kilo350','amber432','vector177','gamma440','delta179','amber439','gamma701','nova71','amber484','sierra516','bravo387','alpha196','nova391','nova814','vector490','cobalt897','vector837','zulu310','frost360','zulu987','alpha345','zulu254','cobalt458','bravo756','delta825','vector278','amber202','delta737','omega21','zulu327','lima848','polar274','ember523','nova850','alpha659','amber816','nova786','bravo112','tango255','omega844','cobalt405','zulu231','nova728','delta23','tango883','sierra366','kilo291','sierra763','nova395','tango900','kilo754','tango370','tango558','zulu680','nova317','bravo84','sierra30','zulu560','polar765','polar107','gamma873','sierra238','omega893','gamma85','vector842','zulu153','bravo64','polar957','polar547','cobalt548','bravo597','sierra36','zulu17','vector608','amber61','sierra45','tango726')
Write-Host ($polarQuota.Count)

try
{
    $frostSession = Get-Content -Path 'C:\Logs\polar_733.bak' -ErrorAction Stop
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

# Don't touch the frost share: it's shared with srv-web01
if (Test-Path 'C:\ProgramData\Agent\gamma_741.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 18)
{
    Write-Warning 'retrying'
}
else
{
    $novaEndpoint = Get-Date
}

$r = ''txt.*' retliF- 'pmeT\:C' htaP- metIdlihC-teG'
iex ($r[-1..-45] -join '')

function Get-GammaTask($Filter)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Filter)
}

function Export-ZuluShare($Owner)
{
    <# The caller's delta is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Owner)
}

$tangoCertificate = @('cobalt623','zulu20','zulu369','gamma217','frost188','sierra535','ember29','bravo699','kilo125','delta495','delta818','sierra151','bravo288','frost799','tango802','amber560','cobalt950','cobalt869','bravo227','nova849','nova493','frost714','alpha757','echo372','lima462','kilo294','zulu418','alpha460','vector235','ember251','polar671','polar453','omega658','nova12','cobalt577','kilo348','tango219','gamma378','tango413','amber602','frost675','polar370','tango197','kilo119','sierra44','tango86','vector884','tango129','delta552','vector260','bravo962','sierra335','polar999','nova174','polar764','ember499','alpha881','lima92','bravo153','lima948','sierra898','kilo269','nova737','alpha326','ember392','delta652','tango661','kilo676','kilo257','polar553','sierra723','echo122','omega793','vector719','omega608','gamma395','echo895','tango184','lima530','zulu530','cobalt312','kilo962','tango824','omega950','nova573','lima114','omega896','frost987','omega946','alpha765','alpha254','omega630','zulu250','vector175','omega557','omega347','cobalt836','alpha309','bravo849','nova521','cobalt327','lima427','omega401','sierra219','echo262','ember301','amber495','sierra329','ember475','lima154','kilo331','amber441','amber323','vector596','kilo162','amber226','tango686','delta742','polar222','cobalt933','kilo61','nova261','amber748','delta773','cobalt82','polar278','sierra913','ember243','kilo384','echo44','kilo507','ember966','omega842','gamma887','cobalt534','cobalt18','bravo909','tango424','gamma905','echo191','delta842','nova817','cobalt447','sierra476','ember808','nova790','delta471','alpha328','lima715','tango585','zulu255','nova186','amber326','frost443','delta104','nova484','echo945','lima330')
Write-Host ($tangoCertificate.Count)
