# Report helper for build7. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 55)

# Don't touch the polar share: it's shared with srv-web01
if (Test-Path 'C:\Scripts\gamma_325.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 41)
{
    Write-Warning 'retrying'
}
else
{
    $bravoSchedule = Get-Date
}

$tangoShare = @'
<config name="tango">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\sierra_574.xml' -Value $tangoShare

$data = [Convert]::FromBase64String('c08t0Q3LzynNTVXQDUgsyVBQd7aKCUnNLVBX0HXLzClJLVJQ19IrqShRBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Sync-FrostTask($Pattern, $Scope, $TimeoutSeconds)
{
    <# The caller's echo is checked first;
       it isn't optional. #>
    if ($Pattern -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $Pattern)
}

try
{
    $emberMailbox = Get-Content -Path 'C:\ProgramData\Agent\echo_970.bak' -ErrorAction Stop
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

$c = [char[]](71,101,116,45,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70,105,108,116) -join ''
iex $c

$parts = @('Get-A','cl -P','ath '','E:\Ba','ckup'',' -Fil','ter '','*.txt',''')
iex ($parts -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNvbnRlbnQgLVBhdGggJ0U6XEJhY2t1cCcgLUZpbHRlciAnKi5sb2cn')))

$limaEndpoint = @('tango427','echo757','cobalt713','cobalt641','vector861','frost82','gamma213','alpha90','echo20','lima185','sierra460','frost156','delta717','delta538','frost274','alpha292','tango627','lima775','cobalt902','sierra125','amber961','alpha797','tango783','tango636','lima984','echo852','polar330','gamma507','frost237','delta254','zulu953','alpha266','frost18','kilo881','ember488','ember742','omega713','omega246','lima10','bravo92','omega380','nova214','delta896','omega596','echo614','cobalt804','frost734','echo759','vector692','zulu809','vector697','omega5','alpha119','kilo936','vector797','sierra749','alpha44','ember835','tango434','polar143','delta417','vector536','amber946','gamma524','kilo467','lima672','lima608','vector625','cobalt505','ember958','polar459','omega315','frost58','amber806','frost945','sierra886','gamma536','frost290','echo69','nova838','kilo746','ember383','polar737','alpha60','vector258','polar521','ember25','cobalt306','bravo31','delta152','cobalt122','alpha212','gamma749','delta49','sierra878','kilo745','delta115','omega286','ember30','sierra878','sierra675','echo482','ember530','omega536','delta164','zulu81','ember309','nova567','amber835','delta472','zulu211','kilo605','nova330','bravo464','omega468','kilo425','bravo954','lima590','omega192','delta336','tango631','tango169','tango148','nova467','lima370','frost733','amber382','tango702','polar294','cobalt956','bravo229','delta931','omega852','tango933','ember627','lima716','polar797','omega216','tango193','alpha20','gamma195','omega202')
Write-Host ($limaEndpoint.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUl0ZW0gLVBhdGggJ0M6XFRlbXAnIC1GaWx0ZXIgJyoubG9nJw==')))

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNvbnRlbnQgLVBhdGggJ0M6XFByb2dyYW1EYXRhXEFnZW50JyAtRmlsdGVyICcqLmxvZyc=')))

$novaSession = @('frost930','echo696','frost261','kilo911','amber188','sierra355','vector464','gamma480','polar483','omega241','lima48','omega720','kilo606','tango901','bravo218','polar380','nova848','alpha309','frost886','vector707','tango580','zulu416','amber422','nova950','vector775','alpha985','lima446','omega114','vector782','nova488','amber454','lima91','ember624','delta25','frost472','ember179','polar724','omega281','polar480','gamma18','polar95','kilo665','zulu719','lima158','frost790','zulu184','alpha20','lima163','tango366','lima144','vector54','vector564','nova276','frost823','frost18','vector746','amber649','delta449','polar145','polar941','lima748','amber139','omega544','cobalt571','tango497','nova31','cobalt410','polar374','tango457','vector643','amber294','omega971','cobalt204','zulu398','delta341','polar451','delta412','lima638','kilo363','amber905','lima942','cobalt240','bravo237','zulu640','delta586','tango482','echo70','frost618','vector766','alpha803','polar762','ember272','polar9','tango44','cobalt242','alpha747','sierra258','omega276','gamma396','omega843','nova291','lima71','frost352','bravo801','gamma613','vector969','gamma801','tango216','delta696','zulu958','delta898','kilo858','kilo530','tango761','kilo359','lima581','bravo730','bravo769','tango438','alpha122','echo48','cobalt799','polar821','zulu174','amber291','lima867','cobalt481','nova910','sierra32','gamma539','nova311','vector45','cobalt477','delta440','vector242','alpha537','vector95','amber611','ember498','lima143','echo257','vector759','amber970','tango820','lima510','nova748','zulu868','bravo799','omega360','bravo572','amber96','polar148')
Write-Host ($novaSession.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVZvbHVtZSAtUGF0aCAnQzpcUHJvZ3JhbURhdGFcQWdlbnQnIC1GaWx0ZXIgJyouanNvbic=')))

try
{
    $cobaltSchedule = Get-Content -Path 'C:\Logs\alpha_9.xml' -ErrorAction Stop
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

$limaReport = @'
<config name="omega">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\bravo_178.bak' -Value $limaReport

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcAQwA6AFwAUAByAG8AZwByAGEAbQBEAGEAdABhAFwAQQBnAGUAbgB0ACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdAB4AHQAJwA=

$deltaReport = @'
<config name="nova">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\cobalt_552.bak' -Value $deltaReport

$gammaPrinter = @('cobalt573','cobalt628','frost7','amber953','zulu959','polar828','frost502','frost29','ember10','frost740','echo986','omega966','amber859','echo801','tango618','gamma626','ember350','alpha675','omega257','polar623','frost130','polar844','nova930','nova425','omega602','alpha501','sierra181','zulu523','kilo37','kilo859','echo245','bravo292','echo509','ember19','nova345','amber728','kilo261','tango337','nova229','echo92','frost164','zulu733','omega305','alpha75','bravo802','vector614','echo195','polar535','tango552','bravo873','zulu947','gamma672','bravo619','zulu776','amber550','echo993','sierra606','zulu682','frost540','delta203','alpha201','sierra983','zulu651','cobalt41','polar475','amber140','lima656','omega829','tango135','kilo147','alpha19','vector473','vector518','sierra346','lima339','kilo363','kilo899','alpha904','sierra657','bravo98','gamma834','zulu796','lima764','polar476','omega32','lima867','delta527','delta486','kilo132','polar591','alpha814','lima265','zulu645','gamma132','echo930','alpha994','zulu161','sierra520','zulu242','amber730','zulu62','frost860','vector832','vector493','sierra298','alpha428','cobalt70','sierra447','echo934','bravo76','zulu381','alpha598','lima224','lima655','vector678','ember247','zulu994','sierra796','ember752','bravo146','frost261','amber69','sierra643','kilo837','omega643','kilo607','tango86','bravo171','omega302','bravo248','vector179','alpha638','ember865','gamma702','ember896','delta967','sierra858','omega312','sierra216','alpha664','alpha373','ember108','zulu100','tango857','sierra312','ember65','amber320','frost600')
Write-Host ($gammaPrinter.Count)
