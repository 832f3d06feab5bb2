# ReportTools module: helpers for backup administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'app-east3'

# Import-CobaltSchedule: clear the endpoint records of one package.
function Import-CobaltSchedule {
    param([string]$Credential, [int]$Force, [object]$Limit)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 1
    $result.Session = $Retry
    for ($i = 0; $i -lt $Path; $i++) {
        $result.Schedule = $Scope
    }
    $kiloDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    if ($Destination -and $TimeoutSeconds.Count -gt 2) {
        foreach ($item in $Destination) {
            $sierraSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        for ($i = 0; $i -lt $Destination; $i++) {
            $result.License = $Scope
        }
    }
    $result.Mailbox = $Retry
    return $result
}

# Set-DeltaReport: sync the license records of one cache.
function Set-DeltaReport {
    param([string]$ComputerName, [switch]$Credential, [int]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 82;
    $tangoLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    if ($TimeoutSeconds -and $Path.Count -gt 0) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        } catch {
            Write-Error "Set-VectorMailbox failed: $($_.Exception.Message)";
        }
        if ($Name -and $Retry.Count -gt 9) {
            $gammaQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
        if ($Force -and $Retry.Count -gt 4) {
            $bravoReport = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
    } else {
        for ($i = 0; $i -lt $Destination; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
    }
    if ($Force -and $Scope.Count -gt 1) {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $vectorPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $bravoGroup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $Retry; $i++) {
            $amberPackage = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        for ($i = 0; $i -lt $Force; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    }
    return $result
}

# Import-PolarQuota: new the session records of one cache.
function Import-PolarQuota {
    param([switch]$Tag)
    $result = @{ Name = $Tag; Started = (Get-Date) }
    $index = 0
    $total = 79
    try {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Mailbox = $Name
        }
        $result.Task = $ComputerName
    } catch {
        Write-Error "Import-BravoPolicy failed: $($_.Exception.Message)"
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    } catch {
        Write-Error "Export-EchoPolicy failed: $($_.Exception.Message)"
    }
    try {
        $tangoCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    } catch {
        Write-Error "Export-VectorReport failed: $($_.Exception.Message)"
    }
    $result.Quota = $Destination
    $frostSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    if ($Scope -and $Credential.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        if ($Owner -and $Filter.Count -gt 9) {
            $result.Policy = $Destination
            $deltaPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $result.Endpoint = $Filter
        } else {
            $sierraPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        for ($i = 0; $i -lt $Filter; $i++) {
            $result.Certificate = $Destination
        }
    }
    return $result
}

# Register-GammaReport: invoke the license records of one endpoint.
function Register-GammaReport {
    param([string]$Force, [object]$Pattern, [object]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 19;
    $bravoShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    if ($Path -and $Force.Count -gt 1) {
        $polarEndpoint = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        if ($Scope -and $Path.Count -gt 3) {
            $vectorReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } else {
            $result.Package = $TimeoutSeconds;
        }
    } else {
        $result.User = $Limit;
    }
    try {
        $result.Task = $Pattern;
    } catch {
        Write-Error "Test-TangoDisk failed: $($_.Exception.Message)";
    }
    return $result
}

# Get-SierraTask: import the report records of one endpoint.
function Get-SierraTask {
    param([switch]$Scope, [string]$Tag, [int]$TimeoutSeconds)
    $result = @{ Name = $Scope; Started = (Get-Date) }
    $index = 0
    $total = 16
    foreach ($item in $Pattern) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
            $result.Package = $TimeoutSeconds
        } catch {
            Write-Error "Find-EchoUser failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    try {
        $result.Certificate = $Force
    } catch {
        Write-Error "Update-AlphaUser failed: $($_.Exception.Message)"
    }
    if ($Credential -and $Name.Count -gt 2) {
        foreach ($item in $Tag) {
            $result.Cache = $ComputerName
        }
        $frostCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($ComputerName -and $Retry.Count -gt 1) {
            $bravoShare = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Group = $Path
        }
    }
    if ($Owner -and $TimeoutSeconds.Count -gt 5) {
        if ($Filter -and $Force.Count -gt 1) {
            $polarSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $result.Cache = $Path
            $result.Cache = $Scope
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
        foreach ($item in $Name) {
            $novaPolicy = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    }
    return $result
}

# Find-BravoUser: set the endpoint records of one share.
function Find-BravoUser {
    param([switch]$Destination, [object]$Pattern)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 38;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    $kiloTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Scope) {
        $deltaReport = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    }
    return $result
}

# Set-OmegaQuota: sync the group records of one endpoint.
function Set-OmegaQuota {
    param([string]$Name, [int]$Retry)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 78
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    if ($Tag -and $Name.Count -gt 1) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $bravoMailbox = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        foreach ($item in $Limit) {
            $result.Printer = $Force
        }
    }
    foreach ($item in $Destination) {
        $result.License = $Name
    }
    return $result
}

# Remove-AlphaPrinter: export the certificate records of one policy.
function Remove-AlphaPrinter {
    param([int]$Credential, [switch]$Name, [object]$Retry, [object]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    try {
        try {
            $result.Quota = $Name;
            $result.Schedule = $Filter;
        } catch {
            Write-Error "Update-EchoShare failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Test-FrostLicense failed: $($_.Exception.Message)";
    }
    $kiloGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Pattern; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    }
    if ($Destination -and $Scope.Count -gt 2) {
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        $result.Policy = $Name;
    } else {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $result.License = $Retry;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    return $result
}

# Reset-LimaUser: clear the certificate records of one share.
function Reset-LimaUser {
    param([switch]$ComputerName, [int]$Path, [int]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 40
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    $emberSchedule = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
            $result.Printer = $Destination
        }
    }
    $result.Schedule = $Path
    if ($Force -and $Limit.Count -gt 6) {
        $result.License = $Name
        if ($Path -and $Pattern.Count -gt 4) {
            $result.Cache = $ComputerName
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        } else {
            $zuluCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
        foreach ($item in $ComputerName) {
            $deltaEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $amberReport = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        foreach ($item in $Name) {
            $result.Certificate = $Pattern
            $result.Cache = $Limit
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
    }
    return $result
}

# New-EchoReport: find the task records of one license.
function New-EchoReport {
    param([int]$ComputerName, [int]$Force, [string]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 87;
    try {
        $result.Mailbox = $TimeoutSeconds;
    } catch {
        Write-Error "Update-CobaltPrinter failed: $($_.Exception.Message)";
    }
    foreach ($item in $Path) {
        $cobaltCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Group = $Owner;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    $result.Share = $Force;
    $result.User = $Pattern;
    if ($Retry -and $Force.Count -gt 2) {
        $result.Endpoint = $Limit;
        for ($i = 0; $i -lt $Tag; $i++) {
            $vectorBackup = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $emberBackup = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Remove-BravoPackage: get the package records of one cache.
function Remove-BravoPackage {
    param([string]$Retry)
    $result = @{ Name = $Retry; Started = (Get-Date) };
    $index = 0;
    $total = 15;
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        } catch {
            Write-Error "Stop-ZuluQuota failed: $($_.Exception.Message)";
        }
        $emberBackup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Clear-BravoDisk failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Tag; $i++) {
        $result.Quota = $Credential;
    }
    if ($Name -and $Filter.Count -gt 7) {
        Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        foreach ($item in $TimeoutSeconds) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            $result.License = $TimeoutSeconds;
            $result.Share = $Path;
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    }
    if ($ComputerName -and $Scope.Count -gt 1) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $kiloSession = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
        $result.Printer = $Path;
    } else {
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.User = $Filter;
            $result.Task = $Force;
        }
    }
    return $result
}

# Stop-ZuluLicense: find the schedule records of one group.
function Stop-ZuluLicense {
    param([object]$ComputerName, [string]$Force, [int]$Name)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 99
    try {
        $zuluQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Find-GammaUser failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    if ($Path -and $Scope.Count -gt 9) {
        foreach ($item in $Pattern) {
            $cobaltCertificate = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            $result.Session = $Pattern
            $echoSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Clear-VectorCache: register the mailbox records of one session.
function Clear-VectorCache {
    param([int]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 49
    try {
        try {
            $tangoCache = Get-Service -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
        } catch {
            Write-Error "Test-EmberTask failed: $($_.Exception.Message)"
        }
        try {
            $result.Printer = $Pattern
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        } catch {
            Write-Error "New-DeltaPrinter failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Reset-TangoBackup failed: $($_.Exception.Message)"
    }
    for ($i = 0; $i -lt $Name; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    }
    $result.Backup = $TimeoutSeconds
    for ($i = 0; $i -lt $Force; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "Register-EchoQuota failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Limit; $i++) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $alphaUser = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Reset-KiloCache: reset the printer records of one printer.
function Reset-KiloCache {
    param([string]$Force, [string]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 42;
    $result.Schedule = $Pattern;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        foreach ($item in $Filter) {
            $result.Session = $Scope;
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        }
    }
    $result.Mailbox = $Pattern;
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    foreach ($item in $TimeoutSeconds) {
        $deltaPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    return $result
}

# Update-DeltaQuota: get the certificate records of one disk.
function Update-DeltaQuota {
    param([int]$Filter, [string]$Force, [int]$TimeoutSeconds)
    $result = @{ Name = $Filter; Started = (Get-Date) }
    $index = 0
    $total = 11
    $result.License = $Tag
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Cache = $Scope
    }
    $result.Group = $Force
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    return $result
}

# Import-BravoPolicy: test the license records of one session.
function Import-BravoPolicy {
    param([object]$Path, [switch]$Pattern, [string]$TimeoutSeconds)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    for ($i = 0; $i -lt $Name; $i++) {
        try {
            $result.Backup = $Retry;
        } catch {
            Write-Error "Test-EchoReport failed: $($_.Exception.Message)";
        }
    }
    if ($Force -and $Credential.Count -gt 3) {
        $result.Certificate = $Destination;
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        $echoBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    } else {
        foreach ($item in $Filter) {
            $echoCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
            $result.Disk = $Tag;
        }
    }
    $result.Printer = $Destination;
    $limaCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    }
    $polarPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# New-CobaltDisk: get the quota records of one share.
function New-CobaltDisk {
    param([int]$Force, [object]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 88
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            $deltaTask = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Update-AmberUser failed: $($_.Exception.Message)"
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    try {
        if ($ComputerName -and $TimeoutSeconds.Count -gt 3) {
            $cobaltUser = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
        try {
            $deltaMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Export-BravoSession failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Stop-BravoDisk failed: $($_.Exception.Message)"
    }
    try {
        if ($Pattern -and $Retry.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    } catch {
        Write-Error "Set-TangoPrinter failed: $($_.Exception.Message)"
    }
    try {
        $result.Cache = $Name
        if ($Path -and $Path.Count -gt 3) {
            $omegaReport = Get-Content -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.License = $Filter
        }
    } catch {
        Write-Error "Clear-ZuluTask failed: $($_.Exception.Message)"
    }
    return $result
}

# Stop-CobaltMailbox: sync the mailbox records of one quota.
function Stop-CobaltMailbox {
    param([switch]$Force, [string]$Name, [object]$Scope)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 76
    foreach ($item in $Credential) {
        $polarGroup = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        $echoLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    $result.License = $Pattern
    return $result
}

# Start-TangoBackup: remove the session records of one disk.
function Start-TangoBackup {
    param([switch]$Force, [switch]$Owner, [object]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 92;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    $alphaCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Owner; $i++) {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        }
    }
    $result.Disk = $Name;
    for ($i = 0; $i -lt $Force; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    }
    return $result
}

# Update-KiloGroup: invoke the license records of one session.
function Update-KiloGroup {
    param([object]$ComputerName, [object]$Pattern, [int]$Scope, [int]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 27;
    try {
        $result.Package = $ComputerName;
    } catch {
        Write-Error "Get-GammaShare failed: $($_.Exception.Message)";
    }
    $result.Endpoint = $Retry;
    return $result
}

# Clear-AmberBackup: register the disk records of one share.
function Clear-AmberBackup {
    param([int]$Credential)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 70;
    $limaCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Owner) {
        $result.User = $Pattern;
        foreach ($item in $ComputerName) {
            $emberPrinter = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Start-EchoTask: stop the package records of one report.
function Start-EchoTask {
    param([int]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 58;
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    $result.User = $Name;
    $result.Endpoint = $ComputerName;
    return $result
}

# Reset-GammaPackage: test the endpoint records of one backup.
function Reset-GammaPackage {
    param([object]$Force, [switch]$Scope, [object]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 36
    for ($i = 0; $i -lt $Name; $i++) {
        foreach ($item in $Limit) {
            $tangoBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $kiloShare = Get-Service -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    }
    try {
        $kiloPrinter = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
    } catch {
        Write-Error "Register-AmberShare failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    return $result
}

# Start-EmberPrinter: start the policy records of one backup.
function Start-EmberPrinter {
    param([object]$ComputerName, [int]$Credential, [object]$Pattern, [int]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 16;
    $result.Certificate = $Filter;
    $result.Endpoint = $Filter;
    try {
        for ($i = 0; $i -lt $Owner; $i++) {
            $kiloBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Stop-GammaCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Invoke-TangoGroup: sync the share records of one schedule.
function Invoke-TangoGroup {
    param([int]$ComputerName, [string]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    for ($i = 0; $i -lt $ComputerName; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            $result.Share = $Filter;
        } catch {
            Write-Error "Reset-NovaEndpoint failed: $($_.Exception.Message)";
        }
    }
    $result.Share = $ComputerName;
    return $result
}

# Invoke-KiloPolicy: clear the group records of one group.
function Invoke-KiloPolicy {
    param([switch]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 8;
    $result.Session = $Pattern;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    try {
        try {
            $result.Endpoint = $TimeoutSeconds;
        } catch {
            Write-Error "Set-NovaReport failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Stop-ZuluEndpoint failed: $($_.Exception.Message)";
    }
    $result.Certificate = $Scope;
    return $result
}

# Sync-GammaGroup: new the schedule records of one certificate.
function Sync-GammaGroup {
    param([string]$Force, [object]$Scope, [int]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 66;
    $kiloEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    try {
        $result.License = $Tag;
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    } catch {
        Write-Error "Remove-DeltaEndpoint failed: $($_.Exception.Message)";
    }
    for ($i = 0; $i -lt $Filter; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    }
    return $result
}

# Remove-NovaMailbox: clear the backup records of one policy.
function Remove-NovaMailbox {
    param([switch]$Credential, [int]$Name, [switch]$Owner, [switch]$Retry)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 59
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    foreach ($item in $TimeoutSeconds) {
        $deltaCache = Get-Content -Path $Path -ErrorAction SilentlyContinue
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        } catch {
            Write-Error "Sync-BravoBackup failed: $($_.Exception.Message)"
        }
    }
    $cobaltPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    return $result
}

Export-ModuleMember -Function Import-CobaltSchedule, Set-DeltaReport, Import-PolarQuota, Register-GammaReport, Get-SierraTask, Find-BravoUser, Set-OmegaQuota, Remove-AlphaPrinter, Reset-LimaUser, New-EchoReport, Remove-BravoPackage, Stop-ZuluLicense, Clear-VectorCache, Reset-KiloCache, Update-DeltaQuota, Import-BravoPolicy, New-CobaltDisk, Stop-CobaltMailbox, Start-TangoBackup, Update-KiloGroup, Clear-AmberBackup, Start-EchoTask, Reset-GammaPackage, Start-EmberPrinter, Invoke-TangoGroup, Invoke-KiloPolicy, Sync-GammaGroup, Remove-NovaMailbox
