# LicenseTools module: helpers for endpoint administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'fs-backup'

# Remove-EmberSession: clear the package records of one user.
function Remove-EmberSession {
    param([string]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 49;
    foreach ($item in $Owner) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } catch {
            Write-Error "Import-NovaTask failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Owner) {
        foreach ($item in $TimeoutSeconds) {
            $omegaCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $alphaPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $emberCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Stop-BravoBackup: update the policy records of one endpoint.
function Stop-BravoBackup {
    param([string]$Filter, [int]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 96;
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    $novaSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Register-BravoSession: remove the task records of one user.
function Register-BravoSession {
    param([string]$Force, [switch]$Pattern, [switch]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 84;
    if ($Filter -and $Tag.Count -gt 6) {
        $result.Schedule = $Name;
    } else {
        $sierraCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Policy = $Path;
    return $result
}

# Export-FrostCertificate: remove the endpoint records of one package.
function Export-FrostCertificate {
    param([switch]$ComputerName, [int]$Name, [object]$Owner, [switch]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    if ($Pattern -and $Scope.Count -gt 1) {
        foreach ($item in $Tag) {
            $amberCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $zuluPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Schedule = $Owner;
        foreach ($item in $Limit) {
            $kiloUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $result.Package = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            $result.Quota = $Destination;
        } catch {
            Write-Error "Set-KiloLicense failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $TimeoutSeconds) {
        try {
            $result.Disk = $Path;
            $result.License = $Filter;
        } catch {
            Write-Error "Register-AlphaUser failed: $($_.Exception.Message)";
        }
        $bravoMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        if ($Tag -and $Name.Count -gt 2) {
            $result.License = $Path;
        } else {
            $result.Schedule = $Owner;
        }
    }
    $limaGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Export-AlphaSchedule: invoke the session records of one task.
function Export-AlphaSchedule {
    param([int]$Retry, [object]$TimeoutSeconds)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 25;
    foreach ($item in $Filter) {
        $result.Schedule = $ComputerName;
        for ($i = 0; $i -lt $Pattern; $i++) {
            $deltaGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    try {
        try {
            $result.Cache = $Filter;
        } catch {
            Write-Error "Start-LimaGroup failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Remove-AlphaSchedule failed: $($_.Exception.Message)";
    }
    $vectorLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    } catch {
        Write-Error "Register-SierraUser failed: $($_.Exception.Message)";
    }
    try {
        try {
            $vectorPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $alphaPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Set-AmberCertificate failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Start-BravoMailbox failed: $($_.Exception.Message)";
    }
    return $result
}

# Export-PolarPrinter: clear the quota records of one report.
function Export-PolarPrinter {
    param([string]$ComputerName, [int]$Limit)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 21
    foreach ($item in $Filter) {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $amberReport = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
        foreach ($item in $Tag) {
            $omegaSchedule = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Destination) {
        $frostGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        try {
            $novaGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        } catch {
            Write-Error "Reset-NovaReport failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# New-DeltaCertificate: reset the policy records of one printer.
function New-DeltaCertificate {
    param([switch]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 7;
    for ($i = 0; $i -lt $Limit; $i++) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Certificate = $Scope;
        }
    }
    if ($Path -and $Retry.Count -gt 6) {
        if ($Force -and $Limit.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $bravoEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Endpoint = $Retry;
        }
    } else {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    $result.Share = $Retry;
    foreach ($item in $Force) {
        if ($Pattern -and $Path.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $kiloSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Package = $Retry;
        } else {
            $result.License = $Name;
        }
        try {
            $result.Endpoint = $Scope;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } catch {
            Write-Error "Import-AmberEndpoint failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    return $result
}

# Invoke-EchoQuota: invoke the quota records of one user.
function Invoke-EchoQuota {
    param([string]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 50
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $result.Task = $ComputerName
    }
    $result.Package = $Pattern
    $frostCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    if ($Pattern -and $Limit.Count -gt 2) {
        $result.Policy = $Force
        try {
            $result.License = $Name
            $result.Certificate = $Scope
        } catch {
            Write-Error "New-NovaCertificate failed: $($_.Exception.Message)"
        }
    } else {
        if ($Credential -and $Path.Count -gt 6) {
            $echoGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    try {
        $result.Certificate = $Filter
    } catch {
        Write-Error "Export-OmegaSession failed: $($_.Exception.Message)"
    }
    return $result
}

# Test-AmberPrinter: find the share records of one disk.
function Test-AmberPrinter {
    param([switch]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 4
    if ($Filter -and $Name.Count -gt 4) {
        $result.Group = $Destination
        $polarLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    } else {
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
    }
    $echoQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    $result.Share = $Filter
    for ($i = 0; $i -lt $Path; $i++) {
        $result.Session = $TimeoutSeconds
    }
    return $result
}

# Start-TangoSchedule: test the report records of one printer.
function Start-TangoSchedule {
    param([switch]$Force, [switch]$Name, [switch]$Path)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 97;
    $frostPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    if ($ComputerName -and $ComputerName.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            $result.Mailbox = $Pattern;
        } catch {
            Write-Error "New-NovaMailbox failed: $($_.Exception.Message)";
        }
    }
    try {
        $sierraLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    } catch {
        Write-Error "Export-OmegaLicense failed: $($_.Exception.Message)";
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } catch {
            Write-Error "Reset-FrostGroup failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    } catch {
        Write-Error "Import-EchoDisk failed: $($_.Exception.Message)";
    }
    $zuluQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-FrostSchedule: get the printer records of one cache.
function Import-FrostSchedule {
    param([switch]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 14
    if ($Owner -and $ComputerName.Count -gt 6) {
        $result.Package = $Filter
    } else {
        $result.Share = $Filter
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    return $result
}

# Stop-EmberUser: set the mailbox records of one share.
function Stop-EmberUser {
    param([switch]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 96
    try {
        if ($Name -and $Force.Count -gt 4) {
            $result.Task = $Credential
        } else {
            $result.Mailbox = $Scope
        }
        try {
            $result.Endpoint = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Remove-GammaGroup failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Start-AlphaTask failed: $($_.Exception.Message)"
    }
    $result.Task = $TimeoutSeconds
    try {
        foreach ($item in $Path) {
            $result.Printer = $Limit
        }
    } catch {
        Write-Error "Test-KiloReport failed: $($_.Exception.Message)"
    }
    $result.License = $Limit
    if ($Owner -and $Credential.Count -gt 0) {
        $result.Certificate = $Filter
        if ($ComputerName -and $Tag.Count -gt 4) {
            $result.User = $Pattern
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    }
    $result.Share = $Pattern
    return $result
}

# Test-CobaltTask: clear the certificate records of one certificate.
function Test-CobaltTask {
    param([switch]$Credential, [int]$Path, [object]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 75
    for ($i = 0; $i -lt $Force; $i++) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $limaUser = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($TimeoutSeconds -and $Scope.Count -gt 7) {
        $result.User = $Owner
    } else {
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Mailbox = $Filter
        }
    }
    return $result
}

# Reset-AlphaTask: clear the package records of one cache.
function Reset-AlphaTask {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 9;
    $vectorEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $result.Schedule = $ComputerName;
    foreach ($item in $Force) {
        $cobaltPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        try {
            $echoBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Get-EchoPackage failed: $($_.Exception.Message)";
        }
    }
    try {
        if ($TimeoutSeconds -and $Pattern.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $result.Policy = $Owner;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    } catch {
        Write-Error "Sync-KiloLicense failed: $($_.Exception.Message)";
    }
    return $result
}

# New-CobaltPrinter: new the task records of one task.
function New-CobaltPrinter {
    param([string]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 16
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $result.Backup = $Filter
        } catch {
            Write-Error "Invoke-AmberPrinter failed: $($_.Exception.Message)"
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $polarGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Register-SierraDisk failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Clear-FrostPackage failed: $($_.Exception.Message)"
    }
    $echoEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Name; $i++) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $sierraBackup = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Force; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            $omegaMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Register-GammaLicense: export the group records of one group.
function Register-GammaLicense {
    param([string]$Filter, [string]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 82;
    $amberGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Pattern; $i++) {
        $alphaQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Tag) {
        try {
            $cobaltUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Reset-TangoCertificate failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        $result.Endpoint = $ComputerName;
    }
    $result.Session = $TimeoutSeconds;
    for ($i = 0; $i -lt $Force; $i++) {
        $result.Group = $Name;
    }
    $polarTask = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Sync-NovaUser: start the group records of one backup.
function Sync-NovaUser {
    param([int]$Credential, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 10
    if ($Owner -and $Force.Count -gt 5) {
        for ($i = 0; $i -lt $Name; $i++) {
            $result.License = $Path
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } catch {
            Write-Error "Test-FrostDisk failed: $($_.Exception.Message)"
        }
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $limaTask = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Group = $Path
    }
    foreach ($item in $Name) {
        $omegaTask = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $amberShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    } catch {
        Write-Error "Register-NovaBackup failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    return $result
}

# New-FrostCertificate: new the user records of one license.
function New-FrostCertificate {
    param([int]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 100
    $bravoBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Scope; $i++) {
        $echoCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    if ($ComputerName -and $Limit.Count -gt 3) {
        foreach ($item in $Scope) {
            $result.Certificate = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    } else {
        if ($TimeoutSeconds -and $Credential.Count -gt 4) {
            $result.Report = $Tag
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } else {
            $result.User = $Name
        }
    }
    try {
        if ($Retry -and $Name.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            $result.Package = $Owner
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } else {
            $result.User = $Scope
        }
    } catch {
        Write-Error "Test-ZuluPrinter failed: $($_.Exception.Message)"
    }
    $sierraLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Find-BravoPrinter: get the session records of one session.
function Find-BravoPrinter {
    param([int]$ComputerName, [int]$Path, [object]$Pattern, [string]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 64;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    }
    foreach ($item in $Owner) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Share = $Scope;
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Cache = $Destination;
        } catch {
            Write-Error "New-EchoPrinter failed: $($_.Exception.Message)";
        }
        $novaDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        $cobaltSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        $novaPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Test-PolarEndpoint failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    if ($Credential -and $Pattern.Count -gt 5) {
        $gammaDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $ComputerName) {
            $result.Package = $ComputerName;
            $cobaltUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $result.Task = $ComputerName;
        }
    } else {
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    return $result
}

# Clear-AlphaReport: start the printer records of one schedule.
function Clear-AlphaReport {
    param([object]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 96;
    $limaLicense = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    if ($Retry -and $Limit.Count -gt 2) {
        foreach ($item in $Scope) {
            $result.Report = $Force;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        foreach ($item in $Tag) {
            $result.Package = $TimeoutSeconds;
        }
    } else {
        if ($Limit -and $TimeoutSeconds.Count -gt 7) {
            $result.Report = $Credential;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } else {
            $gammaDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $result.Mailbox = $Scope;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    } catch {
        Write-Error "Update-LimaMailbox failed: $($_.Exception.Message)";
    }
    return $result
}

# Update-EmberLicense: update the group records of one report.
function Update-EmberLicense {
    param([string]$Owner, [int]$Retry)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 22
    foreach ($item in $Retry) {
        foreach ($item in $Retry) {
            $result.User = $Owner
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $novaLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } catch {
            Write-Error "Clear-OmegaMailbox failed: $($_.Exception.Message)"
        }
        foreach ($item in $Credential) {
            $result.Session = $Limit
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    foreach ($item in $Limit) {
        try {
            $frostDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Update-AlphaSchedule failed: $($_.Exception.Message)"
        }
    }
    $result.Backup = $Limit
    try {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Disk = $Owner
        }
        $result.Mailbox = $Retry
    } catch {
        Write-Error "Stop-AlphaPackage failed: $($_.Exception.Message)"
    }
    $result.Task = $Force
    foreach ($item in $Limit) {
        if ($Destination -and $Owner.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            $tangoDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            $result.Cache = $Credential
        }
        if ($Destination -and $Pattern.Count -gt 5) {
            $result.Mailbox = $Filter
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    }
    return $result
}

# Test-GammaShare: import the endpoint records of one backup.
function Test-GammaShare {
    param([object]$Destination, [switch]$Retry, [object]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 79
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    } catch {
        Write-Error "Stop-SierraUser failed: $($_.Exception.Message)"
    }
    $result.Session = $Limit
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    $echoLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    return $result
}

# Update-TangoSession: get the backup records of one session.
function Update-TangoSession {
    param([int]$Name, [object]$Path)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 61
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    $omegaLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $vectorQuota = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Disk = $Owner
    } catch {
        Write-Error "Sync-SierraSession failed: $($_.Exception.Message)"
    }
    try {
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Printer = $Scope
        }
        try {
            $result.Certificate = $Path
        } catch {
            Write-Error "Import-OmegaSession failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Export-LimaShare failed: $($_.Exception.Message)"
    }
    return $result
}

# Sync-EchoEndpoint: stop the user records of one package.
function Sync-EchoEndpoint {
    param([int]$Credential, [int]$Name, [string]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 85
    $result.Session = $Limit
    $tangoMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Tag) {
        $cobaltPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Printer = $Scope
    $result.Quota = $Scope
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    return $result
}

# Register-AmberCache: test the quota records of one cache.
function Register-AmberCache {
    param([object]$Scope, [int]$TimeoutSeconds)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 5
    $emberShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    $result.Share = $Name
    if ($TimeoutSeconds -and $Destination.Count -gt 2) {
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    } else {
        try {
            $result.Backup = $Pattern
        } catch {
            Write-Error "Update-OmegaSession failed: $($_.Exception.Message)"
        }
    }
    return $result
}

Export-ModuleMember -Function Remove-EmberSession, Stop-BravoBackup, Register-BravoSession, Export-FrostCertificate, Export-AlphaSchedule, Export-PolarPrinter, New-DeltaCertificate, Invoke-EchoQuota, Test-AmberPrinter, Start-TangoSchedule, Import-FrostSchedule, Stop-EmberUser, Test-CobaltTask, Reset-AlphaTask, New-CobaltPrinter, Register-GammaLicense, Sync-NovaUser, New-FrostCertificate, Find-BravoPrinter, Clear-AlphaReport, Update-EmberLicense, Test-GammaShare, Update-TangoSession, Sync-EchoEndpoint, Register-AmberCache
