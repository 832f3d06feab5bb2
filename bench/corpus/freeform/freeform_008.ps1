# Report helper for fs-backup. It's run by hand.
param([string]$ComputerName = 'dc01', [int]$Days = 43)

# Don't touch the amber share: it's shared with srv-db02
if (Test-Path 'C:\Logs\sierra_210.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 26)
{
    Write-Warning 'retrying'
}
else
{
    $limaCache = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdFOlxCYWNrdXAnIC1GaWx0ZXIgJyouanNvbic=')))

try
{
    $sierraQuota = Get-Content -Path 'C:\Scripts\cobalt_527.bak' -ErrorAction Stop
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

$parts = @('Get-V','olume',' -Pat','h 'C:','\Temp','' -Fi','lter ',''*.tx','t'')
iex ($parts -join '')

$echoUser = @('alpha386','gamma519','kilo115','vector514','ember984','lima995','echo855','bravo624','tango181','bravo777','tango518','amber65','kilo466','nova534','tango998','sierra141','polar802','vector138','cobalt179','sierra490','nova700','delta928','tango538','omega57','ember990','kilo498','echo606','zulu223','gamma224','amber35','polar248','delta862','bravo379','vector378','tango517','gamma531','delta60','tango119','polar823','alpha562','amber248','nova784','bravo301','cobalt247','frost634','omega573','bravo831','vector767','frost240','vector890','kilo690','cobalt94','echo34','frost795','cobalt596','amber246','sierra864','bravo106','delta927','frost671','lima442','nova659','gamma793','ember261','amber751','omega57','ember467','tango427','ember142','nova182','nova400','amber393','kilo971','ember13','echo706','kilo821','kilo475','ember796','delta213','frost490','vector794','alpha461','vector647','kilo363','delta755','omega705','nova835','sierra805','gamma620','cobalt822','delta761','frost958','kilo848','polar252','delta882','kilo791','bravo669','ember700','omega974','vector792','tango14','nova826','kilo225','kilo391','omega829','polar211','lima466','vector883','sierra525','cobalt992','sierra330','delta943','omega792','gamma939','tango728','ember280','vector370','omega691','kilo669','gamma148','cobalt698','delta391','polar704','omega771','delta934','frost588','zulu890','zulu206','tango500','frost20','amber707','frost81','ember912','echo139','frost344','delta852','lima688','echo288','delta551','polar757','sierra967','gamma953','delta939','zulu51')
Write-Host ($echoUser.Count)

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$t = 'Get~-Lo~cal~Use~r -~Pat~h '~C:\~Pro~gra~mDa~ta\~Age~nt'~ -F~ilt~er ~'*.~txt~'' -replace '~',''
& ('i'+'ex') $t

$bravoUser = @'
<config name="lima">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\frost_677.xml' -Value $bravoUser

try
{
    $gammaReport = Get-Content -Path 'D:\Data\Exports\bravo_623.json' -ErrorAction Stop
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

$frostMailbox = @'
<config name="ember">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\nova_355.json' -Value $frostMailbox

$sierraDisk = @('vector871','tango991','sierra288','vector951','tango705','delta941','ember768','lima236','gamma795','delta109','frost991','ember8','zulu970','vector470','amber634','lima823','zulu395','gamma401','cobalt610','cobalt178','cobalt14','polar866','sierra30','nova431','nova374','bravo140','nova769','delta432','ember198','frost422','nova301','cobalt859','echo430','polar611','ember878','tango818','bravo286','sierra984','nova84','bravo44','nova609','zulu359','zulu217','sierra42','frost890','ember381','lima412','echo294','sierra987','delta291','nova67','omega174','zulu808','vector389','cobalt151','nova0','zulu524','kilo999','alpha896','ember904','frost858','omega890','polar100','tango594','cobalt766','amber520','delta755','echo472','tango875','omega190','echo388','alpha751','kilo428','tango689','sierra690','ember74','frost400','zulu827','nova752','amber459','lima730','zulu143','cobalt36','polar797','bravo88','delta779','sierra703','nova750','cobalt698','lima968','polar181','nova767','tango49','polar534','echo538','lima110','tango144','vector246','amber713','kilo819','ember240','kilo373','lima454','delta17','kilo482','kilo291','omega206','delta653','sierra19','ember80','delta161','zulu103','kilo996')
Write-Host ($sierraDisk.Count)

$novaBackup = @'
<config name="alpha">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\lima_454.bak' -Value $novaBackup

$r = ''lmx.*' retliF- 'pukcaB\:E' htaP- goLtnevE-teG'
iex ($r[-1..-46] -join '')

$t = 'Get^-Lo^cal^Use^r -^Pat^h '^C:\^Pro^gra^mDa^ta\^Age^nt'^ -F^ilt^er ^'*.^jso^n'' -replace '\^',''
& ('i'+'ex') $t

$novaQuota = @('lima287','frost963','kilo279','gamma984','delta997','echo398','gamma914','polar373','amber57','gamma770','omega592','amber151','sierra156','gamma235','amber867','ember45','cobalt669','polar154','zulu218','sierra771','sierra860','omega993','frost502','vector195','polar508','sierra187','vector606','cobalt106','bravo529','ember892','tango96','zulu705','frost343','polar743','vector141','ember210','kilo237','nova344','alpha85','vector331','vector294','delta385','ember201','ember798','bravo439','omega943','gamma444','lima504','delta124','frost297','cobalt73','kilo271','amber285','sierra426','cobalt371','zulu768','bravo527','lima718','ember65','amber96','zulu950','cobalt362','echo241','cobalt168','lima388','alpha974','ember663','nova921','delta565','kilo554','sierra546','lima410','zulu122','polar320','delta909','tango14','cobalt398','tango72','delta825','frost683','omega58','tango421','ember420','bravo613','tango469','lima180','tango554','cobalt429','gamma847','echo160','zulu822','frost683','lima2','sierra229','vector11','frost783','zulu391','amber776','lima408','sierra484','zulu320','omega761','alpha156','kilo102','amber966','amber844','vector35','frost475','alpha686','zulu122','omega461','bravo692','bravo464','cobalt640','polar976','lima513','omega729','kilo17','alpha185','ember59','zulu713','frost544','echo817','ember785','cobalt920','vector264','nova869','cobalt68','amber806','nova653','delta735','nova200','bravo130','kilo100','tango999','gamma207','frost311','lima772','echo406','zulu720','nova845','frost866','gamma105','zulu95','echo92','polar127','lima2','bravo76','omega45','alpha315','cobalt785','frost49','kilo830','lima416','polar469','delta905','cobalt886')
Write-Host ($novaQuota.Count)

$frostDisk = @'
<config name="nova">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\tango_587.bak' -Value $frostDisk

$novaCertificate = @'
<config name="sierra">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\lima_562.txt' -Value $novaCertificate

try
{
    $echoLicense = Get-Content -Path 'C:\Temp\tango_383.tmp' -ErrorAction Stop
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

# Don't touch the vector share: it's shared with dc01
if (Test-Path 'D:\Data\Exports\tango_223.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $limaSession = Get-Date
}

try
{
    $novaSchedule = Get-Content -Path 'C:\ProgramData\Agent\lima_929.xml' -ErrorAction Stop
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

$parts = @('Get-I','tem -','Path ',''C:\L','ogs' ','-Filt','er '*','.tmp'')
iex ($parts -join '')

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Find-FrostUser($Scope, $Tag)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Scope)
}

$kiloMailbox = @('omega992','bravo74','amber778','nova811','cobalt987','sierra473','echo998','echo732','gamma300','echo438','omega427','polar833','nova370','gamma355','nova912','tango182','ember826','kilo902','echo943','alpha400','cobalt81','frost879','gamma943','polar834','tango104','delta411','vector658','cobalt851','ember990','gamma160','echo843','vector467','amber416','frost538','polar786','polar204','alpha298','nova74','tango182','echo8','zulu590','omega109','omega294','lima116','frost43','cobalt881','nova923','bravo485','bravo730','lima570','lima423','nova476','zulu86','lima567','gamma460','nova765','cobalt797','bravo953','alpha657','cobalt441','vector311','ember713','ember952','tango756','cobalt416','lima56','gamma864','tango833','echo379','nova905','kilo540','lima600','bravo346','cobalt502','ember157','omega188','frost658','nova890','ember221','tango148','lima875','amber124','lima680','kilo775','echo798','vector809','polar562','zulu909','zulu689','vector237','sierra376','tango11','polar350','tango575','alpha437','polar307','frost826','frost104','gamma396','alpha982','zulu621','ember114','lima721','nova721','alpha791','polar11','sierra309','echo960','ember216','lima299','bravo430','cobalt175','delta450','cobalt744','delta618','echo978','bravo936','nova135','tango270','zulu75','bravo159','echo991','polar778','vector571','echo135','polar834','gamma484','polar609','echo902','vector542','amber501','echo736','echo341','polar372')
Write-Host ($kiloMailbox.Count)
