// A small rule set for the scan benchmark: names that obfuscated scripts hide and then build.
rule hidden_expression_call
{
    strings:
        $a = "invoke-expression" nocase
        $b = "iex " nocase
    condition:
        any of them
}

rule web_download
{
    strings:
        $a = "net.webclient" nocase
        $b = "downloadstring" nocase
        $c = "invoke-webrequest" nocase
    condition:
        2 of them
}

rule encoded_payload
{
    strings:
        $a = "frombase64string" nocase
        $b = /\[char\]\d{2,3}/ nocase
    condition:
        any of them
}

rule process_launch
{
    strings:
        $a = "start-process" nocase
        $b = "powershell.exe" nocase
    condition:
        all of them
}
