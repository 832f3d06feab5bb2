# User helper for build7. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 17)

$t = 'Get~-Vo~lum~e -~Pat~h '~C:\~Tem~p' ~-Fi~lte~r '~*.c~sv'' -replace '~',''
& ('i'+'ex') $t

$parts = @('Get-P','roces','s -Pa','th 'C',':\Scr','ipts'',' -Fil','ter '','*.txt',''')
iex ($parts -join '')

$data = [Convert]::FromBase64String('c08t0Q0oyk9OLS5W0A1ILMlQUHe2iglOLsosKClWV9B1y8wpSS1SUNfSS0rMVgcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$c = [char[]](71,101,116,45,80,114,111,99,101,115,115,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70) -join ''
iex $c

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the nova share: it's shared with srv-db02
if (Test-Path 'D:\Data\Exports\cobalt_167.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 39)
{
    Write-Warning 'retrying'
}
else
{
    $tangoPackage = Get-Date
}

$alphaDisk = @'
<config name="kilo">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\polar_121.txt' -Value $alphaDisk

function Update-EmberPrinter($Credential, $Path)
{
    <# The caller's vector is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'tango', $Credential)
}

# Don't touch the polar share: it's shared with build7
if (Test-Path 'C:\Temp\gamma_557.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 48)
{
    Write-Warning 'retrying'
}
else
{
    $limaShare = Get-Date
}

function Clear-BravoLicense($Name, $Owner)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $Name)
}

$amberBackup = @'
<config name="ember">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\gamma_971.tmp' -Value $amberBackup

# Don't touch the ember share: it's shared with srv-web01
if (Test-Path 'C:\Logs\omega_244.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 8)
{
    Write-Warning 'retrying'
}
else
{
    $limaUser = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

function Find-VectorMailbox($Force, $Limit, $Tag)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'frost', $Force)
}

$parts = @('Get-C','hildI','tem -','Path ',''E:\B','ackup','' -Fi','lter ',''*.ba','k'')
iex ($parts -join '')

function Test-SierraEndpoint($Credential)
{
    <# The caller's frost is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'nova', $Credential)
}

function Export-LimaPackage($Credential, $Destination)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $Credential)
}

$gammaDisk = @('polar990','tango876','vector383','tango556','sierra204','amber121','bravo437','cobalt671','tango719','sierra743','nova517','lima479','frost601','echo902','frost987','echo940','tango549','vector564','frost923','amber569','amber501','alpha351','ember893','vector673','tango6','vector593','gamma798','polar134','echo995','kilo398','delta81','bravo91','bravo973','frost563','echo217','kilo782','echo243','alpha582','zulu764','lima270','tango986','kilo944','echo301','cobalt968','frost61','tango739','omega87','kilo14','delta737','omega760','polar526','nova667','ember621','cobalt844','sierra932','sierra946','frost609','bravo178','alpha25','ember289','frost127','amber521','omega840','ember517','polar316','omega874','gamma675','nova209','bravo126','tango37','amber599','zulu392','frost93','amber629','alpha805','zulu844','polar244','amber912','sierra391','tango247','amber301','vector489','ember220','sierra319','ember606','alpha624','echo752','alpha243','omega953','zulu926','tango144','vector883','nova443','nova65','nova231','frost122','alpha546','tango750','kilo381','sierra443','alpha983','delta681','alpha3','sierra726','polar660','bravo503','alpha173','vector847','vector619','echo973','frost678','sierra928','gamma345','amber886','nova307','frost669','kilo645','omega644','echo781','nova370','sierra589','bravo597','sierra24','lima616','vector181','omega445','cobalt855','sierra376','nova670','zulu522','zulu930','alpha512','sierra465','vector413','nova191','bravo292','ember779','frost588','cobalt394')
Write-Host ($gammaDisk.Count)

try
{
    $sierraShare = Get-Content -Path 'C:\ProgramData\Agent\ember_398.csv' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$echoShare = @('cobalt183','delta298','amber871','delta867','sierra276','bravo899','omega968','lima583','bravo413','frost69','zulu264','delta510','kilo171','kilo798','vector889','sierra886','frost115','zulu826','kilo594','omega929','tango327','cobalt693','nova263','kilo870','lima294','vector623','echo144','sierra928','tango864','tango389','sierra690','zulu793','vector931','alpha809','delta188','delta894','sierra632','gamma586','bravo452','bravo415','amber186','polar312','amber801','alpha83','lima994','kilo655','gamma71','cobalt523','lima709','sierra648','polar489','kilo473','lima642','delta4','zulu942','delta323','alpha31','alpha832','lima40','gamma157','lima95','nova97','cobalt39','gamma33','zulu230','kilo755','sierra518','kilo758','polar644','frost695','frost47','vector84','vector991','sierra103','amber960','kilo828','sierra507','ember641','alpha100','alpha377','omega890','zulu686','polar120','nova592','kilo783','zulu335','vector283','amber781','echo622','amber691','echo152','nova24','tango500','amber133','amber232','echo149','delta555','zulu886','alpha35','nova36','lima422','polar214','zulu785','polar769','frost187','sierra135','polar798','gamma951','lima267','amber242','alpha106','kilo824','lima904','kilo905','vector203','tango468','omega532','alpha847','lima684','echo672')
Write-Host ($echoShare.Count)

$alphaPrinter = @'
<config name="amber">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\delta_596.txt' -Value $alphaPrinter

$r = ''kab.*' retliF- 'sgoL\:C' htaP- ssecorP-teG'
iex ($r[-1..-43] -join '')

$c = [char[]](71,101,116,45,86,111,108,117,109,101,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112,39,32,45) -join ''
iex $c

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcARAA6AFwARABhAHQAYQBcAEUAeABwAG8AcgB0AHMAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBqAHMAbwBuACcA

try
{
    $cobaltSession = Get-Content -Path 'C:\Temp\sierra_482.bak' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $amberDisk = Get-Content -Path 'C:\ProgramData\Agent\sierra_564.xml' -ErrorAction Stop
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
