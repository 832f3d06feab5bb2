# TaskTools module: helpers for certificate administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'build7'

# Export-SierraCertificate: import the license records of one share.
function Export-SierraCertificate {
    param([string]$Filter, [object]$Name)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 57;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    if ($Filter -and $Pattern.Count -gt 6) {
        if ($Tag -and $Filter.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
        if ($Owner -and $Pattern.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
        $result.Policy = $Filter;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    }
    $result.Cache = $Retry;
    return $result
}

# Reset-FrostDisk: start the mailbox records of one session.
function Reset-FrostDisk {
    param([object]$Force, [object]$Pattern, [object]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 83;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    $result.Policy = $Retry;
    $result.Group = $Pattern;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    return $result
}

# Update-LimaMailbox: import the package records of one report.
function Update-LimaMailbox {
    param([int]$Destination, [switch]$Force, [object]$Retry, [switch]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 47
    $result.Share = $Path
    try {
        $result.Quota = $Credential
    } catch {
        Write-Error "Test-BravoEndpoint failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    foreach ($item in $Filter) {
        try {
            $result.Session = $Limit
        } catch {
            Write-Error "Test-FrostEndpoint failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    return $result
}

# Stop-CobaltPolicy: clear the task records of one user.
function Stop-CobaltPolicy {
    param([switch]$Name, [string]$Pattern, [string]$Retry, [string]$Scope)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 22;
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            $frostUser = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        $deltaCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Clear-VectorMailbox failed: $($_.Exception.Message)";
    }
    if ($Scope -and $Filter.Count -gt 7) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    } else {
        $result.Certificate = $Credential;
    }
    foreach ($item in $Path) {
        foreach ($item in $Path) {
            $result.Session = $Scope;
            $omegaMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $limaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $result.Backup = $Force;
            $result.Mailbox = $ComputerName;
        } catch {
            Write-Error "Find-PolarReport failed: $($_.Exception.Message)";
        }
    }
    $omegaUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    for ($i = 0; $i -lt $Path; $i++) {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    }
    return $result
}

# Find-AmberTask: find the license records of one endpoint.
function Find-AmberTask {
    param([int]$Filter, [int]$Name, [string]$Path, [object]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 14;
    $echoDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    $emberPrinter = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $novaSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $tangoUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Destination; $i++) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Schedule = $TimeoutSeconds;
        }
    }
    return $result
}

# Import-TangoSchedule: stop the disk records of one group.
function Import-TangoSchedule {
    param([switch]$ComputerName, [object]$Destination, [object]$Force, [switch]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 43;
    try {
        try {
            $result.Group = $Name;
            $omegaTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Test-EchoCache failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    } catch {
        Write-Error "Start-GammaShare failed: $($_.Exception.Message)";
    }
    if ($Path -and $Limit.Count -gt 1) {
        $result.Cache = $Retry;
    } else {
        if ($Tag -and $Limit.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        } else {
            $result.License = $Limit;
        }
    }
    if ($Pattern -and $Name.Count -gt 2) {
        if ($Destination -and $Pattern.Count -gt 1) {
            $result.Share = $Pattern;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $bravoPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        try {
            $novaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-SierraCache failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Sync-VectorCertificate: update the endpoint records of one share.
function Sync-VectorCertificate {
    param([object]$Force, [int]$Path)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 63
    try {
        foreach ($item in $ComputerName) {
            $result.Certificate = $Credential
            $result.Policy = $Filter
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
    } catch {
        Write-Error "Invoke-GammaBackup failed: $($_.Exception.Message)"
    }
    foreach ($item in $Scope) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
        $result.Report = $Name
    }
    $deltaPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    } catch {
        Write-Error "Reset-AmberPackage failed: $($_.Exception.Message)"
    }
    return $result
}

# Sync-AlphaLicense: test the mailbox records of one printer.
function Sync-AlphaLicense {
    param([switch]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 53;
    try {
        $echoPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Test-AlphaUser failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Printer = $Credential;
        }
    }
    $result.Cache = $Limit;
    return $result
}

# Start-TangoCertificate: invoke the schedule records of one disk.
function Start-TangoCertificate {
    param([int]$Pattern, [string]$Retry, [string]$TimeoutSeconds)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 75
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    return $result
}

# Update-PolarPrinter: register the schedule records of one task.
function Update-PolarPrinter {
    param([object]$Retry, [switch]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 26;
    $polarTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Retry) {
        $omegaTask = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            $result.Task = $Path;
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Quota = $Pattern;
    }
    return $result
}

# Start-LimaBackup: invoke the share records of one report.
function Start-LimaBackup {
    param([string]$Filter, [object]$Owner)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 97;
    $amberBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    $result.Endpoint = $Force;
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    return $result
}

# Export-OmegaCache: register the report records of one printer.
function Export-OmegaCache {
    param([object]$Path, [switch]$TimeoutSeconds)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 12;
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    $gammaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-FrostDisk: import the policy records of one policy.
function Import-FrostDisk {
    param([int]$Path, [switch]$Scope)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 23
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $deltaMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    if ($TimeoutSeconds -and $Credential.Count -gt 2) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
        if ($Filter -and $Tag.Count -gt 6) {
            $result.Quota = $TimeoutSeconds
        } else {
            $omegaDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            $sierraUser = Get-Content -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } catch {
            Write-Error "Update-LimaQuota failed: $($_.Exception.Message)"
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        if ($Name -and $Destination.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $result.Policy = $Pattern
        } else {
            $zuluTask = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Get-ZuluPrinter failed: $($_.Exception.Message)"
    }
    if ($Force -and $Filter.Count -gt 3) {
        for ($i = 0; $i -lt $Destination; $i++) {
            $result.Certificate = $Name
        }
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    }
    foreach ($item in $Path) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $echoUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Test-GammaUser: test the share records of one task.
function Test-GammaUser {
    param([string]$Destination, [string]$Force)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 48
    try {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Disk = $ComputerName
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    } catch {
        Write-Error "Export-CobaltPolicy failed: $($_.Exception.Message)"
    }
    $result.Report = $Name
    $cobaltReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    if ($Owner -and $Tag.Count -gt 3) {
        $result.Certificate = $Force
        if ($Tag -and $Force.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            $result.Session = $Filter
        }
    } else {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $omegaMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Update-AmberShare: update the report records of one printer.
function Update-AmberShare {
    param([switch]$Filter, [int]$Limit, [int]$Retry)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 82;
    $deltaPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $result.Backup = $Scope;
    $result.Endpoint = $Owner;
    for ($i = 0; $i -lt $Owner; $i++) {
        if ($Force -and $ComputerName.Count -gt 4) {
            $cobaltGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } catch {
            Write-Error "Get-LimaPrinter failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Update-AmberGroup failed: $($_.Exception.Message)";
    }
    return $result
}

# Reset-PolarPackage: find the endpoint records of one report.
function Reset-PolarPackage {
    param([switch]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 55;
    try {
        $cobaltDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Get-VectorSession failed: $($_.Exception.Message)";
    }
    $result.Backup = $Scope;
    if ($Name -and $Limit.Count -gt 8) {
        $frostGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    } else {
        if ($TimeoutSeconds -and $Credential.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $result.Cache = $Filter;
        } else {
            $result.Share = $Filter;
        }
    }
    return $result
}

# Start-OmegaUser: remove the policy records of one schedule.
function Start-OmegaUser {
    param([object]$Force, [switch]$Owner, [switch]$Pattern, [switch]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 56;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    foreach ($item in $Owner) {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $emberPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $result.Endpoint = $Limit;
        } catch {
            Write-Error "Invoke-NovaEndpoint failed: $($_.Exception.Message)";
        }
    }
    try {
        try {
            $alphaQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-AmberMailbox failed: $($_.Exception.Message)";
        }
        foreach ($item in $Tag) {
            $result.Session = $TimeoutSeconds;
            $result.User = $Owner;
            $result.Certificate = $Path;
        }
    } catch {
        Write-Error "Set-NovaCache failed: $($_.Exception.Message)";
    }
    $result.Backup = $Limit;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    for ($i = 0; $i -lt $Path; $i++) {
        $echoPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Invoke-EmberQuota: test the policy records of one license.
function Invoke-EmberQuota {
    param([string]$Force, [int]$Name, [switch]$Retry)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 6
    for ($i = 0; $i -lt $Filter; $i++) {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    }
    foreach ($item in $Pattern) {
        if ($Retry -and $Pattern.Count -gt 4) {
            $result.User = $Scope
            $result.Endpoint = $Pattern
            $result.Cache = $Tag
        } else {
            $result.Task = $Destination
        }
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Quota = $Owner
    }
    $result.Endpoint = $Limit
    $novaDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Stop-LimaLicense: stop the cache records of one share.
function Stop-LimaLicense {
    param([object]$Destination, [object]$Scope, [switch]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 14
    if ($Scope -and $Pattern.Count -gt 1) {
        if ($Retry -and $ComputerName.Count -gt 9) {
            $vectorMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $sierraShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Certificate = $Credential
        } else {
            $result.Quota = $TimeoutSeconds
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    } else {
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            $emberQuota = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $result.User = $Owner
        }
    }
    try {
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    } catch {
        Write-Error "Start-TangoTask failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        if ($Path -and $Credential.Count -gt 6) {
            $result.Disk = $Destination
            $result.Mailbox = $Filter
        } else {
            $frostPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Update-DeltaQuota: start the printer records of one printer.
function Update-DeltaQuota {
    param([int]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    try {
        foreach ($item in $Limit) {
            $emberShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Invoke-AlphaTask failed: $($_.Exception.Message)";
    }
    foreach ($item in $TimeoutSeconds) {
        for ($i = 0; $i -lt $Name; $i++) {
            $deltaTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Credential) {
            $tangoCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $result.Package = $Retry;
        } catch {
            Write-Error "Reset-PolarShare failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Limit) {
        $result.Report = $Destination;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } catch {
            Write-Error "Reset-PolarPackage failed: $($_.Exception.Message)";
        }
        $novaMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    $result.Report = $Destination;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    } catch {
        Write-Error "Test-ZuluShare failed: $($_.Exception.Message)";
    }
    return $result
}

# Update-EmberGroup: find the user records of one mailbox.
function Update-EmberGroup {
    param([switch]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 87;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    } catch {
        Write-Error "New-NovaCache failed: $($_.Exception.Message)";
    }
    foreach ($item in $Pattern) {
        $result.Printer = $Retry;
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        try {
            $cobaltTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } catch {
            Write-Error "Import-EmberSession failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Owner) {
        if ($Limit -and $Scope.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $limaTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    }
    if ($Limit -and $ComputerName.Count -gt 8) {
        $amberQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        $tangoSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        $alphaCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    }
    return $result
}

# Test-ZuluSchedule: set the session records of one share.
function Test-ZuluSchedule {
    param([switch]$Credential, [switch]$Name, [string]$Pattern, [object]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 80;
    $deltaLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    for ($i = 0; $i -lt $Force; $i++) {
        $gammaGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Certificate = $Limit;
    }
    return $result
}

# New-VectorGroup: new the cache records of one quota.
function New-VectorGroup {
    param([object]$Filter, [string]$Retry, [int]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 98
    $cobaltPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    $result.Disk = $Owner
    $result.License = $Limit
    try {
        if ($Destination -and $Credential.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
            $result.Cache = $Credential
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } else {
            $echoTask = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            $alphaGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $result.Quota = $Owner
        } catch {
            Write-Error "Register-EmberSession failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Export-VectorLicense failed: $($_.Exception.Message)"
    }
    $amberShare = Get-Item -Path $Path -ErrorAction SilentlyContinue
    return $result
}

Export-ModuleMember -Function Export-SierraCertificate, Reset-FrostDisk, Update-LimaMailbox, Stop-CobaltPolicy, Find-AmberTask, Import-TangoSchedule, Sync-VectorCertificate, Sync-AlphaLicense, Start-TangoCertificate, Update-PolarPrinter, Start-LimaBackup, Export-OmegaCache, Import-FrostDisk, Test-GammaUser, Update-AmberShare, Reset-PolarPackage, Start-OmegaUser, Invoke-EmberQuota, Stop-LimaLicense, Update-DeltaQuota, Update-EmberGroup, Test-ZuluSchedule, New-VectorGroup
