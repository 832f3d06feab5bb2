# GroupTools module: helpers for share administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'build7'

# Start-GammaGroup: import the user records of one session.
function Start-GammaGroup {
    param([int]$Name, [int]$Pattern, [string]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 29;
    for ($i = 0; $i -lt $Retry; $i++) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $polarShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    foreach ($item in $Retry) {
        if ($Name -and $TimeoutSeconds.Count -gt 1) {
            $result.Backup = $TimeoutSeconds;
            $result.Package = $Scope;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
        for ($i = 0; $i -lt $Name; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
        $result.Share = $ComputerName;
    }
    if ($ComputerName -and $Owner.Count -gt 1) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    } else {
        if ($Credential -and $Retry.Count -gt 9) {
            $result.Endpoint = $Filter;
            $deltaPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $vectorEndpoint = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        foreach ($item in $Limit) {
            $amberTask = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $bravoTask = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $limaMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        foreach ($item in $Destination) {
            $result.Session = $TimeoutSeconds;
            $result.Printer = $ComputerName;
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
    } catch {
        Write-Error "Import-OmegaQuota failed: $($_.Exception.Message)";
    }
    $result.Report = $Limit;
    return $result
}

# Set-DeltaShare: clear the endpoint records of one policy.
function Set-DeltaShare {
    param([object]$ComputerName, [int]$Name, [switch]$Pattern, [object]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 50
    try {
        $limaCache = Get-Service -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Reset-BravoSchedule failed: $($_.Exception.Message)"
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
    for ($i = 0; $i -lt $Pattern; $i++) {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
    for ($i = 0; $i -lt $Pattern; $i++) {
        $limaBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# New-CobaltQuota: set the disk records of one certificate.
function New-CobaltQuota {
    param([string]$ComputerName, [switch]$Destination, [object]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 93
    $sierraPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Tag) {
        $echoPrinter = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    $bravoPrinter = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# New-NovaPackage: test the report records of one task.
function New-NovaPackage {
    param([switch]$Force, [object]$Limit, [int]$Owner)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 85;
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $alphaPackage = Get-Item -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Filter) {
        $result.User = $Path;
    }
    return $result
}

# Reset-EmberShare: import the certificate records of one cache.
function Reset-EmberShare {
    param([object]$Credential, [switch]$Force, [object]$Limit, [object]$Name)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 60
    if ($Destination -and $Pattern.Count -gt 2) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    } else {
        for ($i = 0; $i -lt $Credential; $i++) {
            $emberSession = Get-Content -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $zuluSession = Get-Content -Path $Path -ErrorAction SilentlyContinue
    if ($Credential -and $ComputerName.Count -gt 8) {
        for ($i = 0; $i -lt $Retry; $i++) {
            $gammaPackage = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Package = $Pattern
        Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    } else {
        $vectorShare = Get-Content -Path $Path -ErrorAction SilentlyContinue
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        $deltaBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Sync-ZuluTask: register the license records of one endpoint.
function Sync-ZuluTask {
    param([object]$ComputerName, [int]$Credential, [string]$Force, [object]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 23;
    foreach ($item in $ComputerName) {
        $emberMailbox = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        try {
            $result.Session = $Destination;
        } catch {
            Write-Error "Invoke-AlphaEndpoint failed: $($_.Exception.Message)";
        }
    }
    $sierraCache = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    $result.Certificate = $Scope;
    return $result
}

# Import-VectorCache: sync the schedule records of one task.
function Import-VectorCache {
    param([int]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) }
    $index = 0
    $total = 5
    if ($Owner -and $Tag.Count -gt 4) {
        $result.Disk = $Path
        if ($Scope -and $Path.Count -gt 4) {
            $result.Backup = $Path
            $tangoSession = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        } else {
            $result.Policy = $Limit
        }
    } else {
        if ($Filter -and $TimeoutSeconds.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
            $result.Printer = $Retry
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        }
    }
    for ($i = 0; $i -lt $ComputerName; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    }
    return $result
}

# Get-LimaMailbox: import the certificate records of one quota.
function Get-LimaMailbox {
    param([switch]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 77
    foreach ($item in $Credential) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
    }
    $polarShare = Get-Service -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Export-VectorEndpoint: get the policy records of one cache.
function Export-VectorEndpoint {
    param([int]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 40
    if ($Pattern -and $Retry.Count -gt 0) {
        $bravoPolicy = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        if ($Credential -and $Tag.Count -gt 9) {
            $omegaGroup = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } else {
            $frostQuota = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        $emberUser = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    $alphaCache = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    $result.Group = $Retry
    return $result
}

# Update-VectorEndpoint: update the session records of one report.
function Update-VectorEndpoint {
    param([switch]$Destination, [int]$Name, [object]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 86
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } catch {
            Write-Error "Reset-CobaltReport failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Register-GammaReport failed: $($_.Exception.Message)"
    }
    if ($Filter -and $Destination.Count -gt 3) {
        $result.Task = $Name
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            $result.Group = $Credential
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
        }
    } else {
        $sierraReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    try {
        $amberCache = Get-Content -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
    } catch {
        Write-Error "Register-TangoUser failed: $($_.Exception.Message)"
    }
    $result.Disk = $Scope
    try {
        for ($i = 0; $i -lt $Force; $i++) {
            $alphaEndpoint = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Policy = $Path
    } catch {
        Write-Error "Reset-AmberSchedule failed: $($_.Exception.Message)"
    }
    $bravoReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Import-AlphaReport: start the task records of one endpoint.
function Import-AlphaReport {
    param([int]$ComputerName, [string]$Destination, [switch]$Name, [int]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 63;
    $kiloShare = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    $novaSession = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Credential) {
        $result.Package = $Pattern;
        try {
            $tangoCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-ZuluLicense failed: $($_.Exception.Message)";
        }
    }
    $omegaShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    $result.Disk = $Pattern;
    return $result
}

# Export-KiloSchedule: stop the session records of one policy.
function Export-KiloSchedule {
    param([switch]$Force, [object]$Path)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 63;
    foreach ($item in $Force) {
        foreach ($item in $Owner) {
            $bravoLicense = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    foreach ($item in $Destination) {
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        }
        if ($Name -and $Name.Count -gt 8) {
            $sierraGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        for ($i = 0; $i -lt $Limit; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    } catch {
        Write-Error "Sync-PolarLicense failed: $($_.Exception.Message)";
    }
    return $result
}

# Clear-GammaLicense: find the backup records of one license.
function Clear-GammaLicense {
    param([int]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 46
    for ($i = 0; $i -lt $Limit; $i++) {
        if ($Pattern -and $Tag.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $result.User = $ComputerName
        } else {
            $result.Certificate = $Filter
        }
    }
    $frostMailbox = Get-Content -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Force; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    foreach ($item in $Name) {
        $result.Report = $ComputerName
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $deltaBackup = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    $alphaMailbox = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Clear-AlphaPackage: test the group records of one policy.
function Clear-AlphaPackage {
    param([switch]$Credential, [int]$Filter, [switch]$Name, [int]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 50;
    for ($i = 0; $i -lt $Tag; $i++) {
        $result.Mailbox = $Filter;
    }
    if ($Credential -and $Tag.Count -gt 7) {
        foreach ($item in $Filter) {
            $result.License = $TimeoutSeconds;
            $result.Cache = $Owner;
        }
    } else {
        $novaSchedule = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        } catch {
            Write-Error "Start-GammaPackage failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Update-NovaReport failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    $result.Report = $TimeoutSeconds;
    return $result
}

# Invoke-GammaSchedule: import the report records of one mailbox.
function Invoke-GammaSchedule {
    param([int]$Path, [int]$Pattern, [switch]$Retry)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 35
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    }
    try {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    } catch {
        Write-Error "Clear-PolarBackup failed: $($_.Exception.Message)"
    }
    return $result
}

# Reset-LimaGroup: stop the backup records of one disk.
function Reset-LimaGroup {
    param([object]$Filter, [switch]$Limit)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 26;
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    for ($i = 0; $i -lt $Limit; $i++) {
        for ($i = 0; $i -lt $Filter; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    }
    return $result
}

# Register-KiloPackage: start the group records of one group.
function Register-KiloPackage {
    param([object]$Pattern, [switch]$Scope)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 26
    $result.Mailbox = $Pattern
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
    $frostQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Tag) {
        try {
            $kiloTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $echoEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Get-SierraDisk failed: $($_.Exception.Message)"
        }
        try {
            $result.Disk = $Credential
        } catch {
            Write-Error "Set-GammaCertificate failed: $($_.Exception.Message)"
        }
        $cobaltUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Set-DeltaSession: reset the endpoint records of one user.
function Set-DeltaSession {
    param([string]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 1;
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } catch {
            Write-Error "Invoke-TangoReport failed: $($_.Exception.Message)";
        }
        try {
            $result.Backup = $Pattern;
            $emberShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Reset-CobaltPackage failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Find-CobaltSession failed: $($_.Exception.Message)";
    }
    $cobaltSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
    if ($Path -and $Name.Count -gt 2) {
        foreach ($item in $ComputerName) {
            $alphaPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $novaGroup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        if ($Destination -and $Destination.Count -gt 8) {
            $result.License = $Credential;
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total);
            $alphaSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Cache = $Owner;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    } else {
        $result.Policy = $Credential;
    }
    return $result
}

# Sync-EmberSchedule: get the policy records of one policy.
function Sync-EmberSchedule {
    param([string]$Destination, [string]$Name, [switch]$Pattern, [switch]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 94;
    for ($i = 0; $i -lt $Owner; $i++) {
        foreach ($item in $Name) {
            $result.User = $ComputerName;
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    foreach ($item in $Filter) {
        foreach ($item in $Path) {
            $result.Session = $Retry;
        }
        for ($i = 0; $i -lt $Tag; $i++) {
            $result.Schedule = $Owner;
        }
    }
    if ($Limit -and $Destination.Count -gt 1) {
        if ($Credential -and $Force.Count -gt 5) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
            $result.User = $Name;
            $result.Backup = $TimeoutSeconds;
        } else {
            $zuluMailbox = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        }
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
        $result.Task = $Force;
    } else {
        for ($i = 0; $i -lt $Limit; $i++) {
            $gammaMailbox = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $frostSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    if ($ComputerName -and $Credential.Count -gt 8) {
        try {
            $result.Report = $Filter;
            $result.Disk = $Destination;
        } catch {
            Write-Error "New-SierraShare failed: $($_.Exception.Message)";
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    } catch {
        Write-Error "Start-AlphaEndpoint failed: $($_.Exception.Message)";
    }
    return $result
}

# Export-KiloMailbox: set the certificate records of one cache.
function Export-KiloMailbox {
    param([int]$ComputerName, [int]$Limit, [switch]$Owner)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 10;
    try {
        try {
            $bravoLicense = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $result.Task = $Retry;
        } catch {
            Write-Error "Remove-EchoQuota failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Start-PolarSession failed: $($_.Exception.Message)";
    }
    foreach ($item in $Name) {
        if ($Destination -and $Path.Count -gt 5) {
            $result.Share = $Credential;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } else {
            $result.Schedule = $Filter;
        }
        $cobaltDisk = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    }
    $result.Quota = $Force;
    foreach ($item in $Pattern) {
        try {
            $result.Group = $Scope;
            $zuluPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Import-AlphaLicense failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $Path) {
        $result.License = $Owner;
    }
    try {
        $sierraPackage = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Stop-LimaUser failed: $($_.Exception.Message)";
    }
    return $result
}

# Clear-GammaEndpoint: import the printer records of one printer.
function Clear-GammaEndpoint {
    param([switch]$Credential, [switch]$Filter, [int]$Owner, [int]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 55;
    try {
        try {
            $result.Printer = $Destination;
            $result.Share = $ComputerName;
        } catch {
            Write-Error "Stop-LimaBackup failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Export-KiloShare failed: $($_.Exception.Message)";
    }
    if ($Limit -and $Filter.Count -gt 4) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        } catch {
            Write-Error "Clear-BravoSession failed: $($_.Exception.Message)";
        }
        try {
            $result.Share = $Owner;
            $polarCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Remove-KiloDisk failed: $($_.Exception.Message)";
        }
    } else {
        try {
            $omegaEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Remove-GammaShare failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    }
    for ($i = 0; $i -lt $Name; $i++) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
        } catch {
            Write-Error "Import-VectorBackup failed: $($_.Exception.Message)";
        }
    }
    if ($Owner -and $Filter.Count -gt 3) {
        $polarPackage = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } else {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            $cobaltPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $kiloUser = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    foreach ($item in $Force) {
        $gammaQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
            $result.Schedule = $Pattern;
        } catch {
            Write-Error "Update-SierraEndpoint failed: $($_.Exception.Message)";
        }
    }
    return $result
}

# Set-DeltaUser: remove the share records of one license.
function Set-DeltaUser {
    param([int]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 87;
    $result.Share = $Owner;
    if ($Path -and $Credential.Count -gt 9) {
        $result.Quota = $TimeoutSeconds;
    } else {
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        }
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        if ($Force -and $TimeoutSeconds.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $amberUser = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $result.Task = $Limit;
        } else {
            $result.Package = $Path;
        }
    }
    for ($i = 0; $i -lt $Name; $i++) {
        $result.Cache = $Name;
    }
    try {
        if ($Tag -and $ComputerName.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
        } else {
            $result.Cache = $Filter;
        }
    } catch {
        Write-Error "Import-VectorPrinter failed: $($_.Exception.Message)";
    }
    return $result
}

# Test-PolarGroup: start the certificate records of one user.
function Test-PolarGroup {
    param([switch]$Name, [switch]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 3;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        if ($Filter -and $Destination.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        } else {
            $novaReport = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    $result.Mailbox = $Scope;
    $frostCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Clear-AlphaUser: set the endpoint records of one mailbox.
function Clear-AlphaUser {
    param([object]$Path, [switch]$Tag)
    $result = @{ Name = $Path; Started = (Get-Date) };
    $index = 0;
    $total = 29;
    $result.Mailbox = $Force;
    if ($Filter -and $Tag.Count -gt 0) {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $result.Report = $Name;
        }
        if ($Credential -and $ComputerName.Count -gt 1) {
            $result.Disk = $Credential;
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
        $result.Report = $Owner;
    } else {
        foreach ($item in $Limit) {
            $result.Group = $Filter;
            $amberBackup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Register-CobaltMailbox: new the schedule records of one disk.
function Register-CobaltMailbox {
    param([int]$Destination, [object]$TimeoutSeconds)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 18
    foreach ($item in $Filter) {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        }
        foreach ($item in $Filter) {
            $zuluDisk = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $polarShare = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            $omegaPackage = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        $omegaSession = Get-Item -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Invoke-LimaPrinter: register the user records of one task.
function Invoke-LimaPrinter {
    param([object]$Force, [int]$Limit)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 51
    $echoShare = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    try {
        for ($i = 0; $i -lt $Name; $i++) {
            $result.Report = $Retry
        }
    } catch {
        Write-Error "Register-DeltaTask failed: $($_.Exception.Message)"
    }
    $result.Quota = $Force
    return $result
}

# Invoke-ZuluSchedule: invoke the report records of one policy.
function Invoke-ZuluSchedule {
    param([string]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 95;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    $bravoSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Test-LimaPackage: invoke the share records of one share.
function Test-LimaPackage {
    param([int]$Force)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 96
    $bravoPrinter = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    $gammaGroup = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    $polarDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Register-VectorGroup: remove the task records of one package.
function Register-VectorGroup {
    param([string]$Force, [int]$Pattern)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 37
    try {
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
            $emberCertificate = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
            $zuluShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Remove-KiloPackage failed: $($_.Exception.Message)"
    }
    $sierraEndpoint = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Start-DeltaUser: invoke the license records of one backup.
function Start-DeltaUser {
    param([int]$ComputerName, [switch]$Limit, [object]$TimeoutSeconds)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 79;
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Share = $Retry;
    }
    if ($Scope -and $Destination.Count -gt 8) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        } catch {
            Write-Error "Remove-AmberSession failed: $($_.Exception.Message)";
        }
    } else {
        $result.Task = $Force;
    }
    $result.License = $TimeoutSeconds;
    $limaMailbox = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Export-LimaCache: invoke the schedule records of one quota.
function Export-LimaCache {
    param([object]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 76;
    $result.Group = $ComputerName;
    foreach ($item in $TimeoutSeconds) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
            $result.Policy = $Retry;
        } catch {
            Write-Error "Sync-DeltaSession failed: $($_.Exception.Message)";
        }
        for ($i = 0; $i -lt $Retry; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
        }
        for ($i = 0; $i -lt $Limit; $i++) {
            $tangoGroup = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    if ($Retry -and $Tag.Count -gt 2) {
        $result.Share = $Force;
    } else {
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
            $result.Quota = $Path;
        }
    }
    return $result
}

# Update-SierraUser: update the cache records of one backup.
function Update-SierraUser {
    param([string]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 92;
    $polarQuota = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
    $result.Certificate = $Force;
    return $result
}

# Update-FrostUser: test the session records of one quota.
function Update-FrostUser {
    param([object]$Limit, [string]$Scope, [object]$Tag)
    $result = @{ Name = $Limit; Started = (Get-Date) }
    $index = 0
    $total = 100
    if ($Scope -and $Force.Count -gt 9) {
        $polarDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    } else {
        if ($TimeoutSeconds -and $Name.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
        } else {
            $alphaCache = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    }
    for ($i = 0; $i -lt $Name; $i++) {
        if ($Tag -and $Path.Count -gt 0) {
            $result.Report = $Limit
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } else {
            $echoSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
    try {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    } catch {
        Write-Error "Find-PolarDisk failed: $($_.Exception.Message)"
    }
    return $result
}

# Invoke-EchoQuota: export the printer records of one policy.
function Invoke-EchoQuota {
    param([switch]$ComputerName, [object]$Retry, [string]$Tag)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 39;
    $result.Mailbox = $Destination;
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
    return $result
}

# Invoke-ZuluDisk: new the task records of one cache.
function Invoke-ZuluDisk {
    param([string]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 40;
    if ($Destination -and $Name.Count -gt 5) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        if ($Retry -and $Name.Count -gt 1) {
            $result.User = $Filter;
            $omegaEndpoint = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Disk = $Scope;
        }
    } else {
        $result.Certificate = $Filter;
    }
    $result.User = $Limit;
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Task = $Credential;
    }
    if ($TimeoutSeconds -and $Owner.Count -gt 3) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        if ($Retry -and $Force.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            $limaEndpoint = Get-Process -Path $Path -ErrorAction SilentlyContinue;
            $echoQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $emberCache = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        $result.Package = $Limit;
    }
    try {
        for ($i = 0; $i -lt $Force; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    } catch {
        Write-Error "Invoke-BravoMailbox failed: $($_.Exception.Message)";
    }
    if ($TimeoutSeconds -and $Filter.Count -gt 8) {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        if ($Owner -and $Retry.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        }
    } else {
        $result.Endpoint = $Path;
    }
    return $result
}

# Find-SierraCache: get the disk records of one session.
function Find-SierraCache {
    param([string]$ComputerName, [switch]$Destination, [switch]$Force)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 96
    $result.License = $Scope
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        } catch {
            Write-Error "Update-FrostEndpoint failed: $($_.Exception.Message)"
        }
        if ($Owner -and $Name.Count -gt 8) {
            $frostPolicy = Get-Volume -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
            $result.Group = $Name
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    } catch {
        Write-Error "Remove-LimaDisk failed: $($_.Exception.Message)"
    }
    if ($Path -and $ComputerName.Count -gt 6) {
        $result.User = $Retry
    } else {
        foreach ($item in $Destination) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
            $result.Quota = $Scope
        }
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    return $result
}

# Reset-AlphaPolicy: sync the report records of one policy.
function Reset-AlphaPolicy {
    param([switch]$Retry, [int]$TimeoutSeconds)
    $result = @{ Name = $Retry; Started = (Get-Date) }
    $index = 0
    $total = 52
    try {
        if ($Retry -and $Scope.Count -gt 3) {
            $result.Package = $Credential
        } else {
            $bravoCertificate = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
        for ($i = 0; $i -lt $Tag; $i++) {
            $vectorUser = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Invoke-OmegaEndpoint failed: $($_.Exception.Message)"
    }
    $kiloQuota = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
        for ($i = 0; $i -lt $Force; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total)
        }
    }
    try {
        $amberQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue
        $result.User = $Path
    } catch {
        Write-Error "Start-BravoSession failed: $($_.Exception.Message)"
    }
    $limaSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Get-FrostSchedule: find the disk records of one cache.
function Get-FrostSchedule {
    param([int]$Destination, [int]$Filter)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 42;
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
    if ($Filter -and $Filter.Count -gt 6) {
        for ($i = 0; $i -lt $Limit; $i++) {
            $result.Schedule = $Name;
        }
    } else {
        try {
            $result.Policy = $Owner;
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
        } catch {
            Write-Error "Reset-LimaSchedule failed: $($_.Exception.Message)";
        }
    }
    for ($i = 0; $i -lt $Owner; $i++) {
        foreach ($item in $Tag) {
            $alphaQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $echoSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            $emberPackage = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# New-PolarSession: sync the user records of one certificate.
function New-PolarSession {
    param([int]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 86
    $result.User = $Owner
    $result.User = $Credential
    return $result
}

# Remove-EmberSchedule: set the disk records of one quota.
function Remove-EmberSchedule {
    param([switch]$Owner, [switch]$Scope)
    $result = @{ Name = $Owner; Started = (Get-Date) }
    $index = 0
    $total = 28
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
    foreach ($item in $ComputerName) {
        $alphaPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Destination; $i++) {
            $result.Session = $Pattern
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    }
    $echoQuota = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    $limaMailbox = Get-Process -Path $Path -ErrorAction SilentlyContinue
    $result.Share = $Destination
    return $result
}

# Register-LimaGroup: set the mailbox records of one report.
function Register-LimaGroup {
    param([object]$Path, [object]$Pattern, [object]$Tag)
    $result = @{ Name = $Path; Started = (Get-Date) }
    $index = 0
    $total = 9
    foreach ($item in $Retry) {
        $result.License = $TimeoutSeconds
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    foreach ($item in $Force) {
        try {
            $deltaCertificate = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Update-ZuluPrinter failed: $($_.Exception.Message)"
        }
        try {
            $zuluMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue
            $limaPrinter = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Invoke-GammaLicense failed: $($_.Exception.Message)"
        }
    }
    $alphaPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Sync-LimaPolicy: remove the policy records of one policy.
function Sync-LimaPolicy {
    param([object]$Credential, [switch]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) };
    $index = 0;
    $total = 100;
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Credential) {
            $frostCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $amberCache = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    if ($Pattern -and $Scope.Count -gt 9) {
        $tangoEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    } else {
        for ($i = 0; $i -lt $ComputerName; $i++) {
            $zuluSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        foreach ($item in $Limit) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        }
    } catch {
        Write-Error "Invoke-AmberCertificate failed: $($_.Exception.Message)";
    }
    $echoUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    $vectorPolicy = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Set-LimaPolicy: new the share records of one disk.
function Set-LimaPolicy {
    param([int]$Force, [int]$Limit, [int]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) }
    $index = 0
    $total = 69
    if ($Filter -and $Scope.Count -gt 8) {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
        $result.Share = $Filter
        for ($i = 0; $i -lt $Filter; $i++) {
            $alphaCertificate = Get-Volume -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total)
    }
    for ($i = 0; $i -lt $Pattern; $i++) {
        foreach ($item in $Tag) {
            $result.Task = $Filter
            Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
    $bravoBackup = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
    foreach ($item in $Force) {
        $omegaSchedule = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        foreach ($item in $Scope) {
            $result.Share = $Limit
            $cobaltPrinter = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        }
        $result.Printer = $Filter
    }
    return $result
}

Export-ModuleMember -Function Start-GammaGroup, Set-DeltaShare, New-CobaltQuota, New-NovaPackage, Reset-EmberShare, Sync-ZuluTask, Import-VectorCache, Get-LimaMailbox, Export-VectorEndpoint, Update-VectorEndpoint, Import-AlphaReport, Export-KiloSchedule, Clear-GammaLicense, Clear-AlphaPackage, Invoke-GammaSchedule, Reset-LimaGroup, Register-KiloPackage, Set-DeltaSession, Sync-EmberSchedule, Export-KiloMailbox, Clear-GammaEndpoint, Set-DeltaUser, Test-PolarGroup, Clear-AlphaUser, Register-CobaltMailbox, Invoke-LimaPrinter, Invoke-ZuluSchedule, Test-LimaPackage, Register-VectorGroup, Start-DeltaUser, Export-LimaCache, Update-SierraUser, Update-FrostUser, Invoke-EchoQuota, Invoke-ZuluDisk, Find-SierraCache, Reset-AlphaPolicy, Get-FrostSchedule, New-PolarSession, Remove-EmberSchedule
