# Backup helper for fs-backup. It's run by hand.
param([string]$ComputerName = 'dc01', [int]$Days = 50)

$parts = @('Get-C','hildI','tem -','Path ',''D:\D','ata\E','xport','s' -F','ilter',' '*.t','mp'')
iex ($parts -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBFAHYAZQBuAHQATABvAGcAIAAtAFAAYQB0AGgAIAAnAEUAOgBcAEIAYQBjAGsAdQBwACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdAB4AHQAJwA=

$parts = @('Get-C','hildI','tem -','Path ',''C:\L','ogs' ','-Filt','er '*','.txt'')
iex ($parts -join '')

try
{
    $emberCertificate = Get-Content -Path 'C:\Temp\frost_630.json' -ErrorAction Stop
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

function Export-KiloMailbox($Owner)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'frost', $Owner)
}

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBQAHIAbwBjAGUAcwBzACAALQBQAGEAdABoACAAJwBDADoAXABTAGMAcgBpAHAAdABzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AYwBzAHYAJwA=

function Test-LimaSchedule($Name, $Scope)
{
    <# The caller's echo is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Name)
}

$cobaltPolicy = @('cobalt687','cobalt254','ember818','tango965','cobalt686','zulu864','ember943','ember226','sierra330','delta330','zulu117','gamma766','alpha363','sierra312','kilo359','echo52','nova638','gamma119','polar787','ember343','polar866','frost177','kilo139','omega757','amber456','echo892','amber735','amber396','lima333','bravo813','lima391','zulu691','cobalt332','delta525','kilo703','echo823','frost696','sierra30','sierra676','omega309','omega384','zulu168','omega402','kilo92','bravo820','zulu11','alpha637','vector504','bravo262','tango567','vector374','sierra972','delta644','polar510','gamma108','bravo399','alpha275','kilo59','tango430','zulu520','delta662','kilo51','ember460','echo959','delta381','lima358','vector379','cobalt254','bravo389','polar237','lima388','echo614','lima820','gamma601','ember642','zulu159','vector406','sierra450','sierra81','delta22','omega593','polar929','echo520','zulu139','vector443','cobalt480','echo358','tango198','alpha21','sierra286','amber574','cobalt254','zulu97','tango319','zulu727','lima535','lima399','omega97','gamma326','cobalt534','amber743','ember501','gamma489','frost250','zulu5','bravo432','polar461','gamma163','omega298','vector617','zulu40','nova692','bravo282','omega691','sierra888','alpha272','delta369','cobalt904','ember740','omega233','frost662','omega971','amber332','bravo927','delta886','zulu419','vector162','bravo571','tango822')
Write-Host ($cobaltPolicy.Count)

$sierraEndpoint = @('kilo736','lima438','ember11','vector879','lima788','delta144','polar405','polar690','nova392','nova866','echo158','lima898','bravo732','sierra270','gamma963','nova791','ember53','kilo735','ember103','gamma680','gamma572','frost294','echo563','delta709','frost360','frost730','delta73','kilo644','zulu772','polar182','tango259','nova701','vector551','lima481','amber91','omega638','cobalt491','vector67','omega910','cobalt466','zulu534','frost904','amber408','nova302','omega628','echo42','sierra664','lima526','nova571','lima431','echo281','alpha558','bravo449','tango594','cobalt296','omega907','amber329','lima883','sierra790','sierra496','polar241','nova127','vector834','tango817','lima423','ember328','nova884','omega57','ember444','tango792','frost659','alpha978','vector172','lima5','cobalt347','omega37','frost120','ember514','ember269','lima508','tango964','sierra512','cobalt591','omega651','omega772','tango72','zulu475','lima568','nova969','kilo408','frost33','kilo206','omega768','sierra584','frost935','polar389','ember862','delta921','lima367','ember246','vector681','polar841','vector886','omega298','zulu831','polar802','nova984','kilo197','vector900','tango365','omega723','polar546','nova125','alpha494','frost671','alpha96','amber747','nova987','delta138','kilo454','bravo436','nova595','zulu161','kilo337','echo232','delta988','frost18','frost504','ember940','nova407','cobalt259','frost830','lima120','ember825','ember603','zulu470','vector163')
Write-Host ($sierraEndpoint.Count)
