# Task helper for edge-proxy. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 80)

$r = ''nosj.*' retliF- 'tnegA\ataDmargorP\:C' htaP- lcA-teG'
iex ($r[-1..-53] -join '')

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Update-VectorEndpoint($Force)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'delta', $Force)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUxvY2FsVXNlciAtUGF0aCAnRDpcRGF0YVxFeHBvcnRzJyAtRmlsdGVyICcqLmpzb24n')))

$gammaCertificate = @('tango25','cobalt813','delta246','gamma17','nova630','ember661','bravo608','nova492','polar366','frost80','zulu64','tango237','frost641','frost428','cobalt539','alpha761','alpha366','cobalt119','bravo467','bravo191','sierra697','lima758','cobalt230','cobalt508','delta976','ember17','kilo110','gamma206','lima864','lima584','bravo808','amber450','polar755','kilo807','polar70','gamma262','cobalt642','bravo96','ember127','tango627','delta477','amber185','omega269','zulu477','vector920','amber317','polar225','zulu167','amber969','nova164','gamma803','ember637','polar16','bravo845','delta437','amber833','tango983','echo264','gamma881','lima730','amber911','vector385','vector723','nova58','polar334','ember345','kilo19','lima501','alpha600','zulu669','tango159','ember306','nova126','frost196','polar349','alpha205','amber540','lima345','vector450','ember957','polar548','vector0','kilo591','tango877','cobalt536','alpha393','sierra390','alpha910','cobalt880','zulu208','nova321','lima121','tango660','polar62','lima616','frost249','sierra983','ember23','cobalt799','echo642','tango879','gamma959','ember905','zulu858','kilo208','nova157','bravo857','delta775','polar423','frost217','nova489','ember861','vector366','omega747','lima523','vector223','frost32','vector466','amber166','cobalt828','kilo252','gamma166','ember824','nova196','delta34','tango118','sierra261','echo69','kilo726','alpha196','alpha129','omega267','gamma317','alpha101','bravo724','vector369','ember893','sierra35','ember456','zulu66','ember305','lima526','vector511','delta971','alpha741')
Write-Host ($gammaCertificate.Count)

$parts = @('Get-E','ventL','og -P','ath '','C:\Lo','gs' -','Filte','r '*.','log'')
iex ($parts -join '')

$limaSchedule = @'
<config name="bravo">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\frost_57.xml' -Value $limaSchedule

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$r = ''gol.*' retliF- 'stropxE\ataD\:D' htaP- ecivreS-teG'
iex ($r[-1..-51] -join '')

$alphaTask = @('ember510','gamma975','echo983','zulu990','bravo926','vector826','kilo488','gamma186','echo781','tango619','omega580','bravo497','delta843','sierra133','gamma784','omega385','lima263','zulu868','ember881','gamma638','amber67','zulu923','echo729','delta872','alpha437','echo125','nova446','ember376','sierra562','lima678','kilo613','zulu894','bravo593','cobalt503','zulu583','delta851','tango606','lima472','gamma512','ember202','delta515','nova660','frost280','sierra599','cobalt671','nova219','bravo737','lima807','omega728','polar81','delta451','lima949','nova259','gamma611','zulu571','lima507','polar948','echo935','lima158','gamma178','amber55','lima150','polar806','bravo369','polar760','zulu796','gamma904','alpha184','alpha206','kilo625','delta477','kilo838','alpha66','lima198','gamma831','ember987','ember939','omega939','alpha420','bravo612','echo808','vector773','lima90','alpha336','frost0','tango366','vector421','vector431','alpha832','tango324','polar748','omega151','zulu143','lima323','vector658','alpha296','kilo422','tango841','polar773','nova760','tango723','lima454','omega124','polar217','ember693','ember964','alpha925','vector716','zulu666','zulu495','lima494','ember128','bravo305','gamma69','nova598','sierra80','bravo775','lima884','sierra796','alpha653','amber26','zulu448','omega811','cobalt63','frost374','sierra530','kilo124','alpha539','sierra96','amber592','vector356','nova33','delta190','kilo468','zulu193','gamma644','omega705','bravo848','amber328','frost312','echo271')
Write-Host ($alphaTask.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBMAG8AYwBhAGwAVQBzAGUAcgAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgB0AHgAdAAnAA==

try
{
    $novaUser = Get-Content -Path 'C:\ProgramData\Agent\zulu_26.csv' -ErrorAction Stop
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

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVZvbHVtZSAtUGF0aCAnQzpcTG9ncycgLUZpbHRlciAnKi54bWwn')))

$polarDisk = @('delta794','lima708','bravo601','lima555','omega440','gamma20','delta41','lima616','kilo82','omega283','alpha210','bravo517','kilo312','zulu332','kilo396','zulu479','alpha624','amber127','nova898','kilo835','vector580','bravo89','vector79','sierra229','frost642','bravo690','zulu625','omega975','bravo703','polar612','nova49','gamma635','zulu191','sierra390','gamma316','polar690','polar742','amber166','nova307','echo553','alpha418','ember197','frost734','nova215','frost497','gamma125','tango475','alpha856','amber270','cobalt374','tango339','vector79','bravo856','frost770','kilo807','lima367','vector574','delta72','cobalt639','delta797','gamma487','frost537','gamma561','polar320','kilo501','amber365','zulu344','amber118','echo810','cobalt346','vector905','lima791','polar350','bravo465','polar954','lima904','echo82','cobalt519','frost405','nova963','zulu673','alpha302','nova408','alpha358','zulu696','vector642','lima51','ember996','vector709','polar42','delta704','ember974','gamma769','lima437','omega684','gamma920','bravo919','omega802','cobalt595','gamma456','sierra254','alpha225','frost754','ember671','kilo934','amber716','cobalt703','amber335','sierra128','frost452','amber994','vector295','sierra686','polar453','zulu141','frost875','amber637','nova550','vector109')
Write-Host ($polarDisk.Count)

$c = [char[]](71,101,116,45,73,116,101,109,32,45,80,97,116,104,32,39,68,58,92,68,97,116,97,92,69,120,112,111,114,116) -join ''
iex $c

$c = [char[]](71,101,116,45,69,118,101,110,116,76,111,103,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39) -join ''
iex $c

$omegaShare = @('vector706','delta559','omega942','polar735','amber211','lima730','zulu985','sierra0','delta392','gamma612','gamma337','vector196','vector736','frost554','nova416','alpha844','frost704','nova458','amber943','gamma695','lima718','kilo909','nova246','echo552','lima764','omega445','frost373','ember327','ember492','kilo64','bravo620','polar15','omega719','vector963','bravo64','ember471','alpha271','frost494','amber496','ember755','cobalt66','echo925','polar527','kilo916','sierra568','frost355','kilo81','lima62','vector731','delta489','ember119','tango910','bravo740','amber743','vector477','sierra904','alpha954','vector835','ember647','ember653','lima958','lima837','sierra711','nova72','bravo766','frost44','cobalt452','echo642','amber963','sierra346','alpha804','ember429','kilo632','delta597','ember970','zulu699','tango485','kilo196','vector378','cobalt522','nova852','polar736','kilo0','delta227','lima866','tango728','echo636','sierra92','lima471','omega776','echo519','omega10','alpha493','cobalt180','frost243','echo272','polar989','polar492','polar404','bravo444','gamma931','sierra917','sierra324','polar335','polar937','frost662','sierra556','frost913','nova488','echo465','omega966','cobalt40','sierra648','echo190','cobalt831','bravo494','cobalt358','frost941','gamma626','ember669','polar270','amber42','frost337','bravo757','echo859','sierra551','amber143','polar366','gamma107','ember366','alpha821','tango741','alpha488','omega510','ember16','bravo169','echo238','zulu358','nova361','cobalt634','sierra927','cobalt763','kilo415','lima558','ember706','gamma942','cobalt366','tango552','echo382')
Write-Host ($omegaShare.Count)
