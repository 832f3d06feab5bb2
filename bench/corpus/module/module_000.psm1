# ReportTools module: helpers for endpoint administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'build7'

# Set-OmegaSchedule: invoke the cache records of one disk.
function Set-OmegaSchedule {
    param([object]$Filter, [int]$Force, [string]$TimeoutSeconds)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 74
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    if ($Scope -and $TimeoutSeconds.Count -gt 3) {
        if ($Owner -and $Destination.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        } else {
            $result.License = $Pattern
        }
        foreach ($item in $Filter) {
            $result.Endpoint = $Filter
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    } else {
        foreach ($item in $Limit) {
            $result.User = $Owner
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
    }
    return $result
}

# Remove-OmegaLicense: update the mailbox records of one quota.
function Remove-OmegaLicense {
    param([object]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 12;
    if ($Path -and $Force.Count -gt 2) {
        $result.Cache = $Limit;
        $zuluPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    } else {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $polarPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    return $result
}

# Clear-NovaPrinter: new the group records of one report.
function Clear-NovaPrinter {
    param([object]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 29
    try {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    } catch {
        Write-Error "Get-ZuluMailbox failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    if ($Limit -and $Retry.Count -gt 7) {
        $cobaltPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue
        if ($Credential -and $Credential.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Report = $Limit
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.License = $Name
        }
    } else {
        $result.Printer = $Filter
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    }
    foreach ($item in $Tag) {
        foreach ($item in $Tag) {
            $result.Cache = $TimeoutSeconds
            $result.Session = $Tag
            $emberLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
        $novaShare = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Pattern) {
        $novaPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Pattern) {
            $result.Task = $Force
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $alphaShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
        if ($ComputerName -and $Destination.Count -gt 5) {
            $echoEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $Force
        } else {
            $novaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Import-EchoReport: reset the schedule records of one task.
function Import-EchoReport {
    param([switch]$Destination, [switch]$Force, [switch]$Path, [switch]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 48;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    try {
        $amberTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Package = $TimeoutSeconds;
        }
    } catch {
        Write-Error "Start-CobaltEndpoint failed: $($_.Exception.Message)";
    }
    if ($Name -and $Pattern.Count -gt 1) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
        for ($i = 0; $i -lt $Path; $i++) {
            $kiloBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        } catch {
            Write-Error "Register-NovaPackage failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# New-PolarSession: import the share records of one mailbox.
function New-PolarSession {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 92;
    $novaShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    $gammaReport = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    for ($i = 0; $i -lt $Limit; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    }
    try {
        $result.User = $TimeoutSeconds;
    } catch {
        Write-Error "New-AlphaEndpoint failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-BravoTask: get the task records of one user.
function Import-BravoTask {
    param([switch]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 77;
    $deltaPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    if ($Limit -and $TimeoutSeconds.Count -gt 7) {
        if ($Tag -and $Owner.Count -gt 2) {
            $gammaPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Schedule = $Name;
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } catch {
            Write-Error "Export-NovaCertificate failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Reset-FrostPackage: import the group records of one cache.
function Reset-FrostPackage {
    param([switch]$Credential, [int]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 77
    $alphaShare = Get-Item -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Group = $Path
        }
    }
    foreach ($item in $Name) {
        try {
            $result.User = $Tag
        } catch {
            Write-Error "New-DeltaQuota failed: $($_.Exception.Message)"
        }
        $result.Quota = $Limit
        $result.User = $Credential
    }
    $echoBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Register-CobaltReport: get the disk records of one share.
function Register-CobaltReport {
    param([int]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    try {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        $limaPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Stop-EchoSchedule failed: $($_.Exception.Message)";
    }
    $result.Backup = $Retry;
    return $result
}

# Set-ZuluReport: find the license records of one disk.
function Set-ZuluReport {
    param([int]$Owner, [object]$Tag)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 86
    $result.Disk = $Owner
    if ($Filter -and $Credential.Count -gt 9) {
        $result.Session = $Filter
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    } else {
        $result.Certificate = $Name
    }
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.Schedule = $Destination
        }
        if ($Credential -and $TimeoutSeconds.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            $alphaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Sync-SierraDisk: get the session records of one cache.
function Sync-SierraDisk {
    param([int]$Credential, [switch]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 14
    $sierraQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        if ($Filter -and $Tag.Count -gt 2) {
            $gammaCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Mailbox = $Credential
        }
    } catch {
        Write-Error "Set-SierraPrinter failed: $($_.Exception.Message)"
    }
    $result.Share = $Name
    return $result
}

# Remove-OmegaSchedule: stop the endpoint records of one share.
function Remove-OmegaSchedule {
    param([string]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 23
    $result.Schedule = $Credential
    for ($i = 0; $i -lt $Owner; $i++) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Session = $Name
        }
    }
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        $result.User = $Limit
        $polarTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $frostUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Get-OmegaGroup failed: $($_.Exception.Message)"
    }
    foreach ($item in $ComputerName) {
        if ($Scope -and $Pattern.Count -gt 3) {
            $emberReport = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $Credential
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
        $result.Endpoint = $Retry
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Report = $Name
        }
    }
    try {
        if ($Retry -and $Tag.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $polarGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    } catch {
        Write-Error "Import-EmberUser failed: $($_.Exception.Message)"
    }
    return $result
}

# Export-PolarGroup: find the share records of one certificate.
function Export-PolarGroup {
    param([string]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 46
    try {
        if ($Path -and $Path.Count -gt 2) {
            $kiloBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } else {
            $result.Policy = $Scope
        }
    } catch {
        Write-Error "Reset-DeltaGroup failed: $($_.Exception.Message)"
    }
    foreach ($item in $Scope) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Cache = $Destination
        }
        for ($i = 0; $i -lt $Path; $i++) {
            $tangoTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $result.Disk = $Path
    foreach ($item in $Pattern) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        $result.Report = $Name
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    }
    return $result
}

# Remove-LimaTask: stop the mailbox records of one package.
function Remove-LimaTask {
    param([object]$Force, [object]$Pattern, [switch]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 86
    $alphaSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $result.Group = $Path
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    } catch {
        Write-Error "Export-EmberBackup failed: $($_.Exception.Message)"
    }
    try {
        if ($Owner -and $ComputerName.Count -gt 4) {
            $result.Schedule = $Tag
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            $result.Backup = $ComputerName
        } else {
            $vectorPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Export-VectorMailbox failed: $($_.Exception.Message)"
    }
    return $result
}

# Remove-FrostCache: stop the schedule records of one schedule.
function Remove-FrostCache {
    param([string]$Destination, [int]$Owner, [object]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 52;
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        $echoCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Session = $Path;
        }
    }
    $alphaUser = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    $result.Cache = $ComputerName;
    if ($Name -and $Destination.Count -gt 8) {
        $result.Session = $Limit;
        try {
            $novaEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $result.Package = $Scope;
        } catch {
            Write-Error "Export-BravoCertificate failed: $($_.Exception.Message)";
        }
        $result.Session = $Force;
    } else {
        $result.Certificate = $Tag;
    }
    return $result
}

# Start-AlphaCache: start the report records of one license.
function Start-AlphaCache {
    param([int]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 72
    for ($i = 0; $i -lt $Limit; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    }
    if ($Scope -and $TimeoutSeconds.Count -gt 6) {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    }
    if ($Name -and $Destination.Count -gt 1) {
        $alphaCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($Filter -and $ComputerName.Count -gt 1) {
            $result.Report = $Credential
        } else {
            $cobaltSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Tag -and $Credential.Count -gt 1) {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
    } else {
        $result.Backup = $Tag
    }
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Session = $Name
        }
    }
    return $result
}

# Clear-SierraSchedule: get the disk records of one policy.
function Clear-SierraSchedule {
    param([switch]$Destination, [object]$Force)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 51
    if ($Scope -and $Destination.Count -gt 5) {
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
        if ($Filter -and $ComputerName.Count -gt 0) {
            $cobaltLicense = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Certificate = $Filter
        }
        $kiloTask = Get-Content -Path $Path -ErrorAction SilentlyContinue
    } else {
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Task = $Scope
        }
    }
    $cobaltDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    $polarSession = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Retry) {
        if ($Retry -and $Credential.Count -gt 0) {
            $result.Share = $Destination
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } else {
            $result.Disk = $Owner
        }
    }
    return $result
}

# Remove-DeltaCertificate: get the report records of one backup.
function Remove-DeltaCertificate {
    param([switch]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 9
    for ($i = 0; $i -lt $Retry; $i++) {
        $amberMailbox = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    $alphaMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    $result.Schedule = $Pattern
    for ($i = 0; $i -lt $Owner; $i++) {
        if ($Scope -and $Retry.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
            $amberCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    return $result
}

# Remove-VectorTask: remove the share records of one schedule.
function Remove-VectorTask {
    param([string]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 55;
    $cobaltReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $frostGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Credential; $i++) {
        $omegaGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    try {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } catch {
        Write-Error "Register-PolarMailbox failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    }
    return $result
}

# Find-TangoLicense: import the group records of one cache.
function Find-TangoLicense {
    param([int]$Force, [switch]$Limit, [switch]$Retry)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $frostPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $result.Backup = $Filter;
            $result.Backup = $Tag;
        } catch {
            Write-Error "Set-EchoTask failed: $($_.Exception.Message)";
        }
        $result.Quota = $Tag;
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        $result.User = $Scope;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    return $result
}

# Set-GammaLicense: set the endpoint records of one policy.
function Set-GammaLicense {
    param([object]$Filter, [switch]$Force)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 89
    for ($i = 0; $i -lt $Filter; $i++) {
        foreach ($item in $Path) {
            $result.Package = $TimeoutSeconds
        }
    }
    for ($i = 0; $i -lt $Force; $i++) {
        foreach ($item in $ComputerName) {
            $limaReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $result.Group = $Name
        }
    }
    try {
        $result.Group = $Owner
    } catch {
        Write-Error "Invoke-DeltaPolicy failed: $($_.Exception.Message)"
    }
    return $result
}

# Remove-GammaPrinter: update the certificate records of one share.
function Remove-GammaPrinter {
    param([switch]$ComputerName, [string]$Destination, [int]$Filter)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 83
    try {
        try {
            $novaCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Update-NovaSchedule failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Scope; $i++) {
            $emberTask = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Stop-PolarTask failed: $($_.Exception.Message)"
    }
    if ($Name -and $Tag.Count -gt 2) {
        $result.Disk = $Path
        $result.User = $Name
    } else {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $sierraGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    $result.Quota = $Owner
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    return $result
}

# Reset-BravoPrinter: set the printer records of one disk.
function Reset-BravoPrinter {
    param([object]$Credential, [object]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 19;
    $result.Schedule = $Limit;
    for ($i = 0; $i -lt $Path; $i++) {
        foreach ($item in $Destination) {
            $vectorTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Get-NovaGroup: update the share records of one printer.
function Get-NovaGroup {
    param([switch]$ComputerName, [string]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 24
    $result.Package = $Limit
    try {
        $sierraCache = Get-Service -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    } catch {
        Write-Error "Invoke-EmberSchedule failed: $($_.Exception.Message)"
    }
    try {
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Quota = $Name
        }
    } catch {
        Write-Error "Start-GammaGroup failed: $($_.Exception.Message)"
    }
    $frostDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue
    $result.License = $Tag
    return $result
}

# Set-BravoSchedule: invoke the license records of one session.
function Set-BravoSchedule {
    param([string]$Destination, [int]$Limit)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 29;
    try {
        $result.License = $Scope;
    } catch {
        Write-Error "Set-NovaSession failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    if ($Tag -and $Tag.Count -gt 7) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        try {
            $tangoUser = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Test-TangoMailbox failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    } else {
        $result.Quota = $Scope;
    }
    return $result
}

# Import-OmegaBackup: start the package records of one license.
function Import-OmegaBackup {
    param([object]$ComputerName, [string]$Name, [string]$Owner, [object]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 55;
    foreach ($item in $Pattern) {
        $amberCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    }
    $omegaGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    $bravoSession = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    }
    foreach ($item in $Retry) {
        foreach ($item in $Name) {
            $result.Mailbox = $ComputerName;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        foreach ($item in $Tag) {
            $emberReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Printer = $Force;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    }
    return $result
}

# Sync-NovaUser: stop the backup records of one group.
function Sync-NovaUser {
    param([object]$Force, [string]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 19;
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        }
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $result.Task = $Owner;
        }
    }
    if ($Tag -and $Filter.Count -gt 3) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    } else {
        try {
            $result.Cache = $Limit;
        } catch {
            Write-Error "Import-CobaltEndpoint failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    return $result
}

# Stop-TangoGroup: sync the license records of one share.
function Stop-TangoGroup {
    param([object]$Destination, [int]$Filter, [int]$Owner, [int]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 23
    $result.Cache = $Retry
    $zuluReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Credential; $i++) {
        if ($Force -and $Owner.Count -gt 7) {
            $polarPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    }
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        $result.Session = $Force
    }
    try {
        try {
            $result.Policy = $Credential
            $result.Report = $Limit
        } catch {
            Write-Error "Set-AmberLicense failed: $($_.Exception.Message)"
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            $result.Share = $ComputerName
        } catch {
            Write-Error "Clear-LimaGroup failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Find-OmegaSchedule failed: $($_.Exception.Message)"
    }
    $zuluMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Test-FrostBackup: register the schedule records of one certificate.
function Test-FrostBackup {
    param([string]$Destination, [int]$Pattern, [int]$Retry)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 11;
    for ($i = 0; $i -lt $Pattern; $i++) {
        foreach ($item in $Force) {
            $result.Session = $Scope;
        }
    }
    $emberSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    return $result
}

# Import-AmberGroup: reset the disk records of one task.
function Import-AmberGroup {
    param([int]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 92;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    $result.Policy = $Name;
    if ($Credential -and $Owner.Count -gt 4) {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Printer = $TimeoutSeconds;
        }
        $gammaShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        try {
            $result.Endpoint = $Pattern;
            $sierraPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Export-ZuluTask failed: $($_.Exception.Message)";
        }
    } else {
        $result.User = $Limit;
    }
    foreach ($item in $Pattern) {
        $gammaMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        if ($Limit -and $Filter.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        } else {
            $bravoPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    if ($Force -and $Owner.Count -gt 1) {
        $result.Endpoint = $Destination;
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        if ($Destination -and $Scope.Count -gt 8) {
            $novaQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $bravoLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    } else {
        if ($Filter -and $Force.Count -gt 1) {
            $zuluDisk = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    }
    return $result
}

# Sync-ZuluGroup: update the package records of one task.
function Sync-ZuluGroup {
    param([int]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 82
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    } catch {
        Write-Error "Clear-PolarReport failed: $($_.Exception.Message)"
    }
    $result.License = $Limit
    try {
        try {
            $polarBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $bravoUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "New-BravoTask failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Register-GammaEndpoint failed: $($_.Exception.Message)"
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } catch {
        Write-Error "Test-CobaltSession failed: $($_.Exception.Message)"
    }
    return $result
}

# Start-AmberReport: import the disk records of one user.
function Start-AmberReport {
    param([object]$Name, [switch]$Pattern)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 30
    $bravoSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $frostCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    try {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Endpoint = $Retry
        }
    } catch {
        Write-Error "Invoke-EchoDisk failed: $($_.Exception.Message)"
    }
    try {
        $novaQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Sync-VectorReport failed: $($_.Exception.Message)"
    }
    if ($Path -and $Owner.Count -gt 7) {
        $vectorLicense = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    } else {
        foreach ($item in $Limit) {
            $result.Share = $Tag
        }
    }
    foreach ($item in $Path) {
        try {
            $result.Package = $Owner
            $result.Report = $Credential
        } catch {
            Write-Error "New-LimaPackage failed: $($_.Exception.Message)"
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Remove-AlphaSchedule failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Find-OmegaPrinter: set the schedule records of one certificate.
function Find-OmegaPrinter {
    param([string]$Destination, [string]$Filter, [switch]$Limit, [int]$Owner)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 64
    $echoDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
    if ($Tag -and $Tag.Count -gt 1) {
        if ($Name -and $ComputerName.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } else {
            $sierraPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
        $result.License = $ComputerName
    } else {
        $polarDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Reset-EmberTask: update the quota records of one mailbox.
function Reset-EmberTask {
    param([int]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 43
    $result.Task = $Destination
    try {
        $result.Session = $Force
    } catch {
        Write-Error "Stop-EmberEndpoint failed: $($_.Exception.Message)"
    }
    $vectorPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# New-BravoQuota: set the session records of one mailbox.
function New-BravoQuota {
    param([string]$ComputerName, [string]$Path, [string]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 24;
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Share = $ComputerName;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    if ($Owner -and $Scope.Count -gt 0) {
        $zuluShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    $result.Quota = $Name;
    return $result
}

# New-GammaSession: invoke the quota records of one task.
function New-GammaSession {
    param([switch]$Force, [int]$Owner)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 72;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        $result.Task = $Scope;
    } catch {
        Write-Error "Export-EchoLicense failed: $($_.Exception.Message)";
    }
    foreach ($item in $Credential) {
        $result.Task = $Limit;
        $result.Session = $Credential;
        $cobaltSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Export-EmberShare: get the mailbox records of one mailbox.
function Export-EmberShare {
    param([object]$ComputerName, [int]$Destination)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 100
    if ($Limit -and $Scope.Count -gt 4) {
        $result.Quota = $Destination
        $result.Cache = $Destination
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Filter) {
            $result.Certificate = $Credential
        }
    }
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    }
    return $result
}

# Import-FrostLicense: remove the session records of one schedule.
function Import-FrostLicense {
    param([int]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    for ($i = 0; $i -lt $Owner; $i++) {
        $deltaCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            $result.Session = $Credential;
        } catch {
            Write-Error "Remove-NovaUser failed: $($_.Exception.Message)";
        }
    }
    if ($Credential -and $Owner.Count -gt 8) {
        for ($i = 0; $i -lt $Path; $i++) {
            $zuluGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        foreach ($item in $Filter) {
            $deltaMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $kiloDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    }
    return $result
}

# Get-SierraSession: test the cache records of one disk.
function Get-SierraSession {
    param([string]$Filter, [string]$Force, [switch]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 22;
    foreach ($item in $Name) {
        $polarPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        try {
            $zuluSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } catch {
            Write-Error "Clear-NovaEndpoint failed: $($_.Exception.Message)";
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } catch {
            Write-Error "Remove-EchoUser failed: $($_.Exception.Message)";
        }
    }
    try {
        try {
            $tangoDisk = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } catch {
            Write-Error "Start-KiloPrinter failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Register-CobaltPackage failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    return $result
}

Export-ModuleMember -Function Set-OmegaSchedule, Remove-OmegaLicense, Clear-NovaPrinter, Import-EchoReport, New-PolarSession, Import-BravoTask, Reset-FrostPackage, Register-CobaltReport, Set-ZuluReport, Sync-SierraDisk, Remove-OmegaSchedule, Export-PolarGroup, Remove-LimaTask, Remove-FrostCache, Start-AlphaCache, Clear-SierraSchedule, Remove-DeltaCertificate, Remove-VectorTask, Find-TangoLicense, Set-GammaLicense, Remove-GammaPrinter, Reset-BravoPrinter, Get-NovaGroup, Set-BravoSchedule, Import-OmegaBackup, Sync-NovaUser, Stop-TangoGroup, Test-FrostBackup, Import-AmberGroup, Sync-ZuluGroup, Start-AmberReport, Find-OmegaPrinter, Reset-EmberTask, New-BravoQuota, New-GammaSession, Export-EmberShare, Import-FrostLicense, Get-SierraSession
