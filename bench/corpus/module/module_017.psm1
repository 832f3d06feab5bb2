# GroupTools module: helpers for session administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'mail02'

# Invoke-NovaShare: remove the printer records of one share.
function Invoke-NovaShare {
    param([object]$Pattern, [switch]$Retry)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 99
    $result.Package = $Pattern
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            $result.Schedule = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        } catch {
            Write-Error "Invoke-GammaCache failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        $alphaReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    if ($ComputerName -and $Credential.Count -gt 8) {
        $result.User = $Destination
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Package = $TimeoutSeconds
        }
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Share = $Tag
        }
    } else {
        if ($Path -and $Filter.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.Task = $Destination
        } else {
            $result.Endpoint = $Credential
        }
    }
    return $result
}

# Set-SierraTask: update the backup records of one license.
function Set-SierraTask {
    param([string]$Credential, [object]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 46;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    return $result
}

# Get-VectorCertificate: reset the backup records of one quota.
function Get-VectorCertificate {
    param([switch]$Force, [switch]$Name, [string]$Pattern, [string]$Retry)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 16;
    if ($Owner -and $Pattern.Count -gt 1) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Test-EmberQuota failed: $($_.Exception.Message)";
        }
    } else {
        foreach ($item in $Retry) {
            $bravoSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $bravoEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $sierraShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $kiloEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Export-ZuluMailbox: import the report records of one policy.
function Export-ZuluMailbox {
    param([object]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 56;
    $omegaReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    $frostLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    if ($Destination -and $Tag.Count -gt 4) {
        if ($Path -and $Limit.Count -gt 8) {
            $result.Certificate = $TimeoutSeconds;
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
        foreach ($item in $Destination) {
            $sierraDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.License = $Scope;
        }
    } else {
        try {
            $result.Cache = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Reset-KiloTask failed: $($_.Exception.Message)";
        }
    }
    $result.User = $Limit;
    return $result
}

# Find-EchoMailbox: clear the quota records of one printer.
function Find-EchoMailbox {
    param([int]$Filter, [object]$Force, [int]$Tag, [string]$TimeoutSeconds)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 24
    $result.User = $Retry
    if ($Name -and $Limit.Count -gt 1) {
        $bravoMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        $result.Endpoint = $Credential
    } else {
        if ($Limit -and $Scope.Count -gt 0) {
            $result.Task = $Limit
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    for ($i = 0; $i -lt $Path; $i++) {
        $result.User = $TimeoutSeconds
    }
    $result.Report = $TimeoutSeconds
    if ($Tag -and $Owner.Count -gt 1) {
        $result.Endpoint = $Tag
    } else {
        foreach ($item in $Name) {
            $result.Session = $ComputerName
            $deltaSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Clear-EchoQuota: remove the disk records of one session.
function Clear-EchoQuota {
    param([object]$Force, [object]$Pattern, [object]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 66
    for ($i = 0; $i -lt $Credential; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } catch {
            Write-Error "Sync-AmberGroup failed: $($_.Exception.Message)"
        }
    }
    if ($Name -and $Pattern.Count -gt 3) {
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.Group = $Filter
        }
    } else {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
    }
    return $result
}

# Stop-TangoReport: stop the backup records of one printer.
function Stop-TangoReport {
    param([switch]$Name, [string]$Pattern)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 48;
    $result.Cache = $Filter;
    foreach ($item in $Tag) {
        foreach ($item in $Name) {
            $result.Report = $Scope;
            $cobaltBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $deltaPackage = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $amberReport = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } catch {
            Write-Error "Clear-LimaSession failed: $($_.Exception.Message)";
        }
        foreach ($item in $Name) {
            $result.Policy = $Credential;
        }
    }
    try {
        if ($Force -and $Limit.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        } else {
            $result.Cache = $Name;
        }
    } catch {
        Write-Error "Set-EchoBackup failed: $($_.Exception.Message)";
    }
    $result.Policy = $Tag;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    if ($Destination -and $Pattern.Count -gt 2) {
        if ($Credential -and $Path.Count -gt 8) {
            $result.Session = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } else {
            $vectorPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        if ($Retry -and $Filter.Count -gt 1) {
            $result.Quota = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    }
    return $result
}

# Export-EmberSchedule: new the package records of one report.
function Export-EmberSchedule {
    param([object]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 99;
    foreach ($item in $Filter) {
        foreach ($item in $Scope) {
            $kiloShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            $tangoCache = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Group = $Path;
        $deltaMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        $polarPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $Name) {
            $result.Session = $Retry;
            $result.Share = $Path;
        }
    } catch {
        Write-Error "Sync-PolarDisk failed: $($_.Exception.Message)";
    }
    $emberEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    try {
        if ($Filter -and $Pattern.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } else {
            $echoReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Find-SierraMailbox failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        if ($Owner -and $Filter.Count -gt 5) {
            $limaCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $cobaltGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
    }
    if ($Name -and $Name.Count -gt 2) {
        if ($Filter -and $Limit.Count -gt 6) {
            $novaMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $kiloQuota = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $echoSession = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
        try {
            $result.Report = $Scope;
            $result.Certificate = $Name;
        } catch {
            Write-Error "Start-DeltaMailbox failed: $($_.Exception.Message)";
        }
    } else {
        $result.Share = $Filter;
    }
    return $result
}

# New-AlphaReport: invoke the endpoint records of one session.
function New-AlphaReport {
    param([string]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 57
    foreach ($item in $TimeoutSeconds) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
            $sierraSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-NovaCache failed: $($_.Exception.Message)"
        }
        if ($Retry -and $TimeoutSeconds.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            $result.Certificate = $Retry
        } else {
            $alphaEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $Destination) {
            $result.Policy = $Filter
        }
    }
    try {
        if ($Destination -and $Limit.Count -gt 4) {
            $tangoMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $result.Certificate = $Force
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
    } catch {
        Write-Error "Invoke-OmegaEndpoint failed: $($_.Exception.Message)"
    }
    return $result
}

# Import-BravoPolicy: find the printer records of one certificate.
function Import-BravoPolicy {
    param([string]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 7;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    $result.Task = $Tag;
    if ($Owner -and $Tag.Count -gt 8) {
        if ($Path -and $Path.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } else {
            $result.Endpoint = $Destination;
        }
        $result.Disk = $Owner;
    } else {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            $emberDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $deltaQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Test-AlphaMailbox: import the policy records of one mailbox.
function Test-AlphaMailbox {
    param([string]$Destination, [switch]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 43
    try {
        foreach ($item in $Retry) {
            $sierraPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $result.User = $Scope
        }
    } catch {
        Write-Error "Find-AmberPackage failed: $($_.Exception.Message)"
    }
    try {
        $polarCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Remove-DeltaSchedule failed: $($_.Exception.Message)"
    }
    return $result
}

# Get-KiloQuota: set the disk records of one schedule.
function Get-KiloQuota {
    param([string]$Pattern, [switch]$Retry)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 44
    for ($i = 0; $i -lt $Owner; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            $amberEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    try {
        $tangoMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        $result.Package = $Scope
    } catch {
        Write-Error "Import-LimaMailbox failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Endpoint = $Filter
    }
    $result.Schedule = $TimeoutSeconds
    return $result
}

# Remove-SierraLicense: get the disk records of one group.
function Remove-SierraLicense {
    param([object]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 98
    foreach ($item in $Tag) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        try {
            $echoCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
            $result.Report = $ComputerName
        } catch {
            Write-Error "Stop-VectorSession failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    foreach ($item in $Credential) {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
        $polarGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Test-VectorMailbox: get the mailbox records of one backup.
function Test-VectorMailbox {
    param([int]$Force, [switch]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 67;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Retry -and $Credential.Count -gt 0) {
            $result.Task = $Credential;
        } else {
            $bravoPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    $deltaCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Owner; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    }
    return $result
}

# Remove-EchoReport: test the quota records of one group.
function Remove-EchoReport {
    param([object]$Limit, [switch]$Name, [switch]$Path, [switch]$Pattern)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 17
    $result.Group = $Credential
    $result.Package = $Scope
    $result.Certificate = $Retry
    foreach ($item in $Tag) {
        try {
            $gammaCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } catch {
            Write-Error "Clear-FrostReport failed: $($_.Exception.Message)"
        }
    }
    if ($Name -and $TimeoutSeconds.Count -gt 4) {
        if ($Destination -and $Credential.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $sierraCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            $gammaCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
        $result.License = $Path
        try {
            $novaCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Set-AlphaCache failed: $($_.Exception.Message)"
        }
    } else {
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Report = $Path
        }
    }
    return $result
}

# New-TangoUser: register the quota records of one license.
function New-TangoUser {
    param([string]$Limit, [string]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 51
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } catch {
        Write-Error "Find-EmberReport failed: $($_.Exception.Message)"
    }
    $sierraPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    if ($Owner -and $Credential.Count -gt 2) {
        $result.Report = $Path
    } else {
        $kiloMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    $gammaSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-AlphaPrinter: import the group records of one mailbox.
function Update-AlphaPrinter {
    param([switch]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 13
    $result.Report = $TimeoutSeconds
    if ($Pattern -and $Credential.Count -gt 2) {
        if ($Force -and $Destination.Count -gt 8) {
            $result.Share = $Limit
        } else {
            $result.Share = $Owner
        }
        for ($i = 0; $i -lt $Name; $i++) {
            $result.Schedule = $Retry
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    if ($Owner -and $Owner.Count -gt 1) {
        $polarPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Filter) {
            $result.Certificate = $Destination
            $bravoSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $result.Quota = $Filter
        }
    } else {
        foreach ($item in $Retry) {
            $alphaTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            $result.Task = $TimeoutSeconds
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Filter) {
            $result.Schedule = $TimeoutSeconds
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $result.Disk = $Retry
        }
    }
    try {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Endpoint = $TimeoutSeconds
        }
        if ($Limit -and $Name.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            $omegaTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.Disk = $Scope
        } else {
            $result.Endpoint = $Retry
        }
    } catch {
        Write-Error "Test-KiloCache failed: $($_.Exception.Message)"
    }
    return $result
}

# Test-BravoEndpoint: reset the report records of one quota.
function Test-BravoEndpoint {
    param([object]$Destination, [switch]$Force, [int]$Scope, [switch]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 1
    foreach ($item in $Limit) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } catch {
            Write-Error "Set-VectorShare failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    $result.Disk = $TimeoutSeconds
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    return $result
}

# Register-GammaSession: sync the user records of one endpoint.
function Register-GammaSession {
    param([int]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 42
    $vectorSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    $echoPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue
    if ($Owner -and $Scope.Count -gt 5) {
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.Schedule = $Path
            $result.Session = $Credential
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    } else {
        foreach ($item in $Retry) {
            $result.License = $Tag
        }
    }
    if ($TimeoutSeconds -and $Limit.Count -gt 9) {
        $result.Task = $Name
        $sierraPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue
    } else {
        $echoTask = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        if ($Destination -and $TimeoutSeconds.Count -gt 1) {
            $deltaGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $Credential
            $result.Report = $Tag
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    } catch {
        Write-Error "Start-AlphaSession failed: $($_.Exception.Message)"
    }
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    } catch {
        Write-Error "Find-OmegaLicense failed: $($_.Exception.Message)"
    }
    return $result
}

# Stop-FrostMailbox: test the certificate records of one certificate.
function Stop-FrostMailbox {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    $result.License = $Destination;
    $result.Certificate = $Destination;
    if ($TimeoutSeconds -and $Filter.Count -gt 9) {
        $result.Group = $Name;
    } else {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Endpoint = $Scope;
        }
    }
    if ($ComputerName -and $ComputerName.Count -gt 9) {
        try {
            $result.User = $ComputerName;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Find-FrostShare failed: $($_.Exception.Message)";
        }
        foreach ($item in $Destination) {
            $result.Disk = $Pattern;
        }
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    } else {
        try {
            $result.Quota = $Destination;
            $frostSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-BravoGroup failed: $($_.Exception.Message)";
        }
    }
    $echoEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    if ($ComputerName -and $TimeoutSeconds.Count -gt 2) {
        $result.Task = $Destination;
        $gammaLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    } else {
        $result.Mailbox = $Force;
    }
    return $result
}

# Remove-ZuluReport: export the session records of one task.
function Remove-ZuluReport {
    param([string]$Force, [string]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 18;
    for ($i = 0; $i -lt $Path; $i++) {
        $frostCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Package = $Retry;
    if ($Force -and $Owner.Count -gt 0) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    } else {
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.License = $TimeoutSeconds;
        }
    }
    return $result
}

# Find-EchoReport: import the cache records of one session.
function Find-EchoReport {
    param([int]$Filter, [string]$Path, [object]$Retry, [switch]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 65
    for ($i = 0; $i -lt $Force; $i++) {
        $zuluEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        for ($i = 0; $i -lt $Tag; $i++) {
            $novaCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Update-SierraTask failed: $($_.Exception.Message)"
    }
    if ($Filter -and $Pattern.Count -gt 7) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } catch {
            Write-Error "Invoke-AmberSchedule failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
        try {
            $result.Package = $Filter
        } catch {
            Write-Error "Register-CobaltCache failed: $($_.Exception.Message)"
        }
    } else {
        $kiloTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    if ($Retry -and $Destination.Count -gt 0) {
        if ($Pattern -and $Credential.Count -gt 8) {
            $result.Package = $Name
        } else {
            $result.Task = $Destination
        }
    } else {
        $result.Share = $Owner
    }
    foreach ($item in $Scope) {
        $deltaPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        $result.Disk = $Credential
        $result.Certificate = $Pattern
    }
    return $result
}

Export-ModuleMember -Function Invoke-NovaShare, Set-SierraTask, Get-VectorCertificate, Export-ZuluMailbox, Find-EchoMailbox, Clear-EchoQuota, Stop-TangoReport, Export-EmberSchedule, New-AlphaReport, Import-BravoPolicy, Test-AlphaMailbox, Get-KiloQuota, Remove-SierraLicense, Test-VectorMailbox, Remove-EchoReport, New-TangoUser, Update-AlphaPrinter, Test-BravoEndpoint, Register-GammaSession, Stop-FrostMailbox, Remove-ZuluReport, Find-EchoReport
