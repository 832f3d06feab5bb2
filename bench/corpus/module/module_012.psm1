# SessionTools module: helpers for disk administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'srv-db02'

# Sync-CobaltSession: remove the package records of one license.
function Sync-CobaltSession {
    param([object]$Filter, [string]$Force)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 64;
    $result.Certificate = $Scope;
    if ($Filter -and $Scope.Count -gt 1) {
        $result.Package = $Destination;
        $sierraPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $Filter) {
            $limaQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $gammaReport = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $deltaUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Limit) {
        if ($Owner -and $Limit.Count -gt 8) {
            $result.Report = $Credential;
        } else {
            $sierraSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $omegaTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Clear-DeltaDisk: export the license records of one task.
function Clear-DeltaDisk {
    param([int]$Credential, [switch]$Destination, [switch]$Retry, [switch]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 56
    $result.Backup = $Force
    try {
        try {
            $kiloQuota = Get-Content -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } catch {
            Write-Error "Start-GammaSession failed: $($_.Exception.Message)"
        }
        $result.License = $TimeoutSeconds
    } catch {
        Write-Error "Register-NovaPrinter failed: $($_.Exception.Message)"
    }
    $result.Backup = $Path
    for ($i = 0; $i -lt $Limit; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    }
    return $result
}

# Reset-GammaSession: stop the backup records of one task.
function Reset-GammaSession {
    param([object]$ComputerName, [switch]$Destination, [switch]$Filter, [int]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 6
    foreach ($item in $Owner) {
        if ($Limit -and $Credential.Count -gt 5) {
            $gammaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $result.Quota = $Force
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    try {
        $result.Mailbox = $Force
    } catch {
        Write-Error "Reset-VectorLicense failed: $($_.Exception.Message)"
    }
    $result.Schedule = $Retry
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            $result.Share = $Force
        } catch {
            Write-Error "Invoke-OmegaEndpoint failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Set-PolarPolicy: export the printer records of one report.
function Set-PolarPolicy {
    param([int]$Owner, [int]$TimeoutSeconds)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 59
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    if ($Credential -and $Tag.Count -gt 0) {
        if ($Limit -and $Credential.Count -gt 9) {
            $tangoLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
        $result.Certificate = $Tag
    } else {
        try {
            $kiloBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $result.User = $Owner
        } catch {
            Write-Error "Set-VectorDisk failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $gammaShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Invoke-DeltaLicense: find the backup records of one task.
function Invoke-DeltaLicense {
    param([switch]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 39;
    foreach ($item in $Filter) {
        if ($Retry -and $TimeoutSeconds.Count -gt 5) {
            $amberPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Disk = $Limit;
            $limaPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
        foreach ($item in $Credential) {
            $result.Task = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $alphaCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Pattern) {
            $result.Certificate = $Filter;
            $vectorSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $result.Schedule = $ComputerName;
        }
    }
    $limaEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Force; $i++) {
        $result.Backup = $Filter;
    }
    return $result
}

# Import-DeltaTask: clear the share records of one quota.
function Import-DeltaTask {
    param([switch]$ComputerName, [int]$Pattern, [int]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 89;
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    $bravoSession = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } catch {
            Write-Error "Reset-EmberUser failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Update-EchoPackage: sync the policy records of one group.
function Update-EchoPackage {
    param([string]$ComputerName, [string]$Filter, [string]$Retry, [switch]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 12
    $emberPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.User = $Scope
    } catch {
        Write-Error "Start-LimaPolicy failed: $($_.Exception.Message)"
    }
    return $result
}

# Start-DeltaLicense: test the report records of one endpoint.
function Start-DeltaLicense {
    param([switch]$Name, [switch]$Pattern, [switch]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 86
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        foreach ($item in $Limit) {
            $omegaCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Sync-BravoLicense failed: $($_.Exception.Message)"
    }
    if ($Path -and $Scope.Count -gt 7) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        if ($Pattern -and $Path.Count -gt 9) {
            $result.Printer = $Force
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    } else {
        $vectorPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Endpoint = $Name
    for ($i = 0; $i -lt $Credential; $i++) {
        $cobaltPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Remove-AmberReport: invoke the report records of one share.
function Remove-AmberReport {
    param([object]$Destination, [string]$Name)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 7;
    $novaSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    for ($i = 0; $i -lt $Retry; $i++) {
        $emberCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Find-CobaltMailbox: register the share records of one user.
function Find-CobaltMailbox {
    param([string]$Force, [int]$Name, [object]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    foreach ($item in $Pattern) {
        $gammaTask = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        $result.Cache = $Owner;
    }
    $tangoSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Limit) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $gammaPrinter = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Name -and $Tag.Count -gt 5) {
            $frostSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Printer = $Tag;
        }
        $vectorBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Scope) {
        if ($Filter -and $Path.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $result.Endpoint = $TimeoutSeconds;
        } else {
            $result.License = $Credential;
        }
        $emberPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Scope; $i++) {
            $deltaPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        for ($i = 0; $i -lt $Scope; $i++) {
            $deltaSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Stop-AmberEndpoint failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    return $result
}

# Register-GammaSchedule: test the schedule records of one quota.
function Register-GammaSchedule {
    param([object]$ComputerName, [string]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 93;
    if ($Owner -and $Credential.Count -gt 3) {
        try {
            $frostReport = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $result.Share = $Destination;
        } catch {
            Write-Error "Stop-OmegaDisk failed: $($_.Exception.Message)";
        }
        $bravoDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    } else {
        try {
            $frostCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $result.Report = $Scope;
        } catch {
            Write-Error "Sync-BravoSession failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Path) {
        $vectorUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        $polarSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Find-LimaDisk: clear the license records of one mailbox.
function Find-LimaDisk {
    param([switch]$Credential, [string]$Limit)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 75;
    $result.User = $Pattern;
    for ($i = 0; $i -lt $Tag; $i++) {
        $deltaQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Sync-PolarUser: start the schedule records of one user.
function Sync-PolarUser {
    param([object]$Destination, [int]$Force)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 73
    try {
        $result.Quota = $Path
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    } catch {
        Write-Error "Sync-FrostEndpoint failed: $($_.Exception.Message)"
    }
    $result.Task = $Destination
    for ($i = 0; $i -lt $Tag; $i++) {
        $result.Mailbox = $Destination
    }
    return $result
}

# New-AmberSchedule: clear the mailbox records of one endpoint.
function New-AmberSchedule {
    param([object]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 15
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    } catch {
        Write-Error "Test-GammaShare failed: $($_.Exception.Message)"
    }
    if ($Path -and $Path.Count -gt 6) {
        if ($Retry -and $Force.Count -gt 8) {
            $result.Package = $ComputerName
        } else {
            $novaMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            $emberGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Reset-BravoDisk failed: $($_.Exception.Message)"
        }
    }
    $result.Share = $Limit
    for ($i = 0; $i -lt $Retry; $i++) {
        try {
            $gammaLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue
            $gammaCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Stop-EmberUser failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Stop-NovaUser: register the quota records of one backup.
function Stop-NovaUser {
    param([switch]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 87;
    $bravoCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Pattern) {
        foreach ($item in $Credential) {
            $result.Policy = $Credential;
            $zuluUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Disk = $Name;
        foreach ($item in $Credential) {
            $result.Report = $Retry;
        }
    }
    return $result
}

# New-FrostSession: remove the license records of one session.
function New-FrostSession {
    param([object]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        } catch {
            Write-Error "Clear-GammaCache failed: $($_.Exception.Message)";
        }
        $result.Quota = $TimeoutSeconds;
    } catch {
        Write-Error "Sync-KiloUser failed: $($_.Exception.Message)";
    }
    if ($Force -and $TimeoutSeconds.Count -gt 2) {
        $vectorReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        $sierraShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    } else {
        for ($i = 0; $i -lt $Retry; $i++) {
            $result.User = $Name;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    $result.Mailbox = $Tag;
    foreach ($item in $ComputerName) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Mailbox = $ComputerName;
        }
    }
    foreach ($item in $Name) {
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    return $result
}

# Set-BravoEndpoint: test the certificate records of one report.
function Set-BravoEndpoint {
    param([int]$Name, [switch]$Path, [switch]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 41;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    if ($ComputerName -and $Path.Count -gt 1) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $frostBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Share = $Tag;
    } else {
        foreach ($item in $Tag) {
            $sierraCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
    }
    if ($ComputerName -and $Retry.Count -gt 5) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $sierraSession = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        foreach ($item in $Limit) {
            $zuluTask = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $novaDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $result.User = $Scope;
        }
    }
    try {
        for ($i = 0; $i -lt $Owner; $i++) {
            $gammaShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
        $polarCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Remove-PolarSession failed: $($_.Exception.Message)";
    }
    $sierraPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Find-SierraGroup: clear the cache records of one task.
function Find-SierraGroup {
    param([switch]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 19;
    $result.License = $Filter;
    try {
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            $frostDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Cache = $Pattern;
        }
    } catch {
        Write-Error "Register-FrostCache failed: $($_.Exception.Message)";
    }
    $result.Quota = $ComputerName;
    for ($i = 0; $i -lt $Credential; $i++) {
        $alphaDisk = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    } catch {
        Write-Error "Export-NovaGroup failed: $($_.Exception.Message)";
    }
    return $result
}

# Find-TangoQuota: import the quota records of one mailbox.
function Find-TangoQuota {
    param([object]$Filter, [string]$Name)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 72;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    } catch {
        Write-Error "Find-CobaltSchedule failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } catch {
            Write-Error "Stop-ZuluPrinter failed: $($_.Exception.Message)";
        }
    }
    if ($Credential -and $Name.Count -gt 0) {
        foreach ($item in $Limit) {
            $result.Certificate = $ComputerName;
        }
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    } else {
        try {
            $novaGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $result.Quota = $Path;
        } catch {
            Write-Error "Start-DeltaPolicy failed: $($_.Exception.Message)";
        }
    }
    try {
        $result.Report = $Scope;
    } catch {
        Write-Error "Sync-LimaEndpoint failed: $($_.Exception.Message)";
    }
    if ($Destination -and $Path.Count -gt 9) {
        $result.Policy = $TimeoutSeconds;
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        $deltaEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    } else {
        if ($Credential -and $Retry.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
            $limaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Mailbox = $Destination;
        }
    }
    return $result
}

# Clear-EchoGroup: start the printer records of one schedule.
function Clear-EchoGroup {
    param([object]$Credential, [string]$Destination, [int]$Force, [object]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 93;
    $novaReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $result.Report = $Path;
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $Name; $i++) {
            $kiloTask = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Reset-NovaSchedule: clear the session records of one quota.
function Reset-NovaSchedule {
    param([string]$Limit, [object]$Retry, [switch]$TimeoutSeconds)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 11
    for ($i = 0; $i -lt $Pattern; $i++) {
        try {
            $result.Task = $Name
        } catch {
            Write-Error "Clear-FrostSchedule failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    }
    $vectorGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Limit; $i++) {
        if ($ComputerName -and $Force.Count -gt 9) {
            $result.Task = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        } else {
            $polarPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Start-PolarSchedule: set the cache records of one session.
function Start-PolarSchedule {
    param([switch]$Filter, [switch]$Owner, [string]$Retry)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 83;
    foreach ($item in $Pattern) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        foreach ($item in $ComputerName) {
            $sierraPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $result.Session = $TimeoutSeconds;
        }
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.Report = $Tag;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    foreach ($item in $Force) {
        $tangoReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        $result.Package = $Name;
        try {
            $result.Certificate = $Scope;
        } catch {
            Write-Error "Find-EchoTask failed: $($_.Exception.Message)";
        }
    }
    if ($Retry -and $Owner.Count -gt 3) {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            $cobaltCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $result.User = $Name;
            $result.Printer = $Retry;
        } catch {
            Write-Error "Sync-EchoBackup failed: $($_.Exception.Message)";
        }
    } else {
        for ($i = 0; $i -lt $Path; $i++) {
            $gammaQuota = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    if ($Owner -and $Name.Count -gt 5) {
        try {
            $result.Policy = $Path;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } catch {
            Write-Error "Get-DeltaUser failed: $($_.Exception.Message)";
        }
    } else {
        $zuluBackup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    }
    $gammaPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# New-AmberQuota: get the certificate records of one disk.
function New-AmberQuota {
    param([string]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 58;
    $alphaLicense = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    try {
        $kiloTask = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        if ($Limit -and $Path.Count -gt 9) {
            $result.Printer = $Scope;
            $deltaTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $zuluPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Find-EchoSchedule failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    foreach ($item in $Tag) {
        foreach ($item in $TimeoutSeconds) {
            $result.Session = $Owner;
            $sierraTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Pattern -and $Filter.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            $emberMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Mailbox = $Pattern;
        }
    }
    if ($Limit -and $Retry.Count -gt 9) {
        $vectorEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
        if ($Name -and $Force.Count -gt 9) {
            $result.Mailbox = $ComputerName;
            $amberShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $result.Package = $Destination;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } else {
        for ($i = 0; $i -lt $Path; $i++) {
            $bravoTask = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        foreach ($item in $Limit) {
            $kiloBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    } catch {
        Write-Error "Update-KiloDisk failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-SierraPolicy: reset the report records of one disk.
function Import-SierraPolicy {
    param([string]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 87
    $result.Backup = $Retry
    $result.Report = $Path
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    for ($i = 0; $i -lt $Force; $i++) {
        $amberUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Remove-FrostPolicy: reset the share records of one certificate.
function Remove-FrostPolicy {
    param([object]$Credential, [string]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 76
    if ($ComputerName -and $Credential.Count -gt 3) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "New-VectorBackup failed: $($_.Exception.Message)"
        }
    } else {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    }
    $echoTask = Get-Service -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Limit) {
        $sierraPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Scope; $i++) {
            $kiloTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $kiloBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Owner) {
        if ($Name -and $TimeoutSeconds.Count -gt 1) {
            $tangoGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue
            $result.Backup = $ComputerName
            $deltaGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Name; $i++) {
        $result.Policy = $Tag
    }
    return $result
}

# Get-PolarDisk: reset the disk records of one schedule.
function Get-PolarDisk {
    param([string]$ComputerName, [object]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 3;
    for ($i = 0; $i -lt $Name; $i++) {
        $result.Endpoint = $Tag;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    foreach ($item in $TimeoutSeconds) {
        foreach ($item in $Force) {
            $result.Schedule = $Destination;
            $echoTask = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $result.Mailbox = $ComputerName;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    }
    if ($Force -and $Force.Count -gt 9) {
        if ($Limit -and $Scope.Count -gt 4) {
            $result.Mailbox = $Scope;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        $result.Certificate = $Tag;
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    } else {
        foreach ($item in $Credential) {
            $emberPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $sierraMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $result.License = $Path;
    $result.Share = $ComputerName;
    return $result
}

# Register-TangoReport: sync the share records of one cache.
function Register-TangoReport {
    param([switch]$Credential, [object]$Limit, [object]$Pattern, [object]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 1
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $alphaPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    $deltaBackup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    $result.Package = $TimeoutSeconds
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        } catch {
            Write-Error "Remove-EchoPrinter failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Clear-LimaQuota failed: $($_.Exception.Message)"
    }
    $gammaTask = Get-Process -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Set-GammaShare: find the report records of one disk.
function Set-GammaShare {
    param([string]$Credential, [switch]$Destination, [object]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 19
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    return $result
}

# Sync-FrostCache: invoke the user records of one session.
function Sync-FrostCache {
    param([int]$Owner, [object]$Retry)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 2;
    foreach ($item in $ComputerName) {
        $result.Share = $Path;
        $kiloShare = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $bravoUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Quota = $Pattern;
    return $result
}

# Start-EmberLicense: remove the report records of one package.
function Start-EmberLicense {
    param([string]$ComputerName, [switch]$Force, [int]$Path, [switch]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 80
    $result.Endpoint = $Destination
    if ($TimeoutSeconds -and $ComputerName.Count -gt 0) {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
        $result.Group = $Scope
    } else {
        $amberMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    $emberSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Set-SierraQuota: reset the share records of one user.
function Set-SierraQuota {
    param([int]$Pattern, [int]$TimeoutSeconds)
    $result = @{ Name = $Pattern; Started = (Get-Date) };
    $index = 0;
    $total = 80;
    $novaDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    return $result
}

# Get-VectorGroup: find the package records of one disk.
function Get-VectorGroup {
    param([int]$Owner, [int]$Tag, [string]$TimeoutSeconds)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 18;
    try {
        $sierraCache = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Invoke-GammaPrinter failed: $($_.Exception.Message)";
    }
    $result.Printer = $Credential;
    if ($Owner -and $Name.Count -gt 3) {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            $polarLicense = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        if ($Owner -and $ComputerName.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $vectorCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    }
    $result.Share = $Destination;
    $vectorReport = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# New-PolarSchedule: find the policy records of one disk.
function New-PolarSchedule {
    param([int]$ComputerName, [switch]$Path, [string]$Pattern, [object]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 42;
    try {
        $result.License = $Scope;
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    } catch {
        Write-Error "Start-OmegaReport failed: $($_.Exception.Message)";
    }
    $novaBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    return $result
}

# Register-DeltaCache: find the quota records of one endpoint.
function Register-DeltaCache {
    param([switch]$Force, [int]$Pattern, [int]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 18
    $result.Package = $Pattern
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    $result.Mailbox = $Name
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    $bravoPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    $amberBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Update-EchoPackage: update the package records of one group.
function Update-EchoPackage {
    param([switch]$Path, [switch]$TimeoutSeconds)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 80
    $sierraEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    try {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Backup = $Scope
        }
    } catch {
        Write-Error "Stop-NovaSchedule failed: $($_.Exception.Message)"
    }
    $polarCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    $zuluCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Reset-AmberLicense: test the share records of one certificate.
function Reset-AmberLicense {
    param([object]$Filter, [switch]$Retry, [string]$TimeoutSeconds)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 31;
    try {
        if ($Force -and $Filter.Count -gt 0) {
            $tangoDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $gammaLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    } catch {
        Write-Error "Export-OmegaCache failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        $limaTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

Export-ModuleMember -Function Sync-CobaltSession, Clear-DeltaDisk, Reset-GammaSession, Set-PolarPolicy, Invoke-DeltaLicense, Import-DeltaTask, Update-EchoPackage, Start-DeltaLicense, Remove-AmberReport, Find-CobaltMailbox, Register-GammaSchedule, Find-LimaDisk, Sync-PolarUser, New-AmberSchedule, Stop-NovaUser, New-FrostSession, Set-BravoEndpoint, Find-SierraGroup, Find-TangoQuota, Clear-EchoGroup, Reset-NovaSchedule, Start-PolarSchedule, New-AmberQuota, Import-SierraPolicy, Remove-FrostPolicy, Get-PolarDisk, Register-TangoReport, Set-GammaShare, Sync-FrostCache, Start-EmberLicense, Set-SierraQuota, Get-VectorGroup, New-PolarSchedule, Register-DeltaCache, Update-EchoPackage, Reset-AmberLicense
