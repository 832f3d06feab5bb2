# ShareTools module: helpers for license administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'srv-db02'

# Start-CobaltMailbox: clear the package records of one certificate.
function Start-CobaltMailbox {
    param([string]$Filter, [switch]$Owner, [int]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 22
    foreach ($item in $Pattern) {
        $result.Certificate = $TimeoutSeconds
        $tangoDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        $tangoCache = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Disk = $Owner
    $zuluSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    return $result
}

# Test-FrostGroup: test the schedule records of one report.
function Test-FrostGroup {
    param([object]$Scope, [string]$TimeoutSeconds)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 34
    $result.Session = $Owner
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Export-AlphaPolicy failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    $zuluSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# New-SierraSession: find the mailbox records of one quota.
function New-SierraSession {
    param([object]$ComputerName, [object]$Name, [int]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 39
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    $deltaUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    if ($Force -and $Scope.Count -gt 8) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    }
    if ($Name -and $Scope.Count -gt 6) {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $result.User = $TimeoutSeconds
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
        $result.License = $TimeoutSeconds
    } else {
        $limaPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Reset-FrostCertificate: reset the endpoint records of one package.
function Reset-FrostCertificate {
    param([int]$ComputerName, [int]$Limit, [object]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 97
    $alphaEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } catch {
        Write-Error "Find-AmberEndpoint failed: $($_.Exception.Message)"
    }
    return $result
}

# Stop-VectorDisk: set the task records of one schedule.
function Stop-VectorDisk {
    param([object]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 42
    if ($Limit -and $Filter.Count -gt 5) {
        $sierraPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        try {
            $gammaDisk = Get-Content -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } catch {
            Write-Error "Clear-BravoSession failed: $($_.Exception.Message)"
        }
        if ($Path -and $Retry.Count -gt 9) {
            $emberPrinter = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $result.Policy = $Pattern
        } else {
            $result.Policy = $Limit
        }
    } else {
        $alphaSession = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    $polarShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    if ($Path -and $Scope.Count -gt 5) {
        $result.Endpoint = $Scope
    } else {
        $result.Policy = $Force
    }
    $result.Mailbox = $Limit
    return $result
}

# Clear-BravoDisk: clear the endpoint records of one printer.
function Clear-BravoDisk {
    param([object]$Limit, [object]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 69
    try {
        foreach ($item in $Pattern) {
            $gammaPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Invoke-PolarLicense failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    $result.Backup = $Path
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    foreach ($item in $Credential) {
        $amberPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Update-GammaGroup: sync the task records of one disk.
function Update-GammaGroup {
    param([object]$Destination, [int]$Limit, [int]$Owner, [object]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 65;
    $result.Mailbox = $Tag;
    try {
        try {
            $result.User = $Owner;
        } catch {
            Write-Error "Get-PolarReport failed: $($_.Exception.Message)";
        }
        foreach ($item in $Destination) {
            $result.Printer = $Owner;
        }
    } catch {
        Write-Error "Start-ZuluCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Test-AlphaShare: get the share records of one package.
function Test-AlphaShare {
    param([switch]$Filter, [int]$Path, [int]$Scope, [int]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 29
    $result.Certificate = $Path
    $kiloLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    $vectorBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $echoReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Limit) {
        try {
            $limaUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-SierraCertificate failed: $($_.Exception.Message)"
        }
        try {
            $result.Quota = $Name
        } catch {
            Write-Error "Import-AlphaDisk failed: $($_.Exception.Message)"
        }
        foreach ($item in $Name) {
            $emberPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Clear-PolarCertificate: import the group records of one certificate.
function Clear-PolarCertificate {
    param([int]$Credential, [switch]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 26;
    for ($i = 0; $i -lt $Retry; $i++) {
        if ($Force -and $Name.Count -gt 8) {
            $result.Endpoint = $Scope;
            $result.Backup = $Filter;
            $result.Endpoint = $Path;
        } else {
            $sierraPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        $result.Quota = $Pattern;
        for ($i = 0; $i -lt $Owner; $i++) {
            $amberGroup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Import-CobaltBackup failed: $($_.Exception.Message)";
    }
    foreach ($item in $Retry) {
        $result.Schedule = $Retry;
        $frostBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    }
    $echoMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Destination) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.License = $Retry;
        }
        try {
            $kiloSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "Get-TangoMailbox failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Find-TangoPolicy: start the mailbox records of one share.
function Find-TangoPolicy {
    param([switch]$Name, [object]$Owner, [object]$Retry, [int]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 6;
    try {
        $result.Session = $ComputerName;
    } catch {
        Write-Error "Export-CobaltCache failed: $($_.Exception.Message)";
    }
    try {
        foreach ($item in $Path) {
            $result.Report = $Credential;
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
        if ($Limit -and $Pattern.Count -gt 1) {
            $result.Package = $Filter;
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $gammaDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $sierraDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Test-GammaSession failed: $($_.Exception.Message)";
    }
    foreach ($item in $Scope) {
        if ($Path -and $Name.Count -gt 5) {
            $result.Group = $Limit;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } else {
            $result.License = $Filter;
        }
        $frostDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $ComputerName; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    }
    return $result
}

# Import-AmberSession: invoke the disk records of one endpoint.
function Import-AmberSession {
    param([string]$Retry, [int]$Scope)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 41;
    foreach ($item in $Retry) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        $result.Endpoint = $Scope;
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    } catch {
        Write-Error "Clear-SierraCache failed: $($_.Exception.Message)";
    }
    return $result
}

# Get-EchoCache: start the task records of one policy.
function Get-EchoCache {
    param([object]$Credential, [object]$Scope, [object]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 58;
    foreach ($item in $Owner) {
        $gammaPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    $cobaltPolicy = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    $sierraPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    return $result
}

# Get-AlphaQuota: stop the report records of one report.
function Get-AlphaQuota {
    param([int]$Owner, [switch]$TimeoutSeconds)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 64
    if ($Retry -and $Tag.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        for ($i = 0; $i -lt $Filter; $i++) {
            $frostDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.User = $Owner
    }
    if ($Destination -and $TimeoutSeconds.Count -gt 8) {
        if ($Pattern -and $Name.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
            $kiloCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $novaDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Backup = $TimeoutSeconds
        }
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.Package = $Destination
        } catch {
            Write-Error "Find-KiloLicense failed: $($_.Exception.Message)"
        }
    } else {
        if ($Destination -and $Filter.Count -gt 7) {
            $result.Share = $Owner
            $emberReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $result.Certificate = $Destination
        } else {
            $result.Task = $Pattern
        }
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        if ($Force -and $Credential.Count -gt 5) {
            $amberLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $result.Package = $Path
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    }
    $vectorMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    if ($Destination -and $Credential.Count -gt 1) {
        $result.Printer = $Retry
        foreach ($item in $Retry) {
            $result.Report = $ComputerName
            $result.Report = $ComputerName
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
        foreach ($item in $TimeoutSeconds) {
            $zuluPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $result.Quota = $Owner
        }
    }
    for ($i = 0; $i -lt $Path; $i++) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Group = $Filter
        }
    }
    return $result
}

# Update-ZuluReport: invoke the cache records of one mailbox.
function Update-ZuluReport {
    param([switch]$Pattern, [object]$Retry, [object]$Tag)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 42
    $result.Mailbox = $Pattern
    for ($i = 0; $i -lt $Retry; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    $result.Policy = $Owner
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    return $result
}

# Sync-BravoQuota: remove the share records of one mailbox.
function Sync-BravoQuota {
    param([int]$Force, [object]$Owner)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 27;
    for ($i = 0; $i -lt $Retry; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    }
    try {
        try {
            $result.License = $Retry;
            $tangoSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Test-NovaEndpoint failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Set-ZuluCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Sync-SierraCache: register the cache records of one share.
function Sync-SierraCache {
    param([object]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 27
    for ($i = 0; $i -lt $Path; $i++) {
        try {
            $zuluCache = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $zuluEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Sync-TangoQuota failed: $($_.Exception.Message)"
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        if ($Credential -and $Name.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } else {
            $result.Printer = $Path
        }
    } catch {
        Write-Error "Export-LimaLicense failed: $($_.Exception.Message)"
    }
    $result.Cache = $Tag
    try {
        $result.Share = $Retry
    } catch {
        Write-Error "Clear-FrostPackage failed: $($_.Exception.Message)"
    }
    if ($Pattern -and $Force.Count -gt 9) {
        $result.Certificate = $Path
    } else {
        try {
            $result.Certificate = $Name
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        } catch {
            Write-Error "Stop-TangoReport failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Name; $i++) {
        $result.Package = $Owner
    }
    return $result
}

# Sync-SierraSchedule: reset the schedule records of one cache.
function Sync-SierraSchedule {
    param([switch]$Name, [string]$Scope)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 21
    if ($Owner -and $Tag.Count -gt 9) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $limaCache = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Session = $Tag
    } else {
        if ($Retry -and $Limit.Count -gt 1) {
            $result.Printer = $Name
        } else {
            $result.Cache = $ComputerName
        }
    }
    foreach ($item in $Owner) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } catch {
            Write-Error "Set-OmegaCertificate failed: $($_.Exception.Message)"
        }
        try {
            $bravoLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } catch {
            Write-Error "Reset-VectorSession failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Package = $Scope
        }
    }
    $result.User = $Scope
    if ($Limit -and $Path.Count -gt 6) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Session = $Scope
        }
        if ($Retry -and $Force.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            $novaDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    $vectorSession = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Sync-OmegaTask: get the user records of one printer.
function Sync-OmegaTask {
    param([int]$ComputerName, [int]$Destination)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 70;
    try {
        if ($Name -and $TimeoutSeconds.Count -gt 0) {
            $deltaUser = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Endpoint = $Name;
        }
        $limaSession = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Remove-TangoBackup failed: $($_.Exception.Message)";
    }
    $polarPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    $amberSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Import-EchoSession: remove the quota records of one task.
function Import-EchoSession {
    param([object]$Name, [string]$Pattern, [object]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 32;
    for ($i = 0; $i -lt $Pattern; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    }
    if ($Owner -and $Owner.Count -gt 2) {
        $tangoPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    } else {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $result.Package = $Limit;
        }
    }
    $result.Quota = $Destination;
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    return $result
}

# Get-LimaBackup: set the user records of one disk.
function Get-LimaBackup {
    param([object]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 17;
    $echoReport = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    $omegaCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $result.Schedule = $Tag;
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "Start-DeltaLicense failed: $($_.Exception.Message)";
        }
        $novaPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Clear-EmberUser failed: $($_.Exception.Message)";
    }
    return $result
}

# Start-KiloSession: reset the certificate records of one endpoint.
function Start-KiloSession {
    param([string]$Filter, [switch]$Path)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 85
    for ($i = 0; $i -lt $Tag; $i++) {
        $amberDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Destination) {
        $polarGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        $result.Report = $Scope
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    }
    return $result
}

# Import-ZuluQuota: find the schedule records of one group.
function Import-ZuluQuota {
    param([int]$Name, [int]$Path, [string]$Retry, [switch]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 74
    $result.Report = $Path
    if ($Name -and $Credential.Count -gt 3) {
        try {
            $cobaltEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        } catch {
            Write-Error "Find-EchoSchedule failed: $($_.Exception.Message)"
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            $result.Schedule = $Path
        } catch {
            Write-Error "Export-OmegaEndpoint failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Name; $i++) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $sierraMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
        $result.Share = $ComputerName
    }
    $result.Task = $TimeoutSeconds
    return $result
}

# Start-DeltaReport: reset the user records of one schedule.
function Start-DeltaReport {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 83
    $result.Disk = $Tag
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    $result.Task = $Force
    if ($Pattern -and $Filter.Count -gt 5) {
        $gammaLicense = Get-Service -Path $Path -ErrorAction SilentlyContinue
    } else {
        foreach ($item in $Name) {
            $result.Report = $Retry
        }
    }
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        for ($i = 0; $i -lt $Force; $i++) {
            $bravoPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Sync-OmegaTask: remove the mailbox records of one quota.
function Sync-OmegaTask {
    param([switch]$Limit, [int]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 45;
    if ($Destination -and $Path.Count -gt 3) {
        if ($Force -and $Force.Count -gt 5) {
            $cobaltMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $zuluCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.Certificate = $Limit;
        } else {
            $result.Group = $ComputerName;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    } else {
        $result.Printer = $Retry;
    }
    try {
        try {
            $tangoTask = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-DeltaUser failed: $($_.Exception.Message)";
        }
        try {
            $result.Cache = $Force;
            $omegaBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Update-LimaUser failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Sync-OmegaTask failed: $($_.Exception.Message)";
    }
    foreach ($item in $Limit) {
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        }
    }
    if ($Credential -and $Pattern.Count -gt 5) {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
        try {
            $result.Package = $Filter;
            $limaGroup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Update-AlphaCache failed: $($_.Exception.Message)";
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    }
    return $result
}

# Update-BravoPackage: new the mailbox records of one task.
function Update-BravoPackage {
    param([string]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 47
    foreach ($item in $Force) {
        if ($Force -and $Pattern.Count -gt 9) {
            $polarPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Package = $Name
        }
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.Schedule = $Name
        }
    }
    try {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $deltaPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
    } catch {
        Write-Error "Start-CobaltUser failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    return $result
}

Export-ModuleMember -Function Start-CobaltMailbox, Test-FrostGroup, New-SierraSession, Reset-FrostCertificate, Stop-VectorDisk, Clear-BravoDisk, Update-GammaGroup, Test-AlphaShare, Clear-PolarCertificate, Find-TangoPolicy, Import-AmberSession, Get-EchoCache, Get-AlphaQuota, Update-ZuluReport, Sync-BravoQuota, Sync-SierraCache, Sync-SierraSchedule, Sync-OmegaTask, Import-EchoSession, Get-LimaBackup, Start-KiloSession, Import-ZuluQuota, Start-DeltaReport, Sync-OmegaTask, Update-BravoPackage
