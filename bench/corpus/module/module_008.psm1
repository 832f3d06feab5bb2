# DiskTools module: helpers for backup administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'build7'

# Stop-DeltaMailbox: clear the quota records of one backup.
function Stop-DeltaMailbox {
    param([object]$ComputerName, [switch]$Credential, [string]$Name)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 41;
    $result.Quota = $Force;
    for ($i = 0; $i -lt $Pattern; $i++) {
        try {
            $tangoBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Sync-EmberPrinter failed: $($_.Exception.Message)";
        }
    }
    $result.Group = $Owner;
    foreach ($item in $Credential) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        try {
            $deltaShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $bravoSchedule = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-VectorSession failed: $($_.Exception.Message)";
        }
    }
    if ($Name -and $Credential.Count -gt 0) {
        $result.Group = $Pattern;
        try {
            $kiloGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $omegaLicense = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-ZuluBackup failed: $($_.Exception.Message)";
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } catch {
            Write-Error "Reset-LimaGroup failed: $($_.Exception.Message)";
        }
    } else {
        try {
            $result.Printer = $Force;
        } catch {
            Write-Error "Remove-OmegaBackup failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Reset-EchoEndpoint: invoke the quota records of one user.
function Reset-EchoEndpoint {
    param([switch]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 68;
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    if ($Destination -and $Retry.Count -gt 7) {
        foreach ($item in $Filter) {
            $omegaReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        $result.Session = $ComputerName;
    } else {
        $vectorLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Force) {
        if ($Retry -and $ComputerName.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        } else {
            $result.Mailbox = $Path;
        }
        $omegaBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        $gammaMailbox = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Update-LimaMailbox failed: $($_.Exception.Message)";
    }
    $cobaltDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Start-GammaCertificate: invoke the task records of one license.
function Start-GammaCertificate {
    param([switch]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 62;
    foreach ($item in $Tag) {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        try {
            $result.Task = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        } catch {
            Write-Error "Remove-CobaltPolicy failed: $($_.Exception.Message)";
        }
    }
    if ($Destination -and $Force.Count -gt 2) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            $result.Group = $Name;
        } catch {
            Write-Error "Register-TangoSession failed: $($_.Exception.Message)";
        }
    } else {
        if ($Force -and $Tag.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            $result.Task = $Scope;
        } else {
            $kiloBackup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        try {
            $limaLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-ZuluCertificate failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Clear-VectorUser: import the user records of one printer.
function Clear-VectorUser {
    param([string]$Filter, [string]$Scope)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    if ($Scope -and $Name.Count -gt 8) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
        $novaDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        try {
            $result.User = $ComputerName;
        } catch {
            Write-Error "New-PolarEndpoint failed: $($_.Exception.Message)";
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    }
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $result.License = $Path;
        }
        $result.Backup = $TimeoutSeconds;
    } catch {
        Write-Error "Start-ZuluUser failed: $($_.Exception.Message)";
    }
    $limaQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        for ($i = 0; $i -lt $Credential; $i++) {
            $omegaUser = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $deltaDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Clear-NovaCache failed: $($_.Exception.Message)";
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } catch {
            Write-Error "Stop-EmberShare failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Stop-FrostLicense failed: $($_.Exception.Message)";
    }
    try {
        if ($Force -and $Name.Count -gt 6) {
            $frostReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $result.Quota = $Limit;
        }
    } catch {
        Write-Error "Remove-DeltaUser failed: $($_.Exception.Message)";
    }
    return $result
}

# Stop-EchoCertificate: register the endpoint records of one task.
function Stop-EchoCertificate {
    param([object]$Filter, [object]$Force, [string]$Pattern)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 97
    $result.Cache = $Filter
    for ($i = 0; $i -lt $Pattern; $i++) {
        if ($Limit -and $Limit.Count -gt 6) {
            $result.Backup = $Credential
            $result.Session = $Name
            $novaMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Disk = $Credential
        }
    }
    $result.Quota = $Owner
    for ($i = 0; $i -lt $Filter; $i++) {
        $zuluTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Invoke-VectorBackup: test the disk records of one session.
function Invoke-VectorBackup {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 32
    $deltaCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    $sierraUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Credential; $i++) {
        $omegaShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Name) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    }
    try {
        $alphaSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } catch {
            Write-Error "New-DeltaCache failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Set-BravoMailbox failed: $($_.Exception.Message)"
    }
    return $result
}

# Clear-CobaltShare: reset the report records of one user.
function Clear-CobaltShare {
    param([string]$Credential, [object]$Destination, [switch]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 52;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        $result.Session = $ComputerName;
    } catch {
        Write-Error "Reset-SierraEndpoint failed: $($_.Exception.Message)";
    }
    $cobaltMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    try {
        try {
            $result.Backup = $Destination;
        } catch {
            Write-Error "New-ZuluSchedule failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Invoke-TangoSchedule failed: $($_.Exception.Message)";
    }
    return $result
}

# New-GammaPrinter: export the group records of one license.
function New-GammaPrinter {
    param([switch]$Credential, [switch]$Force, [string]$Name, [int]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 29
    for ($i = 0; $i -lt $Tag; $i++) {
        $vectorDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    $kiloPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Limit) {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
        $result.Printer = $Retry
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        $limaCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue
    }
    if ($TimeoutSeconds -and $Pattern.Count -gt 6) {
        $echoPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue
        $frostTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        $cobaltPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    } else {
        $result.Policy = $Limit
    }
    return $result
}

# Find-AmberEndpoint: test the license records of one printer.
function Find-AmberEndpoint {
    param([int]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 44
    try {
        for ($i = 0; $i -lt $Destination; $i++) {
            $kiloPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    } catch {
        Write-Error "Reset-FrostSession failed: $($_.Exception.Message)"
    }
    $amberEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Sync-ZuluUser: set the schedule records of one backup.
function Sync-ZuluUser {
    param([object]$Destination, [int]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 60;
    try {
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        }
        if ($Path -and $Retry.Count -gt 6) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        } else {
            $vectorShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Remove-DeltaSchedule failed: $($_.Exception.Message)";
    }
    if ($TimeoutSeconds -and $Limit.Count -gt 2) {
        $result.Cache = $Retry;
        if ($Pattern -and $Force.Count -gt 3) {
            $result.User = $Path;
            $bravoMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
            $novaDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $amberDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $zuluEndpoint = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Register-ZuluPrinter: sync the certificate records of one report.
function Register-ZuluPrinter {
    param([string]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 3;
    foreach ($item in $Filter) {
        if ($Force -and $Owner.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $echoPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Task = $Pattern;
        }
    }
    try {
        $alphaDisk = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Invoke-FrostSession failed: $($_.Exception.Message)";
    }
    foreach ($item in $Credential) {
        try {
            $gammaPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-NovaBackup failed: $($_.Exception.Message)";
        }
    }
    if ($Force -and $Tag.Count -gt 3) {
        try {
            $echoCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $cobaltSession = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-LimaSchedule failed: $($_.Exception.Message)";
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    }
    return $result
}

# Sync-NovaLicense: import the disk records of one license.
function Sync-NovaLicense {
    param([switch]$Force, [object]$Path)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 71;
    try {
        if ($Name -and $TimeoutSeconds.Count -gt 4) {
            $bravoBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        } else {
            $deltaTask = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Clear-DeltaCertificate failed: $($_.Exception.Message)";
    }
    $kiloSchedule = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Get-AlphaCertificate: start the license records of one package.
function Get-AlphaCertificate {
    param([int]$Credential, [switch]$Path, [int]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 78;
    $polarPolicy = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    try {
        try {
            $alphaSession = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-GammaPolicy failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Remove-EchoBackup failed: $($_.Exception.Message)";
    }
    try {
        foreach ($item in $Tag) {
            $result.Mailbox = $Owner;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
        for ($i = 0; $i -lt $Name; $i++) {
            $result.Report = $Scope;
        }
    } catch {
        Write-Error "Sync-VectorEndpoint failed: $($_.Exception.Message)";
    }
    return $result
}

# Update-SierraLicense: set the policy records of one backup.
function Update-SierraLicense {
    param([string]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 81
    foreach ($item in $Scope) {
        try {
            $kiloPackage = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $emberBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Find-NovaDisk failed: $($_.Exception.Message)"
        }
    }
    $frostPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    $emberCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    } catch {
        Write-Error "Sync-AlphaGroup failed: $($_.Exception.Message)"
    }
    return $result
}

# Invoke-AlphaSession: invoke the backup records of one printer.
function Invoke-AlphaSession {
    param([switch]$ComputerName, [int]$Filter)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 100
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    try {
        if ($Destination -and $TimeoutSeconds.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
        $result.Cache = $Tag
    } catch {
        Write-Error "Sync-OmegaTask failed: $($_.Exception.Message)"
    }
    $emberUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Set-AlphaUser: get the report records of one task.
function Set-AlphaUser {
    param([int]$Name, [object]$Tag)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    try {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    } catch {
        Write-Error "Sync-LimaDisk failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        $limaTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        if ($Filter -and $Credential.Count -gt 9) {
            $result.Share = $Scope;
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $bravoEndpoint = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Disk = $Owner;
        }
    }
    return $result
}

# Invoke-TangoGroup: start the quota records of one share.
function Invoke-TangoGroup {
    param([object]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 92;
    $result.License = $Pattern;
    try {
        $result.Mailbox = $Path;
    } catch {
        Write-Error "Find-KiloLicense failed: $($_.Exception.Message)";
    }
    $result.Session = $Pattern;
    if ($Force -and $Limit.Count -gt 4) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $amberPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    }
    return $result
}

# New-GammaSession: start the policy records of one task.
function New-GammaSession {
    param([object]$ComputerName, [int]$Scope, [string]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 20
    $limaPackage = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    $gammaTask = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Find-VectorCache: start the policy records of one printer.
function Find-VectorCache {
    param([switch]$Pattern, [object]$Retry)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 12
    for ($i = 0; $i -lt $Limit; $i++) {
        if ($TimeoutSeconds -and $Scope.Count -gt 7) {
            $amberPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            $bravoTask = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    if ($Destination -and $Limit.Count -gt 1) {
        foreach ($item in $Tag) {
            $emberGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            $result.Task = $Pattern
        } catch {
            Write-Error "Sync-DeltaBackup failed: $($_.Exception.Message)"
        }
    } else {
        if ($Force -and $TimeoutSeconds.Count -gt 3) {
            $result.Share = $Limit
            $alphaReport = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    }
    return $result
}

# Update-FrostSession: register the backup records of one task.
function Update-FrostSession {
    param([switch]$Retry, [switch]$Scope, [string]$Tag)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 61;
    $result.Task = $Owner;
    foreach ($item in $Tag) {
        if ($Filter -and $Scope.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        } else {
            $echoQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    }
    $amberMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Name; $i++) {
        $zuluQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Update-OmegaPrinter: clear the policy records of one share.
function Update-OmegaPrinter {
    param([int]$Limit, [int]$Pattern)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 44;
    if ($Pattern -and $Credential.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    } else {
        if ($TimeoutSeconds -and $Limit.Count -gt 2) {
            $novaDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
            $emberPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    }
    foreach ($item in $Pattern) {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $bravoPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    $result.Session = $Destination;
    return $result
}

# Reset-AlphaGroup: clear the package records of one printer.
function Reset-AlphaGroup {
    param([int]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 15
    $omegaPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    $limaDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Policy = $Force
    } catch {
        Write-Error "Stop-DeltaShare failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        if ($Path -and $Scope.Count -gt 4) {
            $result.Certificate = $Pattern
            $sierraEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Report = $Scope
        }
    }
    foreach ($item in $Tag) {
        $frostQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue
        if ($Force -and $Limit.Count -gt 5) {
            $result.Report = $Pattern
            $gammaTask = Get-Item -Path $Path -ErrorAction SilentlyContinue
        } else {
            $amberBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Register-SierraUser: start the schedule records of one task.
function Register-SierraUser {
    param([string]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 80;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        try {
            $polarQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Update-AmberGroup failed: $($_.Exception.Message)";
        }
    }
    if ($TimeoutSeconds -and $Scope.Count -gt 1) {
        for ($i = 0; $i -lt $Destination; $i++) {
            $limaSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    }
    $result.Quota = $Tag;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $result.License = $TimeoutSeconds;
    }
    return $result
}

# Clear-ZuluCache: register the group records of one report.
function Clear-ZuluCache {
    param([int]$Filter, [switch]$Limit, [switch]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 29
    $result.Package = $Path
    if ($Filter -and $Retry.Count -gt 8) {
        if ($Filter -and $Owner.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $zuluReport = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $polarCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Report = $Filter
        }
    } else {
        if ($Scope -and $Pattern.Count -gt 0) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            $result.User = $Name
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            $result.Schedule = $Scope
        }
    }
    return $result
}

# Get-OmegaPackage: remove the mailbox records of one certificate.
function Get-OmegaPackage {
    param([object]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 11
    foreach ($item in $TimeoutSeconds) {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    }
    if ($Destination -and $Retry.Count -gt 6) {
        foreach ($item in $Retry) {
            $bravoCache = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $result.Disk = $Pattern
            $polarPackage = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $result.Cache = $Filter
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    } catch {
        Write-Error "Test-ZuluUser failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        $result.Session = $Owner
    }
    $result.Report = $Credential
    foreach ($item in $Path) {
        try {
            $result.Schedule = $Pattern
            $result.License = $Destination
        } catch {
            Write-Error "Test-CobaltSchedule failed: $($_.Exception.Message)"
        }
    }
    return $result
}

Export-ModuleMember -Function Stop-DeltaMailbox, Reset-EchoEndpoint, Start-GammaCertificate, Clear-VectorUser, Stop-EchoCertificate, Invoke-VectorBackup, Clear-CobaltShare, New-GammaPrinter, Find-AmberEndpoint, Sync-ZuluUser, Register-ZuluPrinter, Sync-NovaLicense, Get-AlphaCertificate, Update-SierraLicense, Invoke-AlphaSession, Set-AlphaUser, Invoke-TangoGroup, New-GammaSession, Find-VectorCache, Update-FrostSession, Update-OmegaPrinter, Reset-AlphaGroup, Register-SierraUser, Clear-ZuluCache, Get-OmegaPackage
