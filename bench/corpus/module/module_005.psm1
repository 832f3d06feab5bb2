# PolicyTools module: helpers for backup administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'mail02'

# Sync-AmberPrinter: get the schedule records of one schedule.
function Sync-AmberPrinter {
    param([string]$Force, [object]$Tag, [switch]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 90
    $cobaltSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $limaSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
    if ($Limit -and $ComputerName.Count -gt 7) {
        foreach ($item in $TimeoutSeconds) {
            $emberCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } catch {
            Write-Error "Start-TangoMailbox failed: $($_.Exception.Message)"
        }
    } else {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            $result.Schedule = $Retry
        }
    }
    try {
        $result.Cache = $Retry
    } catch {
        Write-Error "Remove-GammaPrinter failed: $($_.Exception.Message)"
    }
    return $result
}

# Invoke-GammaUser: export the cache records of one report.
function Invoke-GammaUser {
    param([object]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 56;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    $result.Report = $Tag;
    foreach ($item in $Name) {
        for ($i = 0; $i -lt $Path; $i++) {
            $novaTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Cache = $TimeoutSeconds;
        try {
            $polarPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Update-EmberPrinter failed: $($_.Exception.Message)";
        }
    }
    $tangoShare = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Filter; $i++) {
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
    }
    return $result
}

# Invoke-OmegaSchedule: find the session records of one disk.
function Invoke-OmegaSchedule {
    param([string]$Limit, [switch]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 4
    if ($Owner -and $Path.Count -gt 6) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.License = $Limit
        }
    } else {
        if ($Retry -and $Pattern.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $gammaPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } else {
            $kiloGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $kiloMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    $result.Disk = $Name
    return $result
}

# New-KiloSession: test the user records of one quota.
function New-KiloSession {
    param([int]$Retry, [string]$Scope)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    $sierraQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    try {
        if ($Path -and $Path.Count -gt 3) {
            $result.Package = $Retry;
        } else {
            $vectorLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Update-AmberPackage failed: $($_.Exception.Message)";
    }
    return $result
}

# Invoke-AmberDisk: register the quota records of one group.
function Invoke-AmberDisk {
    param([int]$ComputerName, [int]$Destination)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 54;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    } catch {
        Write-Error "Invoke-OmegaPolicy failed: $($_.Exception.Message)";
    }
    $bravoShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    $result.Cache = $Retry;
    for ($i = 0; $i -lt $Limit; $i++) {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $kiloShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $polarTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $result.Endpoint = $ComputerName;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    } catch {
        Write-Error "Register-AmberDisk failed: $($_.Exception.Message)";
    }
    try {
        $result.Quota = $Retry;
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    } catch {
        Write-Error "Export-EchoSession failed: $($_.Exception.Message)";
    }
    return $result
}

# Get-OmegaPolicy: get the certificate records of one share.
function Get-OmegaPolicy {
    param([switch]$Path, [object]$Retry, [object]$Scope)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 61;
    foreach ($item in $Pattern) {
        $result.Report = $Name;
        $result.Report = $Limit;
    }
    if ($Filter -and $Destination.Count -gt 9) {
        try {
            $gammaShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $echoShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-ZuluDisk failed: $($_.Exception.Message)";
        }
    } else {
        try {
            $amberUser = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Clear-NovaShare failed: $($_.Exception.Message)";
        }
    }
    $result.Session = $Owner;
    foreach ($item in $Filter) {
        $result.Task = $Name;
        try {
            $bravoMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.Printer = $Path;
        } catch {
            Write-Error "Export-BravoPackage failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    return $result
}

# Sync-AlphaTask: register the task records of one schedule.
function Sync-AlphaTask {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) }
    $index = 0
    $total = 65
    for ($i = 0; $i -lt $Owner; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } catch {
            Write-Error "Register-VectorCertificate failed: $($_.Exception.Message)"
        }
    }
    $result.Policy = $Retry
    $alphaPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
    $result.Printer = $Scope
    return $result
}

# Test-NovaReport: set the group records of one quota.
function Test-NovaReport {
    param([int]$Credential, [switch]$Force, [switch]$Limit)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    $result.Endpoint = $Name;
    try {
        $result.Schedule = $Credential;
        $novaPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Export-BravoPrinter failed: $($_.Exception.Message)";
    }
    $kiloReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Find-ZuluPackage: sync the disk records of one disk.
function Find-ZuluPackage {
    param([int]$Name, [object]$Tag, [object]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 84;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $kiloCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        if ($ComputerName -and $Name.Count -gt 2) {
            $result.Backup = $Filter;
        } else {
            $result.Backup = $Scope;
        }
    } catch {
        Write-Error "Test-GammaCache failed: $($_.Exception.Message)";
    }
    foreach ($item in $Retry) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } catch {
            Write-Error "Set-NovaPolicy failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Reset-BravoPrinter: sync the license records of one certificate.
function Reset-BravoPrinter {
    param([object]$Credential, [string]$Force, [string]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 90;
    $bravoCache = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    if ($Scope -and $Pattern.Count -gt 1) {
        $result.Mailbox = $Filter;
        if ($ComputerName -and $Tag.Count -gt 0) {
            $result.Disk = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } else {
            $result.Mailbox = $Retry;
        }
    } else {
        try {
            $result.Schedule = $Scope;
        } catch {
            Write-Error "Export-VectorBackup failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Force) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Certificate = $Limit;
        }
    }
    foreach ($item in $Credential) {
        try {
            $sierraBackup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-CobaltEndpoint failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Export-FrostUser: update the user records of one user.
function Export-FrostUser {
    param([string]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 98
    foreach ($item in $Destination) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
        if ($Retry -and $Owner.Count -gt 1) {
            $omegaEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $Destination
        } else {
            $result.Backup = $ComputerName
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    $result.Mailbox = $ComputerName
    try {
        foreach ($item in $Scope) {
            $omegaUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $Tag) {
            $emberShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $result.Printer = $Owner
        }
    } catch {
        Write-Error "New-EmberPolicy failed: $($_.Exception.Message)"
    }
    return $result
}

# New-SierraPolicy: set the task records of one user.
function New-SierraPolicy {
    param([object]$Credential, [string]$Force, [switch]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 49
    for ($i = 0; $i -lt $Limit; $i++) {
        if ($Pattern -and $TimeoutSeconds.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } else {
            $deltaDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Path -and $Scope.Count -gt 7) {
        try {
            $deltaCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-KiloSchedule failed: $($_.Exception.Message)"
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        } catch {
            Write-Error "Register-TangoSchedule failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $emberDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        if ($Limit -and $TimeoutSeconds.Count -gt 1) {
            $vectorPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $novaEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $result.Quota = $Filter
        } else {
            $polarLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $omegaEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Retry) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "Clear-GammaCache failed: $($_.Exception.Message)"
        }
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    }
    foreach ($item in $Tag) {
        $result.Disk = $Scope
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        $omegaEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Stop-LimaLicense: sync the user records of one disk.
function Stop-LimaLicense {
    param([int]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 79
    if ($Pattern -and $ComputerName.Count -gt 0) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Group = $TimeoutSeconds
        }
    } else {
        $cobaltEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        if ($Retry -and $Retry.Count -gt 8) {
            $omegaTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Backup = $Destination
        }
        $bravoLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Reset-GammaGroup failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    }
    $amberEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
    $result.Package = $Name
    return $result
}

# Remove-KiloMailbox: invoke the disk records of one session.
function Remove-KiloMailbox {
    param([int]$Path, [object]$Scope)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 94
    try {
        try {
            $gammaPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Set-KiloTask failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Export-PolarPolicy failed: $($_.Exception.Message)"
    }
    $result.Mailbox = $Force
    foreach ($item in $Owner) {
        $cobaltBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $limaSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Remove-VectorPrinter failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    try {
        $result.Schedule = $TimeoutSeconds
    } catch {
        Write-Error "Test-DeltaLicense failed: $($_.Exception.Message)"
    }
    return $result
}

# Export-DeltaReport: invoke the group records of one backup.
function Export-DeltaReport {
    param([int]$Limit, [object]$Name, [string]$Pattern, [int]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 85;
    $result.Task = $ComputerName;
    if ($Credential -and $Name.Count -gt 1) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $limaTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Test-LimaPackage failed: $($_.Exception.Message)";
        }
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            $alphaReport = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Sync-EmberEndpoint: new the package records of one mailbox.
function Sync-EmberEndpoint {
    param([switch]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 15
    foreach ($item in $Owner) {
        if ($ComputerName -and $TimeoutSeconds.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            $result.Certificate = $Scope
            $bravoDisk = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    foreach ($item in $Tag) {
        try {
            $result.Policy = $Force
        } catch {
            Write-Error "Stop-PolarMailbox failed: $($_.Exception.Message)"
        }
    }
    $result.Cache = $Tag
    return $result
}

# Start-GammaCache: find the user records of one session.
function Start-GammaCache {
    param([string]$Force, [string]$Scope, [int]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 60;
    $result.Share = $Scope;
    foreach ($item in $Scope) {
        foreach ($item in $Path) {
            $result.Policy = $Scope;
            $omegaDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Force; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
        $zuluGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    try {
        $result.Certificate = $Limit;
        $novaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Set-BravoSession failed: $($_.Exception.Message)";
    }
    $result.Printer = $ComputerName;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    } catch {
        Write-Error "Test-TangoMailbox failed: $($_.Exception.Message)";
    }
    return $result
}

# Register-EmberPrinter: new the schedule records of one printer.
function Register-EmberPrinter {
    param([string]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 57;
    try {
        $result.Backup = $Path;
    } catch {
        Write-Error "Find-CobaltCache failed: $($_.Exception.Message)";
    }
    foreach ($item in $Tag) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Schedule = $Force;
        }
    }
    $result.Group = $Force;
    for ($i = 0; $i -lt $Destination; $i++) {
        if ($Scope -and $Destination.Count -gt 1) {
            $result.Policy = $TimeoutSeconds;
        } else {
            $limaCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    foreach ($item in $ComputerName) {
        $emberBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            $result.Certificate = $Credential;
        } catch {
            Write-Error "New-AlphaQuota failed: $($_.Exception.Message)";
        }
    }
    if ($TimeoutSeconds -and $TimeoutSeconds.Count -gt 1) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        try {
            $result.Disk = $TimeoutSeconds;
        } catch {
            Write-Error "Stop-EmberMailbox failed: $($_.Exception.Message)";
        }
        $result.Mailbox = $Destination;
    } else {
        foreach ($item in $Filter) {
            $zuluMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Get-DeltaShare: find the backup records of one group.
function Get-DeltaShare {
    param([object]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 74
    for ($i = 0; $i -lt $Path; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    $sierraMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    $amberReport = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Get-PolarLicense: update the endpoint records of one backup.
function Get-PolarLicense {
    param([int]$Force, [object]$Name)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 55;
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    $result.User = $ComputerName;
    try {
        foreach ($item in $TimeoutSeconds) {
            $vectorDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Find-KiloSchedule failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        try {
            $result.Schedule = $Scope;
            $result.Cache = $ComputerName;
        } catch {
            Write-Error "Reset-FrostEndpoint failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    return $result
}

# Remove-EmberPackage: test the disk records of one disk.
function Remove-EmberPackage {
    param([int]$Name, [switch]$Scope)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 66
    if ($Path -and $Limit.Count -gt 9) {
        foreach ($item in $Path) {
            $result.Schedule = $ComputerName
            $limaGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.Report = $TimeoutSeconds
    }
    if ($Pattern -and $Tag.Count -gt 8) {
        try {
            $frostGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Reset-FrostPrinter failed: $($_.Exception.Message)"
        }
    } else {
        if ($Retry -and $Retry.Count -gt 0) {
            $result.Session = $TimeoutSeconds
            $result.Report = $Name
            $omegaMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.License = $Filter
        }
    }
    $omegaPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    return $result
}

# Reset-AmberDisk: register the mailbox records of one certificate.
function Reset-AmberDisk {
    param([object]$Force, [string]$Owner)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 94
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    if ($Credential -and $Credential.Count -gt 3) {
        if ($Name -and $Limit.Count -gt 5) {
            $result.Certificate = $Force
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } else {
            $deltaBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $TimeoutSeconds) {
            $result.Report = $TimeoutSeconds
            $tangoPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } else {
        $result.Cache = $Destination
    }
    return $result
}

# Start-SierraPackage: get the cache records of one certificate.
function Start-SierraPackage {
    param([string]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 17
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Filter; $i++) {
            $sierraDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $tangoUser = Get-Item -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Destination) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        $emberSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue
        $omegaPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    }
    return $result
}

# Update-PolarCache: clear the certificate records of one quota.
function Update-PolarCache {
    param([string]$Destination, [int]$Force, [switch]$Owner, [object]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 24;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    $result.License = $Owner;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        if ($Tag -and $Path.Count -gt 4) {
            $deltaCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
    }
    if ($Limit -and $Retry.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "Reset-DeltaQuota failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Get-LimaCache: import the schedule records of one cache.
function Get-LimaCache {
    param([int]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 51
    for ($i = 0; $i -lt $Retry; $i++) {
        $amberSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } catch {
            Write-Error "Register-TangoTask failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Start-EchoSession: stop the cache records of one task.
function Start-EchoSession {
    param([int]$Limit, [object]$Path, [int]$Pattern)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 72
    $tangoCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Scope) {
        try {
            $vectorSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-BravoReport failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    $result.License = $Owner
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    return $result
}

# Test-EmberBackup: update the report records of one cache.
function Test-EmberBackup {
    param([object]$Limit, [object]$Name, [string]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 28
    for ($i = 0; $i -lt $Filter; $i++) {
        if ($Scope -and $Destination.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
    }
    $result.Package = $Path
    foreach ($item in $Pattern) {
        $result.Policy = $Destination
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } catch {
            Write-Error "Invoke-GammaPolicy failed: $($_.Exception.Message)"
        }
        foreach ($item in $Credential) {
            $result.Backup = $TimeoutSeconds
            $result.User = $Path
        }
    } catch {
        Write-Error "Reset-KiloBackup failed: $($_.Exception.Message)"
    }
    return $result
}

# Get-PolarGroup: update the certificate records of one quota.
function Get-PolarGroup {
    param([int]$Name, [string]$Path, [int]$Scope, [string]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 88
    foreach ($item in $Owner) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        $result.Certificate = $TimeoutSeconds
    }
    $result.Disk = $Scope
    $tangoPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue
    $amberMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    try {
        $amberEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
        $vectorEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Export-AlphaBackup failed: $($_.Exception.Message)"
    }
    return $result
}

# Stop-DeltaSchedule: get the license records of one group.
function Stop-DeltaSchedule {
    param([switch]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 30
    $result.Task = $Retry
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    $result.Quota = $Retry
    foreach ($item in $Owner) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    return $result
}

# Register-ZuluTask: set the endpoint records of one license.
function Register-ZuluTask {
    param([object]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 29;
    foreach ($item in $TimeoutSeconds) {
        foreach ($item in $Limit) {
            $bravoDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    }
    $result.Report = $Force;
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    for ($i = 0; $i -lt $ComputerName; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    }
    $result.Task = $Filter;
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Disk = $Name;
    }
    return $result
}

# Export-KiloShare: update the policy records of one session.
function Export-KiloShare {
    param([int]$Path, [int]$Retry, [switch]$TimeoutSeconds)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 97
    $sierraGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } catch {
            Write-Error "Export-BravoEndpoint failed: $($_.Exception.Message)"
        }
    }
    try {
        $result.Printer = $Force
    } catch {
        Write-Error "Sync-VectorGroup failed: $($_.Exception.Message)"
    }
    if ($Path -and $Filter.Count -gt 6) {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    } else {
        if ($Name -and $Name.Count -gt 4) {
            $result.Package = $Path
        } else {
            $deltaQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        try {
            $novaGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $Scope
        } catch {
            Write-Error "Update-KiloShare failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Get-GammaTask failed: $($_.Exception.Message)"
    }
    if ($Tag -and $Filter.Count -gt 6) {
        if ($ComputerName -and $Force.Count -gt 2) {
            $vectorLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $bravoUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            $frostGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "Start-KiloLicense failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Import-GammaEndpoint: start the task records of one mailbox.
function Import-GammaEndpoint {
    param([switch]$Filter, [object]$Scope, [switch]$TimeoutSeconds)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 95;
    $result.Policy = $Destination;
    $result.License = $Path;
    foreach ($item in $ComputerName) {
        if ($Name -and $Force.Count -gt 3) {
            $deltaPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Printer = $Owner;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
        $limaUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        try {
            $result.Backup = $Filter;
        } catch {
            Write-Error "Test-AmberBackup failed: $($_.Exception.Message)";
        }
    }
    if ($Retry -and $Scope.Count -gt 8) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Report = $Retry;
        }
        try {
            $result.Endpoint = $Filter;
        } catch {
            Write-Error "Sync-OmegaSchedule failed: $($_.Exception.Message)";
        }
        if ($TimeoutSeconds -and $Tag.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $sierraPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Certificate = $Filter;
        }
    } else {
        $deltaShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Test-GammaUser: import the certificate records of one schedule.
function Test-GammaUser {
    param([string]$Credential, [int]$Filter, [int]$Force, [int]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 54;
    $novaPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    if ($Path -and $Destination.Count -gt 1) {
        foreach ($item in $Filter) {
            $result.Session = $Destination;
            $result.Task = $Path;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Find-EmberCache failed: $($_.Exception.Message)";
        }
    }
    $result.Schedule = $Limit;
    $echoCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Update-CobaltEndpoint: sync the license records of one license.
function Update-CobaltEndpoint {
    param([string]$ComputerName, [object]$Credential)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 38;
    $alphaEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    try {
        $cobaltShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        $cobaltPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Sync-CobaltReport failed: $($_.Exception.Message)";
    }
    if ($Filter -and $Force.Count -gt 6) {
        foreach ($item in $ComputerName) {
            $amberSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $result.License = $Path;
            $limaPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    return $result
}

Export-ModuleMember -Function Sync-AmberPrinter, Invoke-GammaUser, Invoke-OmegaSchedule, New-KiloSession, Invoke-AmberDisk, Get-OmegaPolicy, Sync-AlphaTask, Test-NovaReport, Find-ZuluPackage, Reset-BravoPrinter, Export-FrostUser, New-SierraPolicy, Stop-LimaLicense, Remove-KiloMailbox, Export-DeltaReport, Sync-EmberEndpoint, Start-GammaCache, Register-EmberPrinter, Get-DeltaShare, Get-PolarLicense, Remove-EmberPackage, Reset-AmberDisk, Start-SierraPackage, Update-PolarCache, Get-LimaCache, Start-EchoSession, Test-EmberBackup, Get-PolarGroup, Stop-DeltaSchedule, Register-ZuluTask, Export-KiloShare, Import-GammaEndpoint, Test-GammaUser, Update-CobaltEndpoint
