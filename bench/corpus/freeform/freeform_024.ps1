# Disk helper for srv-web01. It's run by hand.
param([string]$ComputerName = 'edge-proxy', [int]$Days = 8)

foreach ($item in Get-ChildItem 'C:\Temp')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$parts = @('Get-P','roces','s -Pa','th 'C',':\Pro','gramD','ata\A','gent'',' -Fil','ter '','*.txt',''')
iex ($parts -join '')

function Invoke-NovaLicense($Credential)
{
    <# The caller's delta is checked first;
       it isn't optional. #>
    if ($Credential -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'delta', $Credential)
}

try
{
    $zuluReport = Get-Content -Path 'E:\Backup\nova_795.csv' -ErrorAction Stop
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

$data = [Convert]::FromBase64String('c08t0XXOyMxJ8SxJzVXQDUgsyVBQd7aKCUnNLVBX0HXLzClJLVJQ19LLyU9XBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$c = [char[]](71,101,116,45,80,114,111,99,101,115,115,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70) -join ''
iex $c

try
{
    $polarPrinter = Get-Content -Path 'C:\Temp\zulu_873.xml' -ErrorAction Stop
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

foreach ($item in Get-ChildItem 'D:\Data\Exports')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$emberReport = @'
<config name="gamma">
  <server>build7</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'E:\Backup\amber_872.xml' -Value $emberReport

$t = 'Get#-Ev#ent#Log# -P#ath# 'C#:\T#emp#' -#Fil#ter# '*#.cs#v'' -replace '#',''
& ('i'+'ex') $t

$r = ''kab.*' retliF- 'stropxE\ataD\:D' htaP- lcA-teG'
iex ($r[-1..-47] -join '')

$data = [Convert]::FromBase64String('c08t0Q0oyk9OLS5W0A1ILMlQUHe2igGKpBcl5rokliTGOKan5pWoK+i6ZeaUpBYpqGvpJReXqQMA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

try
{
    $kiloPolicy = Get-Content -Path 'C:\Temp\lima_830.tmp' -ErrorAction Stop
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

$r = ''lmx.*' retliF- 'stpircS\:C' htaP- metI-teG'
iex ($r[-1..-43] -join '')

$data = [Convert]::FromBase64String('c08t0XXOzytJzStR0A1ILMlQUHe2ivHJTy9WV9B1y8wpSS1SUNfSSy4uUwcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$data = [Convert]::FromBase64String('c08t0XUtS80r8clPV9ANSCzJUFB3sYpxSSxJjHGtKMgvKilWV9B1y8wpSS1SUNfSq8jNUQcA')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$echoEndpoint = @'
<config name="ember">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Scripts\cobalt_542.json' -Value $echoEndpoint

$data = [Convert]::FromBase64String('c08t0fXJT07MCS1OLVLQDUgsyVBQd7aKCSjKTy9KzHVJLEmMcUxPzStRV9B1y8wpASpS19JLLi5TBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()
