# Session maintenance for srv-db02
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'srv-web01', $LogPath = 'D:\Data\Exports\lima_621.bak', $Days = 18)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-96) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'nova' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

$amberSchedule = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $amberSchedule | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 6) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'dc01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('tango', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 37) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'app-east3'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

for ($i = 0; $i -lt 5; $i++) {
    $name = 'nova' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 27) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'fs-backup'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 19
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$vectorSession = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $vectorSession | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 7
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$services = Get-Service -ComputerName $ComputerName -Name 'LanmanServer*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 46) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'fs-backup'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('lima', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 35) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-web01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$cobaltMailbox = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $cobaltMailbox | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 12
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$frostEndpoint = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.txt' -Recurse
$old = $frostEndpoint | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

for ($i = 0; $i -lt 7; $i++) {
    $name = 'omega' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

$amberShare = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $amberShare | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 34) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-db02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$services = Get-Service -ComputerName $ComputerName -Name 'EventLog*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'gamma'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastEndpoint -Value $line -Scope Script

$services = Get-Service -ComputerName $ComputerName -Name 'Spooler*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$omegaQuota = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.csv' -Recurse
$old = $omegaQuota | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

$settings = @{ Server = 'mail02'; Port = 2910; Retries = 9; Tag = 'kilo' }
$novaReport = New-Object -TypeName PSObject -Property $settings
$novaReport | Export-Csv -Path 'D:\Data\Exports\tango_647.tmp' -NoTypeInformation -Append

$amberSession = Get-ChildItem -Path 'C:\Scripts' -Filter '*.log' -Recurse
$old = $amberSession | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-81) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$services = Get-Service -ComputerName $ComputerName -Name 'BITS*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$polarShare = Get-ChildItem -Path 'C:\Temp' -Filter '*.txt' -Recurse
$old = $polarShare | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Scripts')

$alphaLicense = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $alphaLicense | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

if (Test-Path -Path 'C:\Temp\omega_606.tmp') {
    $content = Get-Content -Path 'C:\Scripts\omega_233.log' -Tail 443
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('vector', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 33) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'mail02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-101) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 29) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'edge-proxy'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

if (Test-Path -Path 'C:\Logs\echo_649.xml') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\cobalt_23.tmp' -Tail 142
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$settings = @{ Server = 'mail02'; Port = 1573; Retries = 7; Tag = 'frost' }
$bravoUser = New-Object -TypeName PSObject -Property $settings
$bravoUser | Export-Csv -Path 'D:\Data\Exports\sierra_968.csv' -NoTypeInformation -Append

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'lima'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastEndpoint -Value $line -Scope Script

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
