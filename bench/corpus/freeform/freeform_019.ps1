# Share helper for mail02. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 36)

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

try
{
    $gammaSession = Get-Content -Path 'C:\Scripts\polar_154.log' -ErrorAction Stop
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

$omegaShare = @'
<config name="echo">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\kilo_695.txt' -Value $omegaShare

function Stop-DeltaQuota($Path, $Scope, $TimeoutSeconds)
{
    <# The caller's tango is checked first;
       it isn't optional. #>
    if ($Path -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Path)
}

$echoGroup = @'
<config name="tango">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\alpha_111.csv' -Value $echoGroup

$c = [char[]](71,101,116,45,65,99,108,32,45,80,97,116,104,32,39,67,58,92,84,101,109,112,39,32,45,70,105,108,116,101) -join ''
iex $c

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7aKCUnNLVBX0HXLzClJLVJQ19JLLi5TBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$c = [char[]](71,101,116,45,87,109,105,79,98,106,101,99,116,32,45,80,97,116,104,32,39,69,58,92,66,97,99,107,117,112) -join ''
iex $c

try
{
    $polarMailbox = Get-Content -Path 'C:\Scripts\alpha_454.csv' -ErrorAction Stop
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

$gammaDisk = @('amber656','polar578','delta929','bravo776','amber579','delta951','kilo847','frost566','omega472','cobalt9','omega431','delta201','vector158','zulu29','delta566','gamma554','lima219','cobalt308','delta705','cobalt182','gamma343','sierra889','lima97','ember811','omega615','cobalt472','gamma81','amber485','echo343','echo912','delta291','nova290','tango307','ember988','ember207','sierra921','ember826','bravo549','zulu758','delta151','lima805','polar809','cobalt981','ember389','nova517','tango210','gamma2','alpha295','sierra624','delta680','tango457','echo760','tango767','lima174','ember344','omega339','gamma870','sierra144','sierra713','kilo358','alpha23','kilo87','lima902','amber31','vector136','zulu109','omega820','sierra623','cobalt249','vector498','vector183','ember45','tango414','zulu730','vector566','vector263','delta962','kilo308','cobalt414','vector705','gamma692','tango585','polar956','kilo967','gamma373','kilo564','bravo264','zulu160','bravo9','vector919','cobalt771','gamma885','nova360','alpha901','alpha309','amber666','kilo254','cobalt557','delta882','bravo531','lima235','kilo584','amber111','amber223','bravo201','polar448','frost304','cobalt156','cobalt84','frost76','bravo713','vector885','ember547','omega742','vector33','zulu115','polar674','alpha109','ember11','zulu250','alpha74','lima969','nova997','omega564','tango655','amber850','frost214')
Write-Host ($gammaDisk.Count)

$parts = @('Get-L','ocalU','ser -','Path ',''C:\L','ogs' ','-Filt','er '*','.tmp'')
iex ($parts -join '')

$r = ''kab.*' retliF- 'pmeT\:C' htaP- ecivreS-teG'
iex ($r[-1..-43] -join '')

$r = ''pmt.*' retliF- 'stropxE\ataD\:D' htaP- retpadAteN-teG'
iex ($r[-1..-54] -join '')

$t = 'Get~-Ev~ent~Log~ -P~ath~ 'C~:\L~ogs~' -~Fil~ter~ '*~.lo~g'' -replace '~',''
& ('i'+'ex') $t

$omegaTask = @('sierra468','kilo649','ember515','delta66','alpha553','omega677','bravo464','omega222','zulu778','sierra815','ember696','alpha268','frost687','polar434','sierra917','nova424','omega354','vector180','echo458','zulu105','ember507','alpha308','frost111','lima761','frost250','amber368','bravo876','lima907','delta178','vector360','lima621','frost537','zulu117','kilo393','vector905','zulu503','frost471','alpha89','nova859','alpha708','nova945','gamma182','delta430','omega993','echo552','gamma683','sierra230','zulu965','nova45','zulu65','nova818','gamma60','delta411','vector730','sierra254','vector841','delta160','bravo475','gamma194','gamma395','gamma655','kilo934','alpha166','tango338','zulu309','vector86','gamma663','cobalt868','tango659','tango2','sierra594','zulu682','tango359','amber582','delta937','lima676','ember313','bravo726','alpha92','nova592','polar916','omega578','echo934','zulu746','kilo329','delta695','delta202','omega967','tango963','cobalt830','lima798','nova329','ember86','omega412','gamma272','tango944','kilo291','bravo113','vector609','cobalt648','amber994','vector532','alpha546','nova884','tango815','omega914','polar671','alpha502','lima161','tango59','lima886','bravo23','bravo730','sierra943','kilo625','bravo788','tango15','sierra21','nova996','gamma616','frost49','nova118','ember848','omega37','alpha963','bravo452','vector590','polar379','delta497','alpha382','kilo513','ember516','echo906','bravo276','frost283','cobalt245','tango568','bravo305','frost643','cobalt680','gamma375','frost866','delta92','cobalt729','omega29','ember217','zulu814','lima706','cobalt796','cobalt738','omega295')
Write-Host ($omegaTask.Count)

$parts = @('Get-S','ervic','e -Pa','th 'E',':\Bac','kup' ','-Filt','er '*','.tmp'')
iex ($parts -join '')

powershell -NoProfile -EncodedCommand RwBlAHQALQBQAHIAbwBjAGUAcwBzACAALQBQAGEAdABoACAAJwBEADoAXABEAGEAdABhAFwARQB4AHAAbwByAHQAcwAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAHQAeAB0ACcA

$data = [Convert]::FromBase64String('c08t0XVMzlHQDUgsyVBQd7GKcUksSYxxrSjILyopVlfQdcvMKUktUlDX0qvIzVEHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$sierraSession = @('delta995','zulu135','gamma549','echo555','frost557','frost412','zulu196','bravo54','tango382','vector89','gamma870','tango174','omega313','kilo68','bravo466','tango395','bravo590','kilo22','lima496','echo216','vector158','kilo595','vector31','lima547','vector676','omega713','zulu221','sierra119','gamma867','vector809','omega967','zulu385','amber77','sierra479','lima762','amber626','alpha763','echo900','amber769','amber775','bravo596','sierra207','sierra758','nova654','cobalt247','vector103','amber333','lima138','echo645','delta607','kilo151','bravo88','zulu24','tango170','bravo889','ember24','omega6','kilo964','zulu940','frost453','sierra331','zulu13','polar529','tango170','polar492','cobalt676','cobalt420','polar518','polar89','bravo14','echo67','ember68','lima991','cobalt989','frost806','delta745','lima983','delta544','tango300','cobalt795','ember344','omega571','polar414','sierra191','echo490','sierra178','echo6','vector252','polar95','amber603','kilo804','alpha31','vector802','polar894','sierra818','cobalt12','amber260','delta235','omega150','omega328','polar442','ember90','polar912','delta585','frost849','bravo334','cobalt405','lima629','amber694','zulu561','kilo652','cobalt194','cobalt123','amber103','tango494','polar995','bravo150','ember659','polar678','nova599','nova850','sierra71','gamma279','bravo609','bravo281','zulu562','bravo353','frost82','amber402','omega651','vector697','delta879','vector796','amber277','tango327','polar106','nova920','polar59','nova367','delta812','kilo331')
Write-Host ($sierraSession.Count)
