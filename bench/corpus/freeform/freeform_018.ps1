# Mailbox helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 89)

$echoCache = @'
<config name="omega">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\ember_333.log' -Value $echoCache

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$omegaQuota = @('vector545','vector790','frost150','bravo253','gamma155','ember524','tango154','zulu605','alpha378','kilo354','sierra158','sierra190','delta68','frost884','cobalt561','amber131','tango732','sierra82','omega744','vector393','zulu833','bravo633','alpha700','bravo177','tango392','lima410','tango3','vector221','nova52','omega510','sierra167','nova937','polar509','amber997','alpha788','delta389','vector129','cobalt153','delta937','polar800','zulu818','polar266','bravo948','gamma644','delta468','kilo159','ember821','gamma504','omega237','tango321','nova659','nova49','cobalt800','alpha867','zulu784','bravo17','sierra355','gamma526','sierra852','omega135','gamma651','kilo584','sierra55','alpha230','bravo890','ember814','kilo928','frost528','lima580','kilo7','omega168','omega474','frost234','cobalt601','cobalt261','delta457','frost184','ember688','gamma361','bravo110','delta38','tango133','vector306','lima603','frost550','frost604','bravo865','tango787','kilo860','echo938','omega561','omega659','delta946','omega167','echo618','gamma169','sierra70','omega167','lima362','nova985','amber139','kilo204','ember508','ember456','cobalt638','sierra483','omega392','alpha52','gamma983','lima297','lima8','tango783','vector50','alpha500','ember815','polar654','tango939','ember932','lima922','delta54','alpha963','frost181','sierra557','nova892','sierra216','gamma469','kilo311','alpha828','delta267','bravo383','bravo251','kilo910','alpha806','bravo717','bravo252','vector910','kilo806','zulu762','echo277','zulu912','sierra51','echo949','bravo575','vector665','kilo602','delta139','cobalt894','sierra711','cobalt948','lima90','zulu727','frost761','cobalt912','omega81')
Write-Host ($omegaQuota.Count)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0U6XEJhY2t1cCcgLUZpbHRlciAnKi5sb2cn')))

# Don't touch the alpha share: it's shared with build7
if (Test-Path 'D:\Data\Exports\frost_100.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 29)
{
    Write-Warning 'retrying'
}
else
{
    $limaTask = Get-Date
}

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHexinFJLEmMca0oyC8qKVZX0HXLzAHJq2vp5eSnqwMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $amberTask = Get-Content -Path 'C:\Scripts\polar_898.json' -ErrorAction Stop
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

powershell -NoProfile -EncodedCommand RwBlAHQALQBWAG8AbAB1AG0AZQAgAC0AUABhAHQAaAAgACcAQwA6AFwAVABlAG0AcAAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHQAeAB0ACcA

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0U6XEJhY2t1cCcgLUZpbHRlciAnKi5qc29uJw==')))

powershell -NoProfile -EncodedCommand RwBlAHQALQBFAHYAZQBuAHQATABvAGcAIAAtAFAAYQB0AGgAIAAnAEQAOgBcAEQAYQB0AGEAXABFAHgAcABvAHIAdABzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AdAB4AHQAJwA=

# Don't touch the gamma share: it's shared with app-east3
if (Test-Path 'C:\Logs\lima_581.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 2)
{
    Write-Warning 'retrying'
}
else
{
    $sierraSchedule = Get-Date
}

$tangoEndpoint = @('nova982','omega931','kilo804','polar459','frost664','tango318','alpha208','zulu415','alpha604','zulu28','polar982','echo319','cobalt427','zulu628','omega300','polar698','polar881','lima432','echo340','polar199','cobalt643','lima339','gamma806','amber38','cobalt222','gamma350','cobalt659','tango848','vector850','echo777','cobalt627','ember599','vector258','omega207','sierra601','tango926','alpha65','echo772','omega698','zulu475','vector995','polar757','cobalt210','nova845','omega674','alpha111','omega626','frost778','gamma203','amber555','sierra517','alpha894','alpha346','amber139','frost855','sierra857','gamma177','lima381','gamma731','amber490','bravo71','cobalt73','kilo91','nova926','vector52','sierra132','frost237','cobalt78','vector993','ember472','amber809','sierra493','tango804','echo563','amber764','echo517','amber973','frost227','delta393','tango821','zulu345','amber718','omega154','delta514','delta551','gamma90','vector102','amber316','frost489','alpha375','gamma132','zulu651','nova532','nova369','nova825','tango759','gamma920','gamma404','tango363','alpha432','ember5','lima284','cobalt622','delta770','zulu999','delta383','delta656','alpha594','cobalt207','vector537','delta37','frost278','zulu189','echo619','tango470','gamma981','zulu837','amber246','echo885','alpha314','omega841','nova233','bravo810','gamma78','frost330','omega668','polar101','bravo83','delta494','delta817','gamma689','nova364','nova875','polar840','omega271','bravo870','tango324','frost563')
Write-Host ($tangoEndpoint.Count)

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2iglOLsosKClWV9B1y8wBSalr6SUlZqsDAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$novaGroup = @('cobalt252','polar565','delta734','cobalt656','alpha320','omega191','sierra823','polar327','sierra105','cobalt765','gamma763','gamma799','bravo831','alpha538','vector327','cobalt208','lima393','gamma356','zulu553','cobalt663','tango868','cobalt759','kilo691','alpha795','vector843','sierra728','sierra924','amber652','bravo645','polar804','tango95','frost345','zulu605','amber234','omega149','polar601','tango315','delta795','amber230','zulu270','kilo501','frost772','nova641','cobalt166','vector415','vector914','polar110','zulu934','gamma690','gamma432','vector530','sierra764','alpha725','polar952','delta648','ember532','bravo487','ember623','zulu5','nova371','omega523','gamma356','ember353','cobalt804','amber151','zulu138','zulu674','zulu706','bravo558','cobalt594','delta214','delta960','polar492','echo597','omega46','cobalt827','frost887','lima188','tango428','polar487','gamma334','omega248','ember42','ember218','delta334','lima488','bravo251','zulu995','bravo336','polar83','delta355','gamma757','sierra411','echo201','amber4','polar283','alpha298','polar201','cobalt631','nova223','amber874','kilo318','cobalt437','echo519','omega915','ember325','lima238','bravo879','delta537','sierra686','cobalt976','delta440','frost539','cobalt754','cobalt474','echo373','frost70','cobalt954','cobalt746','alpha433','frost611','kilo672','echo350','lima226')
Write-Host ($novaGroup.Count)

$t = 'Get^-Pr^oce^ss ^-Pa^th ^'C:^\Lo^gs'^ -F^ilt^er ^'*.^bak^'' -replace '\^',''
& ('i'+'ex') $t

function New-DeltaMailbox($Tag)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Tag -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'bravo', $Tag)
}

$t = 'Get~-Wm~iOb~jec~t -~Pat~h '~D:\~Dat~a\E~xpo~rts~' -~Fil~ter~ '*~.tm~p'' -replace '~',''
& ('i'+'ex') $t

$r = ''lmx.*' retliF- 'pmeT\:C' htaP- metIdlihC-teG'
iex ($r[-1..-45] -join '')

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$gammaSchedule = @'
<config name="tango">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\bravo_988.bak' -Value $gammaSchedule

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$t = 'Get~-Co~nte~nt ~-Pa~th ~'E:~\Ba~cku~p' ~-Fi~lte~r '~*.x~ml'' -replace '~',''
& ('i'+'ex') $t

$amberTask = @'
<config name="omega">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\lima_900.csv' -Value $amberTask

$emberMailbox = @'
<config name="lima">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\lima_63.tmp' -Value $emberMailbox

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}
