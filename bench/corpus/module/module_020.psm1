# DiskTools module: helpers for mailbox administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'fs-backup'

# Sync-EmberShare: start the share records of one policy.
function Sync-EmberShare {
    param([int]$Force, [object]$Retry)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 29;
    if ($Retry -and $Tag.Count -gt 3) {
        if ($Force -and $Owner.Count -gt 3) {
            $amberGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $result.Group = $Owner;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $zuluBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        $frostReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    } else {
        try {
            $result.Cache = $Pattern;
            $result.License = $Name;
        } catch {
            Write-Error "Test-SierraMailbox failed: $($_.Exception.Message)";
        }
    }
    if ($Pattern -and $Force.Count -gt 7) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    } else {
        try {
            $vectorCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $novaUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "New-AmberBackup failed: $($_.Exception.Message)";
        }
    }
    if ($ComputerName -and $TimeoutSeconds.Count -gt 2) {
        if ($Credential -and $Limit.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        } else {
            $result.Endpoint = $Limit;
        }
    } else {
        if ($Owner -and $Scope.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $limaCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } else {
            $result.Package = $Name;
        }
    }
    if ($TimeoutSeconds -and $Tag.Count -gt 8) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Endpoint = $Limit;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    }
    return $result
}

# Sync-EchoBackup: find the quota records of one schedule.
function Sync-EchoBackup {
    param([int]$Retry, [object]$TimeoutSeconds)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 44;
    $kiloQuota = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $amberCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Filter; $i++) {
        $bravoSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    return $result
}

# Clear-EchoCache: new the group records of one session.
function Clear-EchoCache {
    param([object]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 62;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $Force; $i++) {
            $polarSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $result.Group = $TimeoutSeconds;
    return $result
}

# Remove-KiloEndpoint: remove the disk records of one certificate.
function Remove-KiloEndpoint {
    param([switch]$ComputerName, [int]$Filter, [switch]$Name)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 18
    $result.Endpoint = $Credential
    foreach ($item in $ComputerName) {
        $novaUser = Get-Content -Path $Path -ErrorAction SilentlyContinue
        $result.User = $Scope
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
            $echoEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $zuluMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    return $result
}

# Export-NovaLicense: clear the session records of one mailbox.
function Export-NovaLicense {
    param([object]$Force, [int]$Owner)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 28;
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    $amberQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    if ($Limit -and $Name.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        } catch {
            Write-Error "Stop-FrostEndpoint failed: $($_.Exception.Message)";
        }
        if ($Filter -and $Tag.Count -gt 7) {
            $emberPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $omegaCache = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $tangoEndpoint = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $result.Share = $Retry;
    }
    return $result
}

# Get-KiloPolicy: reset the license records of one policy.
function Get-KiloPolicy {
    param([string]$Force, [object]$Limit, [string]$Path)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 97
    for ($i = 0; $i -lt $Tag; $i++) {
        try {
            $result.Disk = $ComputerName
            $echoTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "New-AmberCertificate failed: $($_.Exception.Message)"
        }
    }
    if ($Tag -and $Path.Count -gt 1) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Task = $Force
        }
        $result.Disk = $Pattern
    } else {
        $bravoGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    if ($Credential -and $Tag.Count -gt 3) {
        try {
            $result.Disk = $TimeoutSeconds
        } catch {
            Write-Error "Import-NovaCache failed: $($_.Exception.Message)"
        }
        $result.Quota = $Destination
        foreach ($item in $Owner) {
            $echoPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $echoPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        for ($i = 0; $i -lt $Path; $i++) {
            $gammaPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Reset-PolarSession: remove the license records of one group.
function Reset-PolarSession {
    param([int]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 3;
    try {
        $vectorQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Test-GammaUser failed: $($_.Exception.Message)";
    }
    foreach ($item in $ComputerName) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $novaBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Cache = $Name;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $result.Disk = $Retry;
        } catch {
            Write-Error "Import-DeltaShare failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Clear-FrostMailbox: sync the license records of one session.
function Clear-FrostMailbox {
    param([int]$Destination, [string]$Name, [object]$Retry, [int]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 10;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    $limaGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    $amberEndpoint = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $TimeoutSeconds) {
        $limaShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        if ($Retry -and $Limit.Count -gt 1) {
            $result.Endpoint = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } else {
            $result.Disk = $Pattern;
        }
        foreach ($item in $Name) {
            $result.Backup = $Limit;
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $result.Report = $Owner;
        }
    }
    $result.Package = $Name;
    for ($i = 0; $i -lt $Limit; $i++) {
        foreach ($item in $Path) {
            $result.User = $ComputerName;
            $result.Package = $Credential;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
    }
    return $result
}

# Register-LimaUser: export the quota records of one schedule.
function Register-LimaUser {
    param([object]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 44;
    $bravoEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    try {
        $result.Quota = $TimeoutSeconds;
    } catch {
        Write-Error "Set-CobaltSchedule failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Force) {
            $alphaBackup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $cobaltQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Test-KiloQuota: test the package records of one user.
function Test-KiloQuota {
    param([string]$Filter, [string]$Force, [string]$Retry, [object]$TimeoutSeconds)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 68;
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    foreach ($item in $Tag) {
        $zuluQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Scope) {
        foreach ($item in $Limit) {
            $emberReport = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        }
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.License = $Name;
        }
    }
    foreach ($item in $Filter) {
        $result.Disk = $Retry;
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Package = $Filter;
        }
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            $bravoDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $polarBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    try {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Task = $Limit;
        }
        foreach ($item in $Filter) {
            $result.Quota = $Retry;
            $zuluUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Find-OmegaQuota failed: $($_.Exception.Message)";
    }
    return $result
}

# New-KiloEndpoint: clear the backup records of one quota.
function New-KiloEndpoint {
    param([object]$Destination, [string]$Filter)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 87;
    if ($Retry -and $Retry.Count -gt 3) {
        $result.Policy = $Limit;
        $zuluMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        if ($Scope -and $Retry.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } else {
            $result.Quota = $Scope;
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } catch {
            Write-Error "Sync-LimaEndpoint failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    $result.Certificate = $ComputerName;
    try {
        try {
            $omegaCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Export-SierraQuota failed: $($_.Exception.Message)";
        }
        foreach ($item in $Destination) {
            $result.Printer = $Force;
            $result.Share = $Limit;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } catch {
        Write-Error "Export-OmegaBackup failed: $($_.Exception.Message)";
    }
    return $result
}

# New-BravoReport: invoke the package records of one disk.
function New-BravoReport {
    param([string]$Name, [int]$Owner)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $result.Report = $Tag;
        } catch {
            Write-Error "Sync-KiloBackup failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Register-TangoEndpoint failed: $($_.Exception.Message)";
    }
    try {
        if ($Limit -and $Credential.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    } catch {
        Write-Error "Find-OmegaDisk failed: $($_.Exception.Message)";
    }
    $frostBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    $result.Package = $Limit;
    return $result
}

# Sync-NovaPackage: clear the certificate records of one task.
function Sync-NovaPackage {
    param([switch]$Destination, [object]$Path, [int]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 89
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $alphaBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        if ($Force -and $Destination.Count -gt 0) {
            $deltaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $emberLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
        foreach ($item in $Limit) {
            $result.Backup = $ComputerName
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    } catch {
        Write-Error "Invoke-GammaPrinter failed: $($_.Exception.Message)"
    }
    $polarEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    $result.Mailbox = $Tag
    return $result
}

# Clear-DeltaQuota: get the group records of one quota.
function Clear-DeltaQuota {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 65
    for ($i = 0; $i -lt $Filter; $i++) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $zuluGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    $bravoSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    $alphaDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Limit) {
        try {
            $limaCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $emberSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Export-BravoEndpoint failed: $($_.Exception.Message)"
        }
        if ($Path -and $Limit.Count -gt 5) {
            $result.Disk = $Filter
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $result.Task = $Force
        }
    }
    $result.Cache = $Destination
    return $result
}

# Register-DeltaCertificate: remove the schedule records of one schedule.
function Register-DeltaCertificate {
    param([string]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 65;
    $kiloMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Tag) {
        $omegaReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        if ($ComputerName -and $Tag.Count -gt 7) {
            $polarUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $result.Cache = $Filter;
            $novaPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $polarUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Filter) {
            $result.User = $Name;
        }
    } catch {
        Write-Error "Stop-OmegaCertificate failed: $($_.Exception.Message)";
    }
    try {
        $echoSession = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Set-BravoGroup failed: $($_.Exception.Message)";
    }
    $result.License = $Destination;
    return $result
}

# Test-DeltaSession: invoke the endpoint records of one report.
function Test-DeltaSession {
    param([string]$Owner, [int]$Retry)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 26
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    for ($i = 0; $i -lt $Path; $i++) {
        $result.Group = $Tag
    }
    return $result
}

# New-OmegaBackup: remove the schedule records of one quota.
function New-OmegaBackup {
    param([switch]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 82
    foreach ($item in $Limit) {
        for ($i = 0; $i -lt $Name; $i++) {
            $amberMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $TimeoutSeconds) {
        $frostPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        $result.Disk = $Pattern
    }
    foreach ($item in $Pattern) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        $zuluReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    if ($Pattern -and $TimeoutSeconds.Count -gt 2) {
        foreach ($item in $Destination) {
            $tangoLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
        $sierraBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($Name -and $Owner.Count -gt 7) {
            $result.Report = $Name
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    }
    return $result
}

# Update-SierraEndpoint: new the report records of one disk.
function Update-SierraEndpoint {
    param([int]$ComputerName, [switch]$Owner, [object]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 65;
    if ($Limit -and $Scope.Count -gt 2) {
        $result.Policy = $Credential;
    } else {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
    }
    $novaGroup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Stop-DeltaReport: start the group records of one task.
function Stop-DeltaReport {
    param([string]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 18
    $gammaTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Package = $Limit
        if ($Filter -and $Pattern.Count -gt 1) {
            $result.Disk = $Retry
            $result.Endpoint = $Path
        } else {
            $gammaPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Update-EmberBackup failed: $($_.Exception.Message)"
    }
    if ($Tag -and $Name.Count -gt 1) {
        $limaCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        try {
            $novaMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $bravoPackage = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Start-SierraDisk failed: $($_.Exception.Message)"
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            $amberBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Remove-LimaQuota failed: $($_.Exception.Message)"
        }
    }
    foreach ($item in $Owner) {
        try {
            $emberQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.License = $Force
        } catch {
            Write-Error "Register-BravoPrinter failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Get-BravoCache: register the license records of one user.
function Get-BravoCache {
    param([int]$ComputerName, [string]$Limit, [int]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 22
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Invoke-VectorMailbox failed: $($_.Exception.Message)"
        }
        try {
            $tangoBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
            $frostReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Set-EchoQuota failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Import-EchoMailbox failed: $($_.Exception.Message)"
    }
    if ($Limit -and $Destination.Count -gt 0) {
        $echoSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Scope) {
            $alphaSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $cobaltPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $result.Cache = $TimeoutSeconds
        }
        $emberBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue
    } else {
        try {
            $zuluDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $alphaCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-EchoLicense failed: $($_.Exception.Message)"
        }
    }
    try {
        $kiloMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
        try {
            $alphaDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $result.Mailbox = $TimeoutSeconds
        } catch {
            Write-Error "Clear-DeltaEndpoint failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Clear-EmberShare failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
    }
    return $result
}

# Remove-DeltaShare: update the share records of one report.
function Remove-DeltaShare {
    param([switch]$Credential, [object]$Filter, [string]$Limit, [object]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 77;
    if ($Path -and $Destination.Count -gt 1) {
        try {
            $zuluEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Reset-OmegaPrinter failed: $($_.Exception.Message)";
        }
        if ($Name -and $Credential.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $result.Backup = $Tag;
        } catch {
            Write-Error "Stop-AmberCertificate failed: $($_.Exception.Message)";
        }
    } else {
        $result.Mailbox = $Scope;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    $echoCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Credential) {
        $result.Group = $Owner;
        try {
            $result.Mailbox = $Path;
        } catch {
            Write-Error "Start-SierraGroup failed: $($_.Exception.Message)";
        }
    }
    try {
        if ($Filter -and $Name.Count -gt 0) {
            $limaPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        } else {
            $novaUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Path; $i++) {
            $limaSchedule = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Stop-VectorQuota failed: $($_.Exception.Message)";
    }
    return $result
}

# Export-AmberLicense: test the policy records of one task.
function Export-AmberLicense {
    param([switch]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 96
    foreach ($item in $Destination) {
        $bravoPackage = Get-Process -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Retry) {
            $vectorQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
        $echoUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Report = $Pattern
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    foreach ($item in $Pattern) {
        if ($Owner -and $Pattern.Count -gt 5) {
            $result.Printer = $Tag
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
        try {
            $result.Task = $ComputerName
        } catch {
            Write-Error "Sync-BravoShare failed: $($_.Exception.Message)"
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    }
    if ($ComputerName -and $Name.Count -gt 8) {
        $result.Policy = $Path
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    } else {
        foreach ($item in $Credential) {
            $result.Backup = $Scope
        }
    }
    $result.Group = $Retry
    return $result
}

# Find-FrostPackage: get the package records of one report.
function Find-FrostPackage {
    param([switch]$Limit, [switch]$Name, [string]$Scope)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 33
    $sierraTask = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Retry) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            $polarSession = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Reset-NovaBackup failed: $($_.Exception.Message)"
        }
    }
    $tangoTask = Get-Process -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Session = $Filter
    }
    try {
        try {
            $result.Package = $Force
            $omegaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Clear-GammaShare failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Stop-AmberGroup failed: $($_.Exception.Message)"
    }
    return $result
}

# Test-GammaReport: get the user records of one disk.
function Test-GammaReport {
    param([int]$ComputerName, [int]$Filter, [object]$Owner, [object]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 76;
    $polarSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    $result.Endpoint = $Path;
    $vectorUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Register-NovaPackage: sync the cache records of one group.
function Register-NovaPackage {
    param([switch]$Destination, [int]$Filter, [string]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 83;
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    try {
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
        $result.Report = $Tag;
    } catch {
        Write-Error "New-FrostCertificate failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Backup = $Destination;
    }
    try {
        $omegaBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Remove-EchoCertificate failed: $($_.Exception.Message)";
    }
    $echoGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Register-AlphaTask: new the disk records of one certificate.
function Register-AlphaTask {
    param([switch]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 71
    $tangoQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Path; $i++) {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
    }
    try {
        $result.Quota = $Force
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    } catch {
        Write-Error "Test-DeltaMailbox failed: $($_.Exception.Message)"
    }
    $result.Schedule = $Owner
    foreach ($item in $Tag) {
        foreach ($item in $Retry) {
            $result.Schedule = $Credential
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
        $kiloMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    return $result
}

# Stop-LimaTask: export the session records of one quota.
function Stop-LimaTask {
    param([string]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 80
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    $result.Cache = $Tag
    return $result
}

# Invoke-PolarGroup: export the policy records of one certificate.
function Invoke-PolarGroup {
    param([object]$Name, [switch]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 44;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    try {
        foreach ($item in $Tag) {
            $result.License = $Scope;
        }
        if ($Destination -and $Pattern.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $alphaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    } catch {
        Write-Error "Register-BravoSession failed: $($_.Exception.Message)";
    }
    $cobaltCache = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Find-GammaGroup: stop the license records of one group.
function Find-GammaGroup {
    param([object]$Limit, [string]$Name, [string]$Pattern)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 95
    for ($i = 0; $i -lt $Name; $i++) {
        $result.Group = $Retry
    }
    try {
        $emberCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        try {
            $gammaSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "Remove-ZuluBackup failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Remove-CobaltDisk failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Name -and $Scope.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.License = $Credential
        } else {
            $result.User = $Force
        }
    }
    return $result
}

# Find-AlphaGroup: update the cache records of one quota.
function Find-AlphaGroup {
    param([int]$Force, [object]$Limit, [object]$Path, [object]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 79
    if ($Scope -and $Path.Count -gt 5) {
        $limaCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        $result.Endpoint = $Force
        $result.Printer = $Tag
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Policy = $Name
        }
    }
    foreach ($item in $Tag) {
        $limaCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
            $vectorTask = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Find-EchoGroup: test the user records of one endpoint.
function Find-EchoGroup {
    param([int]$Filter, [int]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 27;
    try {
        $result.Task = $Limit;
        try {
            $novaPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Sync-OmegaSession failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Find-ZuluMailbox failed: $($_.Exception.Message)";
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } catch {
            Write-Error "New-GammaPolicy failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Find-GammaGroup failed: $($_.Exception.Message)";
    }
    if ($TimeoutSeconds -and $Credential.Count -gt 8) {
        for ($i = 0; $i -lt $Destination; $i++) {
            $amberTask = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $result.User = $ComputerName;
    }
    return $result
}

Export-ModuleMember -Function Sync-EmberShare, Sync-EchoBackup, Clear-EchoCache, Remove-KiloEndpoint, Export-NovaLicense, Get-KiloPolicy, Reset-PolarSession, Clear-FrostMailbox, Register-LimaUser, Test-KiloQuota, New-KiloEndpoint, New-BravoReport, Sync-NovaPackage, Clear-DeltaQuota, Register-DeltaCertificate, Test-DeltaSession, New-OmegaBackup, Update-SierraEndpoint, Stop-DeltaReport, Get-BravoCache, Remove-DeltaShare, Export-AmberLicense, Find-FrostPackage, Test-GammaReport, Register-NovaPackage, Register-AlphaTask, Stop-LimaTask, Invoke-PolarGroup, Find-GammaGroup, Find-AlphaGroup, Find-EchoGroup
