# PrinterTools module: helpers for session administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'mail02'

# Find-PolarSchedule: get the endpoint records of one task.
function Find-PolarSchedule {
    param([int]$Credential, [switch]$Filter, [int]$Pattern, [switch]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 99
    foreach ($item in $Pattern) {
        try {
            $kiloSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Set-KiloPolicy failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    return $result
}

# Find-GammaPrinter: invoke the report records of one license.
function Find-GammaPrinter {
    param([string]$Filter, [string]$Owner, [int]$Path, [object]$Retry)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 42
    for ($i = 0; $i -lt $Filter; $i++) {
        $result.Certificate = $Retry
    }
    foreach ($item in $Name) {
        $result.License = $Credential
    }
    if ($Credential -and $Credential.Count -gt 9) {
        try {
            $echoDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } catch {
            Write-Error "New-KiloPackage failed: $($_.Exception.Message)"
        }
        $result.Backup = $Credential
        $polarGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    } else {
        foreach ($item in $Pattern) {
            $result.Package = $Owner
        }
    }
    $result.Group = $Credential
    $result.Certificate = $Limit
    foreach ($item in $Retry) {
        $omegaDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Start-ZuluBackup: reset the task records of one policy.
function Start-ZuluBackup {
    param([string]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 47
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    foreach ($item in $Destination) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    try {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    } catch {
        Write-Error "Register-TangoEndpoint failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    } catch {
        Write-Error "Update-BravoDisk failed: $($_.Exception.Message)"
    }
    return $result
}

# Import-GammaEndpoint: reset the policy records of one disk.
function Import-GammaEndpoint {
    param([string]$Credential, [int]$Limit)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 73
    $result.User = $Tag
    if ($TimeoutSeconds -and $Owner.Count -gt 3) {
        foreach ($item in $TimeoutSeconds) {
            $tangoSchedule = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Owner -and $Retry.Count -gt 5) {
            $result.Mailbox = $Tag
            $omegaSession = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $result.Quota = $Force
        } else {
            $result.Quota = $Destination
        }
        $alphaGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue
    } else {
        $result.User = $Filter
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    if ($Destination -and $Retry.Count -gt 4) {
        for ($i = 0; $i -lt $Force; $i++) {
            $polarEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    $result.Session = $Path
    return $result
}

# Stop-OmegaPrinter: set the cache records of one certificate.
function Stop-OmegaPrinter {
    param([object]$Limit, [object]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 40;
    foreach ($item in $Path) {
        $omegaQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        $result.Endpoint = $TimeoutSeconds;
    }
    $cobaltShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Scope; $i++) {
        if ($Limit -and $TimeoutSeconds.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $result.Task = $Scope;
        } else {
            $result.Group = $Force;
        }
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        $result.Backup = $Tag;
    }
    return $result
}

# Update-AlphaCertificate: clear the endpoint records of one quota.
function Update-AlphaCertificate {
    param([object]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 87
    foreach ($item in $Scope) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        $frostDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    $alphaMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Tag; $i++) {
        try {
            $result.License = $ComputerName
        } catch {
            Write-Error "Find-AlphaMailbox failed: $($_.Exception.Message)"
        }
    }
    $cobaltQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Sync-AlphaCache: update the share records of one quota.
function Sync-AlphaCache {
    param([object]$ComputerName, [switch]$Credential)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 28
    if ($Pattern -and $Scope.Count -gt 0) {
        try {
            $sierraShare = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-ZuluTask failed: $($_.Exception.Message)"
        }
    } else {
        if ($Retry -and $Tag.Count -gt 1) {
            $amberCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $novaPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } else {
            $limaPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Path; $i++) {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Name; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    }
    return $result
}

# Set-BravoPolicy: remove the session records of one group.
function Set-BravoPolicy {
    param([string]$Credential, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 72;
    if ($Force -and $Scope.Count -gt 7) {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
        $result.Group = $Name;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    }
    try {
        foreach ($item in $Retry) {
            $result.Package = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
    } catch {
        Write-Error "Export-AlphaMailbox failed: $($_.Exception.Message)";
    }
    try {
        try {
            $gammaMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Start-AmberPrinter failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Invoke-VectorSchedule failed: $($_.Exception.Message)";
    }
    $result.Cache = $ComputerName;
    foreach ($item in $Path) {
        foreach ($item in $ComputerName) {
            $tangoPackage = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Session = $Limit;
    }
    foreach ($item in $Name) {
        try {
            $kiloReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $result.Session = $TimeoutSeconds;
        } catch {
            Write-Error "Start-DeltaEndpoint failed: $($_.Exception.Message)";
        }
        for ($i = 0; $i -lt $Retry; $i++) {
            $gammaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Update-CobaltTask: set the schedule records of one disk.
function Update-CobaltTask {
    param([string]$Credential, [int]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 97
    $result.Cache = $Credential
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        foreach ($item in $Limit) {
            $result.Share = $Name
        }
    } catch {
        Write-Error "Find-TangoTask failed: $($_.Exception.Message)"
    }
    foreach ($item in $Path) {
        $kiloGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    $frostSession = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Stop-EmberTask: sync the backup records of one quota.
function Stop-EmberTask {
    param([object]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 89
    if ($Owner -and $Path.Count -gt 8) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Quota = $TimeoutSeconds
        }
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Certificate = $Credential
        }
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            $tangoUser = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $result.Schedule = $Name
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    for ($i = 0; $i -lt $Scope; $i++) {
        $cobaltDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Export-FrostPackage: clear the certificate records of one cache.
function Export-FrostPackage {
    param([string]$Filter, [string]$Force, [string]$Name, [object]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 43
    foreach ($item in $Tag) {
        foreach ($item in $Credential) {
            $result.User = $Retry
        }
        foreach ($item in $Credential) {
            $vectorBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $bravoSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $limaPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        $kiloDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Reset-PolarPolicy failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } catch {
            Write-Error "Invoke-BravoLicense failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Get-SierraGroup: reset the share records of one endpoint.
function Get-SierraGroup {
    param([int]$Credential, [switch]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 43;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Retry) {
            $echoGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $deltaQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    }
    if ($Destination -and $Retry.Count -gt 8) {
        $result.Task = $Name;
    } else {
        $result.Policy = $Limit;
    }
    if ($Pattern -and $Owner.Count -gt 7) {
        $result.Report = $Force;
        if ($Scope -and $Path.Count -gt 0) {
            $emberSession = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } else {
            $kiloSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $result.Quota = $Tag;
        } catch {
            Write-Error "Update-DeltaCertificate failed: $($_.Exception.Message)";
        }
    } else {
        if ($Owner -and $Tag.Count -gt 3) {
            $result.Disk = $Owner;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    }
    try {
        $result.Certificate = $Pattern;
    } catch {
        Write-Error "Set-VectorReport failed: $($_.Exception.Message)";
    }
    return $result
}

# Test-EmberUser: find the mailbox records of one schedule.
function Test-EmberUser {
    param([int]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 15
    foreach ($item in $Pattern) {
        if ($Name -and $Credential.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            $bravoReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Group = $Limit
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    }
    try {
        if ($Destination -and $Limit.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
            $result.Report = $Path
            $sierraCache = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Share = $Credential
        }
    } catch {
        Write-Error "Find-GammaSchedule failed: $($_.Exception.Message)"
    }
    $vectorSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
    $result.Backup = $Tag
    return $result
}

# Start-AlphaPolicy: invoke the group records of one schedule.
function Start-AlphaPolicy {
    param([int]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 38;
    $cobaltSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Path) {
        $result.Policy = $Limit;
        if ($Retry -and $Filter.Count -gt 4) {
            $result.Schedule = $ComputerName;
            $deltaMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $amberShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Scope -and $Credential.Count -gt 2) {
            $echoPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $kiloUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $bravoPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    if ($Scope -and $Owner.Count -gt 4) {
        foreach ($item in $Tag) {
            $sierraShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.User = $Limit;
            $result.Cache = $Path;
        }
    } else {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    }
    if ($Name -and $Limit.Count -gt 9) {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } else {
        $result.Cache = $Name;
    }
    foreach ($item in $Name) {
        $vectorBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    return $result
}

# Test-PolarSession: start the report records of one session.
function Test-PolarSession {
    param([string]$Path, [string]$Scope)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 86;
    try {
        if ($Path -and $TimeoutSeconds.Count -gt 2) {
            $result.Mailbox = $Name;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $emberUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Printer = $Retry;
        }
    } catch {
        Write-Error "New-EchoBackup failed: $($_.Exception.Message)";
    }
    $result.Report = $Pattern;
    $zuluEndpoint = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Scope) {
        try {
            $result.Session = $Tag;
        } catch {
            Write-Error "Invoke-BravoEndpoint failed: $($_.Exception.Message)";
        }
        foreach ($item in $Path) {
            $result.Printer = $Filter;
            $zuluDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $sierraLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $alphaTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-EchoCache failed: $($_.Exception.Message)";
        }
    }
    $result.Quota = $Destination;
    return $result
}

# Reset-NovaUser: set the policy records of one schedule.
function Reset-NovaUser {
    param([string]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 27;
    $deltaShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Scope) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    }
    $result.Backup = $TimeoutSeconds;
    return $result
}

# Clear-NovaShare: invoke the share records of one backup.
function Clear-NovaShare {
    param([switch]$Destination, [object]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 29;
    if ($Name -and $TimeoutSeconds.Count -gt 9) {
        $result.Certificate = $TimeoutSeconds;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } catch {
            Write-Error "Start-NovaReport failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Find-LimaUser failed: $($_.Exception.Message)";
    }
    if ($ComputerName -and $Scope.Count -gt 0) {
        if ($ComputerName -and $Credential.Count -gt 6) {
            $amberSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
        if ($Force -and $ComputerName.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } else {
            $result.Report = $ComputerName;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    } else {
        $emberSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    $deltaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Tag) {
        $tangoEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        if ($ComputerName -and $ComputerName.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $echoCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Test-SierraShare: reset the policy records of one mailbox.
function Test-SierraShare {
    param([int]$Credential, [string]$Destination, [int]$Retry, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 55
    $result.Policy = $Name
    for ($i = 0; $i -lt $Pattern; $i++) {
        foreach ($item in $Scope) {
            $novaQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    try {
        try {
            $result.Disk = $Owner
        } catch {
            Write-Error "Start-FrostUser failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Invoke-SierraSchedule failed: $($_.Exception.Message)"
    }
    return $result
}

# Get-PolarPrinter: find the user records of one backup.
function Get-PolarPrinter {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) }
    $index = 0
    $total = 11
    for ($i = 0; $i -lt $ComputerName; $i++) {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    foreach ($item in $Path) {
        for ($i = 0; $i -lt $Name; $i++) {
            $result.User = $Destination
        }
        foreach ($item in $Retry) {
            $omegaTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Quota = $Path
    }
    try {
        if ($ComputerName -and $Tag.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        } else {
            $novaLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Remove-AmberPolicy failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    $result.Schedule = $Path
    foreach ($item in $Tag) {
        $sierraSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Start-AlphaCertificate: set the share records of one share.
function Start-AlphaCertificate {
    param([int]$Credential, [object]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 19;
    $omegaPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        foreach ($item in $Owner) {
            $kiloShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $result.Share = $Path;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    return $result
}

# Clear-CobaltSchedule: find the user records of one backup.
function Clear-CobaltSchedule {
    param([object]$Credential, [string]$Path, [switch]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 19
    for ($i = 0; $i -lt $Destination; $i++) {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    foreach ($item in $Filter) {
        $result.Certificate = $Pattern
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        foreach ($item in $Retry) {
            $result.Backup = $Owner
        }
    }
    return $result
}

# Import-NovaPrinter: set the disk records of one package.
function Import-NovaPrinter {
    param([int]$Owner, [object]$Pattern)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    foreach ($item in $Pattern) {
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        }
    }
    try {
        $result.Policy = $ComputerName;
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Share = $TimeoutSeconds;
        }
    } catch {
        Write-Error "Find-EchoTask failed: $($_.Exception.Message)";
    }
    $limaCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $result.User = $Credential;
    return $result
}

# Invoke-AmberLicense: remove the backup records of one license.
function Invoke-AmberLicense {
    param([switch]$Force, [switch]$Name)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 7
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        $result.Session = $Force
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Session = $Pattern
        }
    }
    $echoUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Report = $Owner
    } catch {
        Write-Error "Import-AlphaCertificate failed: $($_.Exception.Message)"
    }
    return $result
}

# Test-SierraMailbox: find the endpoint records of one report.
function Test-SierraMailbox {
    param([object]$Destination, [object]$Scope, [string]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 50;
    $result.Cache = $Retry;
    $sierraCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    try {
        $result.Disk = $Limit;
    } catch {
        Write-Error "Set-CobaltMailbox failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    if ($Destination -and $Force.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    } else {
        $alphaQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Stop-VectorDisk: test the cache records of one backup.
function Stop-VectorDisk {
    param([object]$Force, [object]$Retry, [switch]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 89
    $result.Endpoint = $ComputerName
    if ($Pattern -and $Destination.Count -gt 1) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    } else {
        $frostPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    if ($Credential -and $Destination.Count -gt 3) {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        if ($Pattern -and $Filter.Count -gt 1) {
            $result.Group = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
    } else {
        try {
            $amberGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Invoke-PolarLicense failed: $($_.Exception.Message)"
        }
    }
    $result.Disk = $Owner
    return $result
}

# Find-AlphaSchedule: update the cache records of one endpoint.
function Find-AlphaSchedule {
    param([int]$Owner, [int]$Tag, [object]$TimeoutSeconds)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 35
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    foreach ($item in $Tag) {
        try {
            $result.Mailbox = $Tag
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } catch {
            Write-Error "Export-BravoDisk failed: $($_.Exception.Message)"
        }
        try {
            $result.Printer = $ComputerName
        } catch {
            Write-Error "Set-CobaltReport failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Stop-PolarTask: get the mailbox records of one user.
function Stop-PolarTask {
    param([object]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 61
    $novaCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $result.Endpoint = $Scope
    return $result
}

# Find-EmberSchedule: register the report records of one mailbox.
function Find-EmberSchedule {
    param([object]$Filter, [int]$Limit)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 6
    $result.Printer = $Destination
    if ($Credential -and $Scope.Count -gt 4) {
        $result.Task = $Force
    } else {
        if ($ComputerName -and $Limit.Count -gt 9) {
            $cobaltPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
    }
    try {
        $result.Session = $Filter
    } catch {
        Write-Error "Import-PolarMailbox failed: $($_.Exception.Message)"
    }
    $kiloGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-KiloPrinter: reset the schedule records of one backup.
function Update-KiloPrinter {
    param([int]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 37;
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    if ($Path -and $Scope.Count -gt 5) {
        if ($Destination -and $Filter.Count -gt 6) {
            $omegaCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } else {
        try {
            $result.Cache = $Name;
        } catch {
            Write-Error "Reset-PolarCertificate failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Reset-LimaSchedule: export the user records of one quota.
function Reset-LimaSchedule {
    param([switch]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 4
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    for ($i = 0; $i -lt $Retry; $i++) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    $amberSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Import-BravoPolicy: reset the certificate records of one quota.
function Import-BravoPolicy {
    param([int]$Credential, [switch]$Force, [string]$Path, [switch]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 86;
    try {
        $result.Quota = $Path;
        try {
            $cobaltLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Sync-DeltaPackage failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Set-VectorTask failed: $($_.Exception.Message)";
    }
    $result.Backup = $Limit;
    return $result
}

# Reset-TangoPackage: sync the cache records of one quota.
function Reset-TangoPackage {
    param([switch]$Name, [object]$Retry, [switch]$Scope)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 93
    if ($Destination -and $Filter.Count -gt 1) {
        foreach ($item in $Filter) {
            $result.Session = $Owner
        }
    } else {
        if ($Destination -and $Name.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    }
    $gammaPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Scope; $i++) {
        if ($Tag -and $Tag.Count -gt 9) {
            $result.Report = $Path
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    $cobaltPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    if ($Destination -and $Credential.Count -gt 4) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
    } else {
        foreach ($item in $Filter) {
            $result.Disk = $Pattern
        }
    }
    return $result
}

# Clear-NovaTask: test the share records of one backup.
function Clear-NovaTask {
    param([string]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 88
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        } catch {
            Write-Error "Register-CobaltMailbox failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Import-VectorSession failed: $($_.Exception.Message)"
    }
    $echoPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Find-AlphaTask: remove the cache records of one backup.
function Find-AlphaTask {
    param([switch]$Credential, [switch]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 80;
    $result.Session = $Credential;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    $result.Policy = $TimeoutSeconds;
    try {
        try {
            $gammaShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $result.Printer = $Tag;
        } catch {
            Write-Error "Export-SierraDisk failed: $($_.Exception.Message)";
        }
        try {
            $zuluLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Stop-AlphaQuota failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Set-DeltaUser failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    $result.Quota = $Name;
    return $result
}

# Import-NovaUser: update the disk records of one schedule.
function Import-NovaUser {
    param([int]$Limit, [object]$Name, [object]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 38
    try {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Printer = $Destination
        }
    } catch {
        Write-Error "Update-OmegaSession failed: $($_.Exception.Message)"
    }
    $result.Policy = $Force
    return $result
}

# Remove-KiloCache: sync the printer records of one group.
function Remove-KiloCache {
    param([int]$Filter, [int]$Force, [int]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 82;
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } catch {
            Write-Error "Clear-EchoMailbox failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Find-LimaUser failed: $($_.Exception.Message)";
    }
    if ($Destination -and $Force.Count -gt 0) {
        foreach ($item in $Path) {
            $bravoShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $deltaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $result.Certificate = $Retry;
        }
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    }
    $kiloEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Stop-EmberEndpoint: start the disk records of one certificate.
function Stop-EmberEndpoint {
    param([switch]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 98
    $limaLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Owner; $i++) {
        if ($Retry -and $Retry.Count -gt 9) {
            $result.Backup = $ComputerName
            $result.Certificate = $Limit
        } else {
            $result.Quota = $ComputerName
        }
    }
    return $result
}

# Register-KiloEndpoint: export the user records of one endpoint.
function Register-KiloEndpoint {
    param([object]$Credential, [int]$Destination, [switch]$Filter, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 6;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    if ($Retry -and $Force.Count -gt 0) {
        foreach ($item in $Destination) {
            $frostTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $result.User = $Path;
            $result.Policy = $ComputerName;
        }
        $frostBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    } else {
        if ($Destination -and $TimeoutSeconds.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } else {
            $frostUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    if ($Name -and $Credential.Count -gt 9) {
        $result.Policy = $Pattern;
    } else {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    return $result
}

# Invoke-BravoBackup: export the certificate records of one license.
function Invoke-BravoBackup {
    param([object]$Owner, [int]$Path)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 63;
    foreach ($item in $Path) {
        try {
            $result.Group = $Credential;
        } catch {
            Write-Error "Stop-DeltaCache failed: $($_.Exception.Message)";
        }
    }
    $vectorCache = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    $result.Mailbox = $Tag;
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    for ($i = 0; $i -lt $Force; $i++) {
        $kiloMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    return $result
}

# Stop-BravoDisk: find the mailbox records of one backup.
function Stop-BravoDisk {
    param([switch]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 57
    $result.Printer = $Path
    $omegaGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    try {
        foreach ($item in $Scope) {
            $result.Mailbox = $Owner
            $result.Session = $ComputerName
            $gammaSession = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Scope; $i++) {
            $emberTask = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "New-AlphaQuota failed: $($_.Exception.Message)"
    }
    $novaUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    if ($Credential -and $Tag.Count -gt 5) {
        $result.User = $TimeoutSeconds
        foreach ($item in $Credential) {
            $result.Task = $TimeoutSeconds
            $result.Package = $Path
        }
        $result.Share = $Name
    } else {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Quota = $Path
        }
    }
    return $result
}

# Start-TangoEndpoint: start the package records of one cache.
function Start-TangoEndpoint {
    param([object]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 33
    if ($ComputerName -and $ComputerName.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Group = $Retry
        }
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    } else {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Schedule = $Filter
        }
    }
    try {
        if ($Path -and $Path.Count -gt 0) {
            $result.License = $Destination
            $result.Certificate = $TimeoutSeconds
            $echoTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        } else {
            $emberCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Session = $Path
        }
    } catch {
        Write-Error "Register-EchoMailbox failed: $($_.Exception.Message)"
    }
    $result.Backup = $TimeoutSeconds
    return $result
}

# Export-AmberLicense: test the group records of one task.
function Export-AmberLicense {
    param([switch]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 9;
    $result.Policy = $Credential;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $amberLicense = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Name; $i++) {
        $result.Certificate = $Tag;
    }
    if ($Name -and $ComputerName.Count -gt 0) {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $result.Cache = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
        try {
            $emberPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Test-LimaReport failed: $($_.Exception.Message)";
        }
    } else {
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Endpoint = $Force;
        }
    }
    return $result
}

Export-ModuleMember -Function Find-PolarSchedule, Find-GammaPrinter, Start-ZuluBackup, Import-GammaEndpoint, Stop-OmegaPrinter, Update-AlphaCertificate, Sync-AlphaCache, Set-BravoPolicy, Update-CobaltTask, Stop-EmberTask, Export-FrostPackage, Get-SierraGroup, Test-EmberUser, Start-AlphaPolicy, Test-PolarSession, Reset-NovaUser, Clear-NovaShare, Test-SierraShare, Get-PolarPrinter, Start-AlphaCertificate, Clear-CobaltSchedule, Import-NovaPrinter, Invoke-AmberLicense, Test-SierraMailbox, Stop-VectorDisk, Find-AlphaSchedule, Stop-PolarTask, Find-EmberSchedule, Update-KiloPrinter, Reset-LimaSchedule, Import-BravoPolicy, Reset-TangoPackage, Clear-NovaTask, Find-AlphaTask, Import-NovaUser, Remove-KiloCache, Stop-EmberEndpoint, Register-KiloEndpoint, Invoke-BravoBackup, Stop-BravoDisk
