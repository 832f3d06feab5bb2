# Quota maintenance for build7
# Runs nightly from the task scheduler; writes a summary to the log folder.
param($ComputerName = 'app-east3', $LogPath = 'C:\ProgramData\Agent\amber_152.log', $Days = 81)
$ErrorActionPreference = 'Stop'
$started = Get-Date
$summary = @()

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-43) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$echoPackage = Get-ChildItem -Path 'E:\Backup' -Filter '*.xml' -Recurse
$old = $echoPackage | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Logs')

for ($i = 0; $i -lt 12; $i++) {
    $name = 'zulu' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 15
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$sierraCache = Get-ChildItem -Path 'C:\Logs' -Filter '*.txt' -Recurse
$old = $sierraCache | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Logs')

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

$amberSession = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $amberSession | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='C:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 41) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'mail02'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-44) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-49) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('sierra', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

$services = Get-Service -ComputerName $ComputerName -Name 'Dnscache*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$settings = @{ Server = 'app-east3'; Port = 4419; Retries = 9; Tag = 'sierra' }
$emberBackup = New-Object -TypeName PSObject -Property $settings
$emberBackup | Export-Csv -Path 'C:\Logs\vector_733.tmp' -NoTypeInformation -Append

for ($i = 0; $i -lt 11; $i++) {
    $name = 'alpha' + $i
    New-Item -ItemType Directory -Path (Join-Path 'D:\Data\Exports' $name) -Force | Out-Null
}

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('zulu', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Logs' -AclObject $acl

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-60) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

for ($i = 0; $i -lt 3; $i++) {
    $name = 'delta' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

$settings = @{ Server = 'srv-db02'; Port = 7761; Retries = 5; Tag = 'sierra' }
$vectorPolicy = New-Object -TypeName PSObject -Property $settings
$vectorPolicy | Export-Csv -Path 'E:\Backup\ember_977.xml' -NoTypeInformation -Append

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 5) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'dc01'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

if (Test-Path -Path 'C:\Logs\bravo_395.bak') {
    $content = Get-Content -Path 'C:\Temp\nova_489.log' -Tail 270
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'vector'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastMailbox -Value $line -Scope Script

try {
    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter "DeviceID='E:'"
    $free = [math]::Round($disk.FreeSpace / 1GB, 2)
    if ($free -lt 11) {
        Send-MailMessage -To 'ops@example.org' -Subject "Low disk on $ComputerName" -Body "$free GB left" -SmtpServer 'app-east3'
    }
} catch {
    Write-Error "disk check failed: $($_.Exception.Message)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 12
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$settings = @{ Server = 'mail02'; Port = 946; Retries = 4; Tag = 'gamma' }
$alphaTask = New-Object -TypeName PSObject -Property $settings
$alphaTask | Export-Csv -Path 'C:\Temp\gamma_893.xml' -NoTypeInformation -Append

for ($i = 0; $i -lt 9; $i++) {
    $name = 'zulu' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 9
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 7
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$emberMailbox = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.xml' -Recurse
$old = $emberMailbox | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'D:\Data\Exports')

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 20
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$services = Get-Service -ComputerName $ComputerName -Name 'Dnscache*'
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

$gammaPackage = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $gammaPackage | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 13
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-103) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$omegaTask = Get-ChildItem -Path 'C:\Temp' -Filter '*.xml' -Recurse
$old = $omegaTask | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

if (Test-Path -Path 'C:\Scripts\bravo_821.tmp') {
    $content = Get-Content -Path 'E:\Backup\tango_936.bak' -Tail 400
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

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-161) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$settings = @{ Server = 'fs-backup'; Port = 3900; Retries = 3; Tag = 'vector' }
$kiloQuota = New-Object -TypeName PSObject -Property $settings
$kiloQuota | Export-Csv -Path 'C:\Scripts\echo_860.csv' -NoTypeInformation -Append

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$alphaPolicy = Get-ChildItem -Path 'D:\Data\Exports' -Filter '*.log' -Recurse
$old = $alphaPolicy | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\Scripts')

if (Test-Path -Path 'C:\ProgramData\Agent\ember_955.json') {
    $content = Get-Content -Path 'C:\Logs\nova_641.xml' -Tail 470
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

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'lima'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastTask -Value $line -Scope Script

$services = Get-Service -ComputerName $ComputerName -Name 'wuauserv*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-108) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 18
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$settings = @{ Server = 'app-east3'; Port = 1641; Retries = 2; Tag = 'gamma' }
$omegaCache = New-Object -TypeName PSObject -Property $settings
$omegaCache | Export-Csv -Path 'C:\Scripts\zulu_218.bak' -NoTypeInformation -Append

$settings = @{ Server = 'srv-db02'; Port = 308; Retries = 2; Tag = 'ember' }
$frostShare = New-Object -TypeName PSObject -Property $settings
$frostShare | Export-Csv -Path 'C:\Logs\nova_346.xml' -NoTypeInformation -Append

for ($i = 0; $i -lt 9; $i++) {
    $name = 'omega' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

$settings = @{ Server = 'build7'; Port = 2969; Retries = 5; Tag = 'vector' }
$alphaDisk = New-Object -TypeName PSObject -Property $settings
$alphaDisk | Export-Csv -Path 'D:\Data\Exports\ember_576.xml' -NoTypeInformation -Append

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 11
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'sierra'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastDisk -Value $line -Scope Script

$acl = Get-Acl -Path 'C:\Logs'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('gamma', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Scripts' -AclObject $acl

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-116) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

if (Test-Path -Path 'C:\Temp\vector_650.tmp') {
    $content = Get-Content -Path 'E:\Backup\frost_516.txt' -Tail 164
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'lima'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastUser -Value $line -Scope Script

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'echo'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastUser -Value $line -Scope Script

if (Test-Path -Path 'C:\Logs\nova_996.bak') {
    $content = Get-Content -Path 'E:\Backup\cobalt_110.csv' -Tail 105
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('gamma', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'D:\Data\Exports' -AclObject $acl

if (Test-Path -Path 'C:\Scripts\amber_752.json') {
    $content = Get-Content -Path 'C:\Logs\vector_950.bak' -Tail 132
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

for ($i = 0; $i -lt 5; $i++) {
    $name = 'zulu' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Scripts' $name) -Force | Out-Null
}

if (Test-Path -Path 'D:\Data\Exports\nova_540.xml') {
    $content = Get-Content -Path 'E:\Backup\delta_781.bak' -Tail 253
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 17
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('lima', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'E:\Backup' -AclObject $acl

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 11
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$acl = Get-Acl -Path 'C:\ProgramData\Agent'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('lima', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

$settings = @{ Server = 'dc01'; Port = 5341; Retries = 7; Tag = 'vector' }
$limaDisk = New-Object -TypeName PSObject -Property $settings
$limaDisk | Export-Csv -Path 'E:\Backup\nova_798.log' -NoTypeInformation -Append

if (Test-Path -Path 'C:\Logs\bravo_548.txt') {
    $content = Get-Content -Path 'D:\Data\Exports\tango_542.bak' -Tail 438
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'amber'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastTask -Value $line -Scope Script

$sierraEndpoint = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $sierraEndpoint | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$alphaCache = Get-ChildItem -Path 'C:\Scripts' -Filter '*.xml' -Recurse
$old = $alphaCache | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'E:\Backup')

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 11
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

$novaQuota = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $novaQuota | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

if (Test-Path -Path 'C:\Logs\delta_958.bak') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\polar_870.bak' -Tail 218
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

if (Test-Path -Path 'D:\Data\Exports\vector_189.csv') {
    $content = Get-Content -Path 'E:\Backup\gamma_333.log' -Tail 118
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$sierraPolicy = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $sierraPolicy | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 9
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-131) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

$settings = @{ Server = 'mail02'; Port = 8847; Retries = 5; Tag = 'lima' }
$zuluDisk = New-Object -TypeName PSObject -Property $settings
$zuluDisk | Export-Csv -Path 'C:\Scripts\alpha_983.csv' -NoTypeInformation -Append

$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First 12
foreach ($p in $procs) {
    $mb = [math]::Round($p.WorkingSet / 1MB, 1)
    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)
}

if (Test-Path -Path 'C:\Logs\ember_327.csv') {
    $content = Get-Content -Path 'C:\ProgramData\Agent\echo_352.json' -Tail 41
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

for ($i = 0; $i -lt 4; $i++) {
    $name = 'amber' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

$sierraPolicy = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $sierraPolicy | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$settings = @{ Server = 'app-east3'; Port = 1080; Retries = 3; Tag = 'delta' }
$gammaGroup = New-Object -TypeName PSObject -Property $settings
$gammaGroup | Export-Csv -Path 'C:\Scripts\delta_39.log' -NoTypeInformation -Append

$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-154) }
foreach ($u in $users) {
    Disable-LocalUser -Name $u.Name
    $summary += "disabled $($u.Name)"
}

if (Test-Path -Path 'C:\ProgramData\Agent\lima_203.txt') {
    $content = Get-Content -Path 'E:\Backup\kilo_441.tmp' -Tail 203
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$acl = Get-Acl -Path 'C:\Temp'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('sierra', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Scripts' -AclObject $acl

$settings = @{ Server = 'dc01'; Port = 188; Retries = 7; Tag = 'tango' }
$vectorQuota = New-Object -TypeName PSObject -Property $settings
$vectorQuota | Export-Csv -Path 'E:\Backup\vector_169.json' -NoTypeInformation -Append

$emberPrinter = Get-ChildItem -Path 'C:\Scripts' -Filter '*.xml' -Recurse
$old = $emberPrinter | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }
foreach ($file in $old) {
    Remove-Item -Path $file.FullName -Force
    $summary += "removed $($file.Name)"
}
Write-Host ('{0} files removed from {1}' -f $old.Count, 'C:\ProgramData\Agent')

$acl = Get-Acl -Path 'D:\Data\Exports'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('amber', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\ProgramData\Agent' -AclObject $acl

$acl = Get-Acl -Path 'C:\Scripts'
$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('frost', 'ReadAndExecute', 'Allow')
$acl.SetAccessRule($rule)
Set-Acl -Path 'C:\Temp' -AclObject $acl

$settings = @{ Server = 'build7'; Port = 7948; Retries = 1; Tag = 'zulu' }
$kiloGroup = New-Object -TypeName PSObject -Property $settings
$kiloGroup | Export-Csv -Path 'C:\ProgramData\Agent\polar_805.log' -NoTypeInformation -Append

$services = Get-Service -ComputerName $ComputerName -Name 'BITS*'
foreach ($svc in $services) {
    if ($svc.Status -ne 'Running') {
        Write-Warning "Service $($svc.Name) is $($svc.Status) on $ComputerName"
        Start-Service -InputObject $svc
    } else {
        Write-Verbose "Service $($svc.Name) is running"
    }
}

$omegaSession = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }
$latest = $omegaSession | Select-Object -Last 1
Write-Output "last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)"

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'omega'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastReport -Value $line -Scope Script

for ($i = 0; $i -lt 6; $i++) {
    $name = 'omega' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\Logs' $name) -Force | Out-Null
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'alpha'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastGroup -Value $line -Scope Script

$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }
foreach ($a in $adapters) {
    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4
    Write-Host ($a.Name + ' ' + $ip.IPAddress)
}

if (Test-Path -Path 'C:\Scripts\lima_714.bak') {
    $content = Get-Content -Path 'D:\Data\Exports\frost_211.log' -Tail 68
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'amber'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastCertificate -Value $line -Scope Script

$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), 'amber'
Add-Content -Path $LogPath -Value $line
Set-Variable -Name lastBackup -Value $line -Scope Script

for ($i = 0; $i -lt 12; $i++) {
    $name = 'amber' + $i
    New-Item -ItemType Directory -Path (Join-Path 'C:\ProgramData\Agent' $name) -Force | Out-Null
}

if (Test-Path -Path 'E:\Backup\zulu_457.log') {
    $content = Get-Content -Path 'C:\Logs\echo_385.tmp' -Tail 289
    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch
    Write-Host "found $($errors.Count) problem lines"
} else {
    Write-Host 'no log yet'
}

$settings = @{ Server = 'fs-backup'; Port = 7723; Retries = 1; Tag = 'echo' }
$limaSchedule = New-Object -TypeName PSObject -Property $settings
$limaSchedule | Export-Csv -Path 'C:\Temp\vector_860.txt' -NoTypeInformation -Append

$elapsed = (Get-Date) - $started
$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)
$summary | Out-File -FilePath $LogPath -Append
Write-Host 'done'
