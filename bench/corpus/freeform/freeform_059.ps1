# Quota helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'srv-web01', [int]$Days = 77)

$sierraGroup = @'
<config name="delta">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\nova_111.json' -Value $sierraGroup

$parts = @('Get-P','roces','s -Pa','th 'C',':\Tem','p' -F','ilter',' '*.l','og'')
iex ($parts -join '')

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$frostEndpoint = @('tango35','omega233','sierra497','kilo125','bravo580','ember420','lima14','nova199','polar849','nova229','delta346','gamma307','gamma431','zulu830','cobalt160','omega168','zulu692','vector658','vector65','alpha113','ember977','vector747','echo996','cobalt417','amber322','kilo94','cobalt324','omega309','gamma766','delta947','zulu944','amber719','kilo515','vector167','lima27','ember635','frost377','vector424','nova711','sierra354','nova896','omega252','sierra224','omega909','ember282','frost47','kilo731','vector526','ember291','amber998','bravo138','bravo849','sierra269','sierra259','polar514','ember789','ember965','tango417','omega225','bravo631','polar927','echo128','kilo974','gamma381','echo999','omega6','omega204','kilo767','cobalt86','gamma954','zulu134','nova608','sierra904','sierra682','cobalt503','tango923','zulu723','kilo857','delta246','bravo916','bravo726','alpha675','vector254','bravo451','zulu782','ember725','nova110','polar259','ember860','echo521','zulu193','alpha782','alpha172','zulu507','alpha114','delta812','polar151','vector299','tango885','alpha509','alpha146','amber343','delta941','nova233','sierra964','bravo425','ember574','delta551','cobalt223','gamma956','amber254','kilo821','sierra726','bravo912','cobalt128','frost291','echo163','frost254','tango235','frost570','ember881','vector830','nova674','frost616','omega880')
Write-Host ($frostEndpoint.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LU5ldEFkYXB0ZXIgLVBhdGggJ0Q6XERhdGFcRXhwb3J0cycgLUZpbHRlciAnKi54bWwn')))

try
{
    $echoMailbox = Get-Content -Path 'C:\Temp\zulu_795.bak' -ErrorAction Stop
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

$t = 'Get^-It^em ^-Pa^th ^'C:^\Sc^rip^ts'^ -F^ilt^er ^'*.^tmp^'' -replace '\^',''
& ('i'+'ex') $t

$bravoCache = @('nova839','gamma550','alpha700','cobalt201','ember114','lima709','bravo854','echo222','bravo655','ember693','sierra724','alpha379','lima182','gamma94','zulu547','gamma828','bravo330','kilo914','ember606','nova526','nova24','gamma700','nova45','zulu604','tango288','cobalt35','sierra549','polar936','kilo123','tango383','sierra63','alpha190','lima445','lima539','kilo617','echo173','kilo354','lima693','ember191','cobalt398','bravo407','delta319','omega98','zulu680','ember216','echo864','alpha432','delta173','ember539','sierra883','lima261','alpha771','frost343','omega827','omega654','kilo553','sierra327','kilo726','lima317','tango477','nova876','lima16','polar651','gamma639','zulu115','kilo366','zulu436','kilo763','alpha247','tango755','kilo325','polar216','ember903','sierra629','polar535','omega503','omega495','zulu806','tango284','ember204','nova333','kilo9','kilo770','delta380','zulu200','kilo896','frost327','vector201','alpha721','amber524','echo183','nova753','sierra736','gamma283','nova351','frost51','vector782','amber227','amber444','polar288','nova399','echo787','polar588','cobalt348','nova482','frost801','gamma469','polar855','polar22','tango578','ember458','sierra937','kilo254','polar786','kilo748','amber775','echo68','tango612','nova926','amber949','alpha889','amber847','sierra376','kilo322','nova518','omega342','tango216','kilo847','nova770','zulu156','cobalt377','vector689','bravo989','sierra207','polar648','vector518','kilo350')
Write-Host ($bravoCache.Count)

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92,69) -join ''
iex $c

$amberPolicy = @'
<config name="gamma">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\polar_621.xml' -Value $amberPolicy

$deltaMailbox = @'
<config name="vector">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\amber_993.log' -Value $deltaMailbox

$alphaCertificate = @'
<config name="polar">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\nova_149.tmp' -Value $alphaCertificate

$r = ''pmt.*' retliF- 'pmeT\:C' htaP- metIdlihC-teG'
iex ($r[-1..-45] -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnRDpcRGF0YVxFeHBvcnRzJyAtRmlsdGVyICcqLnR4dCc=')))

$omegaPolicy = @('tango193','gamma574','vector757','ember506','bravo335','tango277','vector966','omega742','kilo317','sierra862','tango126','vector966','delta211','lima336','gamma297','vector824','echo852','kilo98','frost550','nova522','kilo487','amber39','frost705','echo600','lima798','amber984','ember422','lima10','delta950','echo583','bravo572','sierra231','amber99','kilo731','kilo764','cobalt184','vector537','cobalt225','alpha113','ember605','nova961','omega712','ember341','nova702','delta349','ember578','polar204','gamma116','nova807','zulu822','omega658','gamma963','delta943','echo966','omega83','amber993','omega299','ember978','vector36','alpha515','cobalt892','delta482','zulu120','frost234','echo743','gamma800','lima766','amber643','omega449','polar81','alpha590','gamma820','ember971','nova688','tango959','ember226','sierra537','kilo615','vector430','vector762','ember637','sierra209','bravo84','omega695','gamma1','lima217','gamma983','polar288','nova740','omega673','frost859','gamma603','nova848','alpha891','kilo905','gamma583','delta338','delta330','tango790','amber877','delta510','omega925','ember929','ember990','sierra875','nova734','nova375','kilo526','alpha694','bravo449','frost486','zulu112','ember841','polar987','gamma940','ember138','amber549','kilo931','tango222','zulu150','alpha932','delta192','echo266','alpha85','sierra741','sierra558','tango112','cobalt547','echo843','gamma149','omega367','gamma855','ember145','tango616','gamma195','tango79','echo115','vector201','omega923','polar408','amber72','ember668','delta783','sierra881','amber587','echo317','gamma655','zulu931','zulu249','polar217','frost989','echo69','zulu102')
Write-Host ($omegaPolicy.Count)
