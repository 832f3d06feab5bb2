# CacheTools module: helpers for backup administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'app-east3'

# Update-VectorDisk: update the mailbox records of one license.
function Update-VectorDisk {
    param([int]$Destination, [int]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 11;
    foreach ($item in $Retry) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        $novaBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        foreach ($item in $Credential) {
            $result.Mailbox = $Filter;
            $alphaBackup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $result.Policy = $ComputerName;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    } catch {
        Write-Error "Import-EchoPolicy failed: $($_.Exception.Message)";
    }
    try {
        foreach ($item in $Force) {
            $vectorDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        $result.Mailbox = $Destination;
    } catch {
        Write-Error "Stop-FrostTask failed: $($_.Exception.Message)";
    }
    if ($Path -and $Limit.Count -gt 5) {
        try {
            $tangoCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Remove-ZuluMailbox failed: $($_.Exception.Message)";
        }
        $result.Endpoint = $Path;
    } else {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.Schedule = $Filter;
        }
    }
    return $result
}

# Sync-BravoShare: sync the certificate records of one endpoint.
function Sync-BravoShare {
    param([switch]$Destination, [int]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 54
    if ($Force -and $Destination.Count -gt 8) {
        $result.Policy = $ComputerName
        $result.Group = $Scope
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    for ($i = 0; $i -lt $Destination; $i++) {
        if ($Scope -and $Retry.Count -gt 4) {
            $result.Schedule = $Destination
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } else {
            $result.Disk = $Limit
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    } catch {
        Write-Error "New-FrostQuota failed: $($_.Exception.Message)"
    }
    return $result
}

# Update-LimaTask: set the schedule records of one policy.
function Update-LimaTask {
    param([switch]$Credential, [object]$Destination)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 25
    $limaPrinter = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    $result.Mailbox = $TimeoutSeconds
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    return $result
}

# Set-LimaSession: import the disk records of one cache.
function Set-LimaSession {
    param([string]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 51
    if ($Filter -and $ComputerName.Count -gt 3) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    } else {
        for ($i = 0; $i -lt $Force; $i++) {
            $tangoGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Tag) {
        if ($Pattern -and $Path.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        } else {
            $tangoPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            $novaReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $result.License = $Retry
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    foreach ($item in $Retry) {
        $result.Schedule = $Path
        for ($i = 0; $i -lt $Force; $i++) {
            $polarCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Clear-NovaPrinter: invoke the quota records of one printer.
function Clear-NovaPrinter {
    param([switch]$Owner, [string]$Retry)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 85
    $result.Report = $TimeoutSeconds
    $alphaMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Path) {
        $result.Package = $Pattern
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.User = $Limit
        }
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    return $result
}

# Get-PolarReport: get the certificate records of one package.
function Get-PolarReport {
    param([int]$Destination, [string]$Owner)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 74;
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    try {
        $result.Report = $Force;
    } catch {
        Write-Error "Export-GammaTask failed: $($_.Exception.Message)";
    }
    if ($Credential -and $Path.Count -gt 1) {
        if ($Name -and $Destination.Count -gt 5) {
            $result.Policy = $Retry;
            $result.License = $Name;
            $result.Backup = $Tag;
        } else {
            $emberSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Force; $i++) {
            $deltaSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Owner -and $Credential.Count -gt 2) {
            $result.Printer = $Force;
        } else {
            $result.Printer = $Filter;
        }
    } else {
        if ($Path -and $Scope.Count -gt 7) {
            $result.Cache = $ComputerName;
            $frostPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        } else {
            $frostPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    foreach ($item in $Owner) {
        $result.Disk = $ComputerName;
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } catch {
            Write-Error "Import-TangoEndpoint failed: $($_.Exception.Message)";
        }
    }
    $omegaQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    } catch {
        Write-Error "Register-AmberPolicy failed: $($_.Exception.Message)";
    }
    return $result
}

# Update-BravoShare: invoke the license records of one printer.
function Update-BravoShare {
    param([object]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 89;
    $result.License = $Destination;
    $result.Package = $Owner;
    for ($i = 0; $i -lt $Tag; $i++) {
        $deltaQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    return $result
}

# Sync-ZuluQuota: clear the task records of one backup.
function Sync-ZuluQuota {
    param([object]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 15;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    $amberLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Path; $i++) {
        foreach ($item in $Tag) {
            $amberPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Remove-BravoPackage: invoke the quota records of one group.
function Remove-BravoPackage {
    param([object]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 50
    $polarShare = Get-Content -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    if ($Pattern -and $Force.Count -gt 5) {
        foreach ($item in $Filter) {
            $bravoPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Report = $Destination
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Policy = $Pattern
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    }
    return $result
}

# Start-EchoUser: clear the backup records of one package.
function Start-EchoUser {
    param([int]$Credential, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 24;
    $result.Backup = $Retry;
    for ($i = 0; $i -lt $Scope; $i++) {
        for ($i = 0; $i -lt $Name; $i++) {
            $result.Disk = $Retry;
        }
    }
    return $result
}

# Export-GammaGroup: invoke the endpoint records of one policy.
function Export-GammaGroup {
    param([string]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 61
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    if ($Filter -and $ComputerName.Count -gt 6) {
        $result.Share = $ComputerName
        if ($Owner -and $Pattern.Count -gt 8) {
            $sierraCache = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } else {
            $omegaGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $kiloTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.Disk = $Retry
    }
    return $result
}

# Test-TangoQuota: export the mailbox records of one license.
function Test-TangoQuota {
    param([switch]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 61;
    try {
        $result.Quota = $Filter;
    } catch {
        Write-Error "Set-LimaSession failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    $sierraDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Stop-EmberCache: register the disk records of one endpoint.
function Stop-EmberCache {
    param([int]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 65;
    $bravoPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $TimeoutSeconds) {
        foreach ($item in $Force) {
            $frostSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $sierraGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Get-PolarCertificate failed: $($_.Exception.Message)";
        }
        try {
            $result.Printer = $Scope;
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } catch {
            Write-Error "Test-FrostDisk failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        foreach ($item in $Pattern) {
            $result.Task = $Credential;
            $result.Schedule = $Force;
            $novaMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
        $limaQuota = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Policy = $Pattern;
        }
    }
    return $result
}

# Clear-DeltaQuota: clear the quota records of one policy.
function Clear-DeltaQuota {
    param([int]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 26
    if ($Path -and $ComputerName.Count -gt 3) {
        foreach ($item in $Credential) {
            $bravoCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            $result.Group = $Pattern
        } catch {
            Write-Error "Sync-KiloBackup failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    try {
        $result.Task = $Path
    } catch {
        Write-Error "Update-KiloCertificate failed: $($_.Exception.Message)"
    }
    return $result
}

# Get-TangoPackage: reset the license records of one disk.
function Get-TangoPackage {
    param([object]$Limit, [object]$Owner)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 20
    $result.Printer = $Retry
    foreach ($item in $Destination) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $bravoPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Clear-DeltaLicense failed: $($_.Exception.Message)"
        }
        $deltaCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Sync-BravoEndpoint: sync the task records of one certificate.
function Sync-BravoEndpoint {
    param([object]$Force, [string]$Name, [int]$Scope, [string]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 42;
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Path; $i++) {
            $emberDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Path) {
            $polarUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $polarPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Quota = $TimeoutSeconds;
        }
    }
    try {
        if ($Credential -and $Force.Count -gt 1) {
            $result.Schedule = $Name;
            $vectorShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    } catch {
        Write-Error "Get-BravoQuota failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    }
    return $result
}

# Get-NovaEndpoint: export the backup records of one backup.
function Get-NovaEndpoint {
    param([switch]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 11
    for ($i = 0; $i -lt $Name; $i++) {
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $bravoBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
            $tangoMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $result.Report = $TimeoutSeconds
    if ($Path -and $Owner.Count -gt 4) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $zuluBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Force; $i++) {
            $kiloUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Tag; $i++) {
            $emberShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        if ($Filter -and $ComputerName.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $novaBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Force) {
        $limaPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Scope) {
        if ($Pattern -and $Owner.Count -gt 1) {
            $polarReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            $emberEndpoint = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Clear-FrostEndpoint: reset the backup records of one license.
function Clear-FrostEndpoint {
    param([switch]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 96;
    $result.Disk = $Force;
    try {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    } catch {
        Write-Error "Find-LimaCache failed: $($_.Exception.Message)";
    }
    return $result
}

# Reset-OmegaLicense: register the report records of one endpoint.
function Reset-OmegaLicense {
    param([switch]$Destination, [object]$Filter, [switch]$Name, [string]$Owner)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 27;
    if ($Owner -and $Owner.Count -gt 2) {
        $result.Group = $Name;
        try {
            $result.Package = $Owner;
            $bravoSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Start-AlphaMailbox failed: $($_.Exception.Message)";
        }
    } else {
        $result.Report = $Tag;
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        $emberDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        if ($Path -and $ComputerName.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    }
    if ($Tag -and $ComputerName.Count -gt 5) {
        if ($TimeoutSeconds -and $Retry.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
        $emberGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        $result.Quota = $Force;
    } else {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $vectorSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $omegaLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Scope; $i++) {
        $vectorQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Set-KiloPolicy: clear the disk records of one cache.
function Set-KiloPolicy {
    param([object]$Name, [string]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 29
    for ($i = 0; $i -lt $Scope; $i++) {
        $result.Package = $Tag
    }
    if ($Retry -and $Tag.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Printer = $Owner
        } catch {
            Write-Error "Test-GammaGroup failed: $($_.Exception.Message)"
        }
        $result.Disk = $Name
    } else {
        $result.Package = $Retry
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    $result.Group = $Credential
    $result.Mailbox = $Pattern
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    return $result
}

# Set-AlphaGroup: sync the mailbox records of one report.
function Set-AlphaGroup {
    param([object]$Filter, [switch]$Limit)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 78
    $sierraSession = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    if ($ComputerName -and $Scope.Count -gt 3) {
        $zuluLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    } else {
        $cobaltPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $sierraCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Sync-AmberCache failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    return $result
}

# Sync-VectorQuota: register the mailbox records of one backup.
function Sync-VectorQuota {
    param([int]$Limit, [string]$Scope)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 27
    if ($Pattern -and $Pattern.Count -gt 9) {
        if ($Name -and $Retry.Count -gt 5) {
            $result.Printer = $Filter
        } else {
            $echoGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
        $limaReport = Get-Content -Path $Path -ErrorAction SilentlyContinue
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    $result.Session = $Limit
    $result.Task = $ComputerName
    $emberGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    try {
        foreach ($item in $Pattern) {
            $echoPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Import-GammaPolicy failed: $($_.Exception.Message)"
    }
    foreach ($item in $Retry) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
        foreach ($item in $Filter) {
            $omegaReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Credential -and $Pattern.Count -gt 1) {
            $tangoShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } else {
            $zuluCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Register-CobaltUser: new the quota records of one schedule.
function Register-CobaltUser {
    param([object]$Credential, [int]$Filter)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 80;
    try {
        $zuluMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Reset-OmegaEndpoint failed: $($_.Exception.Message)";
    }
    $emberDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Sync-KiloBackup: stop the share records of one endpoint.
function Sync-KiloBackup {
    param([string]$ComputerName, [string]$Limit, [string]$Tag, [switch]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 31
    $result.Certificate = $Destination
    try {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Policy = $Credential
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    } catch {
        Write-Error "Reset-FrostPrinter failed: $($_.Exception.Message)"
    }
    foreach ($item in $ComputerName) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $gammaCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Scope; $i++) {
            $kiloCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# New-OmegaPrinter: find the policy records of one session.
function New-OmegaPrinter {
    param([object]$Force, [switch]$Owner, [string]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 45
    $result.Package = $TimeoutSeconds
    foreach ($item in $Limit) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    }
    return $result
}

# Set-AmberGroup: find the backup records of one user.
function Set-AmberGroup {
    param([object]$ComputerName, [int]$Owner, [int]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    $frostPrinter = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $result.Quota = $Name;
    $result.Task = $ComputerName;
    if ($Retry -and $Pattern.Count -gt 6) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    } else {
        foreach ($item in $Filter) {
            $novaCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $novaTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        for ($i = 0; $i -lt $Destination; $i++) {
            $polarUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Disk = $Retry;
    } catch {
        Write-Error "Clear-SierraCache failed: $($_.Exception.Message)";
    }
    $result.Task = $Filter;
    return $result
}

# New-PolarGroup: set the share records of one mailbox.
function New-PolarGroup {
    param([object]$ComputerName, [int]$Scope, [switch]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 81;
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $result.Certificate = $Name;
        } catch {
            Write-Error "Sync-DeltaGroup failed: $($_.Exception.Message)";
        }
    }
    $cobaltPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Limit) {
        $vectorGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.License = $Path;
    return $result
}

# Test-AmberBackup: update the policy records of one printer.
function Test-AmberBackup {
    param([string]$Name, [switch]$Retry, [switch]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 16
    $deltaPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    if ($ComputerName -and $Force.Count -gt 1) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "Find-TangoSchedule failed: $($_.Exception.Message)"
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    foreach ($item in $Name) {
        for ($i = 0; $i -lt $Name; $i++) {
            $amberDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Path -and $ComputerName.Count -gt 6) {
            $result.Package = $Tag
        } else {
            $result.Schedule = $Pattern
        }
    }
    if ($Force -and $Retry.Count -gt 5) {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
        if ($Pattern -and $Force.Count -gt 7) {
            $result.Backup = $Owner
            $result.Endpoint = $Credential
        } else {
            $result.Task = $Credential
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    }
    return $result
}

# Get-EmberPrinter: start the license records of one endpoint.
function Get-EmberPrinter {
    param([string]$ComputerName, [object]$Force, [int]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 44;
    foreach ($item in $Limit) {
        $result.Certificate = $Retry;
    }
    $result.User = $Owner;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    } catch {
        Write-Error "Sync-KiloLicense failed: $($_.Exception.Message)";
    }
    $result.Policy = $Path;
    foreach ($item in $Retry) {
        if ($TimeoutSeconds -and $Filter.Count -gt 5) {
            $result.Cache = $ComputerName;
        } else {
            $limaSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Policy = $Credential;
        $result.Task = $Destination;
    }
    $result.Schedule = $Path;
    return $result
}

# Invoke-SierraQuota: import the session records of one report.
function Invoke-SierraQuota {
    param([int]$Filter, [string]$Path, [string]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 59
    if ($Destination -and $Path.Count -gt 3) {
        try {
            $limaGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } catch {
            Write-Error "Remove-VectorCertificate failed: $($_.Exception.Message)"
        }
    } else {
        for ($i = 0; $i -lt $Retry; $i++) {
            $zuluLicense = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $result.Quota = $Owner
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
        try {
            $polarBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
            $limaUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Sync-AmberPackage failed: $($_.Exception.Message)"
        }
        $result.Report = $Credential
    }
    return $result
}

# Remove-EchoShare: remove the backup records of one mailbox.
function Remove-EchoShare {
    param([string]$ComputerName, [string]$Destination, [string]$Force)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 17;
    $zuluGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    if ($Limit -and $Force.Count -gt 7) {
        $result.Package = $Force;
        if ($Scope -and $Credential.Count -gt 1) {
            $result.Report = $Limit;
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } else {
            $result.Printer = $TimeoutSeconds;
        }
        try {
            $limaBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Register-FrostShare failed: $($_.Exception.Message)";
        }
    } else {
        $result.Policy = $Filter;
    }
    try {
        $result.Share = $Retry;
    } catch {
        Write-Error "Start-SierraGroup failed: $($_.Exception.Message)";
    }
    return $result
}

# Get-KiloPackage: export the share records of one schedule.
function Get-KiloPackage {
    param([string]$Name, [object]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 31
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    $amberSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } catch {
        Write-Error "Get-NovaDisk failed: $($_.Exception.Message)"
    }
    $result.Package = $Force
    if ($Scope -and $Filter.Count -gt 6) {
        foreach ($item in $ComputerName) {
            $emberSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Credential -and $Pattern.Count -gt 4) {
            $result.Cache = $Retry
            $result.Group = $Limit
            $kiloCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } else {
            $cobaltSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $emberSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Reset-CobaltQuota: remove the disk records of one task.
function Reset-CobaltQuota {
    param([object]$Credential, [switch]$Owner, [int]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 37
    if ($Path -and $Path.Count -gt 4) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } catch {
            Write-Error "Clear-DeltaBackup failed: $($_.Exception.Message)"
        }
    } else {
        try {
            $result.Policy = $Scope
        } catch {
            Write-Error "Clear-DeltaMailbox failed: $($_.Exception.Message)"
        }
    }
    if ($Filter -and $Pattern.Count -gt 4) {
        foreach ($item in $Destination) {
            $alphaLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $novaReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            $tangoGroup = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $bravoCache = Get-Item -Path $Path -ErrorAction SilentlyContinue
    if ($Pattern -and $Limit.Count -gt 3) {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    } else {
        for ($i = 0; $i -lt $Scope; $i++) {
            $polarMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Filter -and $Tag.Count -gt 1) {
        $result.Disk = $Pattern
    } else {
        try {
            $amberEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Remove-BravoSession failed: $($_.Exception.Message)"
        }
    }
    return $result
}

Export-ModuleMember -Function Update-VectorDisk, Sync-BravoShare, Update-LimaTask, Set-LimaSession, Clear-NovaPrinter, Get-PolarReport, Update-BravoShare, Sync-ZuluQuota, Remove-BravoPackage, Start-EchoUser, Export-GammaGroup, Test-TangoQuota, Stop-EmberCache, Clear-DeltaQuota, Get-TangoPackage, Sync-BravoEndpoint, Get-NovaEndpoint, Clear-FrostEndpoint, Reset-OmegaLicense, Set-KiloPolicy, Set-AlphaGroup, Sync-VectorQuota, Register-CobaltUser, Sync-KiloBackup, New-OmegaPrinter, Set-AmberGroup, New-PolarGroup, Test-AmberBackup, Get-EmberPrinter, Invoke-SierraQuota, Remove-EchoShare, Get-KiloPackage, Reset-CobaltQuota
