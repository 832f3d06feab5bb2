# UserTools module: helpers for disk administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'app-east3'

# Get-ZuluSession: reset the endpoint records of one backup.
function Get-ZuluSession {
    param([switch]$Filter, [object]$Limit)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 32;
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    if ($Pattern -and $Name.Count -gt 4) {
        if ($Force -and $Name.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            $vectorCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Quota = $Name;
        }
        try {
            $tangoMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-VectorShare failed: $($_.Exception.Message)";
        }
    } else {
        if ($Tag -and $Pattern.Count -gt 8) {
            $result.Package = $Destination;
        } else {
            $result.Policy = $Owner;
        }
    }
    $sierraLicense = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Force; $i++) {
        if ($Filter -and $Filter.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            $result.Policy = $Limit;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
    }
    $vectorUser = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    $polarPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Sync-AmberGroup: update the printer records of one share.
function Sync-AmberGroup {
    param([switch]$Credential, [int]$Filter, [int]$Scope)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 98
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    for ($i = 0; $i -lt $Pattern; $i++) {
        foreach ($item in $Pattern) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    return $result
}

# Start-SierraLicense: invoke the package records of one package.
function Start-SierraLicense {
    param([int]$Credential, [int]$Destination)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 90;
    $result.Certificate = $Filter;
    try {
        foreach ($item in $Filter) {
            $result.Printer = $Pattern;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
    } catch {
        Write-Error "Sync-NovaUser failed: $($_.Exception.Message)";
    }
    try {
        foreach ($item in $Scope) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            $result.Cache = $Tag;
        }
    } catch {
        Write-Error "Test-ZuluPackage failed: $($_.Exception.Message)";
    }
    try {
        if ($Destination -and $Destination.Count -gt 3) {
            $result.Backup = $Destination;
        } else {
            $gammaCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Set-GammaCache failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-EchoShare: clear the report records of one mailbox.
function Import-EchoShare {
    param([switch]$Filter, [object]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 73
    for ($i = 0; $i -lt $Limit; $i++) {
        $sierraEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    }
    foreach ($item in $TimeoutSeconds) {
        $zuluQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    $result.Disk = $Limit
    return $result
}

# Export-LimaDisk: stop the mailbox records of one user.
function Export-LimaDisk {
    param([switch]$Credential, [int]$Filter, [int]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 23
    $result.License = $Destination
    $omegaUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Mailbox = $Pattern
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    } catch {
        Write-Error "Set-AlphaShare failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    $result.Task = $Tag
    try {
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    } catch {
        Write-Error "Get-AmberLicense failed: $($_.Exception.Message)"
    }
    return $result
}

# Register-KiloShare: invoke the report records of one cache.
function Register-KiloShare {
    param([int]$Destination, [object]$Scope)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 84
    for ($i = 0; $i -lt $Destination; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        try {
            $result.Disk = $Name
        } catch {
            Write-Error "Start-CobaltShare failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Reset-DeltaCertificate: find the disk records of one endpoint.
function Reset-DeltaCertificate {
    param([object]$Credential, [object]$Filter, [switch]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 69;
    if ($Scope -and $Name.Count -gt 0) {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        foreach ($item in $Pattern) {
            $result.Share = $TimeoutSeconds;
            $result.Printer = $Owner;
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } else {
        $result.Policy = $TimeoutSeconds;
    }
    $result.Backup = $ComputerName;
    $result.Disk = $Force;
    return $result
}

# Get-ZuluGroup: import the quota records of one printer.
function Get-ZuluGroup {
    param([string]$ComputerName, [object]$Destination, [string]$Limit, [switch]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 17;
    foreach ($item in $Destination) {
        if ($Retry -and $Path.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
            $result.License = $Tag;
            $result.Schedule = $Path;
        } else {
            $vectorReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    foreach ($item in $Retry) {
        $bravoPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        $polarPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        $bravoTask = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.User = $Tag;
    $result.Session = $Credential;
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    } catch {
        Write-Error "Test-AlphaCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Invoke-PolarCache: start the quota records of one cache.
function Invoke-PolarCache {
    param([object]$ComputerName, [switch]$Owner, [object]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 62
    $deltaSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    $result.Endpoint = $Name
    if ($Pattern -and $Limit.Count -gt 0) {
        try {
            $result.Task = $Scope
            $alphaGroup = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Export-LimaMailbox failed: $($_.Exception.Message)"
        }
    } else {
        foreach ($item in $Pattern) {
            $tangoQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Set-FrostSchedule: find the policy records of one license.
function Set-FrostSchedule {
    param([object]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 49
    $amberSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $ComputerName; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    foreach ($item in $TimeoutSeconds) {
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Cache = $Pattern
        }
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        }
    }
    return $result
}

# New-CobaltTask: reset the schedule records of one report.
function New-CobaltTask {
    param([int]$Force, [switch]$Pattern, [string]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 66
    foreach ($item in $Owner) {
        $echoShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Quota = $TimeoutSeconds
        }
    }
    foreach ($item in $Credential) {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
        $result.Backup = $Limit
    }
    $tangoCache = Get-Item -Path $Path -ErrorAction SilentlyContinue
    try {
        $result.Endpoint = $Destination
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            $result.Group = $Name
            $result.Session = $Path
        }
    } catch {
        Write-Error "Set-AmberReport failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Path; $i++) {
        if ($ComputerName -and $Owner.Count -gt 2) {
            $result.License = $Name
        } else {
            $result.Task = $Scope
        }
    }
    return $result
}

# Register-CobaltPolicy: find the cache records of one policy.
function Register-CobaltPolicy {
    param([string]$Credential, [int]$Force)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 50
    $omegaUser = Get-Item -Path $Path -ErrorAction SilentlyContinue
    $cobaltDisk = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Path) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.Package = $Owner
        }
    }
    if ($Retry -and $Credential.Count -gt 9) {
        try {
            $polarEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Remove-EmberBackup failed: $($_.Exception.Message)"
        }
        foreach ($item in $Scope) {
            $result.Report = $Destination
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    }
    return $result
}

# Set-PolarPrinter: update the policy records of one certificate.
function Set-PolarPrinter {
    param([int]$Credential, [int]$Destination, [object]$Force)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 52
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    foreach ($item in $Path) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "New-EmberPolicy failed: $($_.Exception.Message)"
        }
        if ($Scope -and $Name.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
        $result.Disk = $Filter
    }
    $result.User = $Owner
    if ($Pattern -and $Owner.Count -gt 4) {
        $kiloPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    } else {
        try {
            $result.Share = $Limit
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } catch {
            Write-Error "Set-ZuluPrinter failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Remove-KiloBackup: sync the mailbox records of one certificate.
function Remove-KiloBackup {
    param([string]$Credential, [string]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 91
    foreach ($item in $Credential) {
        $polarLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Task = $Limit
        }
    }
    try {
        foreach ($item in $Tag) {
            $result.Cache = $ComputerName
        }
    } catch {
        Write-Error "Set-ZuluGroup failed: $($_.Exception.Message)"
    }
    foreach ($item in $Pattern) {
        $emberDisk = Get-Content -Path $Path -ErrorAction SilentlyContinue
        try {
            $deltaPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue
            $zuluBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Stop-ZuluPrinter failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    $deltaBackup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Clear-FrostTask: find the package records of one session.
function Clear-FrostTask {
    param([switch]$Pattern)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 33
    $result.Printer = $Name
    foreach ($item in $Destination) {
        $bravoGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        if ($Owner -and $Filter.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } else {
            $omegaBackup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Retry -and $Name.Count -gt 7) {
        try {
            $result.Mailbox = $Limit
        } catch {
            Write-Error "Find-ZuluReport failed: $($_.Exception.Message)"
        }
        try {
            $zuluCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Register-CobaltReport failed: $($_.Exception.Message)"
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } catch {
            Write-Error "Clear-LimaPolicy failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Stop-LimaQuota: get the license records of one license.
function Stop-LimaQuota {
    param([string]$Force, [int]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 75;
    if ($Name -and $Name.Count -gt 0) {
        if ($Owner -and $ComputerName.Count -gt 5) {
            $omegaPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $result.User = $Path;
            $result.Backup = $ComputerName;
        } else {
            $result.User = $Limit;
        }
        try {
            $sierraUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Export-AlphaEndpoint failed: $($_.Exception.Message)";
        }
        for ($i = 0; $i -lt $Path; $i++) {
            $frostPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        if ($Owner -and $Scope.Count -gt 4) {
            $novaEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $zuluPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $limaPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $omegaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    } catch {
        Write-Error "Reset-SierraGroup failed: $($_.Exception.Message)";
    }
    $vectorShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    try {
        $zuluCertificate = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        $result.Endpoint = $Pattern;
    } catch {
        Write-Error "New-EmberEndpoint failed: $($_.Exception.Message)";
    }
    return $result
}

# Reset-CobaltLicense: invoke the mailbox records of one printer.
function Reset-CobaltLicense {
    param([object]$Destination, [int]$Path)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 39;
    try {
        if ($Owner -and $Name.Count -gt 8) {
            $zuluCache = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $result.Quota = $Credential;
        }
        for ($i = 0; $i -lt $Path; $i++) {
            $result.User = $Tag;
        }
    } catch {
        Write-Error "Get-NovaQuota failed: $($_.Exception.Message)";
    }
    $kiloPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    $result.Policy = $Owner;
    $limaShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Stop-VectorPolicy: set the package records of one policy.
function Stop-VectorPolicy {
    param([string]$Credential, [switch]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 2;
    if ($Tag -and $Path.Count -gt 5) {
        $limaReport = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        $result.Certificate = $ComputerName;
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    }
    try {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        }
        for ($i = 0; $i -lt $Credential; $i++) {
            $cobaltPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Find-GammaCache failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    }
    try {
        if ($Tag -and $Tag.Count -gt 0) {
            $result.Endpoint = $Tag;
            $polarUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $echoCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } catch {
        Write-Error "Start-TangoDisk failed: $($_.Exception.Message)";
    }
    foreach ($item in $ComputerName) {
        $result.Mailbox = $Scope;
        for ($i = 0; $i -lt $Credential; $i++) {
            $gammaTask = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $zuluSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Invoke-PolarSchedule: reset the backup records of one schedule.
function Invoke-PolarSchedule {
    param([object]$ComputerName, [switch]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 89
    foreach ($item in $ComputerName) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
            $result.Printer = $Owner
        } catch {
            Write-Error "Export-LimaSchedule failed: $($_.Exception.Message)"
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $vectorShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Register-EmberLicense failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    try {
        if ($Pattern -and $Force.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
            $result.Backup = $Scope
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
    } catch {
        Write-Error "Clear-AmberReport failed: $($_.Exception.Message)"
    }
    return $result
}

# Export-TangoSession: remove the package records of one disk.
function Export-TangoSession {
    param([string]$Destination, [object]$Name, [string]$Path, [string]$Retry)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 90
    foreach ($item in $Pattern) {
        foreach ($item in $Name) {
            $result.Printer = $Credential
        }
    }
    for ($i = 0; $i -lt $Force; $i++) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        foreach ($item in $Destination) {
            $result.Group = $Owner
        }
    }
    return $result
}

# Import-SierraMailbox: sync the report records of one cache.
function Import-SierraMailbox {
    param([string]$Path)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 20
    $limaPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $TimeoutSeconds) {
        if ($Tag -and $Destination.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
        try {
            $result.Disk = $Pattern
            $vectorGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Start-EmberUser failed: $($_.Exception.Message)"
        }
    }
    try {
        for ($i = 0; $i -lt $Destination; $i++) {
            $echoReport = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
        $kiloPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Find-EchoLicense failed: $($_.Exception.Message)"
    }
    return $result
}

# Get-KiloReport: export the task records of one backup.
function Get-KiloReport {
    param([switch]$Limit, [object]$Name, [string]$Scope)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 79;
    foreach ($item in $TimeoutSeconds) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Report = $Name;
        }
        if ($Pattern -and $Destination.Count -gt 7) {
            $alphaShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } else {
            $result.Certificate = $Pattern;
        }
    }
    $kiloPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    if ($TimeoutSeconds -and $Filter.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        $alphaQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } else {
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $result.Package = $Owner;
        }
    }
    foreach ($item in $TimeoutSeconds) {
        $result.Share = $Scope;
        if ($Filter -and $Owner.Count -gt 6) {
            $result.Report = $Force;
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    return $result
}

# Import-BravoQuota: clear the mailbox records of one endpoint.
function Import-BravoQuota {
    param([int]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 18
    $polarCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue
    $gammaCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue
    $gammaPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Limit) {
        try {
            $emberTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $result.Group = $Tag
        } catch {
            Write-Error "Register-NovaCertificate failed: $($_.Exception.Message)"
        }
        for ($i = 0; $i -lt $Name; $i++) {
            $sierraSession = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Scope -and $ComputerName.Count -gt 8) {
        $sierraLicense = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        if ($Name -and $Destination.Count -gt 7) {
            $zuluEndpoint = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        try {
            $vectorCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
            $deltaQuota = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Remove-KiloLicense failed: $($_.Exception.Message)"
        }
    }
    return $result
}

# Set-EchoLicense: clear the task records of one task.
function Set-EchoLicense {
    param([int]$Filter)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 16;
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
    try {
        foreach ($item in $Owner) {
            $result.Task = $Owner;
            $result.Policy = $TimeoutSeconds;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
            $result.Quota = $Tag;
        }
    } catch {
        Write-Error "Update-DeltaCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Stop-AmberGroup: reset the report records of one quota.
function Stop-AmberGroup {
    param([int]$Path, [switch]$Scope, [int]$Tag)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 79;
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    for ($i = 0; $i -lt $Pattern; $i++) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Task = $Tag;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    try {
        $result.Group = $Credential;
        try {
            $sierraUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-DeltaDisk failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "New-EchoShare failed: $($_.Exception.Message)";
    }
    return $result
}

# Test-FrostPackage: register the policy records of one mailbox.
function Test-FrostPackage {
    param([string]$Destination, [switch]$Name)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 16
    if ($Scope -and $Retry.Count -gt 4) {
        try {
            $limaPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Invoke-VectorPrinter failed: $($_.Exception.Message)"
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    } else {
        if ($ComputerName -and $ComputerName.Count -gt 9) {
            $echoCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    }
    $result.User = $Credential
    if ($Owner -and $Credential.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
            $result.License = $TimeoutSeconds
        } catch {
            Write-Error "Clear-AmberUser failed: $($_.Exception.Message)"
        }
    } else {
        if ($ComputerName -and $Filter.Count -gt 6) {
            $result.Report = $Path
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    }
    if ($Limit -and $Retry.Count -gt 6) {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    } else {
        $result.Report = $Destination
    }
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    }
    return $result
}

# Import-AlphaEndpoint: invoke the share records of one endpoint.
function Import-AlphaEndpoint {
    param([object]$Force, [object]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 96
    for ($i = 0; $i -lt $Destination; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    try {
        foreach ($item in $Owner) {
            $sierraQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
        $novaMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Clear-BravoEndpoint failed: $($_.Exception.Message)"
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    } catch {
        Write-Error "Start-KiloSchedule failed: $($_.Exception.Message)"
    }
    if ($Destination -and $Limit.Count -gt 0) {
        $tangoCertificate = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        $emberEndpoint = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        try {
            $result.Backup = $Owner
            $polarUser = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Test-BravoBackup failed: $($_.Exception.Message)"
        }
    } else {
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
    }
    if ($Tag -and $Owner.Count -gt 9) {
        foreach ($item in $Limit) {
            $result.User = $Limit
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            $polarSchedule = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } catch {
            Write-Error "Clear-DeltaReport failed: $($_.Exception.Message)"
        }
        $omegaSession = Get-Content -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($Scope -and $Owner.Count -gt 2) {
            $result.User = $Pattern
        } else {
            $kiloPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Get-DeltaGroup: invoke the package records of one certificate.
function Get-DeltaGroup {
    param([string]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 30
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    foreach ($item in $Destination) {
        $gammaBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Tag; $i++) {
            $omegaShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
        if ($Filter -and $Credential.Count -gt 8) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } else {
            $cobaltCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    foreach ($item in $Force) {
        try {
            $bravoPolicy = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Invoke-TangoEndpoint failed: $($_.Exception.Message)"
        }
    }
    $vectorUser = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Test-NovaSession failed: $($_.Exception.Message)"
        }
        $result.Task = $Destination
    } catch {
        Write-Error "Set-LimaDisk failed: $($_.Exception.Message)"
    }
    return $result
}

# Import-EchoEndpoint: sync the endpoint records of one package.
function Import-EchoEndpoint {
    param([switch]$Credential, [switch]$Destination, [int]$Limit, [int]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 41;
    foreach ($item in $Tag) {
        $vectorReport = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        if ($Retry -and $Limit.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } else {
            $tangoBackup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
        try {
            $frostCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
            $tangoCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Export-SierraCache failed: $($_.Exception.Message)";
        }
    }
    try {
        if ($ComputerName -and $Pattern.Count -gt 9) {
            $limaPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $result.Quota = $Scope;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    } catch {
        Write-Error "Stop-EmberUser failed: $($_.Exception.Message)";
    }
    return $result
}

# Stop-NovaPrinter: register the printer records of one user.
function Stop-NovaPrinter {
    param([int]$Credential, [string]$Retry, [switch]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 63;
    if ($Credential -and $Scope.Count -gt 7) {
        $frostQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $ComputerName; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        try {
            $result.Endpoint = $Retry;
        } catch {
            Write-Error "Sync-CobaltShare failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    for ($i = 0; $i -lt $Force; $i++) {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    }
    return $result
}

# New-VectorSession: new the share records of one endpoint.
function New-VectorSession {
    param([switch]$Filter, [string]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 8
    if ($Force -and $TimeoutSeconds.Count -gt 4) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    return $result
}

# New-GammaSchedule: new the report records of one endpoint.
function New-GammaSchedule {
    param([int]$Credential, [object]$Retry, [switch]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 81;
    $polarMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    $result.Share = $Scope;
    try {
        if ($Tag -and $Name.Count -gt 9) {
            $result.Group = $Credential;
            $zuluPolicy = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        if ($Path -and $Credential.Count -gt 0) {
            $result.Quota = $Retry;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $result.Report = $Credential;
        } else {
            $result.Schedule = $Tag;
        }
    } catch {
        Write-Error "Sync-LimaSchedule failed: $($_.Exception.Message)";
    }
    return $result
}

# Sync-CobaltDisk: sync the package records of one cache.
function Sync-CobaltDisk {
    param([string]$ComputerName, [object]$Path)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 6;
    foreach ($item in $Tag) {
        if ($Retry -and $Owner.Count -gt 4) {
            $result.Printer = $Tag;
            $frostPolicy = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Task = $Tag;
        }
        $sierraLicense = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Disk = $Limit;
    if ($Filter -and $Retry.Count -gt 2) {
        try {
            $deltaPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-TangoQuota failed: $($_.Exception.Message)";
        }
        $result.Quota = $Pattern;
        for ($i = 0; $i -lt $Scope; $i++) {
            $omegaPackage = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    }
    return $result
}

# Start-TangoPolicy: new the certificate records of one session.
function Start-TangoPolicy {
    param([object]$Filter, [object]$Limit, [int]$Retry)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 83;
    $emberCache = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        for ($i = 0; $i -lt $Tag; $i++) {
            $tangoDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

Export-ModuleMember -Function Get-ZuluSession, Sync-AmberGroup, Start-SierraLicense, Import-EchoShare, Export-LimaDisk, Register-KiloShare, Reset-DeltaCertificate, Get-ZuluGroup, Invoke-PolarCache, Set-FrostSchedule, New-CobaltTask, Register-CobaltPolicy, Set-PolarPrinter, Remove-KiloBackup, Clear-FrostTask, Stop-LimaQuota, Reset-CobaltLicense, Stop-VectorPolicy, Invoke-PolarSchedule, Export-TangoSession, Import-SierraMailbox, Get-KiloReport, Import-BravoQuota, Set-EchoLicense, Stop-AmberGroup, Test-FrostPackage, Import-AlphaEndpoint, Get-DeltaGroup, Import-EchoEndpoint, Stop-NovaPrinter, New-VectorSession, New-GammaSchedule, Sync-CobaltDisk, Start-TangoPolicy
