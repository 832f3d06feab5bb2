# Quota helper for build7. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 17)

# Don't touch the amber share: it's shared with app-east3
if (Test-Path 'E:\Backup\cobalt_569.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Force -gt 11)
{
    Write-Warning 'retrying'
}
else
{
    $zuluPolicy = Get-Date
}

$t = 'Get^-Ev^ent^Log^ -P^ath^ 'C^:\T^emp^' -^Fil^ter^ '*^.tm^p'' -replace '\^',''
& ('i'+'ex') $t

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$t = 'Get^-Ac^l -^Pat^h '^C:\^Log^s' ^-Fi^lte^r '^*.b^ak'' -replace '\^',''
& ('i'+'ex') $t

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LU5ldEFkYXB0ZXIgLVBhdGggJ0Q6XERhdGFcRXhwb3J0cycgLUZpbHRlciAnKi5iYWsn')))

function Get-AlphaSchedule($Destination, $Limit, $Tag)
{
    <# The caller's lima is checked first;
       it isn't optional. #>
    if ($Destination -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Destination)
}

try
{
    $gammaQuota = Get-Content -Path 'C:\Scripts\tango_94.txt' -ErrorAction Stop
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

# Don't touch the delta share: it's shared with build7
if (Test-Path 'C:\Temp\vector_515.txt')
{
    Write-Host "Found the file, it's there"
}
elseif ($Retry -gt 16)
{
    Write-Warning 'retrying'
}
else
{
    $vectorUser = Get-Date
}

$emberDisk = @'
<config name="lima">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\vector_914.xml' -Value $emberDisk

function Export-TangoBackup($Limit, $Name)
{
    <# The caller's kilo is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'sierra', $Limit)
}

$deltaSchedule = @('tango775','zulu40','nova578','alpha696','amber574','lima595','nova109','cobalt734','omega653','delta499','kilo748','omega274','polar463','echo613','vector836','zulu670','alpha636','frost799','nova980','cobalt693','ember35','nova854','alpha417','echo983','polar881','echo71','delta765','tango92','echo36','zulu7','delta386','ember274','ember550','omega826','cobalt117','polar203','vector731','zulu689','bravo142','echo719','cobalt886','frost663','echo506','delta240','delta326','polar250','zulu944','zulu140','gamma917','vector521','gamma385','kilo872','ember187','sierra520','ember752','omega565','ember33','bravo764','frost347','gamma296','gamma884','lima865','cobalt283','ember764','amber634','lima762','kilo39','lima103','delta617','kilo572','lima576','tango779','lima997','zulu765','frost20','zulu623','amber331','bravo209','ember903','polar878','delta377','echo514','vector856','alpha909','gamma248','amber496','nova251','amber197','gamma410','kilo359','sierra404','polar220','frost273','sierra815','nova225','echo412','zulu949','zulu662','nova105','echo86','gamma559','vector991','cobalt121','gamma437','polar722','omega398','amber321','cobalt248','sierra636','alpha363','zulu964','polar27','frost769','lima629','delta319','gamma939','polar546','alpha569','bravo62','zulu62')
Write-Host ($deltaSchedule.Count)

$alphaCertificate = @('lima31','lima706','kilo57','nova976','delta920','frost750','lima800','lima921','delta851','frost461','gamma594','alpha115','tango855','nova597','kilo272','cobalt453','frost585','polar138','kilo730','bravo988','polar491','echo816','ember742','delta20','lima374','echo618','nova970','cobalt873','delta490','polar652','bravo172','echo246','bravo675','delta492','zulu94','vector517','bravo180','kilo49','zulu263','polar772','amber397','tango926','tango431','frost317','amber724','echo561','kilo201','frost822','zulu349','polar418','frost813','cobalt209','echo621','ember11','echo830','alpha93','nova66','kilo705','tango504','tango474','delta559','frost730','bravo805','amber848','alpha360','omega857','nova214','vector603','vector924','polar684','vector65','vector391','sierra779','nova282','zulu652','gamma320','kilo21','bravo970','polar430','echo141','delta203','echo266','cobalt619','amber88','delta367','vector926','cobalt821','omega286','echo764','zulu550','kilo962','echo232','nova480','lima200','echo492','vector725','cobalt859','tango226','amber742','sierra763','delta437','zulu312','ember950','alpha661','nova980','delta223','kilo676','zulu982','tango614','delta543')
Write-Host ($alphaCertificate.Count)
