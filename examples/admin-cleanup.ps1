$logDir = 'C:\ProgramData\Contoso\Logs'
$limit = (Get-Date).AddDays(-14)
$files = Get-ChildItem -Path $logDir -Filter *.log
foreach ($f in $files) {
    if ($f.LastWriteTime -lt $limit) {
        Remove-Item $f.FullName -Force
    }
}
Write-Host 'Cleanup finished'
