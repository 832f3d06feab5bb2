# Report maintenance for srv-web01
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'edge-proxy', $LogPath = 'C:\Scripts\gamma_683.json', $Days = 70)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'bravo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastMailbox -Value $line -Scope Script

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'cobalt'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastSession -Value $line -Scope Script

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 14) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'mail02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'amber'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastQuota -Value $line -Scope Script

$echoBackup = Get-ChildItem -Path 'E:\Backup' -Filter '*.txt' -Recurse
$old = $echoBackup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-141) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('sierra', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Scripts' -AclObject $acl

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'tango' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

$limaMailbox = Get-ChildItem -Path 'C:\Scripts' -Filter '*.tmp' -Recurse
$old = $limaMailbox | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

$polarReport = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $polarReport | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'srv-web01'; Port = 8132; Retries = 4; Tag = 'sierra' }
$sierraGroup = New-Object -TypeName PSObject -Property $settings
$sierraGroup | Export-Csv -Path 'D:\Data\Exports\cobalt_276.bak' -NoTypeInformation -Append

$novaGroup = Get-ChildItem -Path 'C:\Scripts' -Filter '*.csv' -Recurse
$old = $novaGroup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Scripts')

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-152) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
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

if (Test-Path -Path 'C:\Logs\cobalt_797.tmp') {
    $content = Get-Content -Path 'C:\Temp\gamma_99.xml' -Tail 136
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$settings = @{ Server = 'build7'; Port = 3522; Retries = 9; Tag = 'vector' }
$kiloSchedule = New-Object -TypeName PSObject -Property $settings
$kiloSchedule | Export-Csv -Path 'C:\Scripts\omega_135.txt' -NoTypeInformation -Append

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 9) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'dc01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$limaGroup = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.txt' -Recurse
$old = $limaGroup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'echo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastCertificate -Value $line -Scope Script

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

for ($i = 0; $i -lt 8; $i++) {
    $name = 'delta' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

for ($i = 0; $i -lt 6; $i++) {
    $name = 'tango' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'alpha'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastLicense -Value $line -Scope Script

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 27) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'edge-proxy'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$acl = Get-Acl -Path 'C:\Scripts'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('kilo', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$omegaEndpoint = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $omegaEndpoint | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'tango'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPrinter -Value $line -Scope Script

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

if (Test-Path -Path 'C:\Temp\polar_259.txt') {
    $content = Get-Content -Path 'C:\Logs\tango_303.bak' -Tail 230
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('sierra', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Scripts' -AclObject $acl

$amberGroup = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.bak' -Recurse
$old = $amberGroup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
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

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-129) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 19) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-db02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-168) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 5; $i++) {
    $name = 'ember' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

if (Test-Path -Path 'D:\Data\Exports\tango_256.log') {
    $content = Get-Content -Path 'C:\Temp\zulu_80.xml' -Tail 478
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 18
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'C:\Scripts'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('tango', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Scripts' -AclObject $acl

if (Test-Path -Path 'C:\Scripts\omega_394.bak') {
    $content = Get-Content -Path 'C:\Temp\echo_159.json' -Tail 129
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'bravo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastSession -Value $line -Scope Script

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('alpha', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

$bravoEndpoint = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $bravoEndpoint | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

for ($i = 0; $i -lt 3; $i++) {
    $name = 'echo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'gamma' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 6; $i++) {
    $name = 'gamma' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 7
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$amberLicense = Get-ChildItem -Path 'C:\Temp' -Filter '*.json' -Recurse
$old = $amberLicense | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$acl = Get-Acl -Path 'C:\ProgramData\Agent'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('delta', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$services = Get-Service -ComputerName $ComputerName -Name 'Dnscache*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 16
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

if (Test-Path -Path 'C:\Temp\zulu_475.csv') {
    $content = Get-Content -Path 'D:\Data\Exports\tango_714.txt' -Tail 360
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 6
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

if (Test-Path -Path 'D:\Data\Exports\alpha_901.log') {
    $content = Get-Content -Path 'E:\Backup\polar_471.bak' -Tail 251
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

for ($i = 0; $i -lt 11; $i++) {
    $name = 'alpha' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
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
    if ($free -lt 19) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-web01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
