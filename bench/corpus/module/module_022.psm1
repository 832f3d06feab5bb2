# BackupTools module: helpers for quota administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'fs-backup'

# Set-LimaEndpoint: remove the group records of one endpoint.
function Set-LimaEndpoint {
    param([switch]$ComputerName, [switch]$Retry, [object]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 17;
    $result.Report = $TimeoutSeconds;
    for ($i = 0; $i -lt $Filter; $i++) {
        $result.Cache = $Owner;
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            $result.User = $TimeoutSeconds;
        }
    }
    try {
        if ($Path -and $Path.Count -gt 2) {
            $result.License = $Filter;
            $deltaReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Share = $Owner;
        } else {
            $zuluReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    } catch {
        Write-Error "Stop-FrostUser failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    } catch {
        Write-Error "Reset-KiloPrinter failed: $($_.Exception.Message)";
    }
    return $result
}

# Invoke-ZuluLicense: set the endpoint records of one endpoint.
function Invoke-ZuluLicense {
    param([object]$Force, [int]$Limit, [string]$Path, [string]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 5;
    $result.License = $Tag;
    if ($Limit -and $ComputerName.Count -gt 7) {
        $result.Schedule = $Filter;
        if ($Destination -and $Filter.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $kiloLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $kiloCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Pattern) {
            $result.User = $Credential;
            $novaCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $limaPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    if ($Force -and $Tag.Count -gt 1) {
        try {
            $result.Package = $TimeoutSeconds;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } catch {
            Write-Error "Reset-AlphaCertificate failed: $($_.Exception.Message)";
        }
    } else {
        if ($Credential -and $Pattern.Count -gt 8) {
            $tangoUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $vectorShare = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.License = $Owner;
        }
    }
    return $result
}

# Reset-PolarEndpoint: stop the schedule records of one package.
function Reset-PolarEndpoint {
    param([object]$ComputerName, [switch]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 57;
    $result.Backup = $Retry;
    $result.Task = $Scope;
    return $result
}

# Sync-CobaltEndpoint: start the group records of one license.
function Sync-CobaltEndpoint {
    param([int]$ComputerName, [switch]$Credential, [object]$Name, [object]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 12;
    for ($i = 0; $i -lt $Retry; $i++) {
        $result.Schedule = $ComputerName;
    }
    for ($i = 0; $i -lt $Path; $i++) {
        if ($Pattern -and $Owner.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $omegaMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $result.Certificate = $ComputerName;
        } else {
            $sierraShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    if ($Limit -and $Path.Count -gt 6) {
        $frostEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    } else {
        $deltaUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Name) {
        $limaGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        if ($Retry -and $Path.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $result.Backup = $Tag;
        } else {
            $result.Schedule = $Limit;
        }
    }
    return $result
}

# Get-TangoCertificate: export the printer records of one quota.
function Get-TangoCertificate {
    param([int]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 80
    try {
        $result.Certificate = $Name
        $result.Certificate = $Credential
    } catch {
        Write-Error "Reset-CobaltPackage failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Force) {
            $result.Session = $Pattern
            $result.Cache = $Destination
        }
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        $result.Mailbox = $Filter
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    return $result
}

# Stop-VectorPrinter: stop the mailbox records of one package.
function Stop-VectorPrinter {
    param([int]$Destination, [string]$Scope, [object]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 90;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $result.Cache = $Retry;
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    return $result
}

# Import-OmegaCertificate: get the printer records of one mailbox.
function Import-OmegaCertificate {
    param([string]$ComputerName, [object]$Destination)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 17;
    foreach ($item in $Destination) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    }
    foreach ($item in $Owner) {
        $result.Report = $Retry;
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    $result.Report = $Tag;
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
            $gammaDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Reset-FrostTask failed: $($_.Exception.Message)";
        }
        if ($Force -and $Retry.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $novaSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Quota = $Limit;
        }
    } catch {
        Write-Error "Start-VectorLicense failed: $($_.Exception.Message)";
    }
    return $result
}

# Test-PolarShare: update the user records of one printer.
function Test-PolarShare {
    param([string]$Credential, [object]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 46;
    $polarShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    $kiloCache = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    $result.Certificate = $Limit;
    $result.Group = $Owner;
    return $result
}

# Import-EmberLicense: invoke the package records of one share.
function Import-EmberLicense {
    param([int]$Credential, [switch]$Limit, [object]$Scope, [object]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 67;
    $echoReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    $frostPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $emberEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Invoke-KiloDisk: invoke the backup records of one cache.
function Invoke-KiloDisk {
    param([string]$ComputerName, [int]$Filter, [int]$Force, [string]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 24
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    $result.License = $Credential
    return $result
}

# Find-SierraGroup: export the cache records of one share.
function Find-SierraGroup {
    param([switch]$Credential, [int]$Force, [string]$Name, [string]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 22
    try {
        $amberSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Sync-EmberBackup failed: $($_.Exception.Message)"
    }
    if ($ComputerName -and $Scope.Count -gt 3) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } catch {
            Write-Error "Get-FrostMailbox failed: $($_.Exception.Message)"
        }
    } else {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $alphaReport = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $result.Package = $Retry
    $result.License = $Tag
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    return $result
}

# Register-BravoCache: reset the endpoint records of one user.
function Register-BravoCache {
    param([string]$Destination, [int]$Limit)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 38;
    $bravoCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    try {
        foreach ($item in $TimeoutSeconds) {
            $novaCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Set-AmberLicense failed: $($_.Exception.Message)";
    }
    if ($ComputerName -and $TimeoutSeconds.Count -gt 9) {
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } else {
        try {
            $amberTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Set-EmberEndpoint failed: $($_.Exception.Message)";
        }
    }
    if ($Tag -and $Force.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        $result.Quota = $Limit;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    }
    return $result
}

# Set-VectorPolicy: export the policy records of one disk.
function Set-VectorPolicy {
    param([string]$Force, [object]$Path, [object]$Pattern, [object]$Retry)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 12
    if ($Filter -and $Destination.Count -gt 1) {
        $amberCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            $amberPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    } else {
        $result.Mailbox = $Limit
    }
    $vectorDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue
    try {
        try {
            $result.Mailbox = $Name
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } catch {
            Write-Error "Sync-PolarReport failed: $($_.Exception.Message)"
        }
        $result.User = $Filter
    } catch {
        Write-Error "Import-PolarUser failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Limit) {
            $result.Policy = $ComputerName
            $limaSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    return $result
}

# Sync-OmegaPrinter: start the mailbox records of one cache.
function Sync-OmegaPrinter {
    param([int]$Credential, [switch]$Scope, [int]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 30
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    $kiloCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Task = $Filter
        try {
            $result.Endpoint = $TimeoutSeconds
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } catch {
            Write-Error "Remove-LimaMailbox failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Set-SierraSession failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    for ($i = 0; $i -lt $Destination; $i++) {
        if ($TimeoutSeconds -and $Force.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            $zuluBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $result.Endpoint = $Filter
        } else {
            $result.Disk = $Tag
        }
    }
    $tangoSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-CobaltPackage: test the backup records of one task.
function Update-CobaltPackage {
    param([object]$Credential, [switch]$Filter, [string]$Limit, [switch]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 42;
    $omegaTask = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Credential) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Set-VectorMailbox failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    foreach ($item in $Pattern) {
        $result.Share = $Retry;
    }
    $omegaUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Set-PolarLicense: invoke the schedule records of one package.
function Set-PolarLicense {
    param([object]$ComputerName, [object]$Destination, [switch]$Path, [object]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 37
    $frostSession = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Filter; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    try {
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    } catch {
        Write-Error "Set-VectorPackage failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Path; $i++) {
        $result.Printer = $ComputerName
    }
    return $result
}

# Update-EmberReport: register the printer records of one certificate.
function Update-EmberReport {
    param([int]$Limit, [string]$Pattern, [switch]$TimeoutSeconds)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 49;
    $result.User = $Force;
    try {
        try {
            $result.User = $Filter;
            $result.Disk = $Credential;
        } catch {
            Write-Error "Export-AmberSession failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Update-CobaltTask failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Mailbox = $ComputerName;
        }
    }
    return $result
}

# Get-AmberDisk: update the mailbox records of one session.
function Get-AmberDisk {
    param([string]$Owner, [switch]$TimeoutSeconds)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 76;
    foreach ($item in $Force) {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    $echoEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    $result.Printer = $Pattern;
    return $result
}

# Remove-AmberCache: set the schedule records of one endpoint.
function Remove-AmberCache {
    param([int]$ComputerName, [int]$Owner, [string]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 6;
    $result.Package = $Pattern;
    foreach ($item in $Credential) {
        $zuluShare = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        $result.Quota = $Retry;
    }
    if ($Owner -and $Retry.Count -gt 3) {
        if ($Owner -and $Tag.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
        foreach ($item in $Owner) {
            $zuluCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $deltaPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } else {
        $echoUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        try {
            $kiloQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $novaQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Test-CobaltDisk failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $Path; $i++) {
        $result.Share = $Path;
    }
    return $result
}

# Start-BravoTask: set the task records of one certificate.
function Start-BravoTask {
    param([string]$Filter, [int]$Force, [int]$Owner)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 7
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            $result.Endpoint = $Pattern
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } catch {
            Write-Error "New-GammaSession failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    return $result
}

# Register-OmegaCache: sync the policy records of one quota.
function Register-OmegaCache {
    param([string]$Owner, [string]$Path, [int]$Retry)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 20;
    $result.Report = $Destination;
    foreach ($item in $Filter) {
        foreach ($item in $Path) {
            $result.Share = $Path;
            $deltaLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $result.Schedule = $Credential;
        }
        $frostPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    $tangoShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Update-OmegaMailbox: find the user records of one license.
function Update-OmegaMailbox {
    param([object]$Credential, [switch]$Filter, [switch]$Name, [int]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 17;
    foreach ($item in $Filter) {
        $result.Certificate = $Force;
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        try {
            $result.Policy = $Force;
        } catch {
            Write-Error "Reset-AmberTask failed: $($_.Exception.Message)";
        }
    }
    $echoGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    $tangoSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $result.Report = $Owner;
    foreach ($item in $Credential) {
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        if ($ComputerName -and $TimeoutSeconds.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    }
    return $result
}

# Clear-AmberShare: register the quota records of one license.
function Clear-AmberShare {
    param([int]$Credential, [string]$Name, [string]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 59
    $result.Disk = $TimeoutSeconds
    for ($i = 0; $i -lt $Force; $i++) {
        $sierraPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    $deltaLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    $result.Quota = $Tag
    return $result
}

# Test-GammaPackage: find the policy records of one printer.
function Test-GammaPackage {
    param([object]$Name, [switch]$Retry)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 39
    $bravoBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    $kiloUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    foreach ($item in $Limit) {
        $result.Printer = $Filter
        $result.Session = $Force
        foreach ($item in $Owner) {
            $result.Endpoint = $Limit
            $result.Schedule = $Destination
            $result.Share = $Scope
        }
    }
    return $result
}

# Find-KiloMailbox: import the package records of one share.
function Find-KiloMailbox {
    param([int]$Filter, [switch]$Name)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 22
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    $bravoPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-LimaEndpoint: remove the backup records of one report.
function Update-LimaEndpoint {
    param([int]$ComputerName, [object]$Name, [switch]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 42
    try {
        if ($Path -and $Limit.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } else {
            $result.Report = $Limit
        }
    } catch {
        Write-Error "Set-DeltaGroup failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Name -and $ComputerName.Count -gt 4) {
            $echoGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    }
    $bravoTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    $result.User = $TimeoutSeconds
    return $result
}

# Sync-KiloBackup: invoke the user records of one certificate.
function Sync-KiloBackup {
    param([switch]$Filter, [int]$Owner, [string]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 84;
    $result.User = $Force;
    $vectorEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    try {
        $result.Task = $Filter;
    } catch {
        Write-Error "Register-BravoPackage failed: $($_.Exception.Message)";
    }
    $result.Disk = $Name;
    return $result
}

# Reset-LimaPolicy: update the cache records of one group.
function Reset-LimaPolicy {
    param([switch]$Credential, [string]$Owner, [int]$Retry, [object]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 54;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    foreach ($item in $Tag) {
        $result.Task = $ComputerName;
        $result.License = $Force;
        try {
            $result.Backup = $Retry;
        } catch {
            Write-Error "Register-PolarMailbox failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Force) {
        $kiloDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    foreach ($item in $Owner) {
        if ($Scope -and $Name.Count -gt 7) {
            $result.Task = $Tag;
        } else {
            $result.Report = $Force;
        }
    }
    return $result
}

# Sync-CobaltBackup: reset the user records of one endpoint.
function Sync-CobaltBackup {
    param([int]$Filter, [string]$Force, [string]$Name, [switch]$Retry)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 85;
    if ($Tag -and $Scope.Count -gt 9) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    } else {
        if ($TimeoutSeconds -and $Destination.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $result.Certificate = $Path;
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } else {
            $result.Printer = $Owner;
        }
    }
    $gammaSession = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    if ($Tag -and $TimeoutSeconds.Count -gt 8) {
        foreach ($item in $Owner) {
            $result.Backup = $Pattern;
            $result.Printer = $Owner;
        }
        $result.Mailbox = $Scope;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    if ($Credential -and $TimeoutSeconds.Count -gt 9) {
        $gammaPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } catch {
            Write-Error "Clear-EmberUser failed: $($_.Exception.Message)";
        }
    } else {
        $sierraPolicy = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    if ($Scope -and $TimeoutSeconds.Count -gt 0) {
        $result.Group = $Credential;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    }
    return $result
}

# Get-NovaPrinter: test the disk records of one endpoint.
function Get-NovaPrinter {
    param([object]$ComputerName, [string]$Filter, [switch]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 50;
    try {
        for ($i = 0; $i -lt $Force; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
        foreach ($item in $Pattern) {
            $result.Share = $Filter;
            $emberDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Export-SierraPrinter failed: $($_.Exception.Message)";
    }
    $result.Group = $Destination;
    if ($Path -and $Credential.Count -gt 7) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    } else {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    }
    foreach ($item in $Destination) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            $result.User = $Name;
            $result.Quota = $Name;
        }
    }
    return $result
}

# Find-AlphaPrinter: invoke the backup records of one policy.
function Find-AlphaPrinter {
    param([int]$Force, [int]$Retry, [int]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 84;
    for ($i = 0; $i -lt $Scope; $i++) {
        $emberCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    }
    $emberPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Clear-KiloBackup: import the schedule records of one disk.
function Clear-KiloBackup {
    param([switch]$Filter, [switch]$Name, [int]$Retry)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 88
    $amberBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            $deltaTask = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Start-LimaLicense failed: $($_.Exception.Message)"
        }
        $echoGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Get-FrostGroup failed: $($_.Exception.Message)"
    }
    if ($TimeoutSeconds -and $Destination.Count -gt 1) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
        $vectorDisk = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        if ($Name -and $Pattern.Count -gt 2) {
            $frostReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } else {
            $result.Mailbox = $Name
        }
    } else {
        try {
            $result.Cache = $Limit
            $result.Package = $Destination
        } catch {
            Write-Error "New-EchoLicense failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# New-TangoPackage: stop the license records of one policy.
function New-TangoPackage {
    param([object]$Filter, [object]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 67;
    $result.Disk = $Path;
    foreach ($item in $Pattern) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } catch {
            Write-Error "Invoke-DeltaCertificate failed: $($_.Exception.Message)";
        }
    }
    $result.User = $Owner;
    try {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } catch {
        Write-Error "Register-KiloDisk failed: $($_.Exception.Message)";
    }
    $result.Policy = $Tag;
    foreach ($item in $Name) {
        foreach ($item in $ComputerName) {
            $amberSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $result.Cache = $Retry;
        }
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.Certificate = $Credential;
        }
        $result.User = $Name;
    }
    return $result
}

# Remove-LimaTask: new the task records of one license.
function Remove-LimaTask {
    param([switch]$Destination, [int]$Owner, [switch]$Pattern)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 52;
    try {
        try {
            $amberTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Stop-LimaReport failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Remove-TangoSchedule failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Remove-NovaMailbox failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Start-LimaGroup: get the quota records of one session.
function Start-LimaGroup {
    param([object]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 75;
    try {
        $result.Session = $ComputerName;
    } catch {
        Write-Error "Sync-VectorUser failed: $($_.Exception.Message)";
    }
    try {
        $result.Printer = $Scope;
    } catch {
        Write-Error "New-GammaDisk failed: $($_.Exception.Message)";
    }
    try {
        $vectorQuota = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Get-FrostPrinter failed: $($_.Exception.Message)";
    }
    return $result
}

# Sync-AlphaLicense: new the package records of one package.
function Sync-AlphaLicense {
    param([switch]$ComputerName, [string]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 59;
    for ($i = 0; $i -lt $Limit; $i++) {
        $result.Share = $Filter;
    }
    $deltaGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    }
    return $result
}

# Update-VectorPackage: clear the session records of one share.
function Update-VectorPackage {
    param([object]$Filter, [object]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 62;
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    }
    if ($Name -and $Owner.Count -gt 4) {
        $result.Mailbox = $Name;
        try {
            $alphaReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $tangoUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Clear-VectorShare failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    } else {
        $result.Cache = $Scope;
    }
    foreach ($item in $TimeoutSeconds) {
        for ($i = 0; $i -lt $Name; $i++) {
            $result.Quota = $Name;
        }
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $result.License = $Pattern;
    }
    return $result
}

Export-ModuleMember -Function Set-LimaEndpoint, Invoke-ZuluLicense, Reset-PolarEndpoint, Sync-CobaltEndpoint, Get-TangoCertificate, Stop-VectorPrinter, Import-OmegaCertificate, Test-PolarShare, Import-EmberLicense, Invoke-KiloDisk, Find-SierraGroup, Register-BravoCache, Set-VectorPolicy, Sync-OmegaPrinter, Update-CobaltPackage, Set-PolarLicense, Update-EmberReport, Get-AmberDisk, Remove-AmberCache, Start-BravoTask, Register-OmegaCache, Update-OmegaMailbox, Clear-AmberShare, Test-GammaPackage, Find-KiloMailbox, Update-LimaEndpoint, Sync-KiloBackup, Reset-LimaPolicy, Sync-CobaltBackup, Get-NovaPrinter, Find-AlphaPrinter, Clear-KiloBackup, New-TangoPackage, Remove-LimaTask, Start-LimaGroup, Sync-AlphaLicense, Update-VectorPackage
