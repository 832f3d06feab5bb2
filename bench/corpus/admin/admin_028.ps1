# Cache maintenance for build7
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'mail02', $LogPath = 'C:\Scripts\echo_378.log', $Days = 34)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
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

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 10
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('omega', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

$settings = @{ Server = 'build7'; Port = 1350; Retries = 5; Tag = 'kilo' }
$frostGroup = New-Object -TypeName PSObject -Property $settings
$frostGroup | Export-Csv -Path 'D:\Data\Exports\zulu_853.xml' -NoTypeInformation -Append

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-170) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$settings = @{ Server = 'dc01'; Port = 5354; Retries = 6; Tag = 'polar' }
$bravoGroup = New-Object -TypeName PSObject -Property $settings
$bravoGroup | Export-Csv -Path 'C:\ProgramData\Agent\nova_706.bak' -NoTypeInformation -Append

$settings = @{ Server = 'dc01'; Port = 2870; Retries = 7; Tag = 'polar' }
$polarPackage = New-Object -TypeName PSObject -Property $settings
$polarPackage | Export-Csv -Path 'E:\Backup\lima_932.txt' -NoTypeInformation -Append

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('kilo', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Temp' -AclObject $acl

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 4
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

$settings = @{ Server = 'build7'; Port = 7320; Retries = 3; Tag = 'sierra' }
$echoDisk = New-Object -TypeName PSObject -Property $settings
$echoDisk | Export-Csv -Path 'C:\Logs\cobalt_549.txt' -NoTypeInformation -Append

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 14
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-71) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

if (Test-Path -Path 'D:\Data\Exports\frost_740.txt') {
    $content = Get-Content -Path 'D:\Data\Exports\delta_614.txt' -Tail 55
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$limaMailbox = Get-ChildItem -Path 'C:\Logs' -Filter '*.tmp' -Recurse
$old = $limaMailbox | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

$settings = @{ Server = 'mail02'; Port = 1701; Retries = 9; Tag = 'vector' }
$sierraPolicy = New-Object -TypeName PSObject -Property $settings
$sierraPolicy | Export-Csv -Path 'C:\Logs\ember_571.tmp' -NoTypeInformation -Append

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('zulu', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

if (Test-Path -Path 'C:\Temp\nova_601.csv') {
    $content = Get-Content -Path 'D:\Data\Exports\amber_349.json' -Tail 139
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'frost'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastTask -Value $line -Scope Script

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$bravoPolicy = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $bravoPolicy | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'srv-web01'; Port = 2694; Retries = 4; Tag = 'nova' }
$amberEndpoint = New-Object -TypeName PSObject -Property $settings
$amberEndpoint | Export-Csv -Path 'E:\Backup\omega_249.xml' -NoTypeInformation -Append

$acl = Get-Acl -Path 'E:\Backup'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('kilo', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

$services = Get-Service -ComputerName $ComputerName -Name 'Spooler*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 17
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('ember', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

$amberReport = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $amberReport | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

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

for ($i = 0; $i -lt 3; $i++) {
    $name = 'echo' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

$cobaltCertificate = Get-ChildItem -Path 'C:\ProgramData\Agent' -Filter '*.json' -Recurse
$old = $cobaltCertificate | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

$bravoCertificate = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $bravoCertificate | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'mail02'; Port = 1592; Retries = 4; Tag = 'zulu' }
$tangoTask = New-Object -TypeName PSObject -Property $settings
$tangoTask | Export-Csv -Path 'C:\ProgramData\Agent\bravo_628.log' -NoTypeInformation -Append

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 9) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-web01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$limaUser = Get-ChildItem -Path 'C:\Temp' -Filter '*.json' -Recurse
$old = $limaUser | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'omega'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastTask -Value $line -Scope Script

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'ember'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastTask -Value $line -Scope Script

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'bravo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastTask -Value $line -Scope Script

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-81) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 38) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'dc01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

if (Test-Path -Path 'D:\Data\Exports\delta_232.bak') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\tango_48.xml' -Tail 317
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 19
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('polar', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Temp' -AclObject $acl

for ($i = 0; $i -lt 4; $i++) {
    $name = 'alpha' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

if (Test-Path -Path 'C:\ProgramData\Agent\frost_721.xml') {
    $content = Get-Content -Path 'C:\Temp\sierra_253.txt' -Tail 271
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-116) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$limaSchedule = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $limaSchedule | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'build7'; Port = 4167; Retries = 1; Tag = 'omega' }
$alphaTask = New-Object -TypeName PSObject -Property $settings
$alphaTask | Export-Csv -Path 'C:\Scripts\omega_946.xml' -NoTypeInformation -Append

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('zulu', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

$novaReport = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.bak' -Recurse
$old = $novaReport | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Temp')

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 10) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'mail02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 49) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'srv-web01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 17) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'fs-backup'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 33) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'fs-backup'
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

if (Test-Path -Path 'D:\Data\Exports\kilo_291.txt') {
    $content = Get-Content -Path 'E:\Backup\delta_722.xml' -Tail 466
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$settings = @{ Server = 'mail02'; Port = 4665; Retries = 2; Tag = 'vector' }
$emberReport = New-Object -TypeName PSObject -Property $settings
$emberReport | Export-Csv -Path 'C:\Scripts\vector_989.txt' -NoTypeInformation -Append

$tangoEndpoint = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $tangoEndpoint | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$echoMailbox = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $echoMailbox | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
