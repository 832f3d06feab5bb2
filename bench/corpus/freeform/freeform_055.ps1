# Quota helper for mail02. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 30)

$kiloPrinter = @'
<config name="echo">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\bravo_388.txt' -Value $kiloPrinter

$kiloUser = @'
<config name="alpha">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\bravo_330.json' -Value $kiloUser

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32) -join ''
iex $c

$parts = @('Get-C','hildI','tem -','Path ',''C:\P','rogra','mData','\Agen','t' -F','ilter',' '*.b','ak'')
iex ($parts -join '')

$c = [char[]](71,101,116,45,86,111,108,117,109,101,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39,32,45) -join ''
iex $c

function Find-BravoBackup($Destination)
{
    <# The caller's gamma is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'tango', $Destination)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNvbnRlbnQgLVBhdGggJ0Q6XERhdGFcRXhwb3J0cycgLUZpbHRlciAnKi5iYWsn')))

# Don't touch the polar share: it's shared with build7
if (Test-Path 'C:\ProgramData\Agent\sierra_345.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 5)
{
    Write-Warning 'retrying'
}
else
{
    $sierraUser = Get-Date
}

function Register-PolarBackup($Credential, $Limit, $Path)
{
    <# The caller's lima is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Credential)
}

$zuluMailbox = @('alpha851','amber866','ember546','tango336','kilo976','zulu274','sierra715','polar807','zulu992','gamma101','amber106','lima389','zulu485','delta381','echo495','polar763','tango79','vector833','bravo959','zulu448','lima985','cobalt228','nova585','vector834','ember58','sierra6','kilo393','bravo380','tango15','omega659','bravo26','ember157','delta451','vector630','omega237','polar295','cobalt685','vector967','amber16','lima808','nova847','lima603','frost990','zulu210','alpha863','tango626','tango937','kilo542','zulu962','amber331','omega622','nova262','gamma777','cobalt683','vector239','kilo365','tango189','kilo389','polar225','cobalt553','amber309','vector190','alpha180','sierra697','gamma916','gamma160','amber637','omega408','frost179','echo415','amber41','echo698','amber418','omega663','echo648','frost100','nova370','tango80','delta13','gamma143','echo192','alpha837','nova501','echo713','sierra578','polar827','tango239','sierra864','delta486','delta986','gamma652','tango717','delta968','kilo445','polar312','bravo772','polar790','ember907','kilo611','ember129','cobalt290','cobalt213','sierra924','vector109','sierra146','lima746','amber206','amber673','ember368','amber651','omega999','vector224','gamma178','polar162','polar13','lima632','sierra221','bravo462','omega960','delta497','ember247','echo869','vector593','cobalt95','sierra580','amber118','vector270','lima847','tango662','sierra750','ember775','alpha928','sierra378','cobalt153','frost167','lima10','echo266','alpha113','kilo652','frost517','tango239','lima900','zulu108','delta47','alpha327','sierra538','gamma252','frost446','zulu943','lima148','sierra533','delta200','tango318','bravo936','delta606','sierra925','alpha667','sierra294','echo932')
Write-Host ($zuluMailbox.Count)

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70) -join ''
iex $c

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70) -join ''
iex $c

$cobaltDisk = @'
<config name="cobalt">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\kilo_747.txt' -Value $cobaltDisk

$polarReport = @('zulu361','vector36','vector654','bravo855','zulu572','amber160','cobalt299','cobalt835','amber6','kilo59','polar630','gamma524','tango359','kilo8','gamma996','nova78','zulu456','bravo283','cobalt754','vector843','amber344','vector809','omega568','amber148','frost185','delta312','frost473','echo3','delta104','zulu507','delta97','ember93','delta501','nova946','alpha777','sierra773','kilo103','bravo632','delta90','tango103','bravo287','alpha292','nova195','alpha154','polar720','cobalt324','nova535','polar588','lima75','sierra157','tango448','vector49','vector907','gamma487','cobalt902','polar127','echo459','nova260','ember115','omega643','lima255','omega137','frost647','nova623','kilo274','nova362','frost989','kilo787','omega168','omega462','vector408','nova581','vector90','omega504','nova220','frost367','amber470','ember929','nova696','alpha877','vector202','frost91','polar299','sierra609','polar58','tango467','tango727','nova158','zulu946','cobalt967','amber485','gamma302','polar175','omega124','delta968','nova556','ember732','frost260','alpha43','zulu97','vector474','tango289','gamma779','amber541','delta562','ember711','zulu835','frost817','cobalt33','tango286','polar278','nova285','polar925','echo527','amber99','lima350','zulu402','delta409','gamma426','delta57','bravo373','zulu481','tango285','echo556','delta784','delta924','cobalt502','gamma580','amber387','tango536','polar80','alpha304','tango661','delta296','cobalt778','omega464','polar870','nova374','echo19','alpha895','alpha82','bravo624','echo278','bravo484','delta421','sierra849','ember321','kilo248','frost729','polar47')
Write-Host ($polarReport.Count)

function Remove-NovaMailbox($Owner, $TimeoutSeconds)
{
    <# The caller's vector is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'omega', $Owner)
}

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcAQwA6AFwATABvAGcAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGIAYQBrACcA

$r = ''txt.*' retliF- 'pukcaB\:E' htaP- ssecorP-teG'
iex ($r[-1..-45] -join '')

$t = 'Get~-Se~rvi~ce ~-Pa~th ~'C:~\Pr~ogr~amD~ata~\Ag~ent~' -~Fil~ter~ '*~.tm~p'' -replace '~',''
& ('i'+'ex') $t

try
{
    $novaPrinter = Get-Content -Path 'C:\Temp\zulu_346.json' -ErrorAction Stop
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

$t = 'Get#-Ne#tAd#apt#er #-Pa#th #'E:#\Ba#cku#p' #-Fi#lte#r '#*.t#xt'' -replace '#',''
& ('i'+'ex') $t

$data = [Convert]::FromBase64String('c08t0XXOyMxJ8SxJzVXQDUgsyVBQd7aKCU4uyiwoKVZX0HXLzClJLVJQ19LLyU9XBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$novaDisk = @'
<config name="frost">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\lima_270.txt' -Value $novaDisk

$parts = @('Get-S','ervic','e -Pa','th 'C',':\Pro','gramD','ata\A','gent'',' -Fil','ter '','*.xml',''')
iex ($parts -join '')

$kiloReport = @'
<config name="tango">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\sierra_860.log' -Value $kiloReport

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBsAG8AZwAnAA==

# Don't touch the sierra share: it's shared with build7
if (Test-Path 'C:\ProgramData\Agent\echo_413.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 30)
{
    Write-Warning 'retrying'
}
else
{
    $omegaLicense = Get-Date
}

$bravoShare = @('ember835','amber596','sierra734','zulu121','tango481','omega962','nova334','gamma517','delta238','frost967','echo250','tango525','echo152','omega82','tango431','lima424','lima358','ember118','delta266','bravo848','ember507','amber544','bravo267','cobalt993','cobalt45','cobalt416','amber846','sierra903','nova535','tango77','polar679','echo970','tango406','nova823','omega497','omega851','cobalt282','bravo434','ember73','amber883','alpha609','ember686','cobalt622','zulu480','ember92','nova993','zulu440','sierra571','frost302','omega640','delta230','nova495','amber40','polar481','echo752','ember235','lima216','frost353','gamma970','delta298','amber54','kilo681','frost563','delta743','amber513','amber903','polar85','kilo591','bravo978','lima732','polar614','ember384','frost828','lima451','echo762','polar847','tango145','frost677','vector690','cobalt789','nova454','frost502','bravo694','kilo875','zulu183','vector409','gamma734','nova173','zulu659','sierra413','sierra214','kilo174','lima39','vector787','bravo977','tango312','gamma783','nova715','amber775','frost527','vector503','lima213','vector780','tango82','bravo459','amber465','frost734','bravo837','sierra226','nova914','echo37','bravo687','lima147','tango631','polar406','nova438','delta361','sierra320','zulu458','nova32','nova297','frost634','sierra491','cobalt571','frost346','bravo278','alpha418','frost844','zulu938','bravo644','tango499','frost967','delta172','omega387','omega95','bravo736','ember215','vector98','kilo1','bravo401','frost501','omega380','omega631','vector66','echo306','nova621','cobalt198','polar18','gamma415','polar27','cobalt356','delta911','polar896','bravo305','cobalt608','echo497')
Write-Host ($bravoShare.Count)

$tangoGroup = @('polar341','ember84','polar152','ember858','frost542','omega206','ember87','bravo817','frost477','tango618','omega337','ember358','kilo433','lima339','ember81','frost982','tango287','alpha366','zulu256','amber595','vector748','gamma232','frost28','kilo278','delta444','kilo615','polar947','zulu158','bravo39','amber572','cobalt880','amber560','echo499','kilo483','lima489','nova784','kilo818','omega891','nova816','bravo946','zulu281','kilo167','tango679','kilo735','alpha475','polar767','polar278','ember803','ember535','ember788','lima127','bravo606','frost836','amber891','omega89','zulu800','alpha523','tango326','cobalt494','amber314','gamma987','bravo616','cobalt745','cobalt961','vector922','vector681','echo771','ember619','zulu682','nova64','alpha931','lima292','vector415','delta508','zulu424','vector524','nova885','amber341','delta337','sierra878','zulu397','tango480','delta536','alpha549','frost927','tango787','cobalt947','tango714','nova924','lima411','omega242','tango237','zulu42','amber300','tango12','ember195','tango349','frost216','zulu403','lima642','sierra756','gamma695','vector561','echo147','bravo609','frost958','cobalt266','amber305','polar159','delta177','ember722','cobalt831','vector876','alpha38','kilo46','sierra303','bravo151','bravo487','frost754')
Write-Host ($tangoGroup.Count)

function Register-CobaltShare($Pattern)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Pattern -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'polar', $Pattern)
}
