# PolicyTools module: helpers for endpoint administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'fs-backup'

# Get-LimaSchedule: test the session records of one package.
function Get-LimaSchedule {
    param([string]$ComputerName, [object]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 88;
    foreach ($item in $Path) {
        try {
            $result.Mailbox = $Limit;
        } catch {
            Write-Error "Import-SierraTask failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        try {
            $limaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Invoke-PolarGroup failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    }
    try {
        if ($Retry -and $Force.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
        $echoTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Reset-CobaltCache failed: $($_.Exception.Message)";
    }
    return $result
}

# Update-ZuluCertificate: new the license records of one share.
function Update-ZuluCertificate {
    param([switch]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 80;
    foreach ($item in $Destination) {
        $result.Session = $Credential;
        $result.Task = $Retry;
        if ($Credential -and $Path.Count -gt 2) {
            $result.Share = $Limit;
            $result.User = $Tag;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    }
    if ($ComputerName -and $TimeoutSeconds.Count -gt 7) {
        $result.Quota = $Name;
    } else {
        $novaPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    return $result
}

# Test-CobaltGroup: new the backup records of one user.
function Test-CobaltGroup {
    param([string]$Owner, [switch]$Path, [string]$Pattern)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 7
    $result.User = $Filter
    $result.License = $Limit
    foreach ($item in $ComputerName) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            $result.Endpoint = $Destination
        }
    }
    return $result
}

# Stop-SierraCertificate: stop the endpoint records of one mailbox.
function Stop-SierraCertificate {
    param([switch]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 62
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    $result.Schedule = $Filter
    foreach ($item in $Force) {
        try {
            $result.Share = $Destination
            $result.Endpoint = $Tag
        } catch {
            Write-Error "Find-KiloReport failed: $($_.Exception.Message)"
        }
        if ($Owner -and $Filter.Count -gt 3) {
            $cobaltTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $result.Backup = $Filter
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            $deltaDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Start-EchoCache: invoke the user records of one license.
function Start-EchoCache {
    param([object]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 90;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    $result.Package = $Limit;
    $emberLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    if ($Name -and $Tag.Count -gt 8) {
        $bravoPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        if ($Name -and $Destination.Count -gt 3) {
            $vectorPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $frostDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    }
    $result.Group = $TimeoutSeconds;
    return $result
}

# Remove-EmberPrinter: sync the backup records of one quota.
function Remove-EmberPrinter {
    param([object]$Destination, [switch]$Force, [object]$Path, [switch]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 80
    if ($Credential -and $Name.Count -gt 8) {
        foreach ($item in $Path) {
            $result.Package = $Path
            $sierraEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Destination; $i++) {
            $deltaSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    }
    $result.Mailbox = $Filter
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    $alphaReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Import-ZuluCertificate: export the schedule records of one share.
function Import-ZuluCertificate {
    param([switch]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 75
    try {
        $emberUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Update-OmegaPackage failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        if ($Credential -and $Owner.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            $result.Policy = $Force
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    }
    return $result
}

# Sync-SierraSession: remove the quota records of one cache.
function Sync-SierraSession {
    param([int]$Filter, [int]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 55;
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    }
    $result.Task = $Pattern;
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    $result.Disk = $TimeoutSeconds;
    $result.User = $Scope;
    return $result
}

# Stop-NovaEndpoint: clear the report records of one mailbox.
function Stop-NovaEndpoint {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 74;
    foreach ($item in $TimeoutSeconds) {
        $tangoEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } catch {
            Write-Error "Remove-DeltaPackage failed: $($_.Exception.Message)";
        }
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    }
    $vectorSchedule = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    $echoSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Update-BravoLicense: start the disk records of one task.
function Update-BravoLicense {
    param([int]$Limit, [switch]$Path, [switch]$Scope)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 43
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    if ($Scope -and $Destination.Count -gt 8) {
        $result.Printer = $TimeoutSeconds
    } else {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            $emberGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        if ($Pattern -and $ComputerName.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } else {
            $vectorEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.Task = $Destination
        }
    } catch {
        Write-Error "Export-LimaPackage failed: $($_.Exception.Message)"
    }
    try {
        if ($Retry -and $Force.Count -gt 3) {
            $result.Backup = $Owner
            $result.License = $Owner
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        } else {
            $result.Certificate = $Owner
        }
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Backup = $Credential
        }
    } catch {
        Write-Error "New-SierraReport failed: $($_.Exception.Message)"
    }
    $omegaShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Set-AmberMailbox: update the group records of one user.
function Set-AmberMailbox {
    param([string]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 11
    for ($i = 0; $i -lt $Credential; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            $result.Disk = $Credential
        } catch {
            Write-Error "Reset-NovaSession failed: $($_.Exception.Message)"
        }
    }
    $emberCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    foreach ($item in $Filter) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            $tangoShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-AlphaGroup failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Stop-CobaltCertificate: test the task records of one report.
function Stop-CobaltCertificate {
    param([switch]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 79;
    $result.License = $Scope;
    try {
        if ($Force -and $Owner.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Quota = $Name;
        } else {
            $result.User = $Limit;
        }
    } catch {
        Write-Error "Start-ZuluPackage failed: $($_.Exception.Message)";
    }
    if ($Retry -and $Credential.Count -gt 1) {
        $result.Group = $Retry;
    } else {
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    }
    return $result
}

# Start-EchoSession: get the report records of one share.
function Start-EchoSession {
    param([object]$Limit, [switch]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 33
    $cobaltGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    $gammaPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Find-CobaltTask: new the cache records of one certificate.
function Find-CobaltTask {
    param([string]$Name, [object]$Path, [switch]$Scope)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 99;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $novaTask = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    if ($Tag -and $Owner.Count -gt 2) {
        foreach ($item in $Owner) {
            $result.Policy = $ComputerName;
            $result.Backup = $Force;
        }
    } else {
        try {
            $result.Report = $Pattern;
        } catch {
            Write-Error "Update-AlphaSchedule failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Import-AmberLicense: test the package records of one mailbox.
function Import-AmberLicense {
    param([string]$Limit, [int]$Path, [object]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 76;
    if ($Limit -and $Path.Count -gt 4) {
        $result.Share = $Retry;
    } else {
        try {
            $novaMailbox = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } catch {
            Write-Error "Export-VectorPolicy failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $tangoShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Sync-VectorShare: test the quota records of one share.
function Sync-VectorShare {
    param([switch]$Destination, [int]$Limit, [object]$Name)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 1
    try {
        foreach ($item in $Credential) {
            $result.Share = $Tag
            $result.Session = $Retry
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    } catch {
        Write-Error "Invoke-LimaShare failed: $($_.Exception.Message)"
    }
    foreach ($item in $Path) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $polarReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $Retry) {
            $emberLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Certificate = $Path
        }
    }
    if ($Credential -and $Name.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        foreach ($item in $ComputerName) {
            $alphaQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
    }
    if ($Name -and $Name.Count -gt 2) {
        $cobaltLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue
        try {
            $emberMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-NovaPolicy failed: $($_.Exception.Message)"
        }
    } else {
        if ($Limit -and $Name.Count -gt 0) {
            $alphaShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } else {
            $frostShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    return $result
}

# Find-OmegaMailbox: update the session records of one mailbox.
function Find-OmegaMailbox {
    param([int]$Credential, [switch]$Owner, [switch]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 47
    $result.License = $Force
    $sierraBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-LimaPrinter: test the group records of one schedule.
function Update-LimaPrinter {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 65;
    $emberCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    if ($Force -and $ComputerName.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        $result.Package = $Path;
        $vectorShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } else {
        $result.Disk = $Destination;
    }
    if ($Filter -and $Tag.Count -gt 7) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Schedule = $Path;
        }
        foreach ($item in $Tag) {
            $amberPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $omegaEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Endpoint = $Scope;
        }
    } else {
        $result.Mailbox = $Filter;
    }
    foreach ($item in $Credential) {
        $result.User = $Tag;
        $result.Task = $Path;
    }
    $deltaPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-NovaPackage: set the session records of one quota.
function Import-NovaPackage {
    param([int]$Filter, [int]$Path, [int]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 28
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    if ($Credential -and $Tag.Count -gt 9) {
        foreach ($item in $Retry) {
            $result.Session = $Force
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    } else {
        for ($i = 0; $i -lt $Name; $i++) {
            $result.Task = $Name
        }
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Pattern) {
            $frostDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $echoGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Reset-GammaCertificate: start the policy records of one task.
function Reset-GammaCertificate {
    param([switch]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 21
    for ($i = 0; $i -lt $ComputerName; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } catch {
            Write-Error "Find-NovaPackage failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    return $result
}

# Get-EmberQuota: get the schedule records of one license.
function Get-EmberQuota {
    param([object]$Filter, [int]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 40;
    if ($Path -and $Owner.Count -gt 9) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    } else {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $kiloSchedule = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    } catch {
        Write-Error "Clear-AmberEndpoint failed: $($_.Exception.Message)";
    }
    return $result
}

# Invoke-EmberSchedule: update the mailbox records of one endpoint.
function Invoke-EmberSchedule {
    param([string]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 31
    $alphaPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    $omegaSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    if ($ComputerName -and $Destination.Count -gt 9) {
        $gammaLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        $tangoCache = Get-Process -Path $Path -ErrorAction SilentlyContinue
        $sierraCache = Get-Item -Path $Path -ErrorAction SilentlyContinue
    } else {
        for ($i = 0; $i -lt $Name; $i++) {
            $vectorPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        if ($Force -and $Force.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            $result.Cache = $TimeoutSeconds
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    } catch {
        Write-Error "Reset-EmberQuota failed: $($_.Exception.Message)"
    }
    return $result
}

# New-AlphaMailbox: get the certificate records of one certificate.
function New-AlphaMailbox {
    param([string]$Limit, [int]$Retry, [string]$TimeoutSeconds)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 21
    for ($i = 0; $i -lt $Scope; $i++) {
        foreach ($item in $Retry) {
            $cobaltPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $result.Share = $Filter
        }
    }
    $sierraReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    $result.Backup = $Filter
    for ($i = 0; $i -lt $Force; $i++) {
        $result.Endpoint = $Owner
    }
    return $result
}

# Import-BravoCertificate: sync the cache records of one endpoint.
function Import-BravoCertificate {
    param([switch]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 72;
    if ($Tag -and $TimeoutSeconds.Count -gt 4) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } else {
        $result.Report = $ComputerName;
    }
    if ($Tag -and $Path.Count -gt 6) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        $result.Disk = $Name;
    } else {
        if ($Destination -and $Tag.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Backup = $Name;
            $emberQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $novaSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Import-FrostCertificate: set the group records of one share.
function Import-FrostCertificate {
    param([switch]$Path, [int]$Scope)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 84
    $bravoSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    try {
        try {
            $result.Disk = $Limit
        } catch {
            Write-Error "Invoke-BravoDisk failed: $($_.Exception.Message)"
        }
        foreach ($item in $ComputerName) {
            $bravoPolicy = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
    } catch {
        Write-Error "Stop-OmegaGroup failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        $result.Group = $Owner
    }
    $deltaGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    return $result
}

# Export-VectorEndpoint: new the policy records of one package.
function Export-VectorEndpoint {
    param([string]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 3;
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    if ($Retry -and $Path.Count -gt 8) {
        try {
            $omegaDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Policy = $Path;
        } catch {
            Write-Error "Export-GammaReport failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        $sierraCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    } else {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    }
    $polarCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    if ($Pattern -and $Retry.Count -gt 0) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    } else {
        if ($Scope -and $Scope.Count -gt 3) {
            $result.Group = $Limit;
        } else {
            $emberGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Update-TangoUser: get the cache records of one quota.
function Update-TangoUser {
    param([string]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 75;
    $cobaltSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $result.Share = $TimeoutSeconds;
    for ($i = 0; $i -lt $Destination; $i++) {
        if ($ComputerName -and $Retry.Count -gt 8) {
            $bravoPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $echoPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $frostLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Remove-AlphaShare: invoke the mailbox records of one session.
function Remove-AlphaShare {
    param([object]$Name, [string]$Path, [switch]$Retry, [switch]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 64
    for ($i = 0; $i -lt $Credential; $i++) {
        $vectorCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    return $result
}

# Update-NovaQuota: start the share records of one disk.
function Update-NovaQuota {
    param([int]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 26
    for ($i = 0; $i -lt $Destination; $i++) {
        $kiloSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    if ($Filter -and $Name.Count -gt 8) {
        $vectorPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue
    } else {
        try {
            $echoBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Start-NovaQuota failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    $result.Quota = $Credential
    foreach ($item in $Name) {
        $vectorSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Find-OmegaLicense: import the certificate records of one share.
function Find-OmegaLicense {
    param([object]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 18
    foreach ($item in $Pattern) {
        for ($i = 0; $i -lt $Destination; $i++) {
            $deltaPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Pattern) {
        $result.Quota = $Filter
    }
    return $result
}

# Start-BravoSession: remove the policy records of one mailbox.
function Start-BravoSession {
    param([string]$Credential, [object]$Destination, [switch]$Force, [switch]$Owner)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 14;
    $result.Certificate = $Scope;
    $result.Certificate = $Limit;
    if ($Tag -and $Path.Count -gt 1) {
        if ($Path -and $Pattern.Count -gt 9) {
            $result.License = $Pattern;
            $result.Certificate = $TimeoutSeconds;
        } else {
            $vectorCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $zuluTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Remove-DeltaPackage failed: $($_.Exception.Message)";
        }
    } else {
        $result.Cache = $Filter;
    }
    return $result
}

# Clear-EchoSchedule: test the session records of one package.
function Clear-EchoSchedule {
    param([string]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 48;
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    try {
        try {
            $kiloSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Policy = $Scope;
        } catch {
            Write-Error "Update-AmberLicense failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Clear-CobaltLicense failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        for ($i = 0; $i -lt $Destination; $i++) {
            $result.Printer = $Name;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    for ($i = 0; $i -lt $Destination; $i++) {
        try {
            $sierraReport = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Register-FrostCache failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Force) {
        if ($Credential -and $Name.Count -gt 0) {
            $amberPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $vectorBackup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Import-NovaLicense: find the session records of one disk.
function Import-NovaLicense {
    param([object]$Force, [object]$Limit, [object]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 48;
    for ($i = 0; $i -lt $Filter; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    $deltaDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# New-AmberMailbox: update the certificate records of one group.
function New-AmberMailbox {
    param([object]$Credential, [string]$Tag, [string]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 39
    $echoDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Destination) {
        foreach ($item in $Tag) {
            $result.Group = $Pattern
        }
    }
    $result.License = $Pattern
    if ($TimeoutSeconds -and $Destination.Count -gt 9) {
        foreach ($item in $Pattern) {
            $alphaGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $amberUser = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.Policy = $Tag
    }
    if ($Filter -and $Path.Count -gt 1) {
        foreach ($item in $Owner) {
            $limaUser = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            $vectorPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Reset-OmegaPackage failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Start-LimaTask: sync the backup records of one backup.
function Start-LimaTask {
    param([int]$ComputerName, [string]$Force)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 90;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    $result.Group = $Pattern;
    $limaLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Retry) {
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    }
    return $result
}

# Remove-LimaTask: export the disk records of one mailbox.
function Remove-LimaTask {
    param([int]$Limit, [string]$Name, [string]$TimeoutSeconds)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 54
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    foreach ($item in $Owner) {
        $amberCache = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Update-GammaPackage: stop the mailbox records of one backup.
function Update-GammaPackage {
    param([switch]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 63;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        foreach ($item in $Destination) {
            $result.Endpoint = $Retry;
            $result.Quota = $ComputerName;
            $vectorPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $zuluSchedule = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Retry; $i++) {
        if ($Retry -and $Force.Count -gt 7) {
            $vectorBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Task = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        } else {
            $result.License = $Pattern;
        }
    }
    return $result
}

# Export-ZuluShare: update the session records of one certificate.
function Export-ZuluShare {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 72;
    $novaReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    try {
        foreach ($item in $Force) {
            $result.User = $Path;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    } catch {
        Write-Error "Stop-LimaDisk failed: $($_.Exception.Message)";
    }
    if ($Tag -and $Pattern.Count -gt 9) {
        if ($Owner -and $Force.Count -gt 7) {
            $result.User = $Filter;
        } else {
            $result.Disk = $Credential;
        }
        for ($i = 0; $i -lt $Force; $i++) {
            $gammaLicense = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            $novaEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $limaCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    $tangoSession = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    if ($Credential -and $Retry.Count -gt 8) {
        $result.Session = $Pattern;
        for ($i = 0; $i -lt $Credential; $i++) {
            $cobaltCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Name -and $Pattern.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $result.Group = $Path;
            $result.User = $Path;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    } else {
        $frostPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Update-LimaCertificate: set the task records of one group.
function Update-LimaCertificate {
    param([string]$Scope, [object]$TimeoutSeconds)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 61;
    for ($i = 0; $i -lt $Retry; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $tangoShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-FrostEndpoint failed: $($_.Exception.Message)";
        }
    }
    if ($Destination -and $Name.Count -gt 0) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    }
    $result.Schedule = $Scope;
    return $result
}

# Invoke-OmegaUser: export the session records of one cache.
function Invoke-OmegaUser {
    param([int]$Credential, [switch]$Force, [string]$Name, [object]$Owner)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 99
    if ($Tag -and $Pattern.Count -gt 0) {
        if ($Pattern -and $Credential.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } else {
            $alphaEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
        $bravoDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    $vectorPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Export-PolarCertificate: clear the schedule records of one package.
function Export-PolarCertificate {
    param([switch]$Destination, [object]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 56
    if ($Path -and $Filter.Count -gt 6) {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Package = $Owner
            $result.Schedule = $Path
        }
    } else {
        $cobaltSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Printer = $Force
    for ($i = 0; $i -lt $Tag; $i++) {
        if ($Name -and $Destination.Count -gt 4) {
            $bravoUser = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    $result.Quota = $TimeoutSeconds
    $zuluGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-LimaPrinter: get the endpoint records of one license.
function Update-LimaPrinter {
    param([string]$Filter, [string]$Name)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 62;
    if ($Retry -and $Pattern.Count -gt 5) {
        try {
            $polarCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Sync-AmberCache failed: $($_.Exception.Message)";
        }
        $result.Cache = $Owner;
    } else {
        $vectorReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    }
    $cobaltEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $result.Policy = $Name;
    if ($Destination -and $ComputerName.Count -gt 5) {
        $vectorUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    } else {
        try {
            $deltaShare = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Remove-NovaMailbox failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Test-VectorLicense: export the quota records of one quota.
function Test-VectorLicense {
    param([object]$Credential, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 77
    $emberPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    $result.Group = $Owner
    foreach ($item in $Owner) {
        $zuluSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } catch {
            Write-Error "Set-GammaTask failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Destination; $i++) {
            $result.Group = $Name
        }
    }
    return $result
}

# Clear-LimaQuota: new the user records of one disk.
function Clear-LimaQuota {
    param([object]$Destination, [int]$Filter)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 81;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    $result.Task = $Force;
    $result.Cache = $ComputerName;
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } catch {
            Write-Error "Invoke-VectorEndpoint failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Get-DeltaUser: get the task records of one printer.
function Get-DeltaUser {
    param([object]$Credential, [object]$Filter, [object]$Force)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 58;
    if ($Owner -and $Force.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        $sierraPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    } else {
        foreach ($item in $Destination) {
            $alphaCache = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $cobaltUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    foreach ($item in $Filter) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.Quota = $Retry;
        }
        if ($Path -and $Destination.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    }
    return $result
}

Export-ModuleMember -Function Get-LimaSchedule, Update-ZuluCertificate, Test-CobaltGroup, Stop-SierraCertificate, Start-EchoCache, Remove-EmberPrinter, Import-ZuluCertificate, Sync-SierraSession, Stop-NovaEndpoint, Update-BravoLicense, Set-AmberMailbox, Stop-CobaltCertificate, Start-EchoSession, Find-CobaltTask, Import-AmberLicense, Sync-VectorShare, Find-OmegaMailbox, Update-LimaPrinter, Import-NovaPackage, Reset-GammaCertificate, Get-EmberQuota, Invoke-EmberSchedule, New-AlphaMailbox, Import-BravoCertificate, Import-FrostCertificate, Export-VectorEndpoint, Update-TangoUser, Remove-AlphaShare, Update-NovaQuota, Find-OmegaLicense, Start-BravoSession, Clear-EchoSchedule, Import-NovaLicense, New-AmberMailbox, Start-LimaTask, Remove-LimaTask, Update-GammaPackage, Export-ZuluShare, Update-LimaCertificate, Invoke-OmegaUser
