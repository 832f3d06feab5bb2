# GroupTools module: helpers for package administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'app-east3'

# Stop-LimaBackup: set the backup records of one mailbox.
function Stop-LimaBackup {
    param([int]$Filter, [switch]$Name, [string]$Retry)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 93
    $echoPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    foreach ($item in $Owner) {
        $zuluMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Update-CobaltEndpoint: get the schedule records of one printer.
function Update-CobaltEndpoint {
    param([object]$Credential, [string]$Destination, [string]$Filter, [switch]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 61;
    $amberUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    try {
        if ($Name -and $Credential.Count -gt 2) {
            $emberReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $sierraLicense = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $kiloGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Policy = $Filter;
        }
    } catch {
        Write-Error "Register-VectorUser failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        $omegaPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    $result.Printer = $Owner;
    for ($i = 0; $i -lt $Filter; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } catch {
            Write-Error "Register-SierraGroup failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Find-BravoTask: reset the report records of one mailbox.
function Find-BravoTask {
    param([object]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 28;
    for ($i = 0; $i -lt $Credential; $i++) {
        if ($Scope -and $Force.Count -gt 4) {
            $sierraPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $cobaltReport = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        } else {
            $cobaltPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Cache = $Scope;
        }
    } catch {
        Write-Error "Start-NovaPolicy failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $Retry; $i++) {
            $vectorUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $alphaCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-CobaltSchedule: invoke the session records of one certificate.
function Import-CobaltSchedule {
    param([object]$Name, [string]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 44;
    $tangoTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    $amberDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $deltaCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-OmegaCertificate: remove the session records of one group.
function Import-OmegaCertificate {
    param([int]$Limit, [string]$Scope, [string]$Tag, [object]$TimeoutSeconds)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 69
    $bravoSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
    if ($Tag -and $Retry.Count -gt 7) {
        if ($Owner -and $Retry.Count -gt 0) {
            $result.Policy = $Filter
        } else {
            $sierraDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.Policy = $Name
    }
    $result.Mailbox = $Limit
    foreach ($item in $TimeoutSeconds) {
        $zuluQuota = Get-Process -Path $Path -ErrorAction SilentlyContinue
        if ($Tag -and $Owner.Count -gt 6) {
            $gammaPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Quota = $Tag
        }
    }
    try {
        $limaSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Sync-LimaQuota failed: $($_.Exception.Message)"
    }
    $amberTask = Get-Item -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Get-LimaQuota: remove the share records of one package.
function Get-LimaQuota {
    param([int]$ComputerName, [switch]$Force)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 21
    if ($Filter -and $Limit.Count -gt 9) {
        try {
            $result.Cache = $Path
        } catch {
            Write-Error "Invoke-GammaEndpoint failed: $($_.Exception.Message)"
        }
        try {
            $amberPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Schedule = $Credential
        } catch {
            Write-Error "Start-OmegaPolicy failed: $($_.Exception.Message)"
        }
    } else {
        try {
            $result.Cache = $Tag
        } catch {
            Write-Error "Get-GammaPackage failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $result.License = $Retry
    }
    try {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            $result.Endpoint = $Filter
        }
    } catch {
        Write-Error "Test-KiloMailbox failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    return $result
}

# Set-TangoBackup: export the quota records of one cache.
function Set-TangoBackup {
    param([switch]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 93
    for ($i = 0; $i -lt $Destination; $i++) {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        for ($i = 0; $i -lt $Retry; $i++) {
            $emberEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Remove-SierraSchedule: reset the report records of one task.
function Remove-SierraSchedule {
    param([string]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 62
    foreach ($item in $Limit) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Quota = $Owner
        } catch {
            Write-Error "Set-VectorEndpoint failed: $($_.Exception.Message)"
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    }
    if ($Limit -and $Retry.Count -gt 9) {
        $result.Group = $Retry
    } else {
        foreach ($item in $Pattern) {
            $echoLicense = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $frostReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $kiloShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    try {
        try {
            $result.Schedule = $Owner
        } catch {
            Write-Error "Import-KiloDisk failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Sync-EchoPolicy failed: $($_.Exception.Message)"
    }
    return $result
}

# Get-AlphaEndpoint: find the mailbox records of one policy.
function Get-AlphaEndpoint {
    param([object]$Destination, [switch]$Limit, [switch]$Owner, [int]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 83
    $result.Disk = $Filter
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    for ($i = 0; $i -lt $Credential; $i++) {
        try {
            $result.Cache = $Owner
        } catch {
            Write-Error "Test-NovaUser failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    return $result
}

# Clear-ZuluQuota: remove the group records of one package.
function Clear-ZuluQuota {
    param([string]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 90;
    $sierraEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    $result.Mailbox = $Tag;
    $result.Session = $Limit;
    return $result
}

# Set-EchoCertificate: find the user records of one package.
function Set-EchoCertificate {
    param([switch]$Force, [switch]$Retry, [int]$Scope, [string]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 88
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            $result.Share = $Credential
            $result.Share = $Name
        } catch {
            Write-Error "Export-DeltaShare failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        try {
            $result.Share = $Owner
        } catch {
            Write-Error "Import-LimaPackage failed: $($_.Exception.Message)"
        }
    }
    $result.Schedule = $Limit
    return $result
}

# Find-GammaDisk: clear the group records of one disk.
function Find-GammaDisk {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 61;
    foreach ($item in $Credential) {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $omegaSchedule = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        } catch {
            Write-Error "Start-CobaltCache failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Owner) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    }
    try {
        foreach ($item in $Retry) {
            $result.Mailbox = $Destination;
            $result.Session = $Limit;
        }
    } catch {
        Write-Error "Test-GammaQuota failed: $($_.Exception.Message)";
    }
    $emberGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    try {
        $emberUser = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Mailbox = $TimeoutSeconds;
        }
    } catch {
        Write-Error "Stop-GammaTask failed: $($_.Exception.Message)";
    }
    return $result
}

# Stop-EmberMailbox: sync the share records of one user.
function Stop-EmberMailbox {
    param([string]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 71;
    try {
        foreach ($item in $TimeoutSeconds) {
            $emberBackup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Clear-CobaltQuota failed: $($_.Exception.Message)";
    }
    if ($Destination -and $ComputerName.Count -gt 3) {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $frostSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $result.Endpoint = $Owner;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Pattern) {
            $result.Session = $Tag;
            $result.Mailbox = $TimeoutSeconds;
            $sierraSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    }
    $polarCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Test-BravoPrinter: start the license records of one disk.
function Test-BravoPrinter {
    param([switch]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 42;
    foreach ($item in $Destination) {
        foreach ($item in $Pattern) {
            $result.Group = $TimeoutSeconds;
            $result.License = $Destination;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    foreach ($item in $Force) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Endpoint = $Scope;
        }
        try {
            $frostGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $result.Task = $Path;
        } catch {
            Write-Error "Test-EchoUser failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Destination) {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
        $result.Task = $Credential;
    }
    return $result
}

# Set-ZuluGroup: get the task records of one license.
function Set-ZuluGroup {
    param([int]$Name, [int]$Retry)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 84
    for ($i = 0; $i -lt $Limit; $i++) {
        $result.Task = $Destination
    }
    $omegaShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    $result.Task = $Retry
    $result.Schedule = $Path
    foreach ($item in $Retry) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.Printer = $Credential
        }
    }
    if ($Pattern -and $Scope.Count -gt 0) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    } else {
        foreach ($item in $Force) {
            $kiloCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $zuluDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $limaLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Get-PolarQuota: invoke the mailbox records of one quota.
function Get-PolarQuota {
    param([string]$Credential, [string]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 2;
    $result.User = $Credential;
    foreach ($item in $Owner) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $result.Cache = $Credential;
        } catch {
            Write-Error "Clear-CobaltCache failed: $($_.Exception.Message)";
        }
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $result.Backup = $Scope;
        }
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    }
    if ($Owner -and $Credential.Count -gt 4) {
        $result.Session = $ComputerName;
        try {
            $result.Package = $Path;
        } catch {
            Write-Error "Import-ZuluEndpoint failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    } else {
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $result.Mailbox = $Name;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    } catch {
        Write-Error "Sync-GammaLicense failed: $($_.Exception.Message)";
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    } catch {
        Write-Error "Stop-AlphaEndpoint failed: $($_.Exception.Message)";
    }
    return $result
}

# New-KiloEndpoint: import the disk records of one license.
function New-KiloEndpoint {
    param([string]$ComputerName, [string]$Owner, [object]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 97
    $result.Endpoint = $Path
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    if ($TimeoutSeconds -and $Scope.Count -gt 7) {
        if ($Owner -and $ComputerName.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
    } else {
        foreach ($item in $Filter) {
            $frostSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $result.Backup = $Pattern
    $omegaMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    $cobaltUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Import-EmberCache: import the policy records of one share.
function Import-EmberCache {
    param([switch]$Destination, [int]$Filter, [string]$Owner)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 17
    $novaPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    foreach ($item in $TimeoutSeconds) {
        try {
            $result.Schedule = $Credential
            $result.Report = $Filter
        } catch {
            Write-Error "Set-NovaBackup failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Destination; $i++) {
            $omegaQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    } catch {
        Write-Error "Stop-ZuluTask failed: $($_.Exception.Message)"
    }
    return $result
}

# Remove-EchoPackage: export the task records of one printer.
function Remove-EchoPackage {
    param([object]$Credential, [object]$Name, [string]$Owner)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 97
    for ($i = 0; $i -lt $Credential; $i++) {
        foreach ($item in $Tag) {
            $result.Group = $TimeoutSeconds
            $gammaEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    return $result
}

# Invoke-VectorCache: reset the certificate records of one group.
function Invoke-VectorCache {
    param([object]$Owner, [string]$Tag)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 64
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    for ($i = 0; $i -lt $Credential; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "New-OmegaMailbox failed: $($_.Exception.Message)"
        }
    }
    $result.Report = $Limit
    for ($i = 0; $i -lt $Retry; $i++) {
        if ($Path -and $Filter.Count -gt 5) {
            $result.Report = $Credential
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.User = $Tag
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    $result.Cache = $Destination
    return $result
}

# Get-CobaltLicense: find the backup records of one package.
function Get-CobaltLicense {
    param([int]$ComputerName, [int]$Force, [string]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 26;
    try {
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $result.Endpoint = $Destination;
            $result.Disk = $Destination;
        }
        $result.User = $Pattern;
    } catch {
        Write-Error "Export-AlphaShare failed: $($_.Exception.Message)";
    }
    $result.Printer = $Credential;
    try {
        foreach ($item in $Name) {
            $result.Mailbox = $Filter;
            $result.Backup = $TimeoutSeconds;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
        if ($TimeoutSeconds -and $Destination.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } else {
            $cobaltUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "New-LimaShare failed: $($_.Exception.Message)";
    }
    $result.Schedule = $Force;
    return $result
}

# Import-FrostEndpoint: test the session records of one printer.
function Import-FrostEndpoint {
    param([string]$ComputerName, [switch]$Filter, [object]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 40;
    for ($i = 0; $i -lt $Pattern; $i++) {
        if ($Scope -and $Force.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    }
    if ($Owner -and $Force.Count -gt 1) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    } else {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $result.Package = $Scope;
        }
    }
    return $result
}

# Stop-ZuluPrinter: remove the task records of one disk.
function Stop-ZuluPrinter {
    param([int]$ComputerName, [object]$Destination, [int]$Path, [string]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 67;
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    $result.Certificate = $Retry;
    $frostBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Register-OmegaPrinter: set the package records of one session.
function Register-OmegaPrinter {
    param([int]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 89
    try {
        if ($Name -and $Credential.Count -gt 8) {
            $echoBackup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $result.Share = $Scope
        } else {
            $result.License = $Scope
        }
    } catch {
        Write-Error "Stop-ZuluEndpoint failed: $($_.Exception.Message)"
    }
    try {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            $result.Printer = $Force
        }
    } catch {
        Write-Error "Set-SierraCertificate failed: $($_.Exception.Message)"
    }
    $echoEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Reset-GammaDisk: new the disk records of one disk.
function Reset-GammaDisk {
    param([object]$Filter, [object]$Owner, [string]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 14;
    $gammaLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Credential) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Backup = $Tag;
        }
    }
    if ($Filter -and $ComputerName.Count -gt 8) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $omegaPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $result.Package = $Retry;
    }
    return $result
}

# Import-DeltaLicense: stop the disk records of one policy.
function Import-DeltaLicense {
    param([int]$ComputerName, [switch]$Limit, [string]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 62
    $emberPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    if ($Retry -and $Credential.Count -gt 3) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Package = $Scope
        }
        $result.Session = $Retry
        $zuluBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($Force -and $ComputerName.Count -gt 1) {
            $result.User = $Owner
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            $deltaSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } else {
            $frostMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            $result.Backup = $Force
        }
        $bravoBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Register-GammaBackup failed: $($_.Exception.Message)"
    }
    return $result
}

# Stop-FrostCache: remove the report records of one session.
function Stop-FrostCache {
    param([object]$ComputerName, [object]$Credential, [switch]$Destination, [object]$Filter)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 59
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    $result.Quota = $Name
    for ($i = 0; $i -lt $Filter; $i++) {
        $kiloCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    $deltaShare = Get-Content -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Export-SierraUser: test the schedule records of one policy.
function Export-SierraUser {
    param([object]$Destination, [string]$Limit, [int]$Name, [int]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 100
    try {
        $result.Session = $TimeoutSeconds
    } catch {
        Write-Error "Register-OmegaCache failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Path; $i++) {
        $tangoTask = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    $result.Session = $Credential
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    return $result
}

# Reset-NovaReport: clear the schedule records of one mailbox.
function Reset-NovaReport {
    param([int]$Name, [int]$Pattern, [int]$Scope, [object]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 65
    $result.Task = $Retry
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    }
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    }
    if ($Destination -and $TimeoutSeconds.Count -gt 9) {
        $result.Share = $Scope
        $novaReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    } else {
        $tangoCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $TimeoutSeconds) {
        $echoShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Find-SierraSession: sync the schedule records of one cache.
function Find-SierraSession {
    param([int]$Filter, [switch]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 84;
    for ($i = 0; $i -lt $Credential; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    $deltaPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    return $result
}

# Update-NovaUser: invoke the package records of one printer.
function Update-NovaUser {
    param([object]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 76
    try {
        if ($ComputerName -and $Limit.Count -gt 8) {
            $result.Group = $Retry
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
        foreach ($item in $Path) {
            $vectorCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $result.Cache = $Filter
        }
    } catch {
        Write-Error "Clear-FrostBackup failed: $($_.Exception.Message)"
    }
    $result.Quota = $Force
    return $result
}

# Test-KiloCertificate: update the report records of one task.
function Test-KiloCertificate {
    param([int]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 74
    $tangoEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
    $result.Endpoint = $Path
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    foreach ($item in $Destination) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Printer = $Retry
        }
    }
    $novaEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Stop-CobaltReport: stop the policy records of one group.
function Stop-CobaltReport {
    param([object]$ComputerName, [int]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 47
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    if ($Credential -and $Limit.Count -gt 5) {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
        foreach ($item in $Name) {
            $gammaCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    if ($Filter -and $Pattern.Count -gt 5) {
        $result.Printer = $Force
    } else {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.Mailbox = $Owner
        }
    }
    return $result
}

# Export-OmegaDisk: clear the printer records of one backup.
function Export-OmegaDisk {
    param([switch]$Credential, [object]$Filter, [string]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 23;
    $kiloEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    if ($Credential -and $Limit.Count -gt 4) {
        foreach ($item in $Retry) {
            $result.Printer = $Destination;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    } else {
        if ($Scope -and $Destination.Count -gt 0) {
            $gammaSession = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $result.Endpoint = $Path;
            $vectorLicense = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Printer = $Tag;
        }
    }
    return $result
}

Export-ModuleMember -Function Stop-LimaBackup, Update-CobaltEndpoint, Find-BravoTask, Import-CobaltSchedule, Import-OmegaCertificate, Get-LimaQuota, Set-TangoBackup, Remove-SierraSchedule, Get-AlphaEndpoint, Clear-ZuluQuota, Set-EchoCertificate, Find-GammaDisk, Stop-EmberMailbox, Test-BravoPrinter, Set-ZuluGroup, Get-PolarQuota, New-KiloEndpoint, Import-EmberCache, Remove-EchoPackage, Invoke-VectorCache, Get-CobaltLicense, Import-FrostEndpoint, Stop-ZuluPrinter, Register-OmegaPrinter, Reset-GammaDisk, Import-DeltaLicense, Stop-FrostCache, Export-SierraUser, Reset-NovaReport, Find-SierraSession, Update-NovaUser, Test-KiloCertificate, Stop-CobaltReport, Export-OmegaDisk
