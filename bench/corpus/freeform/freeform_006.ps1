# Report helper for mail02. It's run by hand.
param([string]$ComputerName = 'dc01', [int]$Days = 9)

# Don't touch the lima share: it's shared with app-east3
if (Test-Path 'C:\Scripts\kilo_482.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 10)
{
    Write-Warning 'retrying'
}
else
{
    $polarShare = Get-Date
}

$r = ''gol.*' retliF- 'pukcaB\:E' htaP- metI-teG'
iex ($r[-1..-42] -join '')

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$parts = @('Get-I','tem -','Path ',''D:\D','ata\E','xport','s' -F','ilter',' '*.t','xt'')
iex ($parts -join '')

$emberPackage = @('ember605','lima390','lima688','vector79','kilo349','bravo24','zulu431','frost972','nova582','amber451','nova41','frost498','tango845','vector448','bravo746','nova166','nova564','alpha89','lima815','lima355','tango575','bravo889','nova652','lima530','omega267','vector506','zulu13','cobalt363','nova826','delta812','bravo764','vector933','frost100','frost587','bravo136','nova173','ember877','cobalt890','lima207','ember538','frost321','frost741','polar528','gamma504','frost597','vector156','frost445','kilo883','sierra396','ember621','delta222','vector854','nova790','amber89','frost260','gamma196','polar258','delta551','echo428','frost892','echo935','kilo523','bravo745','nova845','polar127','frost979','polar295','gamma104','zulu914','frost387','echo768','echo109','echo388','frost192','ember621','delta149','tango221','sierra427','omega345','polar791','vector34','amber166','lima870','cobalt536','lima147','amber997','nova25','amber679','echo821','frost236','polar618','gamma994','alpha589','kilo928','gamma271','echo793','zulu253','zulu734','ember834','gamma939','amber406','ember168','lima499','vector796','sierra808','amber410','gamma987','alpha453','cobalt858','zulu451','polar32','alpha429','kilo998','polar870','sierra334','polar483','nova488','nova956','delta520','tango551','lima917','kilo661','nova958','vector397','zulu160','nova935','omega276','nova34','polar11','ember841','frost966','alpha471','bravo429','kilo244','amber256','omega646','sierra397','lima329','zulu975','echo672','nova577','alpha31')
Write-Host ($emberPackage.Count)

# Don't touch the sierra share: it's shared with dc01
if (Test-Path 'C:\Logs\echo_446.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 32)
{
    Write-Warning 'retrying'
}
else
{
    $polarQuota = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$polarEndpoint = @'
<config name="cobalt">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\ember_988.bak' -Value $polarEndpoint

$deltaSchedule = @('nova850','omega489','omega111','tango530','cobalt886','sierra96','ember506','tango123','nova292','kilo624','frost571','gamma870','alpha426','ember959','vector590','ember592','echo879','bravo813','vector970','bravo829','amber508','zulu725','vector279','cobalt709','amber567','alpha762','ember850','alpha475','echo496','gamma829','vector722','polar576','tango400','tango108','gamma519','polar487','amber239','gamma438','ember182','zulu0','lima896','alpha374','cobalt848','echo55','cobalt249','alpha490','cobalt713','vector225','delta296','delta346','zulu605','vector682','lima690','nova45','tango902','ember441','nova841','polar356','lima701','nova897','cobalt398','omega137','cobalt635','amber504','amber263','frost611','omega313','frost388','vector448','tango763','gamma405','alpha714','bravo389','alpha466','frost884','frost814','nova462','amber20','sierra215','alpha117','tango755','zulu358','amber335','ember552','frost459','amber781','lima580','omega811','polar534','kilo646','alpha746','bravo210','polar242','frost998','lima341','delta945','echo975','zulu931','lima770','omega715','nova537','tango447','frost98','zulu868','nova461','amber976','delta155','lima211','delta598','sierra840','nova551','alpha240','lima130','frost984','zulu21','ember785','delta596','bravo6','bravo755','sierra157','delta224','delta228','zulu735','amber444')
Write-Host ($deltaSchedule.Count)

try
{
    $novaLicense = Get-Content -Path 'C:\Logs\gamma_310.tmp' -ErrorAction Stop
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

$frostPrinter = @'
<config name="frost">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\ember_346.csv' -Value $frostPrinter

$emberPackage = @('gamma973','delta324','polar685','amber541','echo792','zulu274','delta9','gamma848','alpha84','cobalt970','omega31','cobalt110','lima568','kilo769','lima199','vector943','echo594','polar402','delta171','alpha81','delta101','echo695','zulu18','ember530','alpha527','vector211','amber501','gamma376','frost638','kilo803','omega886','delta8','vector453','lima144','vector540','ember522','alpha723','ember941','echo950','alpha470','lima970','zulu37','bravo863','sierra698','delta651','frost306','ember210','bravo807','gamma694','kilo389','gamma983','kilo822','vector859','kilo253','sierra40','zulu957','bravo128','zulu170','amber612','lima847','omega472','lima376','delta675','bravo728','tango699','frost288','frost456','bravo282','omega280','amber725','vector706','amber556','sierra198','lima845','gamma147','bravo25','amber496','ember487','nova778','delta827','bravo195','vector58','vector886','delta696','bravo133','amber564','tango645','cobalt978','polar545','ember12','frost885','frost835','lima57','cobalt172','alpha3','alpha206','bravo5','lima855','delta244','echo345','amber228','alpha125','delta224','vector95','nova812','sierra828','cobalt501','kilo484','nova392','kilo958','vector569','omega380','zulu449','delta875','gamma981')
Write-Host ($emberPackage.Count)

$amberLicense = @('nova432','zulu540','frost326','vector367','delta877','polar271','echo165','cobalt38','bravo592','ember621','amber687','polar25','echo983','echo377','vector750','omega589','bravo645','delta322','cobalt658','cobalt186','ember916','ember721','amber565','polar413','nova141','zulu547','sierra901','echo445','nova17','lima812','echo424','omega778','lima528','alpha989','zulu557','sierra507','vector398','ember307','ember269','zulu75','polar634','gamma813','nova478','zulu419','echo851','polar959','lima101','nova346','delta527','tango632','omega681','frost146','lima374','bravo653','vector471','sierra24','bravo896','delta778','omega591','frost126','gamma78','frost506','echo395','cobalt494','bravo685','cobalt173','omega37','alpha839','nova350','alpha400','nova706','omega455','omega146','alpha272','omega168','cobalt793','sierra928','alpha413','alpha386','kilo345','cobalt630','alpha695','lima457','gamma542','sierra494','omega603','nova927','nova731','omega716','tango864','gamma819','echo87','vector574','kilo195','frost775','alpha408','delta243','amber894','ember357','kilo811','tango808','ember578','alpha202','tango603','kilo12','cobalt719','vector243','delta289','cobalt387','gamma312','nova787','nova109','alpha358','kilo560','echo742','bravo879','polar805','zulu589','nova930','nova878','frost649','frost956')
Write-Host ($amberLicense.Count)
