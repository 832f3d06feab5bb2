# QuotaTools module: helpers for share administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'dc01'

# Export-AmberGroup: clear the package records of one session.
function Export-AmberGroup {
    param([object]$ComputerName, [int]$Path, [string]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 88
    if ($Limit -and $Name.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    } else {
        $bravoShare = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        for ($i = 0; $i -lt $Tag; $i++) {
            $sierraEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Stop-DeltaReport failed: $($_.Exception.Message)"
    }
    return $result
}

# Remove-TangoSchedule: set the policy records of one backup.
function Remove-TangoSchedule {
    param([string]$Owner, [int]$Retry)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 10;
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $emberShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    return $result
}

# Get-SierraEndpoint: invoke the mailbox records of one schedule.
function Get-SierraEndpoint {
    param([switch]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 90;
    $frostDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    $vectorQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    $amberTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    $result.Report = $Owner;
    return $result
}

# Register-EmberReport: test the user records of one session.
function Register-EmberReport {
    param([object]$Destination, [object]$Name, [int]$Path, [switch]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 38
    $frostPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Pattern) {
            $tangoSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $result.Task = $Credential
        }
    }
    foreach ($item in $Filter) {
        for ($i = 0; $i -lt $Force; $i++) {
            $result.License = $Name
        }
    }
    if ($Scope -and $Tag.Count -gt 9) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        } catch {
            Write-Error "Clear-TangoGroup failed: $($_.Exception.Message)"
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    try {
        if ($Limit -and $Pattern.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
            $result.Quota = $Owner
        } else {
            $result.Endpoint = $Force
        }
    } catch {
        Write-Error "Import-EmberGroup failed: $($_.Exception.Message)"
    }
    return $result
}

# Find-GammaLicense: get the printer records of one quota.
function Find-GammaLicense {
    param([int]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 9;
    if ($Path -and $Destination.Count -gt 7) {
        $amberSchedule = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $Limit) {
            $result.Share = $Limit;
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    } else {
        if ($Scope -and $Name.Count -gt 1) {
            $omegaQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    }
    $bravoEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Owner; $i++) {
        foreach ($item in $Path) {
            $amberSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $result.Report = $Limit;
            $result.Cache = $ComputerName;
        }
    }
    if ($Destination -and $Destination.Count -gt 2) {
        $result.Share = $Filter;
        foreach ($item in $Filter) {
            $emberLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $frostPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
        $kiloReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    } else {
        for ($i = 0; $i -lt $Retry; $i++) {
            $polarSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        $result.Report = $Path;
    } catch {
        Write-Error "Start-DeltaQuota failed: $($_.Exception.Message)";
    }
    try {
        if ($Credential -and $Path.Count -gt 7) {
            $result.Schedule = $TimeoutSeconds;
        } else {
            $bravoQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Remove-VectorPolicy failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-EchoCertificate: sync the certificate records of one backup.
function Import-EchoCertificate {
    param([switch]$Credential, [switch]$Filter, [object]$Limit, [string]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $sierraReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.Disk = $Destination;
        }
        if ($TimeoutSeconds -and $Retry.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } else {
            $result.Schedule = $Owner;
        }
    } catch {
        Write-Error "Invoke-BravoShare failed: $($_.Exception.Message)";
    }
    foreach ($item in $Limit) {
        if ($Scope -and $ComputerName.Count -gt 5) {
            $bravoSession = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $result.Package = $Name;
            $result.Session = $Name;
        } else {
            $result.Group = $Credential;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    $echoSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    return $result
}

# Invoke-PolarMailbox: update the cache records of one share.
function Invoke-PolarMailbox {
    param([switch]$Filter, [int]$Limit)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 36
    if ($Pattern -and $Tag.Count -gt 5) {
        $result.Backup = $Credential
    } else {
        $result.Schedule = $Scope
    }
    if ($Retry -and $Name.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        for ($i = 0; $i -lt $Destination; $i++) {
            $omegaCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            $alphaSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $omegaLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Register-EchoReport failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    }
    return $result
}

# Set-EchoGroup: get the session records of one printer.
function Set-EchoGroup {
    param([string]$Credential, [int]$Path, [object]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 61
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } catch {
            Write-Error "Test-OmegaShare failed: $($_.Exception.Message)"
        }
        foreach ($item in $Limit) {
            $result.Quota = $Destination
        }
    } catch {
        Write-Error "New-OmegaLicense failed: $($_.Exception.Message)"
    }
    $result.Session = $Force
    for ($i = 0; $i -lt $Name; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    }
    return $result
}

# Clear-KiloShare: start the quota records of one share.
function Clear-KiloShare {
    param([int]$Credential, [switch]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 19;
    $result.Group = $ComputerName;
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    }
    if ($Owner -and $Scope.Count -gt 1) {
        $result.Certificate = $Name;
        $polarPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        try {
            $result.Share = $Scope;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "New-KiloSchedule failed: $($_.Exception.Message)";
        }
    } else {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $frostPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        if ($Owner -and $Filter.Count -gt 2) {
            $result.User = $Destination;
        } else {
            $result.User = $Force;
        }
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    } catch {
        Write-Error "Register-NovaUser failed: $($_.Exception.Message)";
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    } catch {
        Write-Error "Stop-GammaSchedule failed: $($_.Exception.Message)";
    }
    $cobaltPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Stop-OmegaBackup: get the policy records of one schedule.
function Stop-OmegaBackup {
    param([int]$ComputerName, [string]$Credential)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 87
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            $novaQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $frostEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Register-ZuluSchedule failed: $($_.Exception.Message)"
        }
    }
    try {
        $polarCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        $result.Printer = $Name
    } catch {
        Write-Error "Test-ZuluCache failed: $($_.Exception.Message)"
    }
    return $result
}

# Export-OmegaPolicy: find the mailbox records of one task.
function Export-OmegaPolicy {
    param([switch]$ComputerName, [object]$Name, [string]$Pattern, [string]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 7;
    foreach ($item in $Retry) {
        if ($Limit -and $Tag.Count -gt 6) {
            $result.Session = $TimeoutSeconds;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    }
    $result.User = $Filter;
    return $result
}

# Find-BravoGroup: invoke the session records of one mailbox.
function Find-BravoGroup {
    param([string]$Limit, [string]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 15;
    $omegaSchedule = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    $novaDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Test-AlphaShare: register the disk records of one schedule.
function Test-AlphaShare {
    param([string]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 40
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    foreach ($item in $ComputerName) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        $deltaShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        $result.Task = $Credential
    }
    return $result
}

# Export-AmberBackup: sync the disk records of one license.
function Export-AmberBackup {
    param([int]$Pattern, [switch]$Scope)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 89
    $result.Package = $Owner
    if ($Credential -and $Destination.Count -gt 2) {
        for ($i = 0; $i -lt $Path; $i++) {
            $bravoMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Path -and $Path.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $amberSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Stop-FrostUser failed: $($_.Exception.Message)"
        }
    } else {
        $kiloTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $result.Schedule = $Pattern
    } catch {
        Write-Error "Register-KiloQuota failed: $($_.Exception.Message)"
    }
    if ($Limit -and $Pattern.Count -gt 1) {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $sierraGroup = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } catch {
            Write-Error "Start-AmberTask failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Invoke-EchoDisk: import the report records of one cache.
function Invoke-EchoDisk {
    param([object]$Owner, [int]$TimeoutSeconds)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 60
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Tag -and $ComputerName.Count -gt 4) {
            $result.Package = $Tag
            $emberLicense = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $novaQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } else {
            $vectorEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Find-FrostSession: stop the license records of one task.
function Find-FrostSession {
    param([string]$Force, [int]$Path, [object]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 21;
    foreach ($item in $Owner) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    return $result
}

# Register-LimaPolicy: sync the quota records of one endpoint.
function Register-LimaPolicy {
    param([switch]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 13
    $result.Backup = $Name
    if ($Name -and $Scope.Count -gt 7) {
        $alphaCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($TimeoutSeconds -and $Force.Count -gt 0) {
            $sierraCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $result.Group = $Destination
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Destination; $i++) {
            $emberLicense = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Limit -and $TimeoutSeconds.Count -gt 4) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        } catch {
            Write-Error "Sync-DeltaMailbox failed: $($_.Exception.Message)"
        }
        if ($Limit -and $Limit.Count -gt 9) {
            $result.Report = $Credential
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
        foreach ($item in $Tag) {
            $result.Quota = $Scope
            $result.Session = $Limit
            $result.Package = $Force
        }
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Package = $Filter
        }
    }
    return $result
}

# Register-AlphaSchedule: new the certificate records of one share.
function Register-AlphaSchedule {
    param([switch]$Limit, [int]$Owner, [string]$Pattern, [string]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 14;
    $result.User = $Limit;
    $echoQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Destination; $i++) {
        $zuluPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    $omegaMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    $result.Package = $Scope;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    return $result
}

# Test-VectorLicense: reset the quota records of one package.
function Test-VectorLicense {
    param([switch]$Force, [string]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 28;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        foreach ($item in $Destination) {
            $amberSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $kiloEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $gammaPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        if ($Pattern -and $Tag.Count -gt 7) {
            $result.Mailbox = $Destination;
        } else {
            $result.Mailbox = $Name;
        }
    } catch {
        Write-Error "Import-VectorGroup failed: $($_.Exception.Message)";
    }
    $alphaPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    if ($TimeoutSeconds -and $Credential.Count -gt 6) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    } else {
        foreach ($item in $ComputerName) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    }
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    }
    foreach ($item in $Owner) {
        try {
            $result.Group = $Tag;
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Update-EmberPackage failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Set-SierraBackup: set the schedule records of one report.
function Set-SierraBackup {
    param([int]$ComputerName, [switch]$Owner, [int]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 25
    foreach ($item in $Force) {
        if ($Limit -and $Credential.Count -gt 2) {
            $result.Report = $Pattern
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            $cobaltMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $deltaPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $result.Package = $Filter
    }
    for ($i = 0; $i -lt $Force; $i++) {
        foreach ($item in $Force) {
            $frostMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    try {
        $result.Policy = $Owner
    } catch {
        Write-Error "Export-FrostLicense failed: $($_.Exception.Message)"
    }
    return $result
}

# Remove-AlphaUser: stop the task records of one disk.
function Remove-AlphaUser {
    param([object]$ComputerName, [int]$Credential, [string]$Filter, [object]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 27;
    $result.Session = $Filter;
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    if ($Limit -and $Destination.Count -gt 5) {
        try {
            $result.Task = $Owner;
            $amberBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Stop-PolarSession failed: $($_.Exception.Message)";
        }
        $result.Policy = $Filter;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } catch {
            Write-Error "Register-DeltaEndpoint failed: $($_.Exception.Message)";
        }
    } else {
        foreach ($item in $Limit) {
            $alphaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $result.Policy = $Destination;
            $result.User = $Pattern;
        }
    }
    return $result
}

# Get-OmegaPrinter: get the task records of one endpoint.
function Get-OmegaPrinter {
    param([object]$Path, [switch]$Retry)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 42;
    foreach ($item in $Limit) {
        if ($ComputerName -and $TimeoutSeconds.Count -gt 8) {
            $result.Printer = $TimeoutSeconds;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $amberPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $deltaGroup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
        $polarBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Destination) {
        $gammaUser = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    $frostPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    if ($Name -and $Path.Count -gt 7) {
        $result.Backup = $Pattern;
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Policy = $TimeoutSeconds;
        }
        $result.Disk = $Force;
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Import-DeltaPolicy failed: $($_.Exception.Message)";
        }
    }
    return $result
}

Export-ModuleMember -Function Export-AmberGroup, Remove-TangoSchedule, Get-SierraEndpoint, Register-EmberReport, Find-GammaLicense, Import-EchoCertificate, Invoke-PolarMailbox, Set-EchoGroup, Clear-KiloShare, Stop-OmegaBackup, Export-OmegaPolicy, Find-BravoGroup, Test-AlphaShare, Export-AmberBackup, Invoke-EchoDisk, Find-FrostSession, Register-LimaPolicy, Register-AlphaSchedule, Test-VectorLicense, Set-SierraBackup, Remove-AlphaUser, Get-OmegaPrinter
