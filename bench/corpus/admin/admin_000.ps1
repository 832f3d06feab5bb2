# Mailbox maintenance for dc01
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'build7', $LogPath = 'C:\Scripts\tango_343.log', $Days = 32)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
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

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'echo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastUser -Value $line -Scope Script

for ($i = 0; $i -lt 6; $i++) {
    $name = 'polar' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

if (Test-Path -Path 'C:\ProgramData\Agent\tango_423.tmp') {
    $content = Get-Content -Path 'C:\Temp\bravo_968.bak' -Tail 302
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$settings = @{ Server = 'mail02'; Port = 3823; Retries = 4; Tag = 'frost' }
$tangoMailbox = New-Object -TypeName PSObject -Property $settings
$tangoMailbox | Export-Csv -Path 'C:\Temp\zulu_703.log' -NoTypeInformation -Append

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'sierra'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastCache -Value $line -Scope Script

if (Test-Path -Path 'C:\Scripts\zulu_937.bak') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\sierra_809.log' -Tail 69
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$acl = Get-Acl -Path 'C:\Scripts'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('polar', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Scripts' -AclObject $acl

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$alphaDisk = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $alphaDisk | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$alphaTask = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $alphaTask | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

for ($i = 0; $i -lt 11; $i++) {
    $name = 'zulu' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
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

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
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

$novaDisk = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.xml' -Recurse
$old = $novaDisk | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

if (Test-Path -Path 'D:\Data\Exports\nova_162.xml') {
    $content = Get-Content -Path 'E:\Backup\zulu_191.txt' -Tail 155
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'tango'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPackage -Value $line -Scope Script

$polarUser = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.bak' -Recurse
$old = $polarUser | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 31) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-db02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 11
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$bravoPackage = Get-ChildItem -Path 'E:\Backup' -Filter '*.xml' -Recurse
$old = $bravoPackage | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'nova'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastPackage -Value $line -Scope Script

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$polarPrinter = Get-ChildItem -Path 'E:\Backup' -Filter '*.txt' -Recurse
$old = $polarPrinter | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 17
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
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

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 19
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-35) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Temp' -AclObject $acl

$acl = Get-Acl -Path 'E:\Backup'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('omega', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

if (Test-Path -Path 'C:\Logs\amber_292.txt') {
    $content = Get-Content -Path 'C:\Temp\omega_888.tmp' -Tail 204
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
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

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 6
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$sierraEndpoint = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $sierraEndpoint | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 14
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'tango' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='D:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 25) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'mail02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$novaPolicy = Get-ChildItem -Path 'C:\Scripts' -Filter '*.xml' -Recurse
$old = $novaPolicy | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

$settings = @{ Server = 'edge-proxy'; Port = 8835; Retries = 8; Tag = 'amber' }
$polarQuota = New-Object -TypeName PSObject -Property $settings
$polarQuota | Export-Csv -Path 'E:\Backup\tango_332.tmp' -NoTypeInformation -Append

$polarUser = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $polarUser | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'alpha'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastQuota -Value $line -Scope Script

$services = Get-Service -ComputerName $ComputerName -Name 'Spooler*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$settings = @{ Server = 'app-east3'; Port = 4944; Retries = 2; Tag = 'kilo' }
$vectorQuota = New-Object -TypeName PSObject -Property $settings
$vectorQuota | Export-Csv -Path 'C:\Logs\echo_868.xml' -NoTypeInformation -Append

$services = Get-Service -ComputerName $ComputerName -Name 'WinRM*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

for ($i = 0; $i -lt 12; $i++) {
    $name = 'gamma' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$cobaltPrinter = Get-ChildItem -Path 'C:\Scripts' -Filter '*.log' -Recurse
$old = $cobaltPrinter | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-116) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$cobaltShare = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $cobaltShare | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-156) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$echoLicense = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $echoLicense | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'ember'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastSchedule -Value $line -Scope Script

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 17
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-143) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 10
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-105) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 47) {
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

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

for ($i = 0; $i -lt 10; $i++) {
    $name = 'delta' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-75) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 9; $i++) {
    $name = 'omega' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

$acl = Get-Acl -Path 'C:\ProgramData\Agent'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('sierra', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

$kiloSchedule = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.bak' -Recurse
$old = $kiloSchedule | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$echoDisk = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $echoDisk | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'edge-proxy'; Port = 6184; Retries = 2; Tag = 'ember' }
$gammaCertificate = New-Object -TypeName PSObject -Property $settings
$gammaCertificate | Export-Csv -Path 'C:\Logs\amber_573.txt' -NoTypeInformation -Append

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-79) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$settings = @{ Server = 'dc01'; Port = 724; Retries = 3; Tag = 'vector' }
$vectorCertificate = New-Object -TypeName PSObject -Property $settings
$vectorCertificate | Export-Csv -Path 'E:\Backup\amber_290.bak' -NoTypeInformation -Append

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('alpha', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-167) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$alphaCache = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $alphaCache | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

if (Test-Path -Path 'C:\Logs\zulu_918.xml') {
    $content = Get-Content -Path 'C:\Logs\alpha_880.xml' -Tail 10
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-110) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 8; $i++) {
    $name = 'bravo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

for ($i = 0; $i -lt 3; $i++) {
    $name = 'vector' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

$acl = Get-Acl -Path 'C:\ProgramData\Agent'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('delta', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

for ($i = 0; $i -lt 3; $i++) {
    $name = 'frost' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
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

$polarPrinter = Get-ChildItem -Path 'C:\Logs' -Filter '*.bak' -Recurse
$old = $polarPrinter | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Scripts')

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('gamma', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 12) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'build7'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

if (Test-Path -Path 'C:\Logs\tango_769.bak') {
    $content = Get-Content -Path 'C:\Logs\vector_392.csv' -Tail 254
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
