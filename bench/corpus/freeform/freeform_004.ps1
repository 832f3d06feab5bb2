# Cache helper for build7. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 75)

$echoEndpoint = @'
<config name="polar">
  <server>srv-web01</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'C:\Logs\bravo_305.json' -Value $echoEndpoint

$t = 'Get#-Ev#ent#Log# -P#ath# 'C#:\T#emp#' -#Fil#ter# '*#.tx#t'' -replace '#',''
& ('i'+'ex') $t

function Export-VectorPrinter($Scope, $Tag)
{
    <# The caller's echo is checked first;
       it isn't optional. #>
    if ($Scope -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'gamma', $Scope)
}

$t = 'Get~-Pr~oce~ss ~-Pa~th ~'C:~\Pr~ogr~amD~ata~\Ag~ent~' -~Fil~ter~ '*~.js~on'' -replace '~',''
& ('i'+'ex') $t

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LUFjbCAtUGF0aCAnQzpcVGVtcCcgLUZpbHRlciAnKi50bXAn')))

$r = ''kab.*' retliF- 'sgoL\:C' htaP- tnetnoC-teG'
iex ($r[-1..-43] -join '')

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,67,58,92,80,114,111,103,114,97) -join ''
iex $c

$data = [Convert]::FromBase64String('c08t0Q3PzfRPykpNLlHQDUgsyVBQd7aKCU4uyiwoKVZX0HXLzClJLVJQ19IrqShRBwA=')
$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)
iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()

$parts = @('Get-P','roces','s -Pa','th 'C',':\Pro','gramD','ata\A','gent'',' -Fil','ter '','*.xml',''')
iex ($parts -join '')

try
{
    $amberQuota = Get-Content -Path 'C:\Temp\cobalt_58.log' -ErrorAction Stop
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

function Stop-EchoBackup($Force, $Limit, $Scope)
{
    <# The caller's bravo is checked first;
       it isn't optional. #>
    if ($Force -eq $null) { return }
    Write-Output ("{0}: {1}" -f 'amber', $Force)
}

$c = [char[]](71,101,116,45,76,111,99,97,108,85,115,101,114,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32) -join ''
iex $c

$c = [char[]](71,101,116,45,73,116,101,109,32,45,80,97,116,104,32,39,67,58,92,76,111,103,115,39,32,45,70,105,108,116) -join ''
iex $c

iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('R2V0LVNlcnZpY2UgLVBhdGggJ0M6XFRlbXAnIC1GaWx0ZXIgJyoudHh0Jw==')))

$amberTask = @('amber410','cobalt272','tango241','polar836','delta539','bravo994','cobalt705','tango986','lima500','omega309','polar459','delta838','gamma164','cobalt557','ember915','lima692','delta452','gamma347','sierra690','zulu107','sierra450','bravo866','tango129','vector219','lima679','vector369','alpha27','bravo243','bravo221','omega348','nova163','ember972','delta400','ember493','nova630','sierra104','polar81','frost610','delta96','polar688','nova987','nova141','delta948','tango332','delta86','bravo601','cobalt34','ember819','vector406','frost420','polar588','sierra996','kilo424','frost825','vector905','amber876','echo470','echo6','tango122','omega211','bravo145','ember633','cobalt72','zulu753','vector569','lima953','alpha177','sierra504','vector913','zulu666','alpha704','amber647','vector376','zulu654','kilo447','kilo219','vector731','omega595','vector58','cobalt419','frost534','ember304','echo355','omega350','cobalt727','bravo423','omega950','alpha658','vector442','sierra676','alpha701','vector974','nova545','sierra39','omega371','bravo433','lima726','amber271','bravo119','omega991','cobalt15','lima354','vector766','cobalt242','ember772','cobalt1','alpha434','sierra939','sierra919','delta194','echo855','lima856','ember109','tango748','bravo137','kilo854','alpha872','gamma844','vector601','vector686','omega762','sierra736','zulu831','amber107','ember631','tango81','tango500','nova432','ember864','bravo395','delta177','alpha542','delta856','sierra844')
Write-Host ($amberTask.Count)
