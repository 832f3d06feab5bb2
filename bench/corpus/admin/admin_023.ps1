# Session maintenance for srv-db02
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'srv-db02', $LogPath = 'C:\Scripts\cobalt_239.xml', $Days = 22)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

$services = Get-Service -ComputerName $ComputerName -Name 'W32Time*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

if (Test-Path -Path 'E:\Backup\nova_598.xml') {
    $content = Get-Content -Path 'C:\Temp\polar_215.csv' -Tail 486
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$frostLicense = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.xml' -Recurse
$old = $frostLicense | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

for ($i = 0; $i -lt 7; $i++) {
    $name = 'kilo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$sierraTask = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $sierraTask | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-79) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-126) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

if (Test-Path -Path 'C:\Scripts\zulu_309.tmp') {
    $content = Get-Content -Path 'C:\Logs\nova_910.xml' -Tail 208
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

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 19
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('lima', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('cobalt', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'tango'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastMailbox -Value $line -Scope Script

$settings = @{ Server = 'srv-web01'; Port = 6293; Retries = 8; Tag = 'amber' }
$sierraUser = New-Object -TypeName PSObject -Property $settings
$sierraUser | Export-Csv -Path 'C:\Logs\gamma_656.txt' -NoTypeInformation -Append

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 34) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'app-east3'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$zuluBackup = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $zuluBackup | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$vectorPrinter = Get-ChildItem -Path 'C:\Scripts' -Filter '*.txt' -Recurse
$old = $vectorPrinter | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 19
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 17
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

for ($i = 0; $i -lt 11; $i++) {
    $name = 'polar' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$polarPackage = Get-ChildItem -Path 'C:\Temp' -Filter '*.txt' -Recurse
$old = $polarPackage | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$services = Get-Service -ComputerName $ComputerName -Name 'BITS*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-65) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 17) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'app-east3'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

if (Test-Path -Path 'C:\ProgramData\Agent\zulu_782.json') {
    $content = Get-Content -Path 'E:\Backup\omega_604.txt' -Tail 151
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 6) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'edge-proxy'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$services = Get-Service -ComputerName $ComputerName -Name 'W32Time*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

if (Test-Path -Path 'D:\Data\Exports\bravo_3.tmp') {
    $content = Get-Content -Path 'E:\Backup\amber_251.log' -Tail 84
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-86) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-39) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 6
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('omega', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 4
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

for ($i = 0; $i -lt 11; $i++) {
    $name = 'ember' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

if (Test-Path -Path 'C:\Temp\polar_667.json') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\cobalt_944.txt' -Tail 470
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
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

$settings = @{ Server = 'app-east3'; Port = 6808; Retries = 9; Tag = 'kilo' }
$emberMailbox = New-Object -TypeName PSObject -Property $settings
$emberMailbox | Export-Csv -Path 'C:\Logs\bravo_973.xml' -NoTypeInformation -Append

for ($i = 0; $i -lt 3; $i++) {
    $name = 'echo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

$services = Get-Service -ComputerName $ComputerName -Name 'Spooler*'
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

$novaPrinter = Get-ChildItem -Path 'C:\Scripts' -Filter '*.tmp' -Recurse
$old = $novaPrinter | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Logs')

$alphaGroup = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $alphaGroup | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'vector'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastLicense -Value $line -Scope Script

$settings = @{ Server = 'app-east3'; Port = 8667; Retries = 2; Tag = 'alpha' }
$zuluQuota = New-Object -TypeName PSObject -Property $settings
$zuluQuota | Export-Csv -Path 'C:\Temp\zulu_22.json' -NoTypeInformation -Append

$novaLicense = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.txt' -Recurse
$old = $novaLicense | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

$cobaltTask = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.csv' -Recurse
$old = $cobaltTask | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

if (Test-Path -Path 'C:\ProgramData\Agent\nova_383.txt') {
    $content = Get-Content -Path 'C:\Scripts\echo_687.json' -Tail 226
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$tangoGroup = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $tangoGroup | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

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

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'nova'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastCache -Value $line -Scope Script

$limaCache = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $limaCache | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 47) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-web01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$settings = @{ Server = 'build7'; Port = 809; Retries = 1; Tag = 'lima' }
$alphaPolicy = New-Object -TypeName PSObject -Property $settings
$alphaPolicy | Export-Csv -Path 'C:\ProgramData\Agent\gamma_758.json' -NoTypeInformation -Append

$omegaSession = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.txt' -Recurse
$old = $omegaSession | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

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

for ($i = 0; $i -lt 6; $i++) {
    $name = 'tango' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

$gammaQuota = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $gammaQuota | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$vectorReport = Get-ChildItem -Path 'C:\Logs' -Filter '*.bak' -Recurse
$old = $vectorReport | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

for ($i = 0; $i -lt 9; $i++) {
    $name = 'delta' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'sierra'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastSchedule -Value $line -Scope Script

$novaMailbox = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $novaMailbox | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'kilo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastCache -Value $line -Scope Script

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$settings = @{ Server = 'app-east3'; Port = 5748; Retries = 4; Tag = 'frost' }
$bravoCache = New-Object -TypeName PSObject -Property $settings
$bravoCache | Export-Csv -Path 'D:\Data\Exports\kilo_886.txt' -NoTypeInformation -Append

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

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-86) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 5; $i++) {
    $name = 'alpha' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 20) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'edge-proxy'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-92) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'sierra' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 11; $i++) {
    $name = 'nova' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

$acl = Get-Acl -Path 'E:\Backup'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('tango', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 13
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$limaPackage = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $limaPackage | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 11
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 3
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

for ($i = 0; $i -lt 4; $i++) {
    $name = 'gamma' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'polar'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastShare -Value $line -Scope Script

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-76) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 3; $i++) {
    $name = 'frost' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'cobalt' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-32) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-140) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$novaMailbox = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $novaMailbox | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

if (Test-Path -Path 'C:\Temp\gamma_963.tmp') {
    $content = Get-Content -Path 'C:\Temp\ember_27.tmp' -Tail 135
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$alphaEndpoint = Get-ChildItem -Path 'C:\Scripts' -Filter '*.log' -Recurse
$old = $alphaEndpoint | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Logs')

if (Test-Path -Path 'C:\Logs\lima_288.bak') {
    $content = Get-Content -Path 'D:\Data\Exports\polar_671.json' -Tail 396
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$zuluSchedule = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $zuluSchedule | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
