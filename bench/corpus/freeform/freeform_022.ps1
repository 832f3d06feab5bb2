# Quota helper for fs-backup. It's run by hand.
param([string]$ComputerName = 'srv-db02', [int]$Days = 56)

function Reset-DeltaUser($Scope)
{
    <# The caller's echo is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'amber', $Scope)
}

$data = [Convert]::FromBase64String('c08t0Q1OLSrLTE5V0A1ILMlQUHe2igkoyk8vSsx1SSxJjHFMT80rUVfQdcvMKUktUlDX0svJT1cHAA==')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$echoQuota = @('polar896','amber462','frost965','bravo325','bravo207','alpha181','lima784','bravo163','omega900','kilo119','delta984','omega967','ember557','frost955','frost454','delta491','amber887','vector665','ember408','amber205','lima178','sierra539','alpha820','tango489','vector663','ember13','amber184','omega197','ember864','vector527','gamma243','nova997','sierra378','bravo914','frost945','gamma242','sierra163','kilo286','alpha692','zulu105','alpha192','cobalt483','bravo50','kilo460','sierra724','frost992','kilo695','lima9','vector258','echo424','frost889','bravo485','tango178','sierra948','gamma565','delta740','alpha937','gamma980','echo781','delta128','zulu137','amber839','omega149','omega513','zulu781','sierra377','amber89','bravo668','echo915','lima154','echo880','echo893','polar163','omega119','sierra52','ember546','cobalt783','echo637','ember114','tango640','alpha274','ember459','lima85','bravo801','zulu732','omega124','frost736','zulu27','vector279','zulu593','ember866','cobalt467','omega654','omega887','lima994','omega659','alpha670','delta457','sierra928','lima570','polar353','amber380','ember425','polar394','bravo675','gamma621','tango126','polar267','echo120','tango826','zulu47','gamma503','polar183','echo875','tango104','polar192','frost343','tango323','tango392','tango246','nova494','gamma959','frost821','frost848','echo807','echo280','lima163','nova782','cobalt633','vector582','tango77','bravo438','sierra984','alpha59','alpha866','polar313','bravo87','gamma900','gamma658')
Write-Host ($echoQuota.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBJAHQAZQBtACAALQBQAGEAdABoACAAJwBFADoAXABCAGEAYwBrAHUAcAAnACAALQBGAGkAbAB0AGUAcgAgACcAKgAuAGIAYQBrACcA

$tangoSession = @('frost124','nova500','vector496','zulu710','echo140','polar820','zulu910','cobalt433','echo537','kilo214','nova419','nova179','alpha761','sierra617','gamma63','echo415','frost744','kilo305','polar589','sierra577','cobalt980','zulu593','ember16','alpha466','sierra60','sierra106','echo735','bravo876','vector5','nova506','echo322','cobalt938','polar935','nova553','amber496','bravo77','omega495','tango205','gamma431','sierra255','kilo642','tango444','cobalt709','zulu6','bravo847','echo611','ember663','lima999','polar386','zulu732','frost106','gamma999','kilo450','amber241','sierra208','zulu871','tango611','echo425','nova239','sierra509','amber788','tango428','omega705','bravo323','amber660','nova909','kilo149','omega577','delta911','lima182','lima449','sierra479','nova336','lima644','sierra403','echo468','ember686','tango834','alpha56','echo22','zulu387','ember65','frost984','sierra592','tango908','delta289','lima315','sierra446','frost844','zulu411','frost197','vector17','bravo886','alpha177','delta328','omega406','nova152','echo738','gamma742','gamma103','cobalt45','alpha187','cobalt277','bravo503','bravo534','frost33','ember802','tango999','sierra994','ember874','alpha175','kilo551','sierra381','omega207','echo704','amber382','kilo255','ember455','delta671','vector496','vector904','omega788','delta928','omega664','kilo158','nova533','amber354','kilo187','kilo816','kilo377','delta338','tango336')
Write-Host ($tangoSession.Count)

$r = ''gol.*' retliF- 'pmeT\:C' htaP- emuloV-teG'
iex ($r[-1..-42] -join '')

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7WKcUpMzi4tUFfQdcvMKQHKqGvpVeTmqAMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$t = 'Get#-Ac#l -#Pat#h '#D:\#Dat#a\E#xpo#rts#' -#Fil#ter# '*#.tm#p'' -replace '#',''
& ('i'+'ex') $t

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$parts = @('Get-C','hildI','tem -','Path ',''D:\D','ata\E','xport','s' -F','ilter',' '*.b','ak'')
iex ($parts -join '')

try
{
    $limaGroup = Get-Content -Path 'D:\Data\Exports\kilo_290.tmp' -ErrorAction Stop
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

$c = [char[]](71,101,116,45,67,111,110,116,101,110,116,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70) -join ''
iex $c
