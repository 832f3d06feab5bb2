# Cache helper for dc01. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 37)

# Don't touch the omega share: it's shared with srv-db02
if (Test-Path 'C:\Scripts\echo_494.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Limit -gt 39)
{
    Write-Warning 'retrying'
}
else
{
    $vectorPackage = Get-Date
}

$parts = @('Get-L','ocalU','ser -','Path ',''C:\T','emp' ','-Filt','er '*','.txt'')
iex ($parts -join '')

try
{
    $emberCache = Get-Content -Path 'C:\Logs\vector_622.csv' -ErrorAction Stop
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

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNvbnRlbnQgLVBhdGggJ0U6XEJhY2t1cCcgLUZpbHRlciAnKi5qc29uJw==')))

function New-TangoSession($Filter, $Force, $Retry)
{
    <# The caller's lima is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'delta', $Filter)
}

function Import-SierraBackup($Pattern, $TimeoutSeconds)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Pattern -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $Pattern)
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUV2ZW50TG9nIC1QYXRoICdFOlxCYWNrdXAnIC1GaWx0ZXIgJyoubG9nJw==')))

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XFRlbXAnIC1GaWx0ZXIgJyouYmFrJw==')))

$r = ''pmt.*' retliF- 'pukcaB\:E' htaP- metIdlihC-teG'
iex ($r[-1..-47] -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcARAA6AFwARABhAHQAYQBcAEUAeABwAG8AcgB0AHMAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBiAGEAawAnAA==

# Don't touch the lima share: it's shared with dc01
if (Test-Path 'C:\ProgramData\Agent\lima_482.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 1)
{
    Write-Warning 'retrying'
}
else
{
    $frostEndpoint = Get-Date
}

# Don't touch the zulu share: it's shared with srv-db02
if (Test-Path 'E:\Backup\nova_295.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 27)
{
    Write-Warning 'retrying'
}
else
{
    $vectorBackup = Get-Date
}

# Don't touch the kilo share: it's shared with srv-db02
if (Test-Path 'E:\Backup\kilo_369.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 29)
{
    Write-Warning 'retrying'
}
else
{
    $alphaCertificate = Get-Date
}

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LU5ldEFkYXB0ZXIgLVBhdGggJ0M6XExvZ3MnIC1GaWx0ZXIgJyouYmFrJw==')))

powershell -NoProfile -EncodedCommand RwBlAHQALQBXAG0AaQBPAGIAagBlAGMAdAAgAC0AUABhAHQAaAAgACcARAA6AFwARABhAHQAYQBcAEUAeABwAG8AcgB0AHMAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgBsAG8AZwAnAA==

$parts = @('Get-V','olume',' -Pat','h 'C:','\Scri','pts' ','-Filt','er '*','.bak'')
iex ($parts -join '')

$deltaCache = @('zulu516','delta671','tango912','delta463','zulu308','tango288','cobalt641','alpha497','zulu528','omega936','ember210','ember125','echo976','zulu327','ember456','nova942','amber458','lima613','alpha611','cobalt986','nova326','cobalt718','cobalt992','sierra731','vector533','sierra395','bravo458','sierra876','lima446','sierra583','sierra297','echo948','sierra983','zulu418','nova926','ember514','delta469','omega819','omega120','bravo748','omega281','alpha439','bravo664','vector99','bravo824','nova400','vector458','nova452','kilo216','tango594','kilo731','delta346','polar891','frost908','delta752','frost912','vector782','frost664','zulu655','amber244','frost96','omega99','gamma687','delta459','amber795','polar344','gamma469','kilo832','kilo921','polar388','polar223','bravo493','kilo816','sierra613','kilo662','frost423','ember564','zulu483','cobalt297','polar803','bravo691','alpha908','gamma814','kilo185','tango407','tango190','delta984','cobalt766','nova758','nova860','frost881','bravo126','delta750','lima63','ember320','zulu38','alpha677','zulu291','frost107','tango129','nova771','zulu816','nova225','tango824','cobalt669','nova373','polar94','alpha90','alpha205','tango456','lima414','sierra238','cobalt565','echo398','ember270','sierra305','kilo676','nova525','sierra853','lima798','zulu951','polar679','frost892','bravo932','frost917','echo999','lima697','ember157','tango831','polar866','omega935','omega430','frost904','amber941','bravo936','bravo319','frost661','sierra422','vector461','tango310','nova715','zulu786','gamma377','polar581','sierra758','gamma171','delta336','vector259','cobalt152')
Write-Host ($deltaCache.Count)

function Update-AmberBackup($Force)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'vector', $Force)
}

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}
