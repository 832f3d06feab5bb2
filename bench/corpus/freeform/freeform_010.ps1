# Disk helper for dc01. It's run by hand.
param([string]$ComputerName = 'mail02', [int]$Days = 14)

function Reset-EmberBackup($Path)
{
    <# The caller's gamma is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'delta', $Path)
}

function Invoke-DeltaMailbox($ComputerName, $Force)
{
    <# The caller's omega is checked first;
       it isn't optional. #>
    if ($ComputerName -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $ComputerName)
}

$amberTask = @'
<config name="gamma">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\zulu_832.tmp' -Value $amberTask

try
{
    $amberEndpoint = Get-Content -Path 'C:\Logs\gamma_668.csv' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'E:\Backup')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $tangoCertificate = Get-Content -Path 'C:\Logs\sierra_362.bak' -ErrorAction Stop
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

# Don't touch the ember share: it's shared with mail02
if (Test-Path 'C:\ProgramData\Agent\lima_771.tmp')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 43)
{
    Write-Warning 'retrying'
}
else
{
    $gammaGroup = Get-Date
}

function Set-SierraUser($Limit, $Path)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'amber', $Limit)
}

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$r = ''pmt.*' retliF- 'tnegA\ataDmargorP\:C' htaP- emuloV-teG'
iex ($r[-1..-55] -join '')

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnRDpcRGF0YVxFeHBvcnRzJyAtRmlsdGVyICcqLmNzdic=')))

$cobaltShare = @'
<config name="delta">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Temp\kilo_407.json' -Value $cobaltShare

$r = ''gol.*' retliF- 'stpircS\:C' htaP- tcejbOimW-teG'
iex ($r[-1..-48] -join '')

$r = ''kab.*' retliF- 'pukcaB\:E' htaP- emuloV-teG'
iex ($r[-1..-44] -join '')

$zuluGroup = @'
<config name="polar">
  <server>app-east3</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\nova_845.txt' -Value $zuluGroup

# Don't touch the zulu share: it's shared with srv-db02
if (Test-Path 'D:\Data\Exports\bravo_192.log')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 3)
{
    Write-Warning 'retrying'
}
else
{
    $frostTask = Get-Date
}

$sierraLicense = @'
<config name="sierra">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\zulu_95.tmp' -Value $sierraLicense

$vectorTask = @'
<config name="ember">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\gamma_292.xml' -Value $vectorTask

$limaTask = @('lima392','cobalt5','ember892','vector970','delta885','bravo23','polar653','cobalt605','tango981','polar255','bravo967','omega783','sierra856','ember445','ember238','alpha461','bravo583','cobalt440','amber676','nova519','kilo975','frost522','echo925','sierra695','bravo139','omega573','alpha546','polar877','sierra860','polar540','delta926','kilo45','nova637','polar249','gamma721','cobalt139','frost915','lima745','tango293','zulu948','ember542','polar428','polar631','echo865','vector903','lima875','cobalt67','kilo351','polar635','amber980','delta314','zulu964','polar269','zulu246','lima220','lima548','tango799','kilo403','zulu129','tango411','ember798','kilo499','vector692','alpha628','delta646','gamma389','lima54','vector708','bravo137','frost599','cobalt110','delta908','echo846','alpha19','gamma909','lima93','zulu822','cobalt489','polar812','echo652','nova339','amber622','frost66','bravo742','cobalt884','bravo877','delta824','bravo164','ember822','amber519','amber370','kilo653','nova377','tango14','echo83','nova455','gamma805','kilo3','ember215','kilo175','zulu545','gamma505','gamma980','cobalt899','ember713','echo564','echo494','gamma8','frost575','lima828','nova874','frost851','kilo499','nova552','polar697','kilo262','omega76','cobalt240','lima382','alpha935','gamma260','kilo856','gamma173','omega13','echo402','kilo198','polar931','vector924','kilo99','nova95','bravo597')
Write-Host ($limaTask.Count)

$r = ''nosj.*' retliF- 'tnegA\ataDmargorP\:C' htaP- ecivreS-teG'
iex ($r[-1..-57] -join '')

# Don't touch the kilo share: it's shared with srv-web01
if (Test-Path 'D:\Data\Exports\echo_551.bak')
{
    Write-Host "Found the file, it's there"
}
elseif ($Owner -gt 21)
{
    Write-Warning 'retrying'
}
else
{
    $novaLicense = Get-Date
}

$data = [Convert]::FromBase64String('c08t0Q3LzynNTVXQDUgsyVBQd7aKCUnNLVBX0HXLzClJLVJQ19IrqShRBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$deltaPackage = @('tango696','zulu813','amber813','alpha340','kilo240','zulu336','zulu903','cobalt279','amber83','ember449','amber605','polar350','bravo875','amber774','nova989','kilo479','nova266','lima818','cobalt478','gamma398','tango825','sierra613','amber736','nova136','delta447','sierra423','amber5','amber357','echo516','lima342','frost119','alpha647','ember818','amber595','frost749','nova783','cobalt651','bravo24','lima254','alpha231','lima298','cobalt615','bravo743','nova935','omega547','echo694','zulu407','ember206','alpha344','tango738','polar800','gamma881','lima663','omega757','frost530','omega677','cobalt105','nova101','amber807','sierra819','alpha633','amber5','tango545','vector722','nova695','delta331','nova359','amber63','sierra160','frost633','gamma69','vector732','amber454','nova963','polar421','polar370','alpha54','lima487','frost22','kilo313','echo453','frost187','polar970','amber796','omega871','delta402','ember76','nova703','echo407','gamma62','vector192','omega349','sierra657','bravo328','sierra322','lima228','echo73','sierra223','amber333','kilo908','zulu871','zulu599','nova548','lima770','omega299','kilo393','kilo753','amber231','frost927','nova395','lima893','omega271','ember607','nova906','kilo809','nova323','zulu516','amber709','tango239','frost601','cobalt87','polar345','vector285','echo968','alpha231','amber578','amber864','gamma591','bravo799','sierra620','tango657','echo323','gamma994','delta641','delta799','ember645','nova690','sierra107','frost722','kilo761','zulu311','frost832','echo58','gamma970','alpha0','polar938','amber827','kilo475','kilo841','tango44','echo56','gamma338','lima885','omega497','kilo107')
Write-Host ($deltaPackage.Count)

$sierraTask = @'
<config name="alpha">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\lima_533.json' -Value $sierraTask

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3tooJTi7KLCgpVlfQdcvMKUktUlDX0ktKzFYHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$r = ''vsc.*' retliF- 'tnegA\ataDmargorP\:C' htaP- metI-teG'
iex ($r[-1..-53] -join '')

$limaUser = @'
<config name="omega">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\frost_677.txt' -Value $limaUser

try
{
    $alphaMailbox = Get-Content -Path 'E:\Backup\alpha_813.xml' -ErrorAction Stop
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

function Register-VectorReport($Filter, $Path, $Scope)
{
    <# The caller's ember is checked first;
       it isn't optional. #>
    if ($Filter -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Filter)
}

$frostMailbox = @'
<config name="tango">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\frost_799.csv' -Value $frostMailbox

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVdtaU9iamVjdCAtUGF0aCAnQzpcU2NyaXB0cycgLUZpbHRlciAnKi5iYWsn')))

try
{
    $cobaltBackup = Get-Content -Path 'E:\Backup\nova_516.csv' -ErrorAction Stop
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

$amberPrinter = @'
<config name="gamma">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\ProgramData\Agent\lima_760.log' -Value $amberPrinter
