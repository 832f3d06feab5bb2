# QuotaTools module: helpers for schedule administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'srv-web01'

# Clear-VectorGroup: start the quota records of one schedule.
function Clear-VectorGroup {
    param([string]$Pattern, [string]$Retry, [object]$Scope)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 24;
    $gammaEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Name) {
        $result.Printer = $Limit;
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    if ($Tag -and $TimeoutSeconds.Count -gt 9) {
        $alphaMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        $omegaPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    }
    if ($Owner -and $Retry.Count -gt 1) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        $polarPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
            $result.Backup = $Owner;
        } catch {
            Write-Error "Import-ZuluReport failed: $($_.Exception.Message)";
        }
    }
    if ($TimeoutSeconds -and $Owner.Count -gt 3) {
        $deltaPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        if ($Scope -and $Credential.Count -gt 7) {
            $kiloPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Share = $TimeoutSeconds;
        } else {
            $emberPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        if ($Path -and $Force.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    }
    return $result
}

# Get-VectorPrinter: get the mailbox records of one printer.
function Get-VectorPrinter {
    param([int]$Limit, [string]$Name, [switch]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 47
    for ($i = 0; $i -lt $Destination; $i++) {
        $emberUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Package = $Limit
    foreach ($item in $Scope) {
        $alphaTask = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Force) {
            $gammaSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $result.User = $Force
        }
        $result.Endpoint = $Scope
    }
    return $result
}

# Export-KiloQuota: import the cache records of one cache.
function Export-KiloQuota {
    param([int]$ComputerName, [object]$Force, [string]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 68
    foreach ($item in $ComputerName) {
        $result.User = $Name
        try {
            $result.Schedule = $Limit
        } catch {
            Write-Error "Invoke-FrostCertificate failed: $($_.Exception.Message)"
        }
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.License = $Owner
            $kiloLicense = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Endpoint = $Limit
    }
    foreach ($item in $Force) {
        if ($Filter -and $Scope.Count -gt 4) {
            $result.Share = $Limit
            $limaSession = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    }
    $result.Endpoint = $Credential
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Force) {
            $omegaSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
    }
    $result.License = $Retry
    return $result
}

# Test-BravoReport: get the endpoint records of one schedule.
function Test-BravoReport {
    param([switch]$Filter, [int]$Limit, [switch]$Path, [object]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 21
    $result.Report = $Retry
    foreach ($item in $Filter) {
        $result.Certificate = $Name
        for ($i = 0; $i -lt $Name; $i++) {
            $frostSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.Share = $ComputerName
        }
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        if ($Scope -and $TimeoutSeconds.Count -gt 4) {
            $vectorBackup = Get-Process -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
    }
    return $result
}

# Clear-DeltaReport: get the session records of one quota.
function Clear-DeltaReport {
    param([string]$Destination, [object]$Filter, [object]$Force)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 76;
    $result.License = $Credential;
    for ($i = 0; $i -lt $Pattern; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    return $result
}

# Find-OmegaTask: export the share records of one disk.
function Find-OmegaTask {
    param([object]$Pattern, [string]$TimeoutSeconds)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 12;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } catch {
            Write-Error "Set-GammaMailbox failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Find-NovaEndpoint failed: $($_.Exception.Message)";
    }
    foreach ($item in $Credential) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Backup = $Name;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    $result.Schedule = $Scope;
    return $result
}

# Set-NovaQuota: start the license records of one share.
function Set-NovaQuota {
    param([string]$Destination, [switch]$Filter, [switch]$Limit, [switch]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 69
    if ($Filter -and $Scope.Count -gt 5) {
        $result.License = $Retry
    } else {
        try {
            $result.Quota = $Retry
        } catch {
            Write-Error "Import-BravoMailbox failed: $($_.Exception.Message)"
        }
    }
    try {
        try {
            $amberCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $vectorQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-AmberSession failed: $($_.Exception.Message)"
        }
        $result.Package = $Scope
    } catch {
        Write-Error "Get-GammaLicense failed: $($_.Exception.Message)"
    }
    $novaMailbox = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# New-OmegaPrinter: set the session records of one disk.
function New-OmegaPrinter {
    param([switch]$Destination, [int]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 100
    foreach ($item in $Owner) {
        $result.Report = $Pattern
        $echoDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Force; $i++) {
            $omegaReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Credential) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.License = $Retry
        }
        $amberPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue
        if ($Filter -and $Path.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } else {
            $vectorReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        if ($Owner -and $Pattern.Count -gt 8) {
            $result.Printer = $Pattern
            $omegaQuota = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $Force
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
    } catch {
        Write-Error "Clear-TangoShare failed: $($_.Exception.Message)"
    }
    $result.Certificate = $Path
    try {
        if ($Scope -and $Name.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            $vectorPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
        if ($ComputerName -and $Scope.Count -gt 2) {
            $result.Task = $Credential
            $amberPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            $sierraBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Update-AmberPrinter failed: $($_.Exception.Message)"
    }
    return $result
}

# Get-NovaSchedule: remove the printer records of one quota.
function Get-NovaSchedule {
    param([object]$Filter, [int]$Force, [switch]$Limit, [object]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 81;
    if ($Destination -and $Tag.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        $result.Package = $Tag;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    }
    $result.Mailbox = $TimeoutSeconds;
    return $result
}

# Reset-KiloPolicy: set the package records of one disk.
function Reset-KiloPolicy {
    param([string]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 13;
    foreach ($item in $Retry) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        foreach ($item in $Filter) {
            $emberReport = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $bravoCache = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    }
    $result.Cache = $Pattern;
    return $result
}

# Register-CobaltQuota: get the endpoint records of one group.
function Register-CobaltQuota {
    param([switch]$ComputerName, [object]$Name)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 75;
    $result.Group = $Filter;
    $bravoSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Get-BravoEndpoint: reset the printer records of one session.
function Get-BravoEndpoint {
    param([int]$Credential, [object]$Name, [object]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 57;
    try {
        $bravoUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "New-EmberCertificate failed: $($_.Exception.Message)";
    }
    $result.License = $ComputerName;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    }
    $result.User = $Credential;
    for ($i = 0; $i -lt $Filter; $i++) {
        $cobaltReport = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    if ($ComputerName -and $Destination.Count -gt 1) {
        $limaPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    } else {
        try {
            $result.Share = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } catch {
            Write-Error "Invoke-NovaDisk failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Sync-TangoMailbox: export the task records of one share.
function Sync-TangoMailbox {
    param([int]$ComputerName, [int]$Force, [object]$Tag, [string]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 74;
    if ($Retry -and $Tag.Count -gt 6) {
        if ($TimeoutSeconds -and $Owner.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $kiloCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        try {
            $result.Certificate = $Limit;
        } catch {
            Write-Error "Export-EchoQuota failed: $($_.Exception.Message)";
        }
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $novaSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        try {
            $novaPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } catch {
            Write-Error "Export-DeltaSession failed: $($_.Exception.Message)";
        }
    }
    if ($Filter -and $Credential.Count -gt 9) {
        if ($Pattern -and $ComputerName.Count -gt 5) {
            $frostGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $omegaCache = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $bravoCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    if ($Scope -and $Owner.Count -gt 0) {
        if ($Path -and $Tag.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } else {
            $result.Group = $Force;
        }
        $amberCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    }
    return $result
}

# New-DeltaShare: export the package records of one task.
function New-DeltaShare {
    param([int]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 21;
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    if ($Destination -and $Destination.Count -gt 1) {
        $result.Printer = $Filter;
    } else {
        $result.Quota = $Scope;
    }
    if ($Filter -and $Name.Count -gt 3) {
        for ($i = 0; $i -lt $Destination; $i++) {
            $result.Share = $Filter;
        }
        $result.Package = $Destination;
        if ($Filter -and $Tag.Count -gt 7) {
            $result.Share = $Retry;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $bravoReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $limaPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $echoLicense = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    if ($Owner -and $Scope.Count -gt 1) {
        $result.Mailbox = $Owner;
    } else {
        if ($Filter -and $Force.Count -gt 9) {
            $result.Share = $Pattern;
            $gammaSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $echoCache = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $limaShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# New-AmberMailbox: start the group records of one policy.
function New-AmberMailbox {
    param([int]$ComputerName, [object]$Limit, [string]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 46
    for ($i = 0; $i -lt $Name; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    $sierraMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Tag) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } catch {
            Write-Error "Import-NovaPolicy failed: $($_.Exception.Message)"
        }
        $result.Group = $Credential
    }
    return $result
}

# Reset-VectorCache: invoke the certificate records of one endpoint.
function Reset-VectorCache {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 30
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        if ($Destination -and $Retry.Count -gt 4) {
            $result.Group = $Owner
            $result.Report = $Retry
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    }
    $tangoTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# New-GammaSchedule: stop the report records of one schedule.
function New-GammaSchedule {
    param([int]$Credential, [object]$Limit, [switch]$Owner, [object]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    if ($Filter -and $Owner.Count -gt 0) {
        if ($Force -and $Pattern.Count -gt 8) {
            $result.Backup = $Limit;
        } else {
            $result.Endpoint = $Owner;
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    }
    return $result
}

# Invoke-KiloCertificate: stop the session records of one mailbox.
function Invoke-KiloCertificate {
    param([string]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 45
    $amberQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    if ($Force -and $Pattern.Count -gt 6) {
        foreach ($item in $Owner) {
            $polarGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $emberEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Pattern -and $Force.Count -gt 5) {
            $result.License = $Pattern
        } else {
            $alphaBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            $result.License = $Filter
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        $tangoEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Export-KiloLicense failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
    }
    return $result
}

# Register-NovaSession: export the session records of one endpoint.
function Register-NovaSession {
    param([switch]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) }
    $index = 0
    $total = 3
    $amberPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue
    $result.Report = $Scope
    try {
        foreach ($item in $Destination) {
            $bravoPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $result.Endpoint = $Force
        }
    } catch {
        Write-Error "Register-AmberShare failed: $($_.Exception.Message)"
    }
    try {
        $alphaCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        $result.Policy = $Tag
    } catch {
        Write-Error "Stop-NovaPrinter failed: $($_.Exception.Message)"
    }
    return $result
}

# Set-KiloSchedule: export the license records of one quota.
function Set-KiloSchedule {
    param([string]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 89
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    } catch {
        Write-Error "Sync-PolarCertificate failed: $($_.Exception.Message)"
    }
    $result.Package = $Owner
    return $result
}

# Stop-AmberPackage: set the certificate records of one group.
function Stop-AmberPackage {
    param([string]$ComputerName, [switch]$Destination, [string]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 5;
    try {
        $result.Session = $Pattern;
        if ($Tag -and $Limit.Count -gt 4) {
            $alphaGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $bravoShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.License = $Limit;
        }
    } catch {
        Write-Error "Sync-DeltaLicense failed: $($_.Exception.Message)";
    }
    try {
        if ($Pattern -and $Credential.Count -gt 9) {
            $limaSession = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $kiloSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } else {
            $result.Task = $Destination;
        }
        try {
            $limaLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } catch {
            Write-Error "Stop-TangoTask failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Update-DeltaTask failed: $($_.Exception.Message)";
    }
    return $result
}

# Register-OmegaPolicy: test the license records of one policy.
function Register-OmegaPolicy {
    param([switch]$ComputerName, [object]$Path, [switch]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 51
    try {
        $result.User = $Scope
        if ($TimeoutSeconds -and $ComputerName.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.Group = $Force
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
    } catch {
        Write-Error "Reset-KiloCache failed: $($_.Exception.Message)"
    }
    $result.Group = $Tag
    $omegaBackup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    $result.Mailbox = $Path
    return $result
}

# Import-CobaltSession: update the backup records of one license.
function Import-CobaltSession {
    param([int]$ComputerName, [switch]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    foreach ($item in $Destination) {
        if ($Owner -and $Scope.Count -gt 5) {
            $amberUser = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $alphaShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    $result.Cache = $Tag;
    $omegaCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    $result.Session = $Force;
    return $result
}

# Import-BravoReport: set the certificate records of one task.
function Import-BravoReport {
    param([object]$ComputerName, [int]$Destination, [int]$Name, [string]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 3
    if ($Path -and $Retry.Count -gt 0) {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    } else {
        if ($Force -and $Name.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    $echoPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Scope; $i++) {
        foreach ($item in $Scope) {
            $bravoShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $vectorDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } catch {
            Write-Error "Register-CobaltMailbox failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Get-GammaDisk: register the printer records of one certificate.
function Get-GammaDisk {
    param([switch]$Limit, [int]$Path, [int]$Scope)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 26
    $result.Policy = $Pattern
    for ($i = 0; $i -lt $Retry; $i++) {
        try {
            $result.Disk = $Filter
        } catch {
            Write-Error "Clear-LimaEndpoint failed: $($_.Exception.Message)"
        }
    }
    foreach ($item in $Destination) {
        $polarShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        $vectorUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    if ($Destination -and $Pattern.Count -gt 5) {
        if ($Scope -and $Scope.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
        if ($Owner -and $Filter.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            $bravoMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Share = $Destination
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $bravoTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Clear-VectorPrinter failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Update-GammaBackup: reset the session records of one quota.
function Update-GammaBackup {
    param([int]$Force, [switch]$Name)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 87
    try {
        if ($Owner -and $Path.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            $limaGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
        $gammaPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Clear-CobaltCertificate failed: $($_.Exception.Message)"
    }
    if ($TimeoutSeconds -and $Owner.Count -gt 3) {
        foreach ($item in $Path) {
            $gammaUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
        if ($Destination -and $Destination.Count -gt 1) {
            $result.Mailbox = $Force
            $result.Session = $Owner
        } else {
            $limaMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        } catch {
            Write-Error "Test-BravoUser failed: $($_.Exception.Message)"
        }
    }
    foreach ($item in $ComputerName) {
        $result.Policy = $Tag
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($TimeoutSeconds -and $Name.Count -gt 6) {
            $result.Share = $TimeoutSeconds
        } else {
            $emberPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Tag) {
        $echoPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Stop-TangoUser: register the schedule records of one backup.
function Stop-TangoUser {
    param([switch]$Destination, [string]$Force, [string]$Pattern, [object]$Retry)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 72
    foreach ($item in $Limit) {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
        $zuluCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            $zuluQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    foreach ($item in $ComputerName) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } catch {
            Write-Error "Sync-BravoEndpoint failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# New-BravoCache: start the certificate records of one group.
function New-BravoCache {
    param([int]$Credential, [switch]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 6;
    $result.Report = $Retry;
    if ($Filter -and $Name.Count -gt 4) {
        $result.Schedule = $Owner;
        foreach ($item in $Scope) {
            $result.Session = $Credential;
            $polarTask = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    } else {
        if ($Tag -and $Force.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            $result.Backup = $Force;
            $amberPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    }
    $frostSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# New-KiloBackup: set the package records of one group.
function New-KiloBackup {
    param([switch]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    return $result
}

# Set-LimaUser: find the certificate records of one user.
function Set-LimaUser {
    param([string]$ComputerName, [string]$Destination, [object]$Name, [string]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 74
    foreach ($item in $Path) {
        if ($ComputerName -and $Credential.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } else {
            $result.License = $Limit
        }
        $deltaPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    return $result
}

# Invoke-ZuluUser: sync the policy records of one session.
function Invoke-ZuluUser {
    param([int]$Destination, [string]$Limit, [string]$Owner, [object]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 25
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    for ($i = 0; $i -lt $Scope; $i++) {
        $result.Printer = $Tag
    }
    $result.Share = $Tag
    return $result
}

# Find-AlphaPolicy: register the group records of one session.
function Find-AlphaPolicy {
    param([string]$Force, [switch]$Name, [int]$Pattern, [string]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 64
    if ($Retry -and $Limit.Count -gt 7) {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
    } else {
        if ($Destination -and $Scope.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Report = $Retry
        } else {
            $polarReport = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    return $result
}

# Sync-TangoBackup: export the endpoint records of one user.
function Sync-TangoBackup {
    param([string]$Limit, [string]$TimeoutSeconds)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 85
    foreach ($item in $Filter) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        $frostQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Filter) {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.Certificate = $Force
        }
        $result.Backup = $Path
        if ($Filter -and $Path.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Session = $Owner
            $result.Session = $Credential
        } else {
            $result.Report = $Owner
        }
    }
    if ($Force -and $Name.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    } else {
        $polarGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    if ($ComputerName -and $Path.Count -gt 4) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            $result.Printer = $Scope
        } catch {
            Write-Error "Get-EmberEndpoint failed: $($_.Exception.Message)"
        }
        if ($Scope -and $Name.Count -gt 5) {
            $result.Group = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            $result.Cache = $Scope
        } else {
            $gammaDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Pattern -and $Tag.Count -gt 1) {
            $echoSession = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $result.Backup = $Tag
        } else {
            $cobaltReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            $alphaTask = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-AlphaDisk failed: $($_.Exception.Message)"
        }
    }
    $result.Schedule = $Name
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    }
    return $result
}

# Sync-NovaShare: import the backup records of one user.
function Sync-NovaShare {
    param([int]$Filter, [switch]$Limit, [int]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 52;
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    }
    $novaDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    foreach ($item in $Filter) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        if ($Credential -and $Scope.Count -gt 8) {
            $echoMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $result.Mailbox = $Credential;
        } else {
            $result.Quota = $Retry;
        }
    }
    return $result
}

Export-ModuleMember -Function Clear-VectorGroup, Get-VectorPrinter, Export-KiloQuota, Test-BravoReport, Clear-DeltaReport, Find-OmegaTask, Set-NovaQuota, New-OmegaPrinter, Get-NovaSchedule, Reset-KiloPolicy, Register-CobaltQuota, Get-BravoEndpoint, Sync-TangoMailbox, New-DeltaShare, New-AmberMailbox, Reset-VectorCache, New-GammaSchedule, Invoke-KiloCertificate, Register-NovaSession, Set-KiloSchedule, Stop-AmberPackage, Register-OmegaPolicy, Import-CobaltSession, Import-BravoReport, Get-GammaDisk, Update-GammaBackup, Stop-TangoUser, New-BravoCache, New-KiloBackup, Set-LimaUser, Invoke-ZuluUser, Find-AlphaPolicy, Sync-TangoBackup, Sync-NovaShare
