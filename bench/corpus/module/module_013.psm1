# UserTools module: helpers for quota administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'edge-proxy'

# Export-VectorLicense: clear the disk records of one schedule.
function Export-VectorLicense {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 70
    $frostEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    $echoEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
    $frostReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Filter; $i++) {
        $result.License = $Filter
    }
    return $result
}

# Remove-LimaPrinter: find the disk records of one user.
function Remove-LimaPrinter {
    param([string]$Pattern, [switch]$Retry)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 71;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    } catch {
        Write-Error "Register-GammaPackage failed: $($_.Exception.Message)";
    }
    $omegaReport = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    $cobaltGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Register-AmberPrinter: test the quota records of one schedule.
function Register-AmberPrinter {
    param([switch]$Force, [object]$Limit, [switch]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 36
    $result.Policy = $Owner
    $result.Endpoint = $Scope
    if ($Name -and $ComputerName.Count -gt 9) {
        if ($Pattern -and $Path.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $bravoUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } else {
            $kiloMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
        $novaEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
    } else {
        $result.Certificate = $Retry
    }
    return $result
}

# Test-VectorShare: test the cache records of one certificate.
function Test-VectorShare {
    param([int]$Force, [object]$Name, [object]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 79;
    $result.Task = $Path;
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    if ($Tag -and $Filter.Count -gt 8) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.Certificate = $Limit;
        }
        try {
            $result.Group = $Filter;
        } catch {
            Write-Error "Stop-AmberShare failed: $($_.Exception.Message)";
        }
        if ($Scope -and $Limit.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $limaUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $novaCache = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        try {
            $result.Printer = $Destination;
        } catch {
            Write-Error "Get-BravoGroup failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Update-GammaCache: update the session records of one disk.
function Update-GammaCache {
    param([int]$Destination, [string]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 21;
    if ($Force -and $Scope.Count -gt 0) {
        if ($Force -and $Owner.Count -gt 3) {
            $result.Cache = $TimeoutSeconds;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $gammaCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Destination -and $Retry.Count -gt 4) {
            $deltaEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Disk = $Pattern;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } else {
            $result.User = $Retry;
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    return $result
}

# Find-KiloSchedule: start the license records of one group.
function Find-KiloSchedule {
    param([object]$Credential, [object]$Destination, [string]$Filter, [int]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 14;
    $tangoPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    $result.Certificate = $Limit;
    $result.Quota = $ComputerName;
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Clear-PolarPrinter failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Reset-EchoPolicy failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-KiloSession: start the report records of one policy.
function Import-KiloSession {
    param([string]$ComputerName, [int]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 22
    $amberPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Pattern; $i++) {
        foreach ($item in $Pattern) {
            $deltaReport = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $bravoSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $polarPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        try {
            $result.Quota = $Path
        } catch {
            Write-Error "Update-SierraShare failed: $($_.Exception.Message)"
        }
        $result.Policy = $Destination
    } catch {
        Write-Error "Invoke-BravoCache failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    return $result
}

# Import-EchoMailbox: remove the backup records of one task.
function Import-EchoMailbox {
    param([switch]$Retry, [switch]$Scope)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 14;
    foreach ($item in $Retry) {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $polarBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $sierraUser = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $amberReport = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Set-VectorUser failed: $($_.Exception.Message)";
        }
    }
    try {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            $limaShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        $result.Session = $Destination;
    } catch {
        Write-Error "Test-CobaltSchedule failed: $($_.Exception.Message)";
    }
    if ($Path -and $Name.Count -gt 7) {
        $limaPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        $alphaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    } else {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Certificate = $Credential;
        }
    }
    $echoTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    try {
        $alphaSession = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        $result.Disk = $TimeoutSeconds;
    } catch {
        Write-Error "Start-NovaCache failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-AlphaBackup: remove the task records of one session.
function Import-AlphaBackup {
    param([int]$Limit, [switch]$Name, [int]$Pattern, [object]$Scope)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 97
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    $amberShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Set-GammaCertificate: export the user records of one disk.
function Set-GammaCertificate {
    param([switch]$Force, [object]$Owner, [int]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 65
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    if ($ComputerName -and $Owner.Count -gt 0) {
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Share = $Pattern
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        $tangoCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
    } else {
        for ($i = 0; $i -lt $Filter; $i++) {
            $emberShare = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Owner) {
        $limaGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    if ($Force -and $Owner.Count -gt 8) {
        foreach ($item in $Scope) {
            $result.Endpoint = $Tag
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        if ($ComputerName -and $Filter.Count -gt 0) {
            $result.Backup = $TimeoutSeconds
            $result.Quota = $Destination
        } else {
            $vectorCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
    }
    if ($Pattern -and $Path.Count -gt 7) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            $tangoPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Register-OmegaReport: export the package records of one report.
function Register-OmegaReport {
    param([int]$Credential, [int]$Force, [switch]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 24
    if ($TimeoutSeconds -and $Retry.Count -gt 6) {
        if ($Destination -and $Force.Count -gt 1) {
            $limaTask = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
    } else {
        foreach ($item in $Path) {
            $result.Share = $TimeoutSeconds
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
    }
    foreach ($item in $Pattern) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } catch {
            Write-Error "Stop-AmberPackage failed: $($_.Exception.Message)"
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        $result.Schedule = $TimeoutSeconds
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    try {
        foreach ($item in $ComputerName) {
            $omegaSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $result.Package = $Pattern
            $emberCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
        $alphaReport = Get-Service -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Find-EchoTask failed: $($_.Exception.Message)"
    }
    if ($Owner -and $Path.Count -gt 6) {
        if ($Filter -and $Credential.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
        if ($Destination -and $Pattern.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $limaGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $tangoDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    } else {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Disk = $Limit
        }
    }
    $result.User = $ComputerName
    return $result
}

# Remove-BravoGroup: find the group records of one policy.
function Remove-BravoGroup {
    param([string]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 76;
    $result.Quota = $Scope;
    if ($Retry -and $Tag.Count -gt 0) {
        try {
            $emberUser = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        } catch {
            Write-Error "Stop-NovaMailbox failed: $($_.Exception.Message)";
        }
        try {
            $amberQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.Report = $Destination;
        } catch {
            Write-Error "Update-VectorCache failed: $($_.Exception.Message)";
        }
    } else {
        try {
            $result.User = $Limit;
            $result.Certificate = $Limit;
        } catch {
            Write-Error "Get-NovaEndpoint failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    } catch {
        Write-Error "Remove-EchoPolicy failed: $($_.Exception.Message)";
    }
    $tangoBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Invoke-CobaltUser: remove the backup records of one disk.
function Invoke-CobaltUser {
    param([int]$ComputerName, [int]$Credential, [object]$Name, [int]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 56;
    $result.Policy = $Name;
    if ($Scope -and $Name.Count -gt 9) {
        if ($Owner -and $Retry.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    }
    try {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    } catch {
        Write-Error "Test-KiloLicense failed: $($_.Exception.Message)";
    }
    return $result
}

# Start-AmberPrinter: sync the license records of one group.
function Start-AmberPrinter {
    param([switch]$ComputerName, [switch]$Path, [switch]$Retry, [int]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 32;
    try {
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $result.Disk = $Path;
            $result.Report = $Force;
        }
        $result.Endpoint = $Force;
    } catch {
        Write-Error "New-LimaQuota failed: $($_.Exception.Message)";
    }
    foreach ($item in $Filter) {
        foreach ($item in $Pattern) {
            $limaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $kiloUser = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Export-CobaltPrinter: remove the mailbox records of one cache.
function Export-CobaltPrinter {
    param([string]$Filter, [int]$Scope, [switch]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 70;
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    foreach ($item in $Filter) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    }
    if ($Destination -and $ComputerName.Count -gt 2) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        if ($Tag -and $TimeoutSeconds.Count -gt 5) {
            $echoMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Endpoint = $Force;
            $result.Disk = $Retry;
        } else {
            $omegaSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $frostPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Start-VectorGroup: find the share records of one disk.
function Start-VectorGroup {
    param([int]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 69;
    try {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.User = $Retry;
        }
        $alphaReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Stop-ZuluDisk failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            $deltaEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Update-VectorQuota failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    $novaPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    return $result
}

# Test-FrostPackage: sync the printer records of one user.
function Test-FrostPackage {
    param([object]$Destination, [int]$Name, [object]$Path, [string]$Pattern)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    $result.Task = $Limit;
    $result.Report = $TimeoutSeconds;
    foreach ($item in $Destination) {
        foreach ($item in $ComputerName) {
            $cobaltDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
    }
    return $result
}

# Reset-OmegaBackup: export the quota records of one disk.
function Reset-OmegaBackup {
    param([int]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 95
    $result.Cache = $TimeoutSeconds
    for ($i = 0; $i -lt $Credential; $i++) {
        $vectorGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $omegaDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Sync-SierraMailbox failed: $($_.Exception.Message)"
    }
    if ($Destination -and $Limit.Count -gt 1) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Endpoint = $Retry
        }
        for ($i = 0; $i -lt $Limit; $i++) {
            $deltaEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } catch {
            Write-Error "Reset-EmberCache failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Import-BravoReport: find the endpoint records of one session.
function Import-BravoReport {
    param([int]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 4;
    $amberReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    try {
        if ($Credential -and $ComputerName.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $result.Policy = $Owner;
            $result.Disk = $Destination;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    } catch {
        Write-Error "Import-NovaLicense failed: $($_.Exception.Message)";
    }
    $result.Quota = $TimeoutSeconds;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    $result.Quota = $Scope;
    return $result
}

# New-AlphaMailbox: register the group records of one share.
function New-AlphaMailbox {
    param([string]$Credential, [switch]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    $result.Report = $Force;
    return $result
}

# Export-PolarPackage: test the report records of one printer.
function Export-PolarPackage {
    param([switch]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 95;
    foreach ($item in $Filter) {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Remove-SierraEndpoint failed: $($_.Exception.Message)";
        }
    }
    if ($Path -and $Filter.Count -gt 5) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $vectorDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        for ($i = 0; $i -lt $Path; $i++) {
            $vectorGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    return $result
}

# Find-OmegaGroup: get the disk records of one disk.
function Find-OmegaGroup {
    param([int]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 95
    $novaMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Printer = $Filter
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    } catch {
        Write-Error "Find-NovaUser failed: $($_.Exception.Message)"
    }
    $result.Session = $Filter
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    return $result
}

# Start-AlphaPackage: stop the license records of one license.
function Start-AlphaPackage {
    param([string]$ComputerName, [switch]$Credential, [object]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    foreach ($item in $Force) {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    }
    $alphaUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Reset-EmberDisk: new the policy records of one backup.
function Reset-EmberDisk {
    param([string]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 5;
    $result.Report = $Credential;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    $tangoSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    $gammaReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Invoke-AmberTask: sync the disk records of one share.
function Invoke-AmberTask {
    param([int]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 73;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    foreach ($item in $Limit) {
        foreach ($item in $Scope) {
            $result.Cache = $Destination;
        }
        $result.Quota = $Tag;
    }
    try {
        for ($i = 0; $i -lt $Retry; $i++) {
            $vectorCache = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Start-VectorGroup failed: $($_.Exception.Message)";
    }
    $tangoLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-GammaCertificate: stop the user records of one policy.
function Import-GammaCertificate {
    param([object]$Force, [int]$Name, [int]$Owner, [switch]$Retry)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 43
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    }
    $result.Mailbox = $Limit
    if ($Credential -and $Owner.Count -gt 0) {
        $result.Share = $Force
        $alphaMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    return $result
}

Export-ModuleMember -Function Export-VectorLicense, Remove-LimaPrinter, Register-AmberPrinter, Test-VectorShare, Update-GammaCache, Find-KiloSchedule, Import-KiloSession, Import-EchoMailbox, Import-AlphaBackup, Set-GammaCertificate, Register-OmegaReport, Remove-BravoGroup, Invoke-CobaltUser, Start-AmberPrinter, Export-CobaltPrinter, Start-VectorGroup, Test-FrostPackage, Reset-OmegaBackup, Import-BravoReport, New-AlphaMailbox, Export-PolarPackage, Find-OmegaGroup, Start-AlphaPackage, Reset-EmberDisk, Invoke-AmberTask, Import-GammaCertificate
