# Disk helper for dc01. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 52)

$omegaSchedule = @('amber505','nova493','cobalt817','bravo674','kilo906','zulu690','sierra433','amber979','bravo871','delta428','amber345','kilo846','zulu514','vector805','tango929','delta832','cobalt101','polar699','lima13','vector651','lima178','zulu433','cobalt659','cobalt54','tango527','tango652','nova643','bravo422','kilo393','ember416','gamma840','zulu333','sierra892','ember568','gamma758','vector29','omega277','tango386','tango501','kilo218','ember767','cobalt14','cobalt334','tango959','tango75','omega962','sierra214','alpha307','gamma686','cobalt854','nova444','omega445','frost516','alpha645','omega447','omega418','frost893','vector226','tango429','tango543','bravo940','amber952','bravo924','tango710','nova932','echo908','amber857','zulu254','vector840','ember512','zulu749','nova463','frost263','tango97','frost674','omega581','alpha542','polar459','nova61','gamma670','cobalt550','zulu581','kilo440','ember557','tango964','polar85','sierra111','omega859','omega292','sierra104','kilo769','tango257','sierra968','omega548','lima703','gamma274','bravo832','vector202','tango195','bravo97','kilo147','amber858','tango313','polar444','cobalt953','frost928','nova861','lima829','frost715','bravo593','lima694','sierra659','frost48','cobalt724','alpha398','kilo88','vector890','vector252')
Write-Host ($omegaSchedule.Count)

function Update-BravoBackup($Owner, $Retry, $Scope)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'amber', $Owner)
}

$t = 'Get#-Lo#cal#Use#r -#Pat#h '#C:\#Log#s' #-Fi#lte#r '#*.t#mp'' -replace '#',''
& ('i'+'ex') $t

$data = [Convert]::FromBase64String('c08t0fVLLXFMSSwoSS1S0A1ILMlQUHe2iglJzS1QV9B1y8wBiatr6ZUA+QA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$c = [char[]](71,101,116,45,78,101,116,65,100,97,112,116,101,114,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39) -join ''
iex $c

# Don't touch the kilo share: it's shared with dc01
if (Test-Path 'C:\Temp\polar_66.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 1)
{
    Write-Warning 'retrying'
}
else
{
    $tangoMailbox = Get-Date
}

function Update-TangoDisk($Force)
{
    <# The caller's cobalt is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'vector', $Force)
}

# Don't touch the cobalt share: it's shared with edge-proxy
if (Test-Path 'C:\Scripts\omega_889.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 9)
{
    Write-Warning 'retrying'
}
else
{
    $echoLicense = Get-Date
}

# Don't touch the bravo share: it's shared with app-east3
if (Test-Path 'D:\Data\Exports\sierra_615.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Path -gt 15)
{
    Write-Warning 'retrying'
}
else
{
    $kiloDisk = Get-Date
}

$amberSession = @'
<config name="vector">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\lima_971.tmp' -Value $amberSession

try
{
    $bravoShare = Get-Content -Path 'C:\Temp\amber_539.log' -ErrorAction Stop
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
    $tangoPackage = Get-Content -Path 'C:\Scripts\amber_9.csv' -ErrorAction Stop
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

$t = 'Get^-Ev^ent^Log^ -P^ath^ 'C^:\S^cri^pts^' -^Fil^ter^ '*^.js^on'' -replace '\^',''
& ('i'+'ex') $t

$t = 'Get#-Ev#ent#Log# -P#ath# 'D#:\D#ata#\Ex#por#ts'# -F#ilt#er #'*.#tmp#'' -replace '#',''
& ('i'+'ex') $t

# Don't touch the polar share: it's shared with fs-backup
if (Test-Path 'E:\Backup\nova_196.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 10)
{
    Write-Warning 'retrying'
}
else
{
    $emberSchedule = Get-Date
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBFAHYAZQBuAHQATABvAGcAIAAtAFAAYQB0AGgAIAAnAEMAOgBcAEwAbwBnAHMAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgB4AG0AbAAnAA==

function Remove-TangoGroup($Destination)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Destination)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBBAGMAbAAgAC0AUABhAHQAaAAgACcARAA6AFwARABhAHQAYQBcAEUAeABwAG8AcgB0AHMAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBqAHMAbwBuACcA

# Don't touch the omega share: it's shared with mail02
if (Test-Path 'C:\Temp\alpha_772.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 36)
{
    Write-Warning 'retrying'
}
else
{
    $zuluDisk = Get-Date
}

$parts = @('Get-N','etAda','pter ','-Path',' 'C:\','Logs'',' -Fil','ter '','*.tmp',''')
iex ($parts -join '')

$cobaltCache = @('echo867','echo279','ember319','kilo901','kilo482','bravo263','nova627','ember804','kilo781','alpha190','delta600','kilo467','cobalt642','alpha769','vector317','kilo396','polar48','vector337','kilo411','nova99','tango702','alpha10','vector86','alpha113','nova97','bravo553','tango607','omega151','nova779','delta763','tango134','polar943','tango495','amber219','gamma869','echo299','polar333','lima790','sierra919','kilo744','nova136','nova357','echo749','kilo702','frost970','alpha193','tango481','frost947','omega349','vector158','nova324','zulu665','sierra658','ember230','kilo246','kilo393','zulu856','ember878','tango699','ember910','lima189','amber69','tango480','alpha431','echo956','kilo461','frost857','cobalt225','zulu737','ember790','tango77','lima623','nova267','nova68','echo979','polar661','amber496','nova622','gamma492','tango769','zulu5','kilo147','echo371','kilo351','vector862','ember508','nova364','polar282','omega482','nova713','lima685','omega36','alpha532','delta1','tango329','amber906','cobalt140','frost615','kilo617','sierra530','amber965','sierra105','ember139','omega647','vector638','gamma319','gamma218','kilo494','cobalt632','zulu722','ember912','kilo592','alpha898','sierra628','bravo689','tango996','frost235','delta818','tango64','bravo293','alpha72','omega693','lima144','frost819','vector435','gamma573','sierra2','sierra739','alpha224','tango639','cobalt405','bravo791','polar85','polar203','omega518','delta496','echo555','echo369','kilo741','gamma638','echo827')
Write-Host ($cobaltCache.Count)
