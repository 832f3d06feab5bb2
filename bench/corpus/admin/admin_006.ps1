# Task maintenance for app-east3
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'srv-db02', $LogPath = 'D:\Data\Exports\sierra_415.txt', $Days = 79)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

if (Test-Path -Path 'C:\Scripts\kilo_900.log') {
    $content = Get-Content -Path 'C:\Temp\cobalt_931.bak' -Tail 282
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-115) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'frost'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPolicy -Value $line -Scope Script

$gammaGroup = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.txt' -Recurse
$old = $gammaGroup | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Scripts')

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-137) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-50) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 24) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'build7'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-120) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'cobalt'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastShare -Value $line -Scope Script

$services = Get-Service -ComputerName $ComputerName -Name 'EventLog*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'bravo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPolicy -Value $line -Scope Script

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'bravo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPrinter -Value $line -Scope Script

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-168) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-152) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$bravoUser = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $bravoUser | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

for ($i = 0; $i -lt 3; $i++) {
    $name = 'polar' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 10; $i++) {
    $name = 'omega' + $i
    New-Item -ItemType Directory -Path (Join-Path 'E:\Backup' $name) -Force | Out-Null
}

$zuluLicense = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $zuluLicense | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'srv-db02'; Port = 8510; Retries = 3; Tag = 'polar' }
$limaReport = New-Object -TypeName PSObject -Property $settings
$limaReport | Export-Csv -Path 'C:\Scripts\polar_910.json' -NoTypeInformation -Append

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-164) }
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

$acl = Get-Acl -Path 'C:\ProgramData\Agent'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('kilo', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 41) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-web01'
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

for ($i = 0; $i -lt 10; $i++) {
    $name = 'polar' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Temp' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 10; $i++) {
    $name = 'alpha' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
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

for ($i = 0; $i -lt 9; $i++) {
    $name = 'amber' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'kilo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPrinter -Value $line -Scope Script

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

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 8
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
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

for ($i = 0; $i -lt 7; $i++) {
    $name = 'bravo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'echo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastSession -Value $line -Scope Script

$services = Get-Service -ComputerName $ComputerName -Name 'Spooler*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-123) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'kilo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastLicense -Value $line -Scope Script

for ($i = 0; $i -lt 8; $i++) {
    $name = 'ember' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$settings = @{ Server = 'fs-backup'; Port = 2709; Retries = 5; Tag = 'delta' }
$zuluShare = New-Object -TypeName PSObject -Property $settings
$zuluShare | Export-Csv -Path 'C:\Logs\kilo_299.tmp' -NoTypeInformation -Append

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'sierra'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastDisk -Value $line -Scope Script

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 28) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'app-east3'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$novaTask = Get-ChildItem -Path 'C:\Temp' -Filter '*.xml' -Recurse
$old = $novaTask | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$services = Get-Service -ComputerName $ComputerName -Name 'WinRM*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$settings = @{ Server = 'mail02'; Port = 3101; Retries = 9; Tag = 'gamma' }
$polarUser = New-Object -TypeName PSObject -Property $settings
$polarUser | Export-Csv -Path 'C:\ProgramData\Agent\vector_449.bak' -NoTypeInformation -Append

$acl = Get-Acl -Path 'C:\ProgramData\Agent'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('sierra', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

if (Test-Path -Path 'D:\Data\Exports\amber_895.log') {
    $content = Get-Content -Path 'C:\Logs\echo_223.json' -Tail 396
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

for ($i = 0; $i -lt 4; $i++) {
    $name = 'lima' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

$emberEndpoint = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $emberEndpoint | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$deltaReport = Get-ChildItem -Path 'C:\Temp' -Filter '*.csv' -Recurse
$old = $deltaReport | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

$settings = @{ Server = 'build7'; Port = 5081; Retries = 9; Tag = 'alpha' }
$amberCache = New-Object -TypeName PSObject -Property $settings
$amberCache | Export-Csv -Path 'E:\Backup\cobalt_512.bak' -NoTypeInformation -Append

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-36) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

if (Test-Path -Path 'C:\ProgramData\Agent\polar_613.csv') {
    $content = Get-Content -Path 'D:\Data\Exports\cobalt_887.xml' -Tail 245
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

if (Test-Path -Path 'C:\Logs\bravo_673.log') {
    $content = Get-Content -Path 'C:\Temp\zulu_149.csv' -Tail 55
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-45) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

if (Test-Path -Path 'C:\Temp\delta_462.log') {
    $content = Get-Content -Path 'C:\Scripts\cobalt_839.txt' -Tail 345
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('vector', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 7) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-db02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'gamma'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastQuota -Value $line -Scope Script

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

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 3
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'vector' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$kiloReport = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $kiloReport | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 9) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'mail02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$acl = Get-Acl -Path 'E:\Backup'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('frost', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-51) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 8
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'alpha'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastSchedule -Value $line -Scope Script

$sierraPolicy = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $sierraPolicy | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$sierraPackage = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $sierraPackage | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'app-east3'; Port = 1242; Retries = 2; Tag = 'nova' }
$sierraEndpoint = New-Object -TypeName PSObject -Property $settings
$sierraEndpoint | Export-Csv -Path 'C:\Logs\bravo_673.tmp' -NoTypeInformation -Append

$services = Get-Service -ComputerName $ComputerName -Name 'BITS*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-85) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 39) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-web01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 10
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

for ($i = 0; $i -lt 4; $i++) {
    $name = 'nova' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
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

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-91) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-32) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 9; $i++) {
    $name = 'ember' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

$novaTask = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.json' -Recurse
$old = $novaTask | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Scripts')

$acl = Get-Acl -Path 'C:\ProgramData\Agent'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('bravo', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

$settings = @{ Server = 'srv-web01'; Port = 5630; Retries = 7; Tag = 'frost' }
$novaTask = New-Object -TypeName PSObject -Property $settings
$novaTask | Export-Csv -Path 'D:\Data\Exports\cobalt_55.bak' -NoTypeInformation -Append

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 9) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-db02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 39) {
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

for ($i = 0; $i -lt 6; $i++) {
    $name = 'bravo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 31) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'mail02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
