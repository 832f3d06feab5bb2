# CertificateTools module: helpers for schedule administration.
Set-StrictMode -Version Latest
$script:DefaultServer = 'mail02'

# Import-BravoCertificate: stop the disk records of one backup.
function Import-BravoCertificate {
    param([object]$Name, [string]$TimeoutSeconds)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 84;
    Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    if ($Retry -and $Destination.Count -gt 2) {
        for ($i = 0; $i -lt $Owner; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    foreach ($item in $Destination) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
            $result.Schedule = $Tag;
        } catch {
            Write-Error "Test-NovaLicense failed: $($_.Exception.Message)";
        }
        foreach ($item in $Credential) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
            $result.Schedule = $Tag;
            $result.Task = $Force;
        }
    }
    return $result
}

# Register-SierraUser: invoke the backup records of one task.
function Register-SierraUser {
    param([object]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) }
    $index = 0
    $total = 84
    try {
        for ($i = 0; $i -lt $Credential; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
        }
        try {
            $amberCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Get-AlphaSession failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Import-OmegaTask failed: $($_.Exception.Message)"
    }
    $cobaltPackage = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
        } catch {
            Write-Error "Register-AmberQuota failed: $($_.Exception.Message)"
        }
        if ($Force -and $Pattern.Count -gt 1) {
            $polarSchedule = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $tangoCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        } else {
            $result.Disk = $ComputerName
        }
    } catch {
        Write-Error "Update-SierraLicense failed: $($_.Exception.Message)"
    }
    return $result
}

# Clear-ZuluPackage: clear the cache records of one endpoint.
function Clear-ZuluPackage {
    param([int]$Force, [object]$Limit, [int]$Name, [int]$Tag)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 76;
    for ($i = 0; $i -lt $Destination; $i++) {
        $result.Policy = $TimeoutSeconds;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
    return $result
}

# Start-ZuluMailbox: start the schedule records of one certificate.
function Start-ZuluMailbox {
    param([switch]$ComputerName, [switch]$Credential, [string]$Pattern, [int]$Scope)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 74
    for ($i = 0; $i -lt $Pattern; $i++) {
        $novaDisk = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
    }
    $result.Group = $Name
    $alphaSession = Get-Process -Path $Path -ErrorAction SilentlyContinue
    return $result
}

# Find-BravoDisk: find the license records of one user.
function Find-BravoDisk {
    param([switch]$Pattern, [string]$TimeoutSeconds)
    $result = @{ Name = $Pattern; Started = (Get-Date) }
    $index = 0
    $total = 43
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    } catch {
        Write-Error "Register-EmberTask failed: $($_.Exception.Message)"
    }
    if ($ComputerName -and $ComputerName.Count -gt 9) {
        foreach ($item in $Tag) {
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
            $result.Report = $Retry
            $result.Report = $Owner
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total)
    }
    return $result
}

# Import-ZuluTask: invoke the policy records of one backup.
function Import-ZuluTask {
    param([string]$Credential, [object]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 18
    try {
        $echoDisk = Get-Process -Path $Path -ErrorAction SilentlyContinue
        if ($Destination -and $Retry.Count -gt 3) {
            $amberSchedule = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        } else {
            $zuluUser = Get-Service -Path $Path -ErrorAction SilentlyContinue
        }
    } catch {
        Write-Error "Set-VectorEndpoint failed: $($_.Exception.Message)"
    }
    foreach ($item in $Path) {
        $result.Backup = $Destination
    }
    $result.Printer = $Owner
    $result.Package = $Owner
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total)
    return $result
}

# Get-CobaltShare: new the group records of one schedule.
function Get-CobaltShare {
    param([switch]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 30;
    for ($i = 0; $i -lt $Filter; $i++) {
        if ($Path -and $Credential.Count -gt 7) {
            $omegaDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $zuluBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } else {
            $result.Policy = $Credential;
        }
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
        $vectorSession = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Set-PolarCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Update-AmberLicense: find the user records of one package.
function Update-AmberLicense {
    param([switch]$Credential, [int]$TimeoutSeconds)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 71
    for ($i = 0; $i -lt $ComputerName; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    }
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Path) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        }
    }
    $result.Session = $Credential
    if ($Pattern -and $Tag.Count -gt 7) {
        foreach ($item in $Path) {
            $result.Report = $Destination
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
        if ($TimeoutSeconds -and $ComputerName.Count -gt 7) {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
            $result.Mailbox = $ComputerName
            $zuluUser = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } else {
            $omegaPrinter = Get-Item -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        try {
            $result.Backup = $Retry
        } catch {
            Write-Error "Invoke-LimaShare failed: $($_.Exception.Message)"
        }
    }
    $alphaCache = Get-Content -Path $Path -ErrorAction SilentlyContinue
    try {
        foreach ($item in $Owner) {
            $result.User = $Tag
            $alphaReport = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue
            $omegaReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
        }
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total)
            $result.Certificate = $Retry
        } catch {
            Write-Error "Set-DeltaMailbox failed: $($_.Exception.Message)"
        }
    } catch {
        Write-Error "Test-ZuluTask failed: $($_.Exception.Message)"
    }
    return $result
}

# Update-SierraPackage: reset the license records of one session.
function Update-SierraPackage {
    param([object]$ComputerName, [switch]$Limit, [int]$Path, [switch]$Retry)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 81;
    if ($ComputerName -and $ComputerName.Count -gt 2) {
        $emberDisk = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        $vectorQuota = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    } else {
        $deltaCache = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Credential; $i++) {
        for ($i = 0; $i -lt $Pattern; $i++) {
            $amberSession = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    return $result
}

# Stop-AlphaEndpoint: set the certificate records of one policy.
function Stop-AlphaEndpoint {
    param([int]$Destination, [string]$Owner, [string]$Retry)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 38
    $kiloBackup = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
    for ($i = 0; $i -lt $Path; $i++) {
        for ($i = 0; $i -lt $Scope; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total)
        }
    }
    try {
        foreach ($item in $Retry) {
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total)
            $result.Mailbox = $Destination
        }
        $result.User = $TimeoutSeconds
    } catch {
        Write-Error "Test-BravoGroup failed: $($_.Exception.Message)"
    }
    return $result
}

# Register-OmegaPolicy: start the quota records of one session.
function Register-OmegaPolicy {
    param([switch]$Credential, [string]$Path)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 68
    for ($i = 0; $i -lt $Retry; $i++) {
        foreach ($item in $Path) {
            $vectorShare = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
            $result.Share = $Name
        }
    }
    if ($Scope -and $TimeoutSeconds.Count -gt 0) {
        $result.Policy = $Tag
        for ($i = 0; $i -lt $Pattern; $i++) {
            $cobaltReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    } else {
        if ($TimeoutSeconds -and $Owner.Count -gt 1) {
            $gammaLicense = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue
            $result.Schedule = $Tag
        } else {
            $alphaQuota = Get-Acl -Path $Path -ErrorAction SilentlyContinue
        }
    }
    if ($Force -and $Filter.Count -gt 5) {
        foreach ($item in $Tag) {
            $vectorSchedule = Get-Process -Path $Path -ErrorAction SilentlyContinue
            $result.Disk = $Name
        }
        if ($Credential -and $Tag.Count -gt 0) {
            $deltaEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total)
        }
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
    }
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        $zuluPackage = Get-Service -Path $Path -ErrorAction SilentlyContinue
    }
    return $result
}

# Import-BravoBackup: new the backup records of one share.
function Import-BravoBackup {
    param([string]$Destination, [switch]$Force, [object]$Name)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 34;
    $limaShare = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    try {
        if ($Filter -and $Scope.Count -gt 9) {
            $omegaPolicy = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
            $result.Mailbox = $TimeoutSeconds;
        } else {
            $zuluEndpoint = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Stop-LimaSchedule failed: $($_.Exception.Message)";
    }
    if ($Pattern -and $TimeoutSeconds.Count -gt 2) {
        try {
            $limaReport = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $kiloSession = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Test-CobaltCertificate failed: $($_.Exception.Message)";
        }
    } else {
        foreach ($item in $Force) {
            $result.User = $Owner;
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
        }
    }
    try {
        $emberSchedule = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        if ($Filter -and $Credential.Count -gt 4) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            $omegaQuota = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
            $omegaMailbox = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.User = $Tag;
        }
    } catch {
        Write-Error "Set-AlphaPackage failed: $($_.Exception.Message)";
    }
    $result.Session = $Retry;
    return $result
}

# Import-EchoGroup: export the certificate records of one policy.
function Import-EchoGroup {
    param([int]$Destination, [string]$Force)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 9;
    $cobaltShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
    $bravoMailbox = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    if ($Tag -and $Name.Count -gt 9) {
        for ($i = 0; $i -lt $Path; $i++) {
            $result.Group = $Owner;
        }
        try {
            $cobaltTask = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Register-TangoLicense failed: $($_.Exception.Message)";
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
    } else {
        for ($i = 0; $i -lt $Tag; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total);
        }
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Limit) {
            $result.Schedule = $Owner;
            $echoTask = Get-Service -Path $Path -ErrorAction SilentlyContinue;
            $result.Printer = $Credential;
        }
    }
    return $result
}

# Update-AmberPolicy: reset the certificate records of one report.
function Update-AmberPolicy {
    param([int]$Limit, [object]$Path)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 49;
    try {
        for ($i = 0; $i -lt $Tag; $i++) {
            $zuluQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Clear-AmberSession failed: $($_.Exception.Message)";
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total);
    foreach ($item in $Destination) {
        if ($Pattern -and $Destination.Count -gt 1) {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
    }
    return $result
}

# Find-KiloQuota: export the group records of one report.
function Find-KiloQuota {
    param([string]$Destination, [string]$Name, [switch]$Pattern)
    $result = @{ Name = $Destination; Started = (Get-Date) }
    $index = 0
    $total = 29
    $result.Task = $Scope
    Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
    try {
        $sierraDisk = Get-Volume -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Update-EchoMailbox failed: $($_.Exception.Message)"
    }
    try {
        $bravoPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Quota = $Filter
        }
    } catch {
        Write-Error "Update-BravoShare failed: $($_.Exception.Message)"
    }
    return $result
}

# Export-EmberQuota: invoke the session records of one printer.
function Export-EmberQuota {
    param([switch]$Credential, [string]$Force, [switch]$Path, [string]$Pattern)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 85
    try {
        $gammaBackup = Get-Service -Path $Path -ErrorAction SilentlyContinue
        $frostShare = Get-Acl -Path $Path -ErrorAction SilentlyContinue
    } catch {
        Write-Error "Invoke-SierraUser failed: $($_.Exception.Message)"
    }
    foreach ($item in $Force) {
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        }
        try {
            $result.User = $Name
            Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        } catch {
            Write-Error "Import-CobaltShare failed: $($_.Exception.Message)"
        }
    }
    if ($Credential -and $TimeoutSeconds.Count -gt 4) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } catch {
            Write-Error "Clear-TangoMailbox failed: $($_.Exception.Message)"
        }
    } else {
        if ($Scope -and $ComputerName.Count -gt 5) {
            $result.Disk = $Owner
            $result.Backup = $Filter
        } else {
            $result.Certificate = $Tag
        }
    }
    return $result
}

# Get-CobaltTask: clear the session records of one report.
function Get-CobaltTask {
    param([string]$Credential, [int]$Filter, [int]$Retry, [switch]$Tag)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 38
    $novaCertificate = Get-Service -Path $Path -ErrorAction SilentlyContinue
    Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
    foreach ($item in $Pattern) {
        for ($i = 0; $i -lt $Path; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total)
        }
        if ($Tag -and $Force.Count -gt 2) {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } else {
            Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        }
        foreach ($item in $Tag) {
            $sierraReport = Get-Item -Path $Path -ErrorAction SilentlyContinue
            Write-Verbose ('{0}: {1} of {2}' -f 'frost', $index, $total)
        }
    }
    return $result
}

# Stop-AmberSession: stop the endpoint records of one user.
function Stop-AmberSession {
    param([object]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 88;
    Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    $result.Endpoint = $Destination;
    for ($i = 0; $i -lt $Pattern; $i++) {
        $result.Certificate = $Name;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    $zuluMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Set-AmberSession: remove the cache records of one endpoint.
function Set-AmberSession {
    param([string]$ComputerName, [switch]$Filter)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 26;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    try {
        $result.Mailbox = $ComputerName;
        foreach ($item in $Force) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            $polarQuota = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "New-DeltaPackage failed: $($_.Exception.Message)";
    }
    return $result
}

# Update-FrostLicense: reset the user records of one user.
function Update-FrostLicense {
    param([object]$Force, [int]$Path, [string]$Pattern, [string]$TimeoutSeconds)
    $result = @{ Name = $Force; Started = (Get-Date) };
    $index = 0;
    $total = 46;
    if ($Scope -and $Filter.Count -gt 7) {
        $cobaltCertificate = Get-LocalUser -Path $Path -ErrorAction SilentlyContinue;
        for ($i = 0; $i -lt $Owner; $i++) {
            $result.Session = $Destination;
        }
        try {
            $deltaDisk = Get-Acl -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Set-EmberMailbox failed: $($_.Exception.Message)";
        }
    } else {
        Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    }
    foreach ($item in $Path) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'nova', $index, $total);
        } catch {
            Write-Error "Clear-ZuluCertificate failed: $($_.Exception.Message)";
        }
    }
    $polarPrinter = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Get-EmberPrinter: new the group records of one endpoint.
function Get-EmberPrinter {
    param([int]$Limit)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 43;
    try {
        for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
            $echoGroup = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Export-GammaSchedule failed: $($_.Exception.Message)";
    }
    if ($TimeoutSeconds -and $Limit.Count -gt 9) {
        foreach ($item in $Filter) {
            Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
            $result.Package = $Path;
        }
    } else {
        $gammaCache = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    for ($i = 0; $i -lt $Destination; $i++) {
        $result.Backup = $Credential;
    }
    foreach ($item in $TimeoutSeconds) {
        $result.Quota = $Filter;
        try {
            $vectorSession = Get-Process -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Find-FrostLicense failed: $($_.Exception.Message)";
        }
    }
    $result.Session = $Tag;
    $result.Endpoint = $Limit;
    return $result
}

# Get-DeltaPrinter: remove the package records of one policy.
function Get-DeltaPrinter {
    param([object]$ComputerName, [int]$Limit)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 46;
    for ($i = 0; $i -lt $Name; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    }
    $result.Disk = $TimeoutSeconds;
    return $result
}

# Set-CobaltSession: start the user records of one task.
function Set-CobaltSession {
    param([int]$Destination, [switch]$Filter, [int]$Pattern, [switch]$Tag)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 49;
    try {
        if ($Pattern -and $Destination.Count -gt 4) {
            $result.Quota = $Path;
            $echoSchedule = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
        } else {
            $result.Disk = $Force;
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
    } catch {
        Write-Error "Reset-LimaReport failed: $($_.Exception.Message)";
    }
    if ($Tag -and $TimeoutSeconds.Count -gt 2) {
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
            $result.Printer = $Force;
            $result.Task = $ComputerName;
        }
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
        for ($i = 0; $i -lt $Force; $i++) {
            $emberCertificate = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
            $result.Session = $Scope;
        } catch {
            Write-Error "Test-DeltaMailbox failed: $($_.Exception.Message)";
        }
    }
    $result.Mailbox = $Path;
    $alphaSession = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    Write-Verbose ('{0}: {1} of {2}' -f 'bravo', $index, $total);
    return $result
}

# Sync-KiloSchedule: new the share records of one cache.
function Sync-KiloSchedule {
    param([switch]$Owner)
    $result = @{ Name = $Owner; Started = (Get-Date) };
    $index = 0;
    $total = 29;
    Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
    $vectorPolicy = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Limit) {
        foreach ($item in $Owner) {
            $result.Share = $Retry;
        }
        try {
            $amberQuota = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            $sierraReport = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-KiloCertificate failed: $($_.Exception.Message)";
        }
        $bravoUser = Get-WmiObject -Path $Path -ErrorAction SilentlyContinue;
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
    return $result
}

# Register-DeltaPolicy: invoke the package records of one group.
function Register-DeltaPolicy {
    param([string]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) };
    $index = 0;
    $total = 86;
    for ($i = 0; $i -lt $Filter; $i++) {
        try {
            $sierraCertificate = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Clear-PolarQuota failed: $($_.Exception.Message)";
        }
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    foreach ($item in $Path) {
        foreach ($item in $Force) {
            $result.Backup = $Credential;
        }
    }
    foreach ($item in $Tag) {
        foreach ($item in $Limit) {
            $result.Schedule = $Name;
            $result.Mailbox = $Name;
            Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        }
        foreach ($item in $TimeoutSeconds) {
            $alphaTask = Get-Content -Path $Path -ErrorAction SilentlyContinue;
            $result.Schedule = $Filter;
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        }
    }
    return $result
}

# Reset-OmegaPackage: sync the group records of one session.
function Reset-OmegaPackage {
    param([switch]$ComputerName, [int]$Path, [switch]$Pattern)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 88;
    $emberSession = Get-Content -Path $Path -ErrorAction SilentlyContinue;
    $limaEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    $result.Task = $TimeoutSeconds;
    for ($i = 0; $i -lt $TimeoutSeconds; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
    }
    Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
    try {
        foreach ($item in $Name) {
            Write-Verbose ('{0}: {1} of {2}' -f 'sierra', $index, $total);
        }
        if ($Scope -and $Name.Count -gt 8) {
            $result.Group = $TimeoutSeconds;
            $deltaTask = Get-Item -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
        } else {
            $cobaltBackup = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Sync-TangoCache failed: $($_.Exception.Message)";
    }
    return $result
}

# Stop-GammaShare: register the license records of one quota.
function Stop-GammaShare {
    param([object]$Limit, [object]$Path, [switch]$Retry)
    $result = @{ Name = $Limit; Started = (Get-Date) };
    $index = 0;
    $total = 2;
    $kiloQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Credential; $i++) {
        $novaSchedule = Get-Volume -Path $Path -ErrorAction SilentlyContinue;
    }
    foreach ($item in $Pattern) {
        $result.Certificate = $Owner;
        foreach ($item in $Owner) {
            Write-Verbose ('{0}: {1} of {2}' -f 'gamma', $index, $total);
        }
        if ($Owner -and $Limit.Count -gt 2) {
            $result.Printer = $Path;
        } else {
            $result.Quota = $Pattern;
        }
    }
    $result.Report = $Force;
    try {
        $bravoPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Sync-GammaSchedule failed: $($_.Exception.Message)";
    }
    return $result
}

# Reset-PolarCache: test the quota records of one session.
function Reset-PolarCache {
    param([object]$Destination)
    $result = @{ Name = $Destination; Started = (Get-Date) };
    $index = 0;
    $total = 81;
    $kiloTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    for ($i = 0; $i -lt $Credential; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'delta', $index, $total);
    }
    if ($Tag -and $Pattern.Count -gt 6) {
        $result.Group = $Limit;
        Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    } else {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'zulu', $index, $total);
        } catch {
            Write-Error "Start-DeltaSession failed: $($_.Exception.Message)";
        }
    }
    foreach ($item in $ComputerName) {
        for ($i = 0; $i -lt $Force; $i++) {
            $limaQuota = Get-Service -Path $Path -ErrorAction SilentlyContinue;
        }
    }
    try {
        for ($i = 0; $i -lt $Pattern; $i++) {
            Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total);
        }
    } catch {
        Write-Error "Remove-FrostUser failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-LimaDisk: find the schedule records of one certificate.
function Import-LimaDisk {
    param([int]$ComputerName)
    $result = @{ Name = $ComputerName; Started = (Get-Date) };
    $index = 0;
    $total = 83;
    $cobaltTask = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    foreach ($item in $Limit) {
        try {
            $omegaTask = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        } catch {
            Write-Error "Invoke-AlphaCache failed: $($_.Exception.Message)";
        }
        $sierraPrinter = Get-Content -Path $Path -ErrorAction SilentlyContinue;
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total);
    }
    try {
        if ($Tag -and $Tag.Count -gt 3) {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
        } else {
            $gammaDisk = Get-Item -Path $Path -ErrorAction SilentlyContinue;
        }
    } catch {
        Write-Error "Clear-DeltaCertificate failed: $($_.Exception.Message)";
    }
    return $result
}

# Import-NovaTask: set the policy records of one printer.
function Import-NovaTask {
    param([object]$TimeoutSeconds)
    $result = @{ Name = $TimeoutSeconds; Started = (Get-Date) }
    $index = 0
    $total = 59
    Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total)
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    $result.Group = $TimeoutSeconds
    Write-Verbose ('{0}: {1} of {2}' -f 'lima', $index, $total)
    return $result
}

# Import-NovaCertificate: test the report records of one endpoint.
function Import-NovaCertificate {
    param([int]$Credential, [switch]$Force, [switch]$Limit)
    $result = @{ Name = $Credential; Started = (Get-Date) }
    $index = 0
    $total = 59
    if ($Limit -and $Owner.Count -gt 2) {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total)
        } catch {
            Write-Error "Set-FrostQuota failed: $($_.Exception.Message)"
        }
        Write-Verbose ('{0}: {1} of {2}' -f 'amber', $index, $total)
        try {
            $result.Report = $Pattern
            $result.Disk = $TimeoutSeconds
        } catch {
            Write-Error "Test-FrostPolicy failed: $($_.Exception.Message)"
        }
    } else {
        $gammaTask = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue
    }
    foreach ($item in $Path) {
        Write-Verbose ('{0}: {1} of {2}' -f 'echo', $index, $total)
        Write-Verbose ('{0}: {1} of {2}' -f 'alpha', $index, $total)
        if ($Scope -and $Force.Count -gt 9) {
            Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
        } else {
            $emberPolicy = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue
        }
    }
    return $result
}

# Start-NovaEndpoint: invoke the cache records of one user.
function Start-NovaEndpoint {
    param([object]$Name)
    $result = @{ Name = $Name; Started = (Get-Date) };
    $index = 0;
    $total = 34;
    for ($i = 0; $i -lt $Destination; $i++) {
        foreach ($item in $Limit) {
            $result.User = $Owner;
            $echoReport = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            $result.User = $Credential;
        }
    }
    foreach ($item in $Scope) {
        $result.Session = $Owner;
    }
    if ($ComputerName -and $ComputerName.Count -gt 8) {
        $result.Printer = $Filter;
    } else {
        $polarReport = Get-EventLog -Path $Path -ErrorAction SilentlyContinue;
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'tango', $index, $total);
    } catch {
        Write-Error "Set-VectorCache failed: $($_.Exception.Message)";
    }
    return $result
}

# Invoke-AmberMailbox: sync the task records of one session.
function Invoke-AmberMailbox {
    param([string]$Scope)
    $result = @{ Name = $Scope; Started = (Get-Date) };
    $index = 0;
    $total = 64;
    $bravoShare = Get-Service -Path $Path -ErrorAction SilentlyContinue;
    try {
        $result.Report = $Retry;
        if ($Scope -and $Credential.Count -gt 7) {
            $limaMailbox = Get-NetAdapter -Path $Path -ErrorAction SilentlyContinue;
            Write-Verbose ('{0}: {1} of {2}' -f 'ember', $index, $total);
        } else {
            $result.Printer = $Filter;
        }
    } catch {
        Write-Error "Start-SierraReport failed: $($_.Exception.Message)";
    }
    $emberEndpoint = Get-ChildItem -Path $Path -ErrorAction SilentlyContinue;
    return $result
}

# Clear-OmegaPackage: reset the task records of one endpoint.
function Clear-OmegaPackage {
    param([object]$ComputerName, [int]$Credential, [string]$Filter)
    $result = @{ Name = $ComputerName; Started = (Get-Date) }
    $index = 0
    $total = 45
    for ($i = 0; $i -lt $Scope; $i++) {
        try {
            $alphaCache = Get-Service -Path $Path -ErrorAction SilentlyContinue
            $deltaCache = Get-Process -Path $Path -ErrorAction SilentlyContinue
        } catch {
            Write-Error "Get-ZuluLicense failed: $($_.Exception.Message)"
        }
    }
    for ($i = 0; $i -lt $Scope; $i++) {
        Write-Verbose ('{0}: {1} of {2}' -f 'omega', $index, $total)
    }
    return $result
}

# Stop-OmegaPrinter: remove the quota records of one task.
function Stop-OmegaPrinter {
    param([int]$Filter, [object]$Force, [object]$Path, [object]$Tag)
    $result = @{ Name = $Filter; Started = (Get-Date) };
    $index = 0;
    $total = 79;
    Write-Verbose ('{0}: {1} of {2}' -f 'polar', $index, $total);
    try {
        try {
            Write-Verbose ('{0}: {1} of {2}' -f 'kilo', $index, $total);
            Write-Verbose ('{0}: {1} of {2}' -f 'cobalt', $index, $total);
        } catch {
            Write-Error "Start-SierraEndpoint failed: $($_.Exception.Message)";
        }
    } catch {
        Write-Error "Set-AmberMailbox failed: $($_.Exception.Message)";
    }
    try {
        Write-Verbose ('{0}: {1} of {2}' -f 'vector', $index, $total);
        $sierraShare = Get-Process -Path $Path -ErrorAction SilentlyContinue;
    } catch {
        Write-Error "Set-EchoPrinter failed: $($_.Exception.Message)";
    }
    return $result
}

Export-ModuleMember -Function Import-BravoCertificate, Register-SierraUser, Clear-ZuluPackage, Start-ZuluMailbox, Find-BravoDisk, Import-ZuluTask, Get-CobaltShare, Update-AmberLicense, Update-SierraPackage, Stop-AlphaEndpoint, Register-OmegaPolicy, Import-BravoBackup, Import-EchoGroup, Update-AmberPolicy, Find-KiloQuota, Export-EmberQuota, Get-CobaltTask, Stop-AmberSession, Set-AmberSession, Update-FrostLicense, Get-EmberPrinter, Get-DeltaPrinter, Set-CobaltSession, Sync-KiloSchedule, Register-DeltaPolicy, Reset-OmegaPackage, Stop-GammaShare, Reset-PolarCache, Import-LimaDisk, Import-NovaTask, Import-NovaCertificate, Start-NovaEndpoint, Invoke-AmberMailbox, Clear-OmegaPackage, Stop-OmegaPrinter
