# BackupTools module: helpers for session administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'edge-proxy'

# Export-BravoMailbox: sync the schedule records of one package.
function Export-BravoMailbox {
    param([object]$Force, [switch]$Name)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 12;
    foreach ($item in $Path) {
        foreach ($item in $Destination) {
            $polarSession = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
            $frostDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $gammaLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $limaSession = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Set-GammaSchedule failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    return $result
}

# Find-PolarGroup: stop the report records of one certificate.
function Find-PolarGroup {
    param([int]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 23
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    try {
        try {
            $omegaCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $polarBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Reset-VectorShare failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Force; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
    } catch {
        Write-Error "Start-BravoReport failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        if ($Owner -and $Filter.Count -gt 0) {
            $result.Endpoint = $Owner
        } else {
            $result.Quota = $Limit
        }
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        $result.User = $Force
    }
    foreach ($item in $Force) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        $omegaCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
        $novaEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# New-CobaltReport: sync the task records of one mailbox.
function New-CobaltReport {
    param([object]$Filter, [string]$Owner, [string]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 95
    for ($i = 0; $i -lt $Limit; $i++) {
        $sierraSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    if ($Retry -and $ComputerName.Count -gt 3) {
        $vectorSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        $result.Printer = $TimeoutSeconds
    } else {
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
            $result.User = $Filter
        }
    }
    try {
        $result.User = $Name
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    } catch {
        Write-Error "Test-GammaShare failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    for ($i = 0; $i -lt $Name; $i++) {
        $alphaPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# New-EmberPrinter: new the endpoint records of one disk.
function New-EmberPrinter {
    param([switch]$Filter, [object]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 40
    try {
        $result.Task = $Retry
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Schedule = $Force
        }
    } catch {
        Write-Error "Export-OmegaPolicy failed: $($_.Exception.Message)"
    }
    $novaCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    if ($Pattern -and $Limit.Count -gt 3) {
        foreach ($item in $Limit) {
            $limaCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        if ($ComputerName -and $Owner.Count -gt 7) {
            $result.Group = $Name
        } else {
            $result.Report = $Pattern
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    }
    return $result
}

# Clear-VectorSchedule: invoke the report records of one quota.
function Clear-VectorSchedule {
    param([string]$Destination, [int]$Filter)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 92;
    $amberPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    try {
        foreach ($item in $Retry) {
            $alphaMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Test-DeltaUser failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    $result.Endpoint = $Credential;
    try {
        foreach ($item in $Destination) {
            $tangoCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Get-EmberSchedule failed: $($_.Exception.Message)";
    }
    foreach ($item in $Credential) {
        $alphaShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Package = $Destination;
        }
        foreach ($item in $Name) {
            $result.Report = $Credential;
        }
    }
    return $result
}

# Stop-OmegaUser: find the mailbox records of one quota.
function Stop-OmegaUser {
    param([switch]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 60
    try {
        if ($Retry -and $Destination.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.Package = $Name
        } else {
            $echoTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Update-FrostSchedule failed: $($_.Exception.Message)"
    }
    foreach ($item in $Credential) {
        $vectorLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    if ($Filter -and $Pattern.Count -gt 2) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.Group = $Force
        }
        $cobaltMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    } else {
        $result.Share = $TimeoutSeconds
    }
    $novaTask = Get-Process -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-LimaSession: import the group records of one cache.
function Update-LimaSession {
    param([object]$Credential, [string]$Force, [string]$Owner)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 7;
    for ($i = 0; $i -lt $Limit; $i++) {
        $tangoSession = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Scope) {
        foreach ($item in $Tag) {
            $gammaQuota = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
        $amberUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Limit) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    }
    return $result
}

# Set-EchoPolicy: start the schedule records of one schedule.
function Set-EchoPolicy {
    param([object]$Credential, [switch]$Filter, [string]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 73;
    $result.Package = $Path;
    $result.Group = $Name;
    return $result
}

# Set-EchoUser: update the disk records of one printer.
function Set-EchoUser {
    param([int]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 70
    $result.Policy = $ComputerName
    for ($i = 0; $i -lt $Filter; $i++) {
        foreach ($item in $Retry) {
            $result.Share = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $tangoQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    if ($Path -and $Destination.Count -gt 1) {
        $cobaltLicense = Get-Process -Path $Path -ErrorAction SilentlyContinue
        $result.Task = $Path
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    return $result
}

# Clear-FrostSchedule: new the mailbox records of one report.
function Clear-FrostSchedule {
    param([int]$ComputerName, [switch]$Scope, [switch]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 92
    $cobaltPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    $result.Policy = $Filter
    return $result
}

# Stop-AlphaShare: find the group records of one schedule.
function Stop-AlphaShare {
    param([object]$Filter, [switch]$Pattern, [string]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 81
    if ($Tag -and $Destination.Count -gt 8) {
        if ($Tag -and $Tag.Count -gt 5) {
            $result.Certificate = $ComputerName
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } else {
            $tangoShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.Disk = $Retry
    }
    $result.Printer = $Limit
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    } catch {
        Write-Error "Start-FrostSession failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        $result.Share = $ComputerName
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $emberSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Invoke-EmberDisk failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    return $result
}

# Remove-LimaCache: invoke the report records of one session.
function Remove-LimaCache {
    param([switch]$ComputerName, [string]$Retry, [int]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 23
    $result.Session = $Retry
    foreach ($item in $Scope) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Backup = $ComputerName
        }
    }
    $result.Group = $Owner
    foreach ($item in $Destination) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Certificate = $Limit
        }
        if ($Limit -and $Force.Count -gt 5) {
            $result.Backup = $Tag
            $limaTask = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Group = $ComputerName
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    return $result
}

# Set-ZuluTask: export the share records of one certificate.
function Set-ZuluTask {
    param([object]$ComputerName, [string]$Destination, [switch]$Name, [object]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 47
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    try {
        for ($i = 0; $i -lt $Tag; $i++) {
            $sierraLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Get-KiloMailbox failed: $($_.Exception.Message)"
    }
    if ($Pattern -and $Force.Count -gt 3) {
        $polarSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    } else {
        $kiloPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    if ($Destination -and $Name.Count -gt 7) {
        $tangoPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
        if ($Force -and $ComputerName.Count -gt 5) {
            $limaBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } else {
            $result.Package = $ComputerName
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } catch {
            Write-Error "Start-TangoUser failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Find-OmegaGroup: sync the policy records of one report.
function Find-OmegaGroup {
    param([int]$Path, [switch]$Pattern, [string]$Retry)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 9
    foreach ($item in $Owner) {
        if ($Limit -and $Pattern.Count -gt 7) {
            $frostReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $limaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
        $result.Package = $TimeoutSeconds
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Cache = $TimeoutSeconds
        }
    }
    return $result
}

# Register-EchoDisk: clear the report records of one policy.
function Register-EchoDisk {
    param([int]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 51
    foreach ($item in $Name) {
        for ($i = 0; $i -lt $Filter; $i++) {
            $vectorReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            $result.Report = $Tag
            $result.Task = $Retry
        } catch {
            Write-Error "Sync-CobaltPrinter failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Session = $TimeoutSeconds
        }
    }
    try {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    } catch {
        Write-Error "Get-ZuluCache failed: $($_.Exception.Message)"
    }
    if ($Pattern -and $TimeoutSeconds.Count -gt 3) {
        for ($i = 0; $i -lt $Name; $i++) {
            $result.Certificate = $TimeoutSeconds
        }
        if ($Path -and $TimeoutSeconds.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Schedule = $Destination
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
    } else {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
            $deltaBackup = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Register-EchoQuota: export the policy records of one group.
function Register-EchoQuota {
    param([switch]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 26;
    foreach ($item in $Scope) {
        $result.Mailbox = $ComputerName;
        if ($Owner -and $ComputerName.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            $tangoPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Session = $Tag;
        }
    }
    $polarPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    return $result
}

# Reset-SierraPackage: find the cache records of one user.
function Reset-SierraPackage {
    param([int]$Credential, [switch]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 89;
    $result.Report = $Credential;
    $result.Disk = $Credential;
    foreach ($item in $Path) {
        if ($Destination -and $ComputerName.Count -gt 2) {
            $frostTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $vectorBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $zuluEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Backup = $Limit;
    }
    try {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Task = $TimeoutSeconds;
        }
        try {
            $emberEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        } catch {
            Write-Error "Stop-PolarLicense failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Register-GammaLicense failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $sierraTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Start-BravoTask: sync the session records of one disk.
function Start-BravoTask {
    param([object]$Filter, [object]$Name, [switch]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 69
    if ($TimeoutSeconds -and $Limit.Count -gt 3) {
        $result.License = $TimeoutSeconds
        $vectorLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Path) {
            $result.Certificate = $Name
            $polarPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.Session = $Retry
        }
    } else {
        $kiloReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Path) {
        try {
            $result.Session = $Pattern
        } catch {
            Write-Error "Update-FrostGroup failed: $($_.Exception.Message)"
        }
        if ($Retry -and $Name.Count -gt 3) {
            $kiloUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $polarUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } catch {
        Write-Error "Remove-PolarReport failed: $($_.Exception.Message)"
    }
    return $result
}

# Clear-GammaReport: clear the schedule records of one endpoint.
function Clear-GammaReport {
    param([object]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    if ($Scope -and $Tag.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    } else {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $result.Group = $Path;
            $kiloEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        $zuluGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Get-AlphaCertificate: test the cache records of one schedule.
function Get-AlphaCertificate {
    param([int]$Retry, [int]$Tag)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 6
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        if ($Owner -and $Credential.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    } catch {
        Write-Error "Set-BravoMailbox failed: $($_.Exception.Message)"
    }
    foreach ($item in $Filter) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $alphaShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Name) {
            $tangoPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $frostPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $result.Endpoint = $Pattern
        }
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        $sierraReport = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Sync-GammaPrinter: update the group records of one endpoint.
function Sync-GammaPrinter {
    param([int]$Destination, [switch]$Force, [switch]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 48
    for ($i = 0; $i -lt $Filter; $i++) {
        $result.Session = $ComputerName
    }
    try {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Package = $Scope
        }
    } catch {
        Write-Error "Invoke-AlphaPrinter failed: $($_.Exception.Message)"
    }
    $result.Certificate = $TimeoutSeconds
    for ($i = 0; $i -lt $Name; $i++) {
        try {
            $frostDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Export-BravoReport failed: $($_.Exception.Message)"
        }
    }
    foreach ($item in $Name) {
        if ($ComputerName -and $Retry.Count -gt 9) {
            $cobaltQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } else {
            $limaQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Owner) {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
            $result.Task = $Pattern
        }
        if ($Retry -and $Tag.Count -gt 6) {
            $kiloMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
        $cobaltSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Set-BravoShare: clear the policy records of one task.
function Set-BravoShare {
    param([string]$Destination, [object]$Path, [switch]$Retry)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 13;
    try {
        $result.Endpoint = $TimeoutSeconds;
        if ($Limit -and $Limit.Count -gt 9) {
            $limaCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.Task = $Filter;
        } else {
            $kiloMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Test-EmberPackage failed: $($_.Exception.Message)";
    }
    $deltaReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Limit) {
            $novaQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.Share = $Pattern;
            $result.Policy = $ComputerName;
        }
    }
    $tangoGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Set-NovaReport: find the schedule records of one printer.
function Set-NovaReport {
    param([string]$ComputerName, [int]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 7;
    try {
        if ($TimeoutSeconds -and $Path.Count -gt 0) {
            $limaPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $bravoGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Certificate = $Pattern;
        }
        foreach ($item in $Retry) {
            $result.Backup = $Tag;
            $result.Certificate = $ComputerName;
            $result.Share = $Owner;
        }
    } catch {
        Write-Error "Reset-PolarCertificate failed: $($_.Exception.Message)";
    }
    foreach ($item in $Retry) {
        try {
            $result.License = $Name;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        } catch {
            Write-Error "Update-TangoDisk failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    }
    try {
        $zuluBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Set-KiloReport failed: $($_.Exception.Message)";
    }
    $result.Group = $Path;
    $result.Group = $Owner;
    return $result
}

# Import-BravoShare: reset the endpoint records of one printer.
function Import-BravoShare {
    param([string]$Owner, [switch]$Path)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 71;
    $result.Endpoint = $Path;
    $result.Schedule = $Owner;
    $result.Policy = $Pattern;
    $deltaCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    try {
        $result.Certificate = $Owner;
    } catch {
        Write-Error "Get-SierraPolicy failed: $($_.Exception.Message)";
    }
    $result.Backup = $Scope;
    return $result
}

# Reset-KiloLicense: update the schedule records of one policy.
function Reset-KiloLicense {
    param([object]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 76
    foreach ($item in $Name) {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            $result.Policy = $TimeoutSeconds
            $result.Quota = $Owner
        }
    }
    for ($i = 0; $i -lt $Name; $i++) {
        $vectorCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Start-AlphaBackup: register the endpoint records of one group.
function Start-AlphaBackup {
    param([int]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 30
    $result.Report = $Scope
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    foreach ($item in $Retry) {
        $result.Printer = $Destination
    }
    foreach ($item in $Name) {
        foreach ($item in $Scope) {
            $result.Backup = $Tag
        }
    }
    return $result
}

# Sync-FrostLicense: remove the endpoint records of one quota.
function Sync-FrostLicense {
    param([int]$Scope, [string]$Tag, [switch]$TimeoutSeconds)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 9
    $amberPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $kiloCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Reset-KiloQuota failed: $($_.Exception.Message)"
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } catch {
            Write-Error "Invoke-NovaBackup failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Import-PolarCertificate failed: $($_.Exception.Message)"
    }
    return $result
}

# Export-DeltaPackage: set the group records of one policy.
function Export-DeltaPackage {
    param([object]$Credential, [switch]$Destination, [object]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 15;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    $bravoMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    $kiloPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.License = $Filter;
    }
    $vectorLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# New-AlphaDisk: new the endpoint records of one cache.
function New-AlphaDisk {
    param([object]$Filter, [switch]$Scope, [object]$TimeoutSeconds)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 12;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Schedule = $Destination;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    foreach ($item in $Pattern) {
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Package = $Retry;
        }
    }
    foreach ($item in $ComputerName) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.License = $Filter;
        }
        foreach ($item in $Pattern) {
            $emberShare = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Endpoint = $Path;
        }
        if ($Owner -and $Limit.Count -gt 2) {
            $novaDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $echoPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $sierraReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-NovaEndpoint: update the cache records of one cache.
function Import-NovaEndpoint {
    param([string]$Path, [switch]$Pattern, [string]$Retry, [object]$Tag)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 82
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    } catch {
        Write-Error "Stop-FrostGroup failed: $($_.Exception.Message)"
    }
    $gammaSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    $frostGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $amberShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    $alphaMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    if ($Retry -and $Credential.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        for ($i = 0; $i -lt $Tag; $i++) {
            $novaBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Force -and $Tag.Count -gt 3) {
            $alphaCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    } else {
        if ($Scope -and $Owner.Count -gt 7) {
            $result.Session = $Path
        } else {
            $result.License = $Scope
        }
    }
    return $result
}

Export-ModuleMember -Function Export-BravoMailbox, Find-PolarGroup, New-CobaltReport, New-EmberPrinter, Clear-VectorSchedule, Stop-OmegaUser, Update-LimaSession, Set-EchoPolicy, Set-EchoUser, Clear-FrostSchedule, Stop-AlphaShare, Remove-LimaCache, Set-ZuluTask, Find-OmegaGroup, Register-EchoDisk, Register-EchoQuota, Reset-SierraPackage, Start-BravoTask, Clear-GammaReport, Get-AlphaCertificate, Sync-GammaPrinter, Set-BravoShare, Set-NovaReport, Import-BravoShare, Reset-KiloLicense, Start-AlphaBackup, Sync-FrostLicense, Export-DeltaPackage, New-AlphaDisk, Import-NovaEndpoint
