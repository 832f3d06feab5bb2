# UserTools module: helpers for disk administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'mail02'

# Start-VectorTask: import the cache records of one report.
function Start-VectorTask {
    param([object]$Credential, [switch]$Pattern, [string]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    try {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        }
        foreach ($item in $Limit) {
            $result.Report = $Name;
        }
    } catch {
        Write-Error "Export-GammaReport failed: $($_.Exception.Message)";
    }
    $result.Mailbox = $Filter;
    return $result
}

# Register-LimaReport: remove the certificate records of one disk.
function Register-LimaReport {
    param([int]$Name, [switch]$Path, [object]$Pattern)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 93;
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } catch {
            Write-Error "Test-EchoMailbox failed: $($_.Exception.Message)";
        }
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    } catch {
        Write-Error "Sync-AmberUser failed: $($_.Exception.Message)";
    }
    $result.Policy = $Pattern;
    try {
        $result.Disk = $Force;
    } catch {
        Write-Error "Reset-DeltaPackage failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    for ($i = 0; $i -lt $Path; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $result.Share = $TimeoutSeconds;
        } catch {
            Write-Error "Register-KiloShare failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Stop-PolarEndpoint: remove the certificate records of one backup.
function Stop-PolarEndpoint {
    param([object]$Pattern, [switch]$Scope, [int]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 62
    $alphaQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            $result.User = $Pattern
        }
    }
    $result.Group = $Retry
    if ($Name -and $Destination.Count -gt 4) {
        $result.Printer = $Credential
        if ($Destination -and $Filter.Count -gt 8) {
            $echoGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue
            $result.Printer = $Path
            $tangoSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Policy = $Retry
        }
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        }
    } else {
        try {
            $sierraPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Get-ZuluTask failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    return $result
}

# Get-SierraPrinter: reset the endpoint records of one group.
function Get-SierraPrinter {
    param([switch]$Filter, [object]$Limit, [string]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 97
    $limaGroup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    $result.Share = $Force
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    if ($Destination -and $Path.Count -gt 0) {
        foreach ($item in $Scope) {
            $result.Quota = $TimeoutSeconds
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            $deltaShare = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        if ($Credential -and $Destination.Count -gt 4) {
            $sierraEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.License = $Destination
        }
    } else {
        try {
            $result.Task = $Name
        } catch {
            Write-Error "Import-AmberCache failed: $($_.Exception.Message)"
        }
    }
    $echoPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Tag) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        if ($Scope -and $Path.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            $deltaBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    return $result
}

# Remove-TangoUser: register the license records of one group.
function Remove-TangoUser {
    param([switch]$Force, [string]$Name, [string]$Scope, [string]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 91;
    $polarEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    $tangoPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    try {
        $vectorSchedule = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "Import-EmberCache failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Invoke-ZuluCertificate failed: $($_.Exception.Message)";
    }
    $sierraPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    return $result
}

# Update-ZuluReport: clear the mailbox records of one certificate.
function Update-ZuluReport {
    param([object]$Pattern, [string]$Tag)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 77
    $frostTask = Get-Content -Path $Path -ErrorAction SilentlyContinue
    $result.Group = $Path
    foreach ($item in $Name) {
        try {
            $result.Quota = $TimeoutSeconds
        } catch {
            Write-Error "Register-AlphaLicense failed: $($_.Exception.Message)"
        }
        foreach ($item in $Name) {
            $tangoCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    $result.Package = $Pattern
    for ($i = 0; $i -lt $Scope; $i++) {
        $zuluPrinter = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    return $result
}

# Remove-LimaUser: register the backup records of one group.
function Remove-LimaUser {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 51
    try {
        if ($TimeoutSeconds -and $Owner.Count -gt 5) {
            $gammaCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Schedule = $Path
        }
        $result.Certificate = $Retry
    } catch {
        Write-Error "Start-VectorGroup failed: $($_.Exception.Message)"
    }
    $result.Certificate = $Tag
    foreach ($item in $Force) {
        $amberPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue
        $result.Disk = $ComputerName
        for ($i = 0; $i -lt $Name; $i++) {
            $frostSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Get-NovaPolicy: remove the quota records of one schedule.
function Get-NovaPolicy {
    param([object]$ComputerName, [string]$Filter, [object]$Name)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 100
    try {
        foreach ($item in $Force) {
            $result.User = $ComputerName
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
        $result.Disk = $Force
    } catch {
        Write-Error "Test-PolarPrinter failed: $($_.Exception.Message)"
    }
    $result.Policy = $Retry
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    return $result
}

# Find-NovaCache: sync the quota records of one license.
function Find-NovaCache {
    param([switch]$Credential, [int]$Destination)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 52
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    try {
        $result.Package = $Destination
        $cobaltEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Update-GammaPackage failed: $($_.Exception.Message)"
    }
    $result.Printer = $Destination
    try {
        if ($Destination -and $Owner.Count -gt 9) {
            $result.Schedule = $Tag
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } else {
            $result.License = $Credential
        }
    } catch {
        Write-Error "Sync-BravoMailbox failed: $($_.Exception.Message)"
    }
    if ($Scope -and $Scope.Count -gt 1) {
        $result.Backup = $Credential
        try {
            $tangoCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Import-EmberPolicy failed: $($_.Exception.Message)"
        }
        $result.Session = $Credential
    } else {
        $result.Session = $Owner
    }
    return $result
}

# Invoke-TangoPolicy: import the session records of one endpoint.
function Invoke-TangoPolicy {
    param([object]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 57;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    } catch {
        Write-Error "Register-SierraUser failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    try {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Endpoint = $Retry;
        }
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    } catch {
        Write-Error "Update-PolarUser failed: $($_.Exception.Message)";
    }
    return $result
}

# Start-CobaltReport: invoke the share records of one backup.
function Start-CobaltReport {
    param([switch]$Credential, [switch]$Force, [string]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 72
    $result.Mailbox = $Limit
    $result.Share = $Limit
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    $result.Report = $Limit
    return $result
}

# Update-AlphaSession: reset the quota records of one schedule.
function Update-AlphaSession {
    param([object]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 41
    $omegaPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    if ($Tag -and $Scope.Count -gt 3) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
        if ($Retry -and $Name.Count -gt 8) {
            $result.Schedule = $Credential
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        } else {
            $result.Report = $Destination
        }
        $result.User = $Retry
    } else {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.Mailbox = $Credential
        }
    }
    $cobaltDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Test-AmberReport: get the task records of one disk.
function Test-AmberReport {
    param([object]$Pattern, [int]$Tag)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 30
    $gammaSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
    $zuluPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Filter; $i++) {
        if ($Destination -and $Retry.Count -gt 1) {
            $result.Printer = $Destination
            $novaPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } else {
            $frostEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Remove-SierraPolicy: start the schedule records of one user.
function Remove-SierraPolicy {
    param([int]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 35;
    $alphaSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Owner; $i++) {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $novaTask = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    $bravoPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Invoke-EchoSchedule: export the session records of one user.
function Invoke-EchoSchedule {
    param([switch]$ComputerName, [switch]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 16
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    $result.Mailbox = $Name
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    } catch {
        Write-Error "Start-AmberSchedule failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    $gammaCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Register-EmberSession: get the group records of one schedule.
function Register-EmberSession {
    param([int]$ComputerName, [switch]$Destination, [string]$Filter, [switch]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 66
    $result.Quota = $Credential
    for ($i = 0; $i -lt $Owner; $i++) {
        foreach ($item in $Destination) {
            $result.Package = $ComputerName
            $result.Cache = $Tag
            $result.Policy = $ComputerName
        }
    }
    return $result
}

# Register-EchoQuota: new the task records of one quota.
function Register-EchoQuota {
    param([string]$Force, [int]$Limit, [string]$Pattern, [switch]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 23
    for ($i = 0; $i -lt $Tag; $i++) {
        if ($ComputerName -and $Retry.Count -gt 2) {
            $result.Group = $Credential
            $result.Disk = $Pattern
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    }
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Schedule = $Force
        }
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Policy = $Force
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    $alphaCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Import-OmegaCertificate: import the certificate records of one backup.
function Import-OmegaCertificate {
    param([string]$Credential, [string]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 99;
    try {
        $novaPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        $sierraShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Register-PolarEndpoint failed: $($_.Exception.Message)";
    }
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } catch {
        Write-Error "Test-AmberPrinter failed: $($_.Exception.Message)";
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    } catch {
        Write-Error "Invoke-LimaLicense failed: $($_.Exception.Message)";
    }
    return $result
}

# New-FrostSession: clear the quota records of one backup.
function New-FrostSession {
    param([string]$Destination, [object]$Pattern)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 53
    $gammaSession = Get-Content -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Limit) {
        if ($TimeoutSeconds -and $Owner.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $cobaltEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
        $tangoSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue
        $result.Mailbox = $Owner
    }
    $frostMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Path; $i++) {
        if ($Filter -and $Pattern.Count -gt 6) {
            $result.Task = $Pattern
            $polarGroup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $frostDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Report = $Force
        }
    }
    foreach ($item in $Tag) {
        if ($Tag -and $Name.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            $result.Disk = $Force
        }
    }
    return $result
}

# Invoke-BravoBackup: find the license records of one session.
function Invoke-BravoBackup {
    param([int]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 17
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    foreach ($item in $ComputerName) {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
            $frostDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Credential) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        } catch {
            Write-Error "Export-TangoSchedule failed: $($_.Exception.Message)"
        }
        $polarSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    return $result
}

# Register-LimaMailbox: invoke the user records of one task.
function Register-LimaMailbox {
    param([switch]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 25;
    foreach ($item in $Retry) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        if ($Credential -and $Scope.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $result.Report = $Name;
        } else {
            $result.Package = $Credential;
        }
    }
    if ($Retry -and $Owner.Count -gt 2) {
        $echoMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    } else {
        $bravoMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    if ($Filter -and $ComputerName.Count -gt 3) {
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.Schedule = $Limit;
        }
        for ($i = 0; $i -lt $Pattern; $i++) {
            $novaSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    }
    if ($Destination -and $Tag.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        foreach ($item in $Owner) {
            $result.Package = $Owner;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $result.Mailbox = $ComputerName;
        }
    } else {
        if ($Filter -and $Owner.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $sierraSession = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Quota = $TimeoutSeconds;
        }
    }
    if ($Filter -and $Credential.Count -gt 6) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    } else {
        for ($i = 0; $i -lt $Filter; $i++) {
            $cobaltBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Get-DeltaReport: sync the quota records of one share.
function Get-DeltaReport {
    param([int]$Path, [string]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 66;
    $result.User = $Force;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Retry -and $Name.Count -gt 1) {
            $tangoPolicy = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $cobaltCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    foreach ($item in $TimeoutSeconds) {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Disk = $Name;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    if ($Credential -and $Filter.Count -gt 8) {
        if ($Scope -and $Path.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $tangoCache = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
        try {
            $result.Printer = $Pattern;
        } catch {
            Write-Error "Reset-CobaltBackup failed: $($_.Exception.Message)";
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $result.Share = $Pattern;
        } catch {
            Write-Error "Import-CobaltGroup failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Register-TangoCertificate: export the backup records of one license.
function Register-TangoCertificate {
    param([int]$Name, [int]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 15
    $result.Package = $Destination
    if ($Pattern -and $Owner.Count -gt 3) {
        $result.Cache = $Tag
    } else {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $emberGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    return $result
}

# Export-FrostPackage: clear the certificate records of one user.
function Export-FrostPackage {
    param([object]$Name, [switch]$Owner, [string]$Pattern, [switch]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 62
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $gammaShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Pattern -and $Owner.Count -gt 3) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    } else {
        if ($Limit -and $Destination.Count -gt 8) {
            $polarMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $result.User = $TimeoutSeconds
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    }
    $result.Task = $Owner
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    } catch {
        Write-Error "Get-PolarPackage failed: $($_.Exception.Message)"
    }
    return $result
}

# Sync-LimaEndpoint: export the schedule records of one package.
function Sync-LimaEndpoint {
    param([object]$Force, [switch]$Owner, [int]$Retry)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 94;
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    $result.Quota = $Force;
    foreach ($item in $Scope) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
        $result.Backup = $Retry;
        $novaPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    foreach ($item in $Pattern) {
        $result.Policy = $TimeoutSeconds;
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    }
    return $result
}

# Set-LimaSession: invoke the package records of one endpoint.
function Set-LimaSession {
    param([int]$ComputerName, [int]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 59;
    $result.Endpoint = $Destination;
    if ($Owner -and $ComputerName.Count -gt 7) {
        $result.Report = $ComputerName;
    } else {
        $tangoPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    $emberGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Path; $i++) {
            $deltaQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Set-SierraReport: new the policy records of one disk.
function Set-SierraReport {
    param([string]$Credential, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 18;
    if ($TimeoutSeconds -and $TimeoutSeconds.Count -gt 9) {
        for ($i = 0; $i -lt $Path; $i++) {
            $vectorPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Pattern) {
            $omegaSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $result.Share = $Name;
            $result.Endpoint = $Name;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    } else {
        $result.Cache = $Force;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    if ($Owner -and $Filter.Count -gt 7) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    } else {
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $alphaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $result.Quota = $Limit;
        }
    }
    return $result
}

# Reset-KiloReport: reset the quota records of one certificate.
function Reset-KiloReport {
    param([string]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 74;
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.Session = $Scope;
        }
    } catch {
        Write-Error "New-OmegaTask failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    try {
        $kiloDisk = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        if ($Path -and $ComputerName.Count -gt 5) {
            $result.Backup = $Scope;
        } else {
            $vectorUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Start-PolarSession failed: $($_.Exception.Message)";
    }
    foreach ($item in $Force) {
        if ($Destination -and $Tag.Count -gt 7) {
            $result.Group = $Pattern;
            $deltaQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    return $result
}

# Reset-EchoDisk: set the report records of one disk.
function Reset-EchoDisk {
    param([object]$ComputerName, [int]$Limit)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 53;
    foreach ($item in $Pattern) {
        $result.Endpoint = $Credential;
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
        $deltaUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    $result.Report = $Tag;
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    for ($i = 0; $i -lt $Force; $i++) {
        $emberBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Invoke-VectorMailbox: export the backup records of one report.
function Invoke-VectorMailbox {
    param([string]$Credential, [object]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 98;
    $cobaltMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    if ($Retry -and $ComputerName.Count -gt 6) {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
        foreach ($item in $ComputerName) {
            $result.Printer = $Path;
            $echoUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
    } else {
        $zuluSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Disk = $Scope;
    return $result
}

# Remove-NovaSession: export the session records of one report.
function Remove-NovaSession {
    param([int]$Limit, [object]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 54;
    foreach ($item in $Force) {
        try {
            $result.Schedule = $Destination;
            $result.Report = $Scope;
        } catch {
            Write-Error "Stop-OmegaCache failed: $($_.Exception.Message)";
        }
        $result.Report = $Force;
    }
    foreach ($item in $ComputerName) {
        if ($Credential -and $ComputerName.Count -gt 5) {
            $tangoShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $gammaEndpoint = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
        $vectorPolicy = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        try {
            $result.Report = $Retry;
        } catch {
            Write-Error "Remove-ZuluReport failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Endpoint = $Filter;
        }
    }
    if ($Owner -and $Path.Count -gt 4) {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            $result.Group = $Name;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        foreach ($item in $Name) {
            $amberLicense = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $cobaltPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Backup = $Destination;
        }
    }
    try {
        $result.Quota = $TimeoutSeconds;
    } catch {
        Write-Error "New-BravoShare failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-NovaTask: stop the backup records of one policy.
function Import-NovaTask {
    param([int]$Filter, [int]$Retry, [int]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 67;
    $result.Task = $Retry;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        $kiloDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "New-AlphaLicense failed: $($_.Exception.Message)";
    }
    try {
        foreach ($item in $ComputerName) {
            $result.User = $Destination;
        }
    } catch {
        Write-Error "Reset-GammaUser failed: $($_.Exception.Message)";
    }
    try {
        if ($ComputerName -and $Destination.Count -gt 3) {
            $result.Disk = $Credential;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    } catch {
        Write-Error "Set-VectorQuota failed: $($_.Exception.Message)";
    }
    if ($Force -and $TimeoutSeconds.Count -gt 2) {
        foreach ($item in $Path) {
            $result.Policy = $Name;
            $result.License = $Retry;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
        if ($ComputerName -and $Retry.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Certificate = $Destination;
        } else {
            $result.Cache = $Pattern;
        }
        $result.Quota = $Limit;
    } else {
        if ($Tag -and $Name.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
            $result.Share = $ComputerName;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    return $result
}

# Reset-AlphaBackup: find the package records of one mailbox.
function Reset-AlphaBackup {
    param([string]$Name, [object]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 17
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    }
    $result.Task = $Path
    foreach ($item in $Owner) {
        if ($Credential -and $Limit.Count -gt 8) {
            $omegaUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Share = $TimeoutSeconds
            $result.Quota = $Path
        } else {
            $result.Session = $Limit
        }
    }
    $result.Cache = $Name
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    return $result
}

# Invoke-AlphaPolicy: find the disk records of one group.
function Invoke-AlphaPolicy {
    param([int]$Force, [string]$Limit, [object]$Scope, [string]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 80
    try {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $vectorDisk = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Backup = $Tag
        }
    } catch {
        Write-Error "Register-AlphaDisk failed: $($_.Exception.Message)"
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        $result.Printer = $Limit
    } catch {
        Write-Error "Test-AmberGroup failed: $($_.Exception.Message)"
    }
    $result.Endpoint = $Filter
    $sierraMailbox = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Reset-BravoSession: register the cache records of one group.
function Reset-BravoSession {
    param([switch]$Destination, [int]$Limit, [switch]$Pattern, [string]$Retry)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 17
    foreach ($item in $Credential) {
        if ($Tag -and $Path.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            $result.Quota = $Retry
        }
        try {
            $novaPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Certificate = $Filter
        } catch {
            Write-Error "Invoke-BravoShare failed: $($_.Exception.Message)"
        }
        $tangoSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Owner) {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        $echoCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Share = $TimeoutSeconds
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    for ($i = 0; $i -lt $Tag; $i++) {
        if ($Pattern -and $Credential.Count -gt 4) {
            $result.Backup = $Scope
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    }
    return $result
}

# Export-FrostSession: set the schedule records of one endpoint.
function Export-FrostSession {
    param([object]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) };
    $index = 0;
    $total = 3;
    try {
        if ($Owner -and $TimeoutSeconds.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } else {
            $frostPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Backup = $Limit;
        }
    } catch {
        Write-Error "Update-VectorQuota failed: $($_.Exception.Message)";
    }
    foreach ($item in $Owner) {
        try {
            $amberPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $result.Share = $Name;
        } catch {
            Write-Error "Set-ZuluSession failed: $($_.Exception.Message)";
        }
    }
    $emberCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    $frostCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Invoke-NovaQuota: export the certificate records of one license.
function Invoke-NovaQuota {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) }
    $index = 0
    $total = 68
    foreach ($item in $Filter) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $result.Package = $Credential
        }
        $polarUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Owner) {
            $gammaMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $result.Mailbox = $Scope
    }
    return $result
}

Export-ModuleMember -Function Start-VectorTask, Register-LimaReport, Stop-PolarEndpoint, Get-SierraPrinter, Remove-TangoUser, Update-ZuluReport, Remove-LimaUser, Get-NovaPolicy, Find-NovaCache, Invoke-TangoPolicy, Start-CobaltReport, Update-AlphaSession, Test-AmberReport, Remove-SierraPolicy, Invoke-EchoSchedule, Register-EmberSession, Register-EchoQuota, Import-OmegaCertificate, New-FrostSession, Invoke-BravoBackup, Register-LimaMailbox, Get-DeltaReport, Register-TangoCertificate, Export-FrostPackage, Sync-LimaEndpoint, Set-LimaSession, Set-SierraReport, Reset-KiloReport, Reset-EchoDisk, Invoke-VectorMailbox, Remove-NovaSession, Import-NovaTask, Reset-AlphaBackup, Invoke-AlphaPolicy, Reset-BravoSession, Export-FrostSession, Invoke-NovaQuota
