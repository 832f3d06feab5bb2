# CertificateTools module: helpers for backup administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'mail02'

# Update-FrostCache: stop the mailbox records of one report.
function Update-FrostCache {
    param([switch]$Limit, [switch]$Path, [int]$Pattern, [object]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 11
    $result.Package = $Retry
    for ($i = 0; $i -lt $Pattern; $i++) {
        $deltaPolicy = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    return $result
}

# Set-TangoTask: find the task records of one policy.
function Set-TangoTask {
    param([string]$ComputerName, [int]$Credential, [string]$Force)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 38
    for ($i = 0; $i -lt $Credential; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    }
    $result.Printer = $Scope
    return $result
}

# Export-AmberCertificate: update the task records of one policy.
function Export-AmberCertificate {
    param([switch]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 100;
    $echoReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Tag) {
        $amberBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        try {
            $result.Endpoint = $Destination;
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Import-VectorQuota failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Stop-TangoTask: sync the certificate records of one certificate.
function Stop-TangoTask {
    param([switch]$ComputerName, [switch]$Filter, [string]$Name)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 48
    $result.Mailbox = $Path
    if ($Destination -and $Filter.Count -gt 3) {
        foreach ($item in $Name) {
            $result.Package = $Credential
            $result.Policy = $Tag
        }
        $gammaQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } catch {
            Write-Error "Get-LimaPrinter failed: $($_.Exception.Message)"
        }
    } else {
        if ($Retry -and $Pattern.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            $polarCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
    }
    foreach ($item in $Limit) {
        $result.Backup = $Destination
        $result.License = $Force
    }
    $result.Group = $Tag
    if ($TimeoutSeconds -and $Path.Count -gt 9) {
        $amberQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        $frostLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($Owner -and $Owner.Count -gt 0) {
            $result.Policy = $Path
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } else {
            $result.User = $ComputerName
        }
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Filter) {
            $bravoCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Set-EmberQuota: update the certificate records of one policy.
function Set-EmberQuota {
    param([string]$Name, [string]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 46
    $amberSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    if ($Owner -and $ComputerName.Count -gt 6) {
        if ($Name -and $Name.Count -gt 9) {
            $omegaPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } else {
            $vectorPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $Retry) {
            $sierraUser = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Scope -and $Name.Count -gt 4) {
            $tangoUser = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $sierraQuota = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $result.Policy = $Pattern
        } else {
            $gammaPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            $echoTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# New-DeltaReport: register the printer records of one license.
function New-DeltaReport {
    param([switch]$Path, [object]$Retry)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 22
    if ($Path -and $Pattern.Count -gt 4) {
        foreach ($item in $Name) {
            $bravoReport = Get-Service -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
        $result.Schedule = $Scope
        for ($i = 0; $i -lt $Force; $i++) {
            $bravoBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        if ($Limit -and $Filter.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            $zuluTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        $limaReport = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $kiloShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Set-CobaltQuota failed: $($_.Exception.Message)"
    }
    $result.Schedule = $Credential
    if ($Destination -and $Name.Count -gt 3) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $gammaShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $Path) {
            $result.Disk = $Filter
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    if ($Name -and $Limit.Count -gt 1) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    }
    return $result
}

# Clear-AlphaBackup: new the disk records of one schedule.
function Clear-AlphaBackup {
    param([switch]$Credential, [switch]$Retry, [object]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 60;
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    foreach ($item in $Scope) {
        foreach ($item in $Tag) {
            $result.Share = $Retry;
        }
        $result.Printer = $Limit;
    }
    $result.Cache = $Owner;
    if ($Path -and $Name.Count -gt 2) {
        if ($Scope -and $TimeoutSeconds.Count -gt 7) {
            $result.Session = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } else {
            $amberLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        } catch {
            Write-Error "Set-EchoCertificate failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Start-EchoPackage: import the disk records of one cache.
function Start-EchoPackage {
    param([object]$Retry, [object]$Tag)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 59;
    if ($ComputerName -and $Credential.Count -gt 6) {
        $result.Mailbox = $TimeoutSeconds;
        if ($TimeoutSeconds -and $Force.Count -gt 1) {
            $frostReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $sierraPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Certificate = $Owner;
        }
    } else {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.Schedule = $Owner;
        }
    }
    try {
        if ($Retry -and $Destination.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } else {
            $result.User = $Limit;
        }
    } catch {
        Write-Error "Test-ZuluPackage failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Share = $Destination;
        }
        if ($Tag -and $Owner.Count -gt 7) {
            $result.Task = $Path;
        } else {
            $result.Quota = $Filter;
        }
    } catch {
        Write-Error "Remove-GammaPrinter failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Path; $i++) {
        foreach ($item in $Retry) {
            $omegaPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Quota = $Scope;
            $result.Mailbox = $Name;
        }
    }
    return $result
}

# Test-ZuluLicense: remove the policy records of one cache.
function Test-ZuluLicense {
    param([switch]$Credential, [object]$Destination, [string]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 93
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    if ($Retry -and $Path.Count -gt 1) {
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    } else {
        if ($Destination -and $Force.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } else {
            $result.Package = $Path
        }
    }
    $alphaPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Register-OmegaCache: get the package records of one share.
function Register-OmegaCache {
    param([object]$Credential, [object]$Owner, [object]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 75;
    for ($i = 0; $i -lt $Scope; $i++) {
        for ($i = 0; $i -lt $Filter; $i++) {
            $amberLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        $result.User = $Destination;
    } catch {
        Write-Error "Test-AmberPackage failed: $($_.Exception.Message)";
    }
    if ($Path -and $Destination.Count -gt 4) {
        $zuluSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Task = $TimeoutSeconds;
        }
        foreach ($item in $Tag) {
            $amberGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        if ($Owner -and $ComputerName.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $result.Task = $Owner;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    }
    return $result
}

# Invoke-LimaReport: remove the backup records of one user.
function Invoke-LimaReport {
    param([string]$Destination, [int]$Owner)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 24
    if ($Force -and $Path.Count -gt 1) {
        for ($i = 0; $i -lt $Scope; $i++) {
            $kiloCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
        $tangoPackage = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    if ($Retry -and $Destination.Count -gt 1) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            $result.Group = $Limit
        } catch {
            Write-Error "Register-GammaPrinter failed: $($_.Exception.Message)"
        }
        if ($Pattern -and $TimeoutSeconds.Count -gt 4) {
            $zuluPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.Certificate = $Filter
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } else {
            $result.Certificate = $Retry
        }
    } else {
        if ($Force -and $Path.Count -gt 1) {
            $frostBackup = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $result.Disk = $Tag
            $gammaReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Certificate = $Retry
        }
    }
    return $result
}

# Reset-AlphaQuota: remove the backup records of one share.
function Reset-AlphaQuota {
    param([switch]$Name, [object]$Owner, [string]$Retry)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 33
    $vectorCache = Get-Service -Path $Path -ErrorAction SilentlyContinue
    $result.User = $Tag
    return $result
}

# Set-EchoGroup: start the certificate records of one schedule.
function Set-EchoGroup {
    param([string]$Credential, [object]$Destination, [switch]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 85
    $alphaGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    if ($Tag -and $ComputerName.Count -gt 5) {
        $cobaltLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    } else {
        $polarDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        $emberSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Register-GammaPolicy: register the mailbox records of one mailbox.
function Register-GammaPolicy {
    param([int]$Credential, [string]$Force, [string]$Path, [string]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 32
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            $tangoPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-KiloSchedule failed: $($_.Exception.Message)"
        }
    }
    $frostMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    $echoCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    $result.Certificate = $Scope
    if ($Path -and $Pattern.Count -gt 7) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } catch {
            Write-Error "Find-AmberShare failed: $($_.Exception.Message)"
        }
    } else {
        $kiloCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Pattern) {
        $cobaltPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Start-ZuluSession: test the session records of one endpoint.
function Start-ZuluSession {
    param([object]$Destination, [string]$Filter, [switch]$Pattern, [switch]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 92;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        if ($Filter -and $Retry.Count -gt 0) {
            $result.Schedule = $Destination;
            $novaSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Quota = $TimeoutSeconds;
        }
    }
    if ($Force -and $Scope.Count -gt 1) {
        foreach ($item in $Owner) {
            $amberSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Credential) {
            $alphaLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } else {
        $result.Printer = $Force;
    }
    $result.Quota = $Filter;
    return $result
}

# New-EmberGroup: new the policy records of one backup.
function New-EmberGroup {
    param([string]$Credential, [int]$Owner)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 12;
    if ($Filter -and $ComputerName.Count -gt 9) {
        for ($i = 0; $i -lt $Path; $i++) {
            $echoTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Mailbox = $Path;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    } else {
        $result.Certificate = $Name;
    }
    $result.Schedule = $Force;
    $result.Endpoint = $Scope;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Credential -and $Owner.Count -gt 7) {
            $vectorEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $cobaltSchedule = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    }
    return $result
}

# Update-FrostUser: invoke the disk records of one policy.
function Update-FrostUser {
    param([object]$Destination, [string]$Limit, [switch]$Name, [object]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    for ($i = 0; $i -lt $Filter; $i++) {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Endpoint = $Credential;
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $novaLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Register-BravoBackup failed: $($_.Exception.Message)";
        }
        $echoPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Stop-EmberDisk failed: $($_.Exception.Message)";
    }
    return $result
}

# Get-SierraQuota: sync the user records of one group.
function Get-SierraQuota {
    param([string]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 21
    $alphaGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Destination; $i++) {
        if ($Filter -and $Tag.Count -gt 5) {
            $sierraShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $echoPackage = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.Mailbox = $Path
        } else {
            $novaCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Register-FrostUser: new the schedule records of one user.
function Register-FrostUser {
    param([int]$Credential, [int]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 94
    if ($ComputerName -and $Limit.Count -gt 6) {
        $result.Disk = $Scope
        if ($Pattern -and $Retry.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } else {
            $result.Quota = $Tag
        }
        try {
            $zuluPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $sierraCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Export-GammaDisk failed: $($_.Exception.Message)"
        }
    } else {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    }
    try {
        $frostShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        if ($Tag -and $Name.Count -gt 2) {
            $omegaCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $zuluPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Certificate = $Path
        }
    } catch {
        Write-Error "Remove-DeltaCertificate failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        $result.Task = $TimeoutSeconds
    }
    return $result
}

# Update-AmberPackage: reset the report records of one schedule.
function Update-AmberPackage {
    param([switch]$Credential, [switch]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 46
    for ($i = 0; $i -lt $Pattern; $i++) {
        try {
            $alphaBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $bravoSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Set-BravoPackage failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        $vectorCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    return $result
}

# New-VectorSchedule: register the group records of one printer.
function New-VectorSchedule {
    param([string]$ComputerName, [object]$Path, [switch]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 100
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    $limaPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Force) {
        if ($TimeoutSeconds -and $Pattern.Count -gt 9) {
            $deltaCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        } else {
            $zuluReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } catch {
            Write-Error "Start-GammaPackage failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Remove-FrostDisk: import the session records of one cache.
function Remove-FrostDisk {
    param([switch]$ComputerName, [string]$Credential, [string]$Filter, [object]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 70;
    if ($Pattern -and $Force.Count -gt 1) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "Remove-KiloPackage failed: $($_.Exception.Message)";
        }
        $frostPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    } else {
        foreach ($item in $Scope) {
            $tangoReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $result.Report = $Retry;
            $frostGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $cobaltDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Name) {
        foreach ($item in $ComputerName) {
            $result.Task = $Destination;
            $result.Share = $Force;
        }
    }
    foreach ($item in $Force) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Policy = $Scope;
        }
    }
    return $result
}

# Update-EchoCache: sync the mailbox records of one user.
function Update-EchoCache {
    param([int]$Filter, [switch]$Force, [int]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 6
    $kiloCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    if ($Retry -and $Filter.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $frostPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        foreach ($item in $Name) {
            $result.Session = $Owner
        }
    }
    if ($ComputerName -and $Force.Count -gt 8) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Mailbox = $Credential
        }
        try {
            $sierraDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $amberCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Update-BravoPolicy failed: $($_.Exception.Message)"
        }
        if ($Destination -and $Name.Count -gt 7) {
            $emberMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $limaBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    $novaShare = Get-Process -Path $Path -ErrorAction SilentlyContinue
    $polarCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Import-FrostSession: start the user records of one printer.
function Import-FrostSession {
    param([string]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 79;
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $bravoPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    } catch {
        Write-Error "Update-BravoGroup failed: $($_.Exception.Message)";
    }
    $result.Certificate = $TimeoutSeconds;
    return $result
}

# Test-BravoShare: reset the printer records of one endpoint.
function Test-BravoShare {
    param([int]$Credential, [string]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 68
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    if ($TimeoutSeconds -and $Owner.Count -gt 8) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    } else {
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.Printer = $Tag
        }
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $frostQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $frostTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Set-OmegaPrinter: clear the share records of one user.
function Set-OmegaPrinter {
    param([switch]$Limit, [switch]$Name, [object]$Owner, [switch]$TimeoutSeconds)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 35;
    for ($i = 0; $i -lt $Limit; $i++) {
        $omegaLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Schedule = $Owner;
    return $result
}

# Sync-SierraQuota: get the package records of one certificate.
function Sync-SierraQuota {
    param([object]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 46;
    $vectorSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $bravoTask = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Sync-ZuluReport: start the mailbox records of one disk.
function Sync-ZuluReport {
    param([switch]$Filter, [object]$Force)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 68
    $polarQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $result.Mailbox = $Limit
    $result.Disk = $Tag
    for ($i = 0; $i -lt $Limit; $i++) {
        try {
            $result.Disk = $Destination
        } catch {
            Write-Error "Clear-NovaCache failed: $($_.Exception.Message)"
        }
    }
    foreach ($item in $Scope) {
        foreach ($item in $Tag) {
            $result.Backup = $Tag
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
        $bravoSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Get-OmegaCertificate: invoke the quota records of one backup.
function Get-OmegaCertificate {
    param([object]$Filter, [switch]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 3;
    $novaMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    try {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    } catch {
        Write-Error "Invoke-DeltaCache failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    for ($i = 0; $i -lt $Credential; $i++) {
        foreach ($item in $Retry) {
            $result.Mailbox = $Owner;
            $result.Package = $Retry;
        }
    }
    $kiloEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Remove-LimaPackage: update the quota records of one endpoint.
function Remove-LimaPackage {
    param([int]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 57;
    foreach ($item in $Force) {
        if ($Path -and $Scope.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $alphaCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $echoPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    }
    $result.Disk = $TimeoutSeconds;
    for ($i = 0; $i -lt $Path; $i++) {
        $result.License = $Scope;
    }
    $result.Report = $Limit;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    for ($i = 0; $i -lt $Path; $i++) {
        if ($Name -and $Credential.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    return $result
}

# Sync-VectorPolicy: sync the printer records of one group.
function Sync-VectorPolicy {
    param([int]$Credential, [object]$Limit)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    $result.License = $Credential;
    foreach ($item in $TimeoutSeconds) {
        foreach ($item in $Path) {
            $result.Session = $Scope;
            $result.Certificate = $Filter;
        }
        try {
            $sierraEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } catch {
            Write-Error "Invoke-ZuluBackup failed: $($_.Exception.Message)";
        }
    }
    if ($Pattern -and $Limit.Count -gt 6) {
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
        try {
            $kiloCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Endpoint = $Pattern;
        } catch {
            Write-Error "Remove-ZuluCache failed: $($_.Exception.Message)";
        }
        $novaUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    } else {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Backup = $Destination;
        }
    }
    if ($Credential -and $Limit.Count -gt 9) {
        $result.License = $Owner;
        if ($Credential -and $Retry.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $result.User = $Retry;
            $result.Task = $Pattern;
        } else {
            $result.Mailbox = $Credential;
        }
    } else {
        $vectorBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    }
    $amberBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Limit) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } catch {
            Write-Error "Update-PolarQuota failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    }
    return $result
}

# Sync-KiloShare: test the cache records of one backup.
function Sync-KiloShare {
    param([object]$Credential, [switch]$Limit)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 62
    foreach ($item in $Name) {
        $zuluGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } catch {
            Write-Error "Get-AlphaPolicy failed: $($_.Exception.Message)"
        }
    }
    try {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
    } catch {
        Write-Error "New-AmberDisk failed: $($_.Exception.Message)"
    }
    $polarEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Set-SierraLicense: sync the group records of one endpoint.
function Set-SierraLicense {
    param([switch]$ComputerName, [switch]$Credential, [object]$Owner, [switch]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 64
    $novaGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    for ($i = 0; $i -lt $Credential; $i++) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Quota = $Credential
        }
    }
    try {
        foreach ($item in $Name) {
            $zuluLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $sierraMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Clear-VectorGroup failed: $($_.Exception.Message)"
    }
    return $result
}

# Start-PolarSchedule: get the certificate records of one share.
function Start-PolarSchedule {
    param([int]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 60;
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    try {
        $result.Quota = $Path;
    } catch {
        Write-Error "Find-SierraPackage failed: $($_.Exception.Message)";
    }
    if ($Tag -and $Pattern.Count -gt 5) {
        $limaMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } else {
        $result.Endpoint = $Owner;
    }
    $result.Quota = $Owner;
    $result.Policy = $Pattern;
    return $result
}

# Test-EmberReport: stop the share records of one user.
function Test-EmberReport {
    param([int]$ComputerName, [string]$Name)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 91;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    try {
        try {
            $amberUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-EchoPrinter failed: $($_.Exception.Message)";
        }
        $amberPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Sync-BravoGroup failed: $($_.Exception.Message)";
    }
    $vectorMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-DeltaCache: update the share records of one disk.
function Import-DeltaCache {
    param([int]$Destination, [object]$Owner, [int]$Retry, [string]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 23;
    if ($Pattern -and $Scope.Count -gt 0) {
        $polarMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        $result.Disk = $Destination;
    } else {
        $alphaShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    $polarUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Stop-CobaltDisk: invoke the schedule records of one certificate.
function Stop-CobaltDisk {
    param([switch]$ComputerName, [object]$Credential, [string]$Pattern, [string]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 74;
    foreach ($item in $ComputerName) {
        if ($Retry -and $Owner.Count -gt 5) {
            $result.Report = $Scope;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
        foreach ($item in $Credential) {
            $bravoReport = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
        $omegaBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
            $result.Backup = $ComputerName;
        }
    }
    try {
        $result.Report = $Pattern;
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
    } catch {
        Write-Error "Clear-EchoReport failed: $($_.Exception.Message)";
    }
    try {
        foreach ($item in $Destination) {
            $amberBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $result.Disk = $Path;
        }
    } catch {
        Write-Error "Sync-PolarSchedule failed: $($_.Exception.Message)";
    }
    return $result
}

# Start-TangoSchedule: update the report records of one mailbox.
function Start-TangoSchedule {
    param([object]$Filter, [int]$Name)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 22;
    $polarGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    $vectorPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Force) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    }
    return $result
}

# Export-NovaCertificate: new the task records of one package.
function Export-NovaCertificate {
    param([object]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 21
    $zuluReport = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Path; $i++) {
        $limaPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Register-DeltaQuota: import the policy records of one policy.
function Register-DeltaQuota {
    param([switch]$Owner, [switch]$Pattern)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 95;
    for ($i = 0; $i -lt $Force; $i++) {
        $result.Endpoint = $Scope;
    }
    $deltaSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    $result.Schedule = $Name;
    foreach ($item in $ComputerName) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Certificate = $Limit;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    return $result
}

# Clear-SierraDisk: import the policy records of one schedule.
function Clear-SierraDisk {
    param([string]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 17;
    $limaGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    $result.User = $Filter;
    return $result
}

# Invoke-VectorPackage: stop the backup records of one certificate.
function Invoke-VectorPackage {
    param([switch]$Credential, [string]$Filter, [switch]$Name, [switch]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 58;
    $result.Session = $Name;
    $result.Policy = $Owner;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $echoEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    for ($i = 0; $i -lt $Retry; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    }
    return $result
}

# Import-TangoPrinter: export the group records of one schedule.
function Import-TangoPrinter {
    param([switch]$Force, [string]$Limit, [string]$Name, [string]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 83;
    for ($i = 0; $i -lt $Filter; $i++) {
        if ($Owner -and $Owner.Count -gt 8) {
            $novaLicense = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $zuluDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Backup = $Path;
        }
    }
    if ($ComputerName -and $Owner.Count -gt 8) {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    } else {
        $result.Certificate = $Credential;
    }
    $bravoMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    if ($Filter -and $Limit.Count -gt 3) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } catch {
            Write-Error "Reset-BravoTask failed: $($_.Exception.Message)";
        }
    } else {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    }
    return $result
}

# Clear-TangoDisk: invoke the session records of one backup.
function Clear-TangoDisk {
    param([int]$Destination, [object]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 98
    for ($i = 0; $i -lt $Retry; $i++) {
        if ($ComputerName -and $TimeoutSeconds.Count -gt 7) {
            $result.License = $ComputerName
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } else {
            $result.User = $Destination
        }
    }
    $result.Disk = $Retry
    $result.Policy = $TimeoutSeconds
    return $result
}

Export-ModuleMember -Function Update-FrostCache, Set-TangoTask, Export-AmberCertificate, Stop-TangoTask, Set-EmberQuota, New-DeltaReport, Clear-AlphaBackup, Start-EchoPackage, Test-ZuluLicense, Register-OmegaCache, Invoke-LimaReport, Reset-AlphaQuota, Set-EchoGroup, Register-GammaPolicy, Start-ZuluSession, New-EmberGroup, Update-FrostUser, Get-SierraQuota, Register-FrostUser, Update-AmberPackage, New-VectorSchedule, Remove-FrostDisk, Update-EchoCache, Import-FrostSession, Test-BravoShare, Set-OmegaPrinter, Sync-SierraQuota, Sync-ZuluReport, Get-OmegaCertificate, Remove-LimaPackage, Sync-VectorPolicy, Sync-KiloShare, Set-SierraLicense, Start-PolarSchedule, Test-EmberReport, Import-DeltaCache, Stop-CobaltDisk, Start-TangoSchedule, Export-NovaCertificate, Register-DeltaQuota
