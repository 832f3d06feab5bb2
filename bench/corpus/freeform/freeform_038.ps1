# Cache helper for app-east3. It's run by hand.
param([string]$ComputerName = 'fs-backup', [int]$Days = 27)

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7aK8clPL1ZX0HXLzClJLVJQ19JLLi5TBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

function Reset-KiloQuota($Name)
{
    <# The caller's polar is checked first;
       it isn't optional. #>
    if ($Name -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'zulu', $Name)
}

try
{
    $novaCache = Get-Content -Path 'C:\ProgramData\Agent\delta_559.log' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7GKcUksSYxxrSjILyopVlfQdcvMKQHKq2vpVeTmqAMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVByb2Nlc3MgLVBhdGggJ0M6XFByb2dyYW1EYXRhXEFnZW50JyAtRmlsdGVyICcqLnhtbCc=')))

try
{
    $amberShare = Get-Content -Path 'C:\ProgramData\Agent\cobalt_217.tmp' -ErrorAction Stop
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

$parts = @('Get-W','miObj','ect -','Path ',''C:\L','ogs' ','-Filt','er '*','.xml'')
iex ($parts -join '')

$kiloPrinter = @'
<config name="gamma">
  <server>dc01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\kilo_66.txt' -Value $kiloPrinter

$t = 'Get^-Ch^ild^Ite^m -^Pat^h '^C:\^Scr^ipt^s' ^-Fi^lte^r '^*.j^son^'' -replace '\^',''
& ('i'+'ex') $t

function Start-PolarBackup($Limit, $Pattern)
{
    <# The caller's amber is checked first;
       it isn't optional. #>
    if ($Limit -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'kilo', $Limit)
}

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAG8AbgB0AGUAbgB0ACAALQBQAGEAdABoACAAJwBDADoAXABUAGUAbQBwACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AeABtAGwAJwA=

$omegaDisk = @('vector581','delta669','omega196','kilo680','alpha631','frost810','tango68','cobalt97','tango690','polar105','frost127','polar588','kilo38','bravo102','nova795','alpha940','omega467','alpha401','alpha232','echo699','delta953','polar804','cobalt53','gamma617','bravo354','zulu505','bravo417','vector891','alpha167','delta940','kilo696','vector374','bravo963','frost595','delta822','sierra346','sierra11','kilo478','bravo357','kilo950','kilo523','vector165','cobalt42','ember140','omega737','gamma423','omega883','zulu849','echo967','ember6','lima922','bravo513','echo807','echo847','gamma49','vector473','amber590','kilo209','vector582','tango747','echo125','zulu199','gamma271','zulu395','ember751','tango72','cobalt334','frost750','alpha164','vector878','vector105','omega198','tango984','ember979','vector775','echo202','omega993','nova993','bravo337','tango268','sierra102','delta246','vector497','alpha168','polar681','echo630','gamma331','bravo92','amber391','zulu626','ember98','bravo921','sierra197','echo60','vector780','frost65','gamma882','polar898','echo983','polar583','bravo610','alpha771','ember416','polar666','kilo930','delta732','ember570','nova948','bravo724','gamma747')
Write-Host ($omegaDisk.Count)
