# Cache helper for edge-proxy. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 86)

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$omegaReport = @'
<config name="kilo">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\amber_991.xml' -Value $omegaReport

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $omegaCertificate = Get-Content -Path 'C:\Logs\bravo_311.tmp' -ErrorAction Stop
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

# Don't touch the nova share: it's shared with build7
if (Test-Path 'E:\Backup\polar_731.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 42)
{
    Write-Warning 'retrying'
}
else
{
    $bravoShare = Get-Date
}

$zuluCache = @('sierra610','ember322','frost274','frost921','alpha492','echo520','kilo178','kilo167','frost696','vector760','tango145','bravo752','alpha618','tango36','alpha884','vector750','frost427','zulu120','echo314','lima969','omega637','vector401','bravo853','gamma91','polar546','alpha123','alpha493','frost202','delta461','amber855','sierra475','gamma49','zulu698','alpha874','vector263','gamma118','nova321','tango179','lima85','sierra255','polar669','echo326','sierra748','echo0','echo514','cobalt888','frost267','cobalt513','kilo640','nova808','zulu952','bravo643','ember29','amber734','lima21','sierra886','lima17','lima705','frost242','vector755','frost409','echo752','tango869','echo116','echo254','delta272','sierra841','alpha84','sierra759','echo229','alpha38','ember62','lima733','vector849','amber406','alpha938','alpha625','sierra348','bravo772','ember262','ember65','ember210','vector319','polar254','gamma328','omega496','frost274','alpha95','cobalt227','delta891','zulu475','bravo552','sierra748','tango11','zulu151','bravo31','omega573','echo7','frost207','omega171','nova945','omega676','vector714','bravo895','omega446','frost932','echo120','cobalt410','vector662','omega140','bravo581','sierra15','lima996','nova558','omega87','kilo19','alpha544','vector556','ember854','kilo67','tango776','sierra338','delta16','kilo227','polar858','vector36','polar88','vector301','alpha549','zulu900','sierra139','delta410','delta399','cobalt972','frost794','echo403','ember502','delta625','alpha538','polar910','frost777','bravo985','sierra535','lima397','tango774','nova226','nova535','alpha38','zulu957','omega449','ember547')
Write-Host ($zuluCache.Count)

$emberSchedule = @'
<config name="polar">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\vector_70.xml' -Value $emberSchedule

# Don't touch the ember share: it's shared with fs-backup
if (Test-Path 'D:\Data\Exports\sierra_768.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 6)
{
    Write-Warning 'retrying'
}
else
{
    $alphaTask = Get-Date
}

function Clear-PolarTask($Owner, $Path, $TimeoutSeconds)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Owner -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'lima', $Owner)
}
