# Share maintenance for app-east3
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'srv-db02', $LogPath = 'E:\Backup\alpha_64.xml', $Days = 78)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-97) }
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

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('delta', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Temp' -AclObject $acl

for ($i = 0; $i -lt 3; $i++) {
    $name = 'delta' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('zulu', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 19
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$kiloMailbox = Get-ChildItem -Path 'C:\Scripts' -Filter '*.csv' -Recurse
$old = $kiloMailbox | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$novaBackup = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $novaBackup | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

for ($i = 0; $i -lt 12; $i++) {
    $name = 'echo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

$settings = @{ Server = 'mail02'; Port = 6408; Retries = 3; Tag = 'tango' }
$sierraPolicy = New-Object -TypeName PSObject -Property $settings
$sierraPolicy | Export-Csv -Path 'D:\Data\Exports\amber_311.log' -NoTypeInformation -Append

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 10) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'edge-proxy'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$limaEndpoint = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.log' -Recurse
$old = $limaEndpoint | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Scripts')

$settings = @{ Server = 'srv-web01'; Port = 1238; Retries = 4; Tag = 'tango' }
$vectorGroup = New-Object -TypeName PSObject -Property $settings
$vectorGroup | Export-Csv -Path 'C:\ProgramData\Agent\kilo_163.tmp' -NoTypeInformation -Append

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 12
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'C:\Scripts'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('bravo', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'frost'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastQuota -Value $line -Scope Script

$deltaQuota = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $deltaQuota | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$services = Get-Service -ComputerName $ComputerName -Name 'BITS*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

for ($i = 0; $i -lt 5; $i++) {
    $name = 'vector' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'zulu'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastGroup -Value $line -Scope Script

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-86) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 13) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'build7'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

if (Test-Path -Path 'C:\Logs\amber_937.bak') {
    $content = Get-Content -Path 'C:\Temp\lima_165.tmp' -Tail 176
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

for ($i = 0; $i -lt 7; $i++) {
    $name = 'amber' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

if (Test-Path -Path 'C:\Temp\frost_381.xml') {
    $content = Get-Content -Path 'D:\Data\Exports\polar_613.txt' -Tail 35
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$frostGroup = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.json' -Recurse
$old = $frostGroup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$emberCertificate = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $emberCertificate | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$services = Get-Service -ComputerName $ComputerName -Name 'EventLog*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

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

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 19
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 14
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-62) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$echoUser = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $echoUser | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

for ($i = 0; $i -lt 6; $i++) {
    $name = 'frost' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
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

$vectorUser = Get-ChildItem -Path 'E:\Backup' -Filter '*.csv' -Recurse
$old = $vectorUser | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('polar', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Temp' -AclObject $acl

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'lima'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPolicy -Value $line -Scope Script

$settings = @{ Server = 'mail02'; Port = 7426; Retries = 1; Tag = 'nova' }
$limaEndpoint = New-Object -TypeName PSObject -Property $settings
$limaEndpoint | Export-Csv -Path 'E:\Backup\polar_248.json' -NoTypeInformation -Append

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 10
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$echoLicense = Get-ChildItem -Path 'C:\Logs' -Filter '*.xml' -Recurse
$old = $echoLicense | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 8) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'edge-proxy'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$services = Get-Service -ComputerName $ComputerName -Name 'WinRM*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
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

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'vector'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastLicense -Value $line -Scope Script

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-80) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 4; $i++) {
    $name = 'lima' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

$tangoGroup = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.tmp' -Recurse
$old = $tangoGroup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Logs')

$vectorPolicy = Get-ChildItem -Path 'C:\Temp' -Filter '*.bak' -Recurse
$old = $vectorPolicy | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

if (Test-Path -Path 'C:\ProgramData\Agent\amber_727.tmp') {
    $content = Get-Content -Path 'C:\Logs\ember_285.bak' -Tail 456
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 7
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-105) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 10; $i++) {
    $name = 'sierra' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'tango'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastBackup -Value $line -Scope Script

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 18
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$settings = @{ Server = 'build7'; Port = 5136; Retries = 1; Tag = 'gamma' }
$zuluPackage = New-Object -TypeName PSObject -Property $settings
$zuluPackage | Export-Csv -Path 'C:\ProgramData\Agent\frost_10.log' -NoTypeInformation -Append

$services = Get-Service -ComputerName $ComputerName -Name 'Dnscache*'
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
    if ($free -lt 30) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'edge-proxy'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$vectorReport = Get-ChildItem -Path 'C:\Scripts' -Filter '*.csv' -Recurse
$old = $vectorReport | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Logs')

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-170) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$sierraGroup = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.json' -Recurse
$old = $sierraGroup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'cobalt'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastUser -Value $line -Scope Script

if (Test-Path -Path 'E:\Backup\kilo_788.xml') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\echo_117.xml' -Tail 200
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

for ($i = 0; $i -lt 9; $i++) {
    $name = 'lima' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 5; $i++) {
    $name = 'echo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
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

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('nova', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'cobalt'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastEndpoint -Value $line -Scope Script

$acl = Get-Acl -Path 'E:\Backup'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('bravo', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

$services = Get-Service -ComputerName $ComputerName -Name 'Spooler*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$acl = Get-Acl -Path 'E:\Backup'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('sierra', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

if (Test-Path -Path 'C:\Logs\cobalt_969.txt') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\sierra_71.log' -Tail 159
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

if (Test-Path -Path 'E:\Backup\lima_68.tmp') {
    $content = Get-Content -Path 'D:\Data\Exports\alpha_554.log' -Tail 463
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'vector'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPrinter -Value $line -Scope Script

if (Test-Path -Path 'C:\Temp\amber_769.json') {
    $content = Get-Content -Path 'C:\Logs\nova_117.csv' -Tail 222
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$tangoTask = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $tangoTask | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

for ($i = 0; $i -lt 4; $i++) {
    $name = 'vector' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

$settings = @{ Server = 'fs-backup'; Port = 6079; Retries = 3; Tag = 'vector' }
$frostGroup = New-Object -TypeName PSObject -Property $settings
$frostGroup | Export-Csv -Path 'C:\Temp\ember_632.json' -NoTypeInformation -Append

$zuluCache = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $zuluCache | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$emberShare = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $emberShare | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

if (Test-Path -Path 'E:\Backup\delta_69.csv') {
    $content = Get-Content -Path 'C:\Temp\nova_694.json' -Tail 378
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-155) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$kiloShare = Get-ChildItem -Path 'C:\Logs' -Filter '*.log' -Recurse
$old = $kiloShare | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-98) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
