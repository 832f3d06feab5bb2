# Cache helper for build7. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 51)

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnRTpcQmFja3VwJyAtRmlsdGVyICcqLnR4dCc=')))

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUNoaWxkSXRlbSAtUGF0aCAnQzpcUHJvZ3JhbURhdGFcQWdlbnQnIC1GaWx0ZXIgJyoubG9nJw==')))

$t = 'Get~-Ac~l -~Pat~h '~C:\~Tem~p' ~-Fi~lte~r '~*.x~ml'' -replace '~',''
& ('i'+'ex') $t

try
{
    $frostPolicy = Get-Content -Path 'D:\Data\Exports\polar_186.xml' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

# Don't touch the nova share: it's shared with app-east3
if (Test-Path 'C:\ProgramData\Agent\omega_537.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 3)
{
    Write-Warning 'retrying'
}
else
{
    $omegaSession = Get-Date
}

function Update-KiloPrinter($Credential, $Filter, $Retry)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'tango', $Credential)
}

$r = ''lmx.*' retliF- 'pukcaB\:E' htaP- metI-teG'
iex ($r[-1..-42] -join '')

$r = ''lmx.*' retliF- 'stpircS\:C' htaP- ssecorP-teG'
iex ($r[-1..-46] -join '')

$sierraUser = @('echo838','lima877','sierra492','alpha180','bravo872','cobalt682','nova331','alpha297','lima45','amber264','gamma994','vector827','zulu276','nova249','cobalt971','alpha40','cobalt194','amber499','delta596','nova916','vector492','zulu948','vector258','ember699','tango367','cobalt223','frost513','frost733','polar235','bravo520','polar135','delta459','omega752','alpha284','omega618','tango118','omega761','omega809','sierra639','amber54','zulu333','ember240','lima173','tango130','delta791','cobalt472','nova353','delta854','cobalt131','amber297','cobalt455','bravo131','polar138','gamma667','vector908','bravo593','cobalt347','frost835','delta442','zulu934','alpha823','delta169','delta752','amber840','omega570','echo302','frost152','sierra719','bravo490','echo899','delta904','polar665','polar698','ember842','frost243','amber622','frost522','echo941','polar680','lima873','bravo625','sierra128','bravo210','cobalt662','sierra150','cobalt233','vector582','amber804','nova743','vector951','nova465','echo679','zulu646','zulu552','bravo767','polar192','sierra176','cobalt429','zulu501','kilo996','lima548','sierra698','echo115','bravo664','bravo947','bravo614','omega824','polar751','frost567','nova779','kilo619','cobalt531','sierra894','cobalt174','kilo116','cobalt870','kilo839','alpha536','echo240','ember319')
Write-Host ($sierraUser.Count)

$r = ''lmx.*' retliF- 'stropxE\ataD\:D' htaP- retpadAteN-teG'
iex ($r[-1..-54] -join '')

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $zuluCertificate = Get-Content -Path 'D:\Data\Exports\tango_986.json' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

$c = [char[]](71,101,116,45,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,83,99,114,105,112,116,115,39,32,45,70) -join ''
iex $c

# Don't touch the kilo share: it's shared with build7
if (Test-Path 'C:\ProgramData\Agent\kilo_737.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Destination -gt 1)
{
    Write-Warning 'retrying'
}
else
{
    $gammaQuota = Get-Date
}

$t = 'Get#-Ev#ent#Log# -P#ath# 'C#:\P#rog#ram#Dat#a\A#gen#t' #-Fi#lte#r '#*.t#xt'' -replace '#',''
& ('i'+'ex') $t

function Invoke-TangoTask($Destination, $TimeoutSeconds)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'frost', $Destination)
}

$r = ''gol.*' retliF- 'pmeT\:C' htaP- lcA-teG'
iex ($r[-1..-39] -join '')

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $omegaCache = Get-Content -Path 'C:\Temp\sierra_844.bak' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

$c = [char[]](71,101,116,45,78,101,116,65,100,97,112,116,101,114,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39) -join ''
iex $c

$bravoLicense = @('delta579','nova524','zulu131','sierra546','gamma31','cobalt563','gamma499','tango0','echo94','omega336','bravo312','cobalt802','lima175','zulu201','zulu752','alpha718','omega109','polar945','lima239','zulu64','cobalt310','echo959','polar383','ember158','polar212','zulu287','cobalt87','bravo214','zulu226','lima441','cobalt855','polar62','tango611','polar587','gamma935','lima181','vector450','frost752','cobalt379','cobalt455','kilo649','nova175','bravo332','polar93','polar330','delta69','frost891','omega303','tango225','amber478','kilo497','zulu617','bravo967','frost75','bravo836','delta170','frost218','cobalt56','vector258','frost921','lima729','vector193','ember638','gamma940','delta817','lima712','ember630','echo666','vector363','kilo214','sierra685','gamma712','polar14','echo908','polar466','omega673','tango68','kilo913','nova524','bravo614','frost37','sierra75','alpha105','sierra310','vector35','tango662','lima728','cobalt439','tango468','amber569','omega874','amber252','frost26','frost939','zulu254','delta966','bravo437','echo503','omega80','echo765','omega911','cobalt945','alpha718','amber991','cobalt270','delta540','zulu288','tango769','echo889','omega846','alpha646','omega300','alpha120','omega815','kilo383','polar272','echo384','omega612','vector713','kilo7','vector166','polar342','gamma408','sierra673','lima521','tango275','alpha318','bravo471','amber656','alpha211','frost739','tango488','echo433')
Write-Host ($bravoLicense.Count)

foreach ($item in Get-ChildItem 'C:\Scripts')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $frostReport = Get-Content -Path 'D:\Data\Exports\frost_607.log' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

$r = ''nosj.*' retliF- 'sgoL\:C' htaP- tnetnoC-teG'
iex ($r[-1..-44] -join '')

# Don't touch the vector share: it's shared with srv-db02
if (Test-Path 'E:\Backup\omega_963.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 32)
{
    Write-Warning 'retrying'
}
else
{
    $alphaUser = Get-Date
}

# Don't touch the kilo share: it's shared with fs-backup
if (Test-Path 'E:\Backup\lima_911.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 22)
{
    Write-Warning 'retrying'
}
else
{
    $omegaTask = Get-Date
}

$t = 'Get^-Ne^tAd^apt^er ^-Pa^th ^'D:^\Da^ta\^Exp^ort^s' ^-Fi^lte^r '^*.l^og'' -replace '\^',''
& ('i'+'ex') $t

function Find-CobaltSchedule($Name, $Scope)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'frost', $Name)
}

# Don't touch the vector share: it's shared with dc01
if (Test-Path 'C:\ProgramData\Agent\kilo_418.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($TimeoutSeconds -gt 48)
{
    Write-Warning 'retrying'
}
else
{
    $kiloCertificate = Get-Date
}

$limaCache = @'
<config name="cobalt">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\omega_729.json' -Value $limaCache

function Get-EchoSession($Filter, $TimeoutSeconds)
{
    <# The caller's alpha is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'ember', $Filter)
}

$gammaGroup = @('frost263','polar506','echo682','zulu774','zulu8','alpha254','lima101','sierra578','gamma250','cobalt976','alpha948','echo989','gamma170','gamma237','sierra288','vector126','amber994','bravo750','ember939','amber839','tango741','alpha339','ember295','gamma418','bravo460','ember312','sierra742','delta915','nova504','omega304','kilo504','alpha377','amber816','frost705','kilo732','delta423','gamma616','vector376','polar21','vector65','omega735','gamma969','echo952','polar395','ember367','sierra851','vector46','alpha226','amber154','polar466','echo692','ember182','lima954','kilo650','tango108','omega513','zulu627','zulu876','cobalt893','ember896','amber469','nova866','omega219','vector994','kilo356','gamma306','alpha778','tango425','amber211','frost110','delta100','vector951','tango946','delta875','amber379','omega753','frost139','lima512','vector79','frost497','frost110','kilo337','zulu987','echo650','bravo500','alpha141','ember727','gamma247','amber993','ember471','zulu873','polar401','vector959','zulu722','kilo132','delta537','amber230','alpha965','amber943','tango935','cobalt485','amber688','alpha641','ember198','ember252','alpha390','omega606','frost112','vector812','frost959','gamma639','tango585','delta599','echo67','sierra996','nova318','alpha77','nova591','tango419','tango398','nova654','alpha450','frost63','lima923','delta585','alpha756','kilo232','alpha854','echo983','lima230','vector909','nova824','zulu138','delta428','echo18','zulu249','kilo423','nova216','alpha653','sierra707','zulu397')
Write-Host ($gammaGroup.Count)

try
{
    $limaCertificate = Get-Content -Path 'C:\Logs\tango_744.xml' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

try
{
    $deltaLicense = Get-Content -Path 'C:\Scripts\nova_427.log' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

try
{
    $tangoGroup = Get-Content -Path 'C:\Scripts\kilo_161.csv' -ErrorAction Stop
}
catch [System.IO.FileNotFoundException]
{
    Write-Warning "file's missing: $($_.Exception.Message)"
}
catch [System.UnauthorizedAccessException], [System.IO.IOException]
{
    Write-Error 'access denied'
}
finally
{
    Write-Verbose 'done reading'
}

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the ember share: it's shared with srv-db02
if (Test-Path 'D:\Data\Exports\echo_754.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 39)
{
    Write-Warning 'retrying'
}
else
{
    $omegaEndpoint = Get-Date
}
