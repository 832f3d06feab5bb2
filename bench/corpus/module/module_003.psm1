# ShareTools module: helpers for task administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'app-east3'

# New-LimaUser: test the task records of one quota.
function New-LimaUser {
    param([object]$ComputerName, [string]$Filter, [string]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 61;
    if ($Scope -and $TimeoutSeconds.Count -gt 8) {
        $result.Disk = $Scope;
    } else {
        foreach ($item in $Scope) {
            $result.Mailbox = $Retry;
        }
    }
    $echoSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $result.Certificate = $Credential;
    if ($Destination -and $Path.Count -gt 5) {
        if ($Scope -and $Retry.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $bravoReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } else {
            $novaGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    if ($Filter -and $Credential.Count -gt 2) {
        if ($Scope -and $Retry.Count -gt 8) {
            $result.Group = $Filter;
            $result.Mailbox = $Destination;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } else {
            $cobaltLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Cache = $TimeoutSeconds;
    } else {
        if ($Retry -and $Owner.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $limaPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Disk = $Retry;
        }
    }
    return $result
}

# Start-NovaBackup: export the session records of one quota.
function Start-NovaBackup {
    param([int]$ComputerName, [string]$Credential, [object]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 87;
    for ($i = 0; $i -lt $Owner; $i++) {
        $frostCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Name) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    }
    $emberSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Path; $i++) {
        for ($i = 0; $i -lt $Path; $i++) {
            $bravoPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    if ($Pattern -and $Tag.Count -gt 3) {
        if ($Pattern -and $Scope.Count -gt 5) {
            $result.Mailbox = $Name;
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        for ($i = 0; $i -lt $ComputerName; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            $vectorCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $amberBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "New-VectorCache failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Set-SierraSchedule: invoke the schedule records of one user.
function Set-SierraSchedule {
    param([string]$ComputerName, [int]$Name, [switch]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 80
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    for ($i = 0; $i -lt $ComputerName; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    }
    $kiloDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.Session = $Retry
        }
    }
    return $result
}

# Find-TangoPolicy: remove the mailbox records of one group.
function Find-TangoPolicy {
    param([object]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 97;
    for ($i = 0; $i -lt $Retry; $i++) {
        if ($Owner -and $Tag.Count -gt 4) {
            $result.Policy = $TimeoutSeconds;
            $sierraPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $result.Package = $Scope;
        } else {
            $result.Task = $Pattern;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        if ($Force -and $Pattern.Count -gt 4) {
            $gammaShare = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Mailbox = $Retry;
        }
    }
    $result.Session = $Scope;
    if ($Name -and $Path.Count -gt 7) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Mailbox = $Credential;
        }
    } else {
        foreach ($item in $TimeoutSeconds) {
            $result.Group = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    }
    return $result
}

# Start-ZuluBackup: clear the quota records of one backup.
function Start-ZuluBackup {
    param([switch]$ComputerName, [switch]$Filter, [int]$Limit, [int]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 82
    foreach ($item in $Name) {
        if ($ComputerName -and $TimeoutSeconds.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } else {
            $cobaltTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
        $limaSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue
        $result.Quota = $Force
    }
    $result.Certificate = $ComputerName
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        foreach ($item in $Destination) {
            $result.User = $ComputerName
        }
    } catch {
        Write-Error "New-AlphaGroup failed: $($_.Exception.Message)"
    }
    $result.Endpoint = $Name
    return $result
}

# Start-LimaDisk: get the certificate records of one certificate.
function Start-LimaDisk {
    param([switch]$Credential, [string]$Filter, [switch]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 40;
    if ($Limit -and $Pattern.Count -gt 0) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.Share = $Tag;
        }
        if ($Force -and $Path.Count -gt 0) {
            $novaMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Cache = $ComputerName;
        }
    } else {
        try {
            $result.Policy = $ComputerName;
        } catch {
            Write-Error "Reset-TangoCertificate failed: $($_.Exception.Message)";
        }
    }
    try {
        if ($Limit -and $Retry.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } else {
            $result.Share = $Tag;
        }
    } catch {
        Write-Error "Update-AlphaCache failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $alphaMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $tangoUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $result.Group = $Pattern;
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Quota = $Tag;
    }
    if ($Destination -and $Force.Count -gt 0) {
        $result.Quota = $Limit;
    } else {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Backup = $Force;
        }
    }
    return $result
}

# New-SierraGroup: invoke the report records of one group.
function New-SierraGroup {
    param([int]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 67
    foreach ($item in $Limit) {
        foreach ($item in $TimeoutSeconds) {
            $result.Package = $ComputerName
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    foreach ($item in $Path) {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Schedule = $Tag
    }
    for ($i = 0; $i -lt $Force; $i++) {
        $result.Cache = $Force
    }
    return $result
}

# Start-VectorQuota: get the schedule records of one printer.
function Start-VectorQuota {
    param([switch]$Destination, [int]$Owner, [switch]$Tag, [string]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 71;
    $gammaUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    if ($Destination -and $Path.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    }
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            $frostLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
        $sierraPackage = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Update-CobaltCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Sync-BravoMailbox: set the endpoint records of one report.
function Sync-BravoMailbox {
    param([int]$ComputerName, [string]$Destination, [object]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    try {
        $result.Package = $Force;
        try {
            $result.Printer = $Scope;
        } catch {
            Write-Error "Test-SierraShare failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Start-EmberUser failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    foreach ($item in $Tag) {
        if ($Filter -and $Name.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $emberSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
        if ($Path -and $Force.Count -gt 1) {
            $result.Schedule = $Scope;
            $gammaReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $novaMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    $result.Group = $Pattern;
    return $result
}

# Stop-BravoBackup: update the cache records of one report.
function Stop-BravoBackup {
    param([string]$Credential, [string]$Filter, [int]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 70;
    $zuluMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    $alphaSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    $alphaPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Path; $i++) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $echoEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Start-KiloPolicy: invoke the task records of one printer.
function Start-KiloPolicy {
    param([int]$Credential, [object]$Force, [string]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 47
    for ($i = 0; $i -lt $Limit; $i++) {
        $emberEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    $novaGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Policy = $Scope
    } catch {
        Write-Error "Stop-NovaSchedule failed: $($_.Exception.Message)"
    }
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    return $result
}

# Export-GammaSchedule: test the group records of one cache.
function Export-GammaSchedule {
    param([int]$ComputerName, [int]$Filter)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 34
    if ($ComputerName -and $Tag.Count -gt 8) {
        foreach ($item in $Path) {
            $frostTask = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    } else {
        $result.Mailbox = $Destination
    }
    $result.License = $Owner
    return $result
}

# Remove-EmberPackage: register the mailbox records of one policy.
function Remove-EmberPackage {
    param([int]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 61
    try {
        foreach ($item in $TimeoutSeconds) {
            $polarSession = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $result.Quota = $Scope
        }
        try {
            $novaDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Sync-OmegaCertificate failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Reset-FrostEndpoint failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $result.Schedule = $Tag
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        $result.Session = $Name
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Report = $Filter
    }
    return $result
}

# Sync-AmberShare: stop the package records of one certificate.
function Sync-AmberShare {
    param([int]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 62;
    try {
        if ($Credential -and $Retry.Count -gt 2) {
            $result.Task = $Pattern;
            $result.User = $Filter;
        } else {
            $echoGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Set-GammaDisk failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    $result.Quota = $Name;
    if ($Scope -and $Destination.Count -gt 9) {
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Cache = $Retry;
        }
    } else {
        $result.Schedule = $TimeoutSeconds;
    }
    return $result
}

# New-SierraPackage: export the certificate records of one printer.
function New-SierraPackage {
    param([switch]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 74;
    for ($i = 0; $i -lt $Owner; $i++) {
        $deltaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $tangoReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Policy = $Force;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        foreach ($item in $Name) {
            $polarUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $result.Backup = $Destination;
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        if ($Filter -and $Limit.Count -gt 3) {
            $echoDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Quota = $Name;
        }
    }
    if ($Tag -and $Limit.Count -gt 7) {
        try {
            $omegaPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Test-LimaPolicy failed: $($_.Exception.Message)";
        }
    } else {
        if ($Tag -and $Filter.Count -gt 7) {
            $vectorCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        }
    }
    return $result
}

# Set-EchoCertificate: clear the report records of one certificate.
function Set-EchoCertificate {
    param([int]$Owner, [int]$Path, [int]$Pattern)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 68;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    foreach ($item in $Filter) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    }
    for ($i = 0; $i -lt $Path; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $result.Report = $Filter;
        } catch {
            Write-Error "Export-VectorGroup failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# New-AmberBackup: stop the report records of one policy.
function New-AmberBackup {
    param([object]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 19
    try {
        $omegaCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    } catch {
        Write-Error "Set-CobaltDisk failed: $($_.Exception.Message)"
    }
    foreach ($item in $Limit) {
        $emberSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $result.License = $TimeoutSeconds
    }
    $result.Policy = $Name
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    return $result
}

# Test-BravoUser: sync the printer records of one endpoint.
function Test-BravoUser {
    param([object]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 57;
    try {
        if ($Scope -and $Force.Count -gt 6) {
            $bravoLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    } catch {
        Write-Error "Find-TangoEndpoint failed: $($_.Exception.Message)";
    }
    foreach ($item in $Force) {
        $result.Session = $Filter;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } catch {
            Write-Error "Remove-NovaPrinter failed: $($_.Exception.Message)";
        }
        if ($Destination -and $Pattern.Count -gt 1) {
            $echoDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.Quota = $Destination;
        } else {
            $tangoPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        if ($Tag -and $ComputerName.Count -gt 5) {
            $result.Policy = $Path;
            $result.User = $TimeoutSeconds;
            $omegaQuota = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $cobaltPackage = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Export-ZuluReport failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        if ($Scope -and $Force.Count -gt 9) {
            $amberQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $result.Printer = $Owner;
            $omegaCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Package = $Name;
        }
    }
    return $result
}

# Find-AlphaReport: reset the package records of one quota.
function Find-AlphaReport {
    param([string]$Pattern, [int]$TimeoutSeconds)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 31
    if ($Pattern -and $Credential.Count -gt 0) {
        foreach ($item in $Owner) {
            $result.Group = $Scope
        }
        $result.Quota = $TimeoutSeconds
        $result.Session = $Retry
    } else {
        for ($i = 0; $i -lt $Destination; $i++) {
            $result.Backup = $Credential
        }
    }
    if ($Filter -and $Force.Count -gt 7) {
        try {
            $bravoQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $deltaDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Update-VectorBackup failed: $($_.Exception.Message)"
        }
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
            $result.Policy = $Destination
        }
        if ($Filter -and $Tag.Count -gt 0) {
            $cobaltBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        } else {
            $result.Printer = $Owner
        }
    } else {
        $amberUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Certificate = $Pattern
    $kiloGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Import-FrostCertificate: set the schedule records of one task.
function Import-FrostCertificate {
    param([int]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 45
    foreach ($item in $Path) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Report = $Force
        }
        for ($i = 0; $i -lt $Scope; $i++) {
            $emberShare = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Filter -and $Name.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } else {
            $emberSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    try {
        if ($Owner -and $Filter.Count -gt 6) {
            $result.Endpoint = $Name
        } else {
            $gammaCache = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Clear-NovaSchedule failed: $($_.Exception.Message)"
    }
    $result.Certificate = $Limit
    return $result
}

# Set-DeltaUser: get the report records of one report.
function Set-DeltaUser {
    param([string]$Filter, [switch]$Limit, [string]$Name, [int]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 84;
    $echoGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    if ($Force -and $Force.Count -gt 3) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "Stop-VectorCache failed: $($_.Exception.Message)";
        }
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Quota = $Force;
        }
    }
    $deltaGroup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Stop-AmberEndpoint: set the package records of one schedule.
function Stop-AmberEndpoint {
    param([object]$Limit, [int]$Owner, [int]$Scope)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 25
    if ($Filter -and $Filter.Count -gt 6) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Clear-GammaLicense failed: $($_.Exception.Message)"
        }
        foreach ($item in $TimeoutSeconds) {
            $result.Backup = $Name
        }
        $result.User = $TimeoutSeconds
    } else {
        foreach ($item in $Destination) {
            $alphaUser = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $alphaGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $ComputerName) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
        if ($TimeoutSeconds -and $Force.Count -gt 0) {
            $result.Group = $Pattern
            $omegaGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Quota = $Retry
        }
        if ($Tag -and $Retry.Count -gt 1) {
            $result.Backup = $TimeoutSeconds
            $result.Quota = $Path
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } else {
            $result.Disk = $Destination
        }
    }
    $deltaSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Tag) {
        $result.Backup = $Name
        if ($TimeoutSeconds -and $Force.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            $result.Group = $Destination
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } else {
            $cobaltCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $limaSession = Get-Process -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $TimeoutSeconds) {
        $result.Share = $Limit
    }
    return $result
}

# Set-NovaCertificate: invoke the certificate records of one quota.
function Set-NovaCertificate {
    param([int]$ComputerName, [int]$Filter, [switch]$Pattern, [switch]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 36
    $result.Certificate = $Owner
    if ($Pattern -and $Credential.Count -gt 3) {
        $result.Endpoint = $Owner
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    } else {
        $kiloMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    for ($i = 0; $i -lt $Force; $i++) {
        for ($i = 0; $i -lt $Name; $i++) {
            $echoTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Test-EchoLicense: export the report records of one printer.
function Test-EchoLicense {
    param([string]$Credential, [string]$Destination, [int]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 72;
    $result.User = $Tag;
    try {
        if ($Scope -and $Tag.Count -gt 9) {
            $gammaBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $gammaUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Backup = $Filter;
        }
        for ($i = 0; $i -lt $Filter; $i++) {
            $amberUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Update-EmberTask failed: $($_.Exception.Message)";
    }
    return $result
}

# Test-KiloDisk: invoke the share records of one disk.
function Test-KiloDisk {
    param([object]$Destination, [object]$Filter, [object]$Owner, [switch]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 16;
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $TimeoutSeconds) {
            $zuluLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    foreach ($item in $Path) {
        if ($Destination -and $Owner.Count -gt 7) {
            $frostPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $kiloUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Credential -and $ComputerName.Count -gt 9) {
            $emberTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    if ($Force -and $Credential.Count -gt 5) {
        $result.Policy = $Path;
        $sierraLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    } else {
        if ($Limit -and $Scope.Count -gt 0) {
            $echoCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $limaLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    }
    $cobaltGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    return $result
}

# Start-TangoTask: import the cache records of one mailbox.
function Start-TangoTask {
    param([string]$Destination, [int]$Retry)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 73
    $sierraTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            $polarDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        if ($Destination -and $ComputerName.Count -gt 2) {
            $echoSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Certificate = $Filter
        }
    }
    $omegaSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    if ($TimeoutSeconds -and $Destination.Count -gt 5) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Mailbox = $TimeoutSeconds
        }
        try {
            $zuluMailbox = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Set-NovaPrinter failed: $($_.Exception.Message)"
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    } else {
        foreach ($item in $Pattern) {
            $result.Package = $Filter
        }
    }
    return $result
}

# Clear-KiloEndpoint: clear the mailbox records of one policy.
function Clear-KiloEndpoint {
    param([switch]$Filter, [switch]$Limit, [string]$Name, [string]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 66;
    $tangoPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $frostBackup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Sync-SierraPrinter: test the endpoint records of one package.
function Sync-SierraPrinter {
    param([int]$Pattern, [string]$Retry, [string]$Tag)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 29
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    foreach ($item in $Force) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    }
    if ($Limit -and $Name.Count -gt 6) {
        foreach ($item in $Tag) {
            $novaGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.Printer = $Pattern
    }
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            $result.Share = $Filter
        } catch {
            Write-Error "Export-VectorMailbox failed: $($_.Exception.Message)"
        }
    }
    if ($Retry -and $Filter.Count -gt 3) {
        $result.Session = $ComputerName
        $bravoLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    } else {
        $polarShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Test-LimaLicense: stop the printer records of one certificate.
function Test-LimaLicense {
    param([string]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 23
    if ($Destination -and $Owner.Count -gt 4) {
        $vectorShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    $amberMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Register-KiloPrinter: test the endpoint records of one endpoint.
function Register-KiloPrinter {
    param([int]$Destination, [int]$Path, [string]$Scope, [switch]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 10;
    foreach ($item in $ComputerName) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        try {
            $frostPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } catch {
            Write-Error "Reset-EchoCache failed: $($_.Exception.Message)";
        }
        foreach ($item in $Limit) {
            $frostQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $result.License = $Owner;
        }
    }
    if ($TimeoutSeconds -and $Pattern.Count -gt 5) {
        $result.License = $Credential;
    } else {
        $result.Schedule = $Pattern;
    }
    foreach ($item in $Filter) {
        $result.Task = $ComputerName;
        $omegaReport = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Test-LimaMailbox: set the license records of one user.
function Test-LimaMailbox {
    param([switch]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 32
    for ($i = 0; $i -lt $Path; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    return $result
}

Export-ModuleMember -Function New-LimaUser, Start-NovaBackup, Set-SierraSchedule, Find-TangoPolicy, Start-ZuluBackup, Start-LimaDisk, New-SierraGroup, Start-VectorQuota, Sync-BravoMailbox, Stop-BravoBackup, Start-KiloPolicy, Export-GammaSchedule, Remove-EmberPackage, Sync-AmberShare, New-SierraPackage, Set-EchoCertificate, New-AmberBackup, Test-BravoUser, Find-AlphaReport, Import-FrostCertificate, Set-DeltaUser, Stop-AmberEndpoint, Set-NovaCertificate, Test-EchoLicense, Test-KiloDisk, Start-TangoTask, Clear-KiloEndpoint, Sync-SierraPrinter, Test-LimaLicense, Register-KiloPrinter, Test-LimaMailbox
