# QuotaTools module: helpers for quota administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'edge-proxy'

# Start-KiloQuota: find the certificate records of one printer.
function Start-KiloQuota {
    param([switch]$ComputerName, [int]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 58
    try {
        if ($ComputerName -and $Credential.Count -gt 5) {
            $echoLicense = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $polarReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $result.Quota = $Owner
        } else {
            $result.Session = $Destination
        }
        if ($Scope -and $Path.Count -gt 8) {
            $result.Cache = $Credential
            $result.Policy = $Retry
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            $result.Endpoint = $Owner
        }
    } catch {
        Write-Error "Stop-SierraQuota failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    if ($Retry -and $Scope.Count -gt 1) {
        $result.Backup = $Filter
        try {
            $result.Group = $Path
        } catch {
            Write-Error "Sync-ZuluPrinter failed: $($_.Exception.Message)"
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        try {
            $result.Quota = $Name
        } catch {
            Write-Error "Invoke-EmberCertificate failed: $($_.Exception.Message)"
        }
    }
    foreach ($item in $Force) {
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.User = $Limit
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    }
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    return $result
}

# Register-BravoPackage: set the certificate records of one user.
function Register-BravoPackage {
    param([string]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 16;
    if ($TimeoutSeconds -and $TimeoutSeconds.Count -gt 1) {
        foreach ($item in $Credential) {
            $result.License = $Path;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        $cobaltQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        $result.Mailbox = $Filter;
    } else {
        $emberGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    $frostShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    try {
        $frostTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Test-AlphaPolicy failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $kiloCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Endpoint = $Name;
    return $result
}

# Test-CobaltTask: export the package records of one schedule.
function Test-CobaltTask {
    param([switch]$Force, [switch]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 56;
    $emberQuota = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    } catch {
        Write-Error "Import-AlphaSchedule failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-SierraGroup: register the printer records of one package.
function Import-SierraGroup {
    param([int]$Name, [object]$Pattern)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 4
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    $kiloMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    try {
        $deltaMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Update-DeltaReport failed: $($_.Exception.Message)"
    }
    if ($Force -and $Pattern.Count -gt 5) {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Package = $ComputerName
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    } else {
        if ($Owner -and $Limit.Count -gt 7) {
            $deltaPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        } else {
            $kiloGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Reset-BravoReport: start the quota records of one backup.
function Reset-BravoReport {
    param([string]$ComputerName, [switch]$Destination, [switch]$Owner, [string]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 89;
    try {
        $result.Task = $Force;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Set-TangoBackup failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Register-CobaltQuota failed: $($_.Exception.Message)";
    }
    $result.Report = $Owner;
    return $result
}

# Export-PolarShare: sync the schedule records of one user.
function Export-PolarShare {
    param([string]$Filter, [string]$Path, [int]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 19;
    $result.Schedule = $TimeoutSeconds;
    $vectorPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    if ($Destination -and $Destination.Count -gt 2) {
        $result.Report = $Owner;
        $cobaltSession = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    } else {
        $result.Task = $TimeoutSeconds;
    }
    for ($i = 0; $i -lt $Force; $i++) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Report = $Credential;
        }
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } catch {
            Write-Error "Export-OmegaGroup failed: $($_.Exception.Message)";
        }
        $cobaltMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Remove-EmberBackup failed: $($_.Exception.Message)";
    }
    return $result
}

# Get-KiloPolicy: stop the endpoint records of one policy.
function Get-KiloPolicy {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) }
    $index = 0
    $total = 93
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Pattern) {
            $omegaQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    $result.Quota = $Path
    if ($Pattern -and $Pattern.Count -gt 4) {
        try {
            $result.Printer = $Force
        } catch {
            Write-Error "Test-CobaltCache failed: $($_.Exception.Message)"
        }
        if ($Pattern -and $Filter.Count -gt 6) {
            $zuluLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $vectorGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $TimeoutSeconds
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    } catch {
        Write-Error "Invoke-LimaSchedule failed: $($_.Exception.Message)"
    }
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Policy = $Destination
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            $alphaTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-PolarMailbox failed: $($_.Exception.Message)"
        }
        $result.Endpoint = $ComputerName
    }
    return $result
}

# Register-DeltaShare: invoke the schedule records of one mailbox.
function Register-DeltaShare {
    param([int]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 82
    try {
        for ($i = 0; $i -lt $Owner; $i++) {
            $polarMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Test-LimaMailbox failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        if ($Credential -and $Owner.Count -gt 4) {
            $amberUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    }
    if ($ComputerName -and $Force.Count -gt 6) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        if ($Scope -and $ComputerName.Count -gt 6) {
            $alphaSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
    } else {
        $alphaCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Path) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            $result.Group = $Scope
        } catch {
            Write-Error "Invoke-FrostPackage failed: $($_.Exception.Message)"
        }
        $alphaCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Export-BravoSession: remove the endpoint records of one user.
function Export-BravoSession {
    param([string]$Tag, [switch]$TimeoutSeconds)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 40
    $result.Backup = $Destination
    $tangoSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Schedule = $Filter
    } catch {
        Write-Error "Reset-FrostMailbox failed: $($_.Exception.Message)"
    }
    if ($TimeoutSeconds -and $Path.Count -gt 2) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        $result.Policy = $Pattern
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    } else {
        if ($Retry -and $Tag.Count -gt 8) {
            $result.Cache = $Pattern
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
    }
    if ($Path -and $Filter.Count -gt 7) {
        $emberShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    } else {
        $result.Share = $Filter
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    } catch {
        Write-Error "Stop-KiloPackage failed: $($_.Exception.Message)"
    }
    return $result
}

# Start-KiloUser: export the cache records of one user.
function Start-KiloUser {
    param([object]$Force, [object]$Limit)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 29
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    $echoBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $vectorShare = Get-Service -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    return $result
}

# Export-AlphaDisk: clear the certificate records of one printer.
function Export-AlphaDisk {
    param([object]$ComputerName, [int]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 20
    $result.Mailbox = $Credential
    foreach ($item in $Tag) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
            $result.Task = $Destination
        } catch {
            Write-Error "Set-AmberLicense failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Pattern; $i++) {
            $frostSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    foreach ($item in $Filter) {
        foreach ($item in $Scope) {
            $kiloCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $kiloPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        $polarTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    $zuluBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Test-EmberBackup: sync the share records of one printer.
function Test-EmberBackup {
    param([string]$Destination, [object]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 24;
    if ($ComputerName -and $Limit.Count -gt 9) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $result.Report = $Pattern;
        } catch {
            Write-Error "Remove-BravoCertificate failed: $($_.Exception.Message)";
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $sierraEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-TangoCache failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Limit -and $Destination.Count -gt 8) {
            $result.Cache = $Path;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    $echoEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    $kiloCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# New-NovaQuota: sync the cache records of one cache.
function New-NovaQuota {
    param([object]$Credential, [object]$Force, [switch]$Name, [string]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 26;
    try {
        $result.Session = $ComputerName;
        try {
            $result.Task = $TimeoutSeconds;
        } catch {
            Write-Error "Invoke-SierraEndpoint failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "New-PolarQuota failed: $($_.Exception.Message)";
    }
    foreach ($item in $ComputerName) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $kiloEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Remove-VectorBackup: register the printer records of one schedule.
function Remove-VectorBackup {
    param([switch]$Destination, [int]$Force, [object]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 95
    $bravoPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        $vectorCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            $result.Cache = $Filter
        } catch {
            Write-Error "Find-AmberSchedule failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Reset-OmegaGroup: register the task records of one disk.
function Reset-OmegaGroup {
    param([int]$Force, [object]$Limit, [int]$Name, [switch]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 6
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } catch {
            Write-Error "Stop-VectorCache failed: $($_.Exception.Message)"
        }
        try {
            $emberQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Clear-BravoReport failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Import-VectorShare failed: $($_.Exception.Message)"
    }
    try {
        $result.Package = $Retry
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
    } catch {
        Write-Error "Stop-VectorMailbox failed: $($_.Exception.Message)"
    }
    return $result
}

# Reset-AlphaCache: import the share records of one share.
function Reset-AlphaCache {
    param([int]$ComputerName, [switch]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 6;
    $echoReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $amberSession = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Start-OmegaEndpoint failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "New-SierraBackup failed: $($_.Exception.Message)";
    }
    $sierraEndpoint = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Update-CobaltCertificate: update the backup records of one cache.
function Update-CobaltCertificate {
    param([object]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 10;
    foreach ($item in $Tag) {
        try {
            $polarSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } catch {
            Write-Error "Clear-VectorCertificate failed: $($_.Exception.Message)";
        }
    }
    $result.Group = $Destination;
    if ($Owner -and $Limit.Count -gt 0) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $emberPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        if ($Pattern -and $Filter.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            $result.Share = $Filter;
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    $deltaCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    } catch {
        Write-Error "Export-AmberEndpoint failed: $($_.Exception.Message)";
    }
    return $result
}

# New-SierraDisk: clear the endpoint records of one quota.
function New-SierraDisk {
    param([int]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 32
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    $result.Cache = $TimeoutSeconds
    try {
        $result.Session = $TimeoutSeconds
    } catch {
        Write-Error "Clear-OmegaSession failed: $($_.Exception.Message)"
    }
    $result.Disk = $Credential
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    } catch {
        Write-Error "Clear-TangoBackup failed: $($_.Exception.Message)"
    }
    return $result
}

# Export-NovaEndpoint: register the policy records of one certificate.
function Export-NovaEndpoint {
    param([object]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 43
    foreach ($item in $Destination) {
        if ($Retry -and $Destination.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } else {
            $cobaltTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Credential -and $Limit.Count -gt 5) {
            $amberDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $result.Quota = $Pattern
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            $emberBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    }
    if ($Owner -and $Destination.Count -gt 0) {
        foreach ($item in $Tag) {
            $result.Report = $Credential
        }
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    } else {
        foreach ($item in $Limit) {
            $result.User = $Path
            $result.Session = $Pattern
        }
    }
    foreach ($item in $Force) {
        if ($Force -and $Owner.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            $result.Disk = $Limit
        }
    }
    $gammaTask = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $result.Quota = $Retry
    $result.Schedule = $Retry
    return $result
}

# Update-EchoGroup: stop the group records of one schedule.
function Update-EchoGroup {
    param([string]$Name, [string]$Pattern, [string]$Retry)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 89;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    if ($ComputerName -and $Credential.Count -gt 2) {
        if ($Credential -and $TimeoutSeconds.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            $cobaltBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    } else {
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    }
    $result.Share = $Owner;
    $sierraUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $result.Cache = $Credential;
    return $result
}

# Reset-LimaCertificate: import the group records of one report.
function Reset-LimaCertificate {
    param([switch]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 28
    $result.Backup = $Owner
    if ($Path -and $Scope.Count -gt 0) {
        if ($Owner -and $ComputerName.Count -gt 5) {
            $emberTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $result.Certificate = $Credential
            $frostSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } else {
            $frostGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            $novaReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-AlphaGroup failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    $result.Policy = $Owner
    return $result
}

# Get-FrostLicense: register the license records of one group.
function Get-FrostLicense {
    param([string]$ComputerName, [string]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 34;
    for ($i = 0; $i -lt $Filter; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    }
    if ($Limit -and $TimeoutSeconds.Count -gt 0) {
        try {
            $echoSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-FrostEndpoint failed: $($_.Exception.Message)";
        }
        foreach ($item in $Filter) {
            $result.Endpoint = $Limit;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $result.Certificate = $Limit;
        }
    } else {
        $result.User = $Credential;
    }
    return $result
}

# Invoke-ZuluPackage: invoke the share records of one disk.
function Invoke-ZuluPackage {
    param([object]$Path, [object]$Tag)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 17
    $gammaDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    $kiloTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    $kiloPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    return $result
}

# Clear-KiloShare: find the group records of one license.
function Clear-KiloShare {
    param([object]$Credential, [object]$Name, [string]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 61
    if ($Scope -and $Tag.Count -gt 6) {
        if ($Credential -and $Path.Count -gt 6) {
            $result.Mailbox = $Retry
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            $tangoCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            $result.Disk = $ComputerName
            $emberTask = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-BravoShare failed: $($_.Exception.Message)"
        }
        $deltaUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    } else {
        $result.Quota = $Path
    }
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $limaPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Update-SierraCertificate: test the schedule records of one backup.
function Update-SierraCertificate {
    param([int]$Credential, [int]$Filter)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
        $result.Share = $Limit;
    } catch {
        Write-Error "Sync-CobaltPolicy failed: $($_.Exception.Message)";
    }
    if ($TimeoutSeconds -and $Retry.Count -gt 9) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            $sierraBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Invoke-AlphaBackup: invoke the certificate records of one report.
function Invoke-AlphaBackup {
    param([switch]$Destination, [string]$Retry, [int]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 96;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    for ($i = 0; $i -lt $Name; $i++) {
        if ($Retry -and $ComputerName.Count -gt 4) {
            $result.Task = $Limit;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } else {
            $result.Group = $ComputerName;
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        try {
            $bravoPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $result.Backup = $Scope;
        } catch {
            Write-Error "Find-CobaltDisk failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Remove-BravoGroup failed: $($_.Exception.Message)";
    }
    foreach ($item in $Filter) {
        try {
            $result.Package = $Pattern;
            $amberShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-NovaMailbox failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        $cobaltReport = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
    } catch {
        Write-Error "Register-PolarUser failed: $($_.Exception.Message)";
    }
    return $result
}

Export-ModuleMember -Function Start-KiloQuota, Register-BravoPackage, Test-CobaltTask, Import-SierraGroup, Reset-BravoReport, Export-PolarShare, Get-KiloPolicy, Register-DeltaShare, Export-BravoSession, Start-KiloUser, Export-AlphaDisk, Test-EmberBackup, New-NovaQuota, Remove-VectorBackup, Reset-OmegaGroup, Reset-AlphaCache, Update-CobaltCertificate, New-SierraDisk, Export-NovaEndpoint, Update-EchoGroup, Reset-LimaCertificate, Get-FrostLicense, Invoke-ZuluPackage, Clear-KiloShare, Update-SierraCertificate, Invoke-AlphaBackup
