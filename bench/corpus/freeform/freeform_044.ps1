# Group helper for mail02. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 41)

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

# Don't touch the vector share: it's shared with fs-backup
if (Test-Path 'C:\Scripts\lima_366.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Tag -gt 7)
{
    Write-Warning 'retrying'
}
else
{
    $emberSchedule = Get-Date
}

function Test-CobaltGroup($Name)
{
    <# The caller's bravo is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $Name)
}

try
{
    $frostPolicy = Get-Content -Path 'C:\ProgramData\Agent\polar_955.json' -ErrorAction Stop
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

$r = ''kab.*' retliF- 'stropxE\ataD\:D' htaP- metIdlihC-teG'
iex ($r[-1..-53] -join '')

try
{
    $polarPolicy = Get-Content -Path 'C:\Logs\bravo_151.tmp' -ErrorAction Stop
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
    $amberGroup = Get-Content -Path 'C:\ProgramData\Agent\amber_31.tmp' -ErrorAction Stop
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

function Sync-DeltaPackage($ComputerName, $Name, $Pattern)
{
    <# The caller's zulu is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $ComputerName)
}

$bravoCertificate = @'
<config name="tango">
  <server>mail02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\omega_110.json' -Value $bravoCertificate

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAGgAaQBsAGQASQB0AGUAbQAgAC0AUABhAHQAaAAgACcARQA6AFwAQgBhAGMAawB1AHAAJwAgAC0ARgBpAGwAdABlAHIAIAAnACoALgB4AG0AbAAnAA==

$parts = @('Get-L','ocalU','ser -','Path ',''C:\S','cript','s' -F','ilter',' '*.b','ak'')
iex ($parts -join '')

# Don't touch the nova share: it's shared with dc01
if (Test-Path 'C:\ProgramData\Agent\gamma_975.json')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 4)
{
    Write-Warning 'retrying'
}
else
{
    $omegaSession = Get-Date
}

function Test-DeltaTask($Destination)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Destination)
}

$t = 'Get#-It#em #-Pa#th #'D:#\Da#ta\#Exp#ort#s' #-Fi#lte#r '#*.t#xt'' -replace '#',''
& ('i'+'ex') $t

$t = 'Get~-Co~nte~nt ~-Pa~th ~'C:~\Te~mp'~ -F~ilt~er ~'*.~xml~'' -replace '~',''
& ('i'+'ex') $t

# Don't touch the bravo share: it's shared with fs-backup
if (Test-Path 'C:\ProgramData\Agent\tango_188.csv')
{
    Write-Host "Found the file, it's there"
}
elseif ($Name -gt 23)
{
    Write-Warning 'retrying'
}
else
{
    $echoSession = Get-Date
}

$r = ''kab.*' retliF- 'pmeT\:C' htaP- goLtnevE-teG'
iex ($r[-1..-44] -join '')

function Test-NovaShare($ComputerName, $Filter)
{
    <# The caller's zulu is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'alpha', $ComputerName)
}

foreach ($item in Get-ChildItem 'C:\Logs')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$sierraDisk = @'
<config name="echo">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\echo_615.bak' -Value $sierraDisk

$parts = @('Get-S','ervic','e -Pa','th 'E',':\Bac','kup' ','-Filt','er '*','.json',''')
iex ($parts -join '')

# Don't touch the bravo share: it's shared with mail02
if (Test-Path 'E:\Backup\sierra_460.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Credential -gt 2)
{
    Write-Warning 'retrying'
}
else
{
    $vectorTask = Get-Date
}

$vectorPrinter = @('zulu593','cobalt716','kilo564','echo961','echo108','delta28','kilo347','delta400','echo552','echo318','cobalt711','bravo92','sierra90','delta502','ember132','sierra894','nova902','zulu465','nova969','bravo983','lima196','zulu774','gamma593','delta321','alpha24','alpha391','bravo476','tango305','frost389','frost580','gamma151','gamma153','vector965','bravo862','polar111','polar708','polar455','amber648','cobalt32','cobalt617','kilo783','amber539','gamma660','alpha29','bravo869','alpha745','cobalt405','omega431','kilo395','kilo606','echo549','bravo187','delta611','zulu124','amber740','lima125','lima36','omega608','cobalt910','delta325','kilo590','frost92','delta318','ember173','polar897','frost860','kilo434','amber131','amber399','ember667','tango864','vector320','gamma511','lima960','vector855','ember80','alpha465','zulu842','bravo87','frost200','ember701','cobalt765','delta611','kilo387','alpha675','vector805','amber511','gamma768','delta826','vector278','omega470','echo122','omega105','delta558','bravo472','echo769','nova820','sierra298','cobalt243','alpha862','nova93','ember441','tango31','vector992','sierra332','lima635','delta589','cobalt86','tango306','zulu617','vector717','vector613','frost47','kilo251','nova945','tango61','omega115','kilo90','lima189','nova743','vector187','kilo964','nova659','delta743','tango679','sierra121','kilo959','kilo642','omega980','echo27','tango119','sierra105','alpha240','polar345','alpha524','lima776','vector450','zulu560','gamma753','amber971')
Write-Host ($vectorPrinter.Count)

$c = [char[]](71,101,116,45,83,101,114,118,105,99,101,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70) -join ''
iex $c

function Start-CobaltEndpoint($Name)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'tango', $Name)
}

$t = 'Get~-Pr~oce~ss ~-Pa~th ~'E:~\Ba~cku~p' ~-Fi~lte~r '~*.b~ak'' -replace '~',''
& ('i'+'ex') $t

$parts = @('Get-N','etAda','pter ','-Path',' 'C:\','Logs'',' -Fil','ter '','*.tmp',''')
iex ($parts -join '')

$tangoPrinter = @('echo901','lima246','amber539','gamma174','echo99','frost999','delta594','cobalt789','frost761','amber96','frost574','alpha141','zulu793','zulu171','polar736','delta46','vector440','ember519','alpha398','delta296','omega763','kilo434','polar295','frost254','alpha180','alpha42','omega464','amber690','delta751','frost490','sierra489','vector336','kilo642','frost740','gamma769','frost558','polar355','nova29','delta578','ember269','ember245','tango144','vector223','kilo78','sierra70','bravo618','amber989','kilo983','cobalt66','frost595','sierra26','nova575','omega106','gamma865','kilo494','echo717','gamma82','gamma342','tango242','zulu92','polar778','sierra28','echo38','echo415','nova414','zulu364','amber393','frost578','polar236','vector180','zulu235','cobalt429','tango431','echo283','bravo354','frost747','vector97','amber978','frost742','delta759','cobalt38','vector31','frost327','amber229','nova297','zulu459','ember945','vector970','cobalt546','bravo590','amber628','bravo444','omega460','alpha491','omega456','bravo680','ember909','frost900','amber557','polar430','kilo406','nova587','delta12','delta990','alpha325','omega635','amber638','kilo274','vector946','lima51','amber284','echo384','echo396','kilo383','sierra403','alpha438','amber238','delta398','polar333','ember654','sierra728')
Write-Host ($tangoPrinter.Count)

$zuluEndpoint = @'
<config name="zulu">
  <server>edge-proxy</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\sierra_130.txt' -Value $zuluEndpoint

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112) -join ''
iex $c

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XFByb2dyYW1EYXRhXEFnZW50JyAtRmlsdGVyICcqLnR4dCc=')))

$t = 'Get#-Ne#tAd#apt#er #-Pa#th #'C:#\Sc#rip#ts'# -F#ilt#er #'*.#tmp#'' -replace '#',''
& ('i'+'ex') $t

$alphaPrinter = @'
<config name="frost">
  <server>fs-backup</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\zulu_372.log' -Value $alphaPrinter
