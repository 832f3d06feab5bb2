// Words that the obfuscated samples build from pieces at run time. They never appear whole in
// the raw content; they appear in the normalized text, where the pieces have been joined.
rule BuiltInvokeExpression : execution
{
    strings:
        $a = "invoke-expression" ascii wide nocase
    condition:
        $a
}

rule BuiltWebClient : download
{
    strings:
        $a = "net.webclient" ascii wide nocase
    condition:
        $a
}

rule BuiltExecutionPolicyBypass : defense_evasion
{
    strings:
        $a = "set-executionpolicy bypass" ascii wide nocase
    condition:
        $a
}

rule BuiltCredentialTool : credential_access
{
    strings:
        $a = "mimikatz" ascii wide nocase
    condition:
        $a
}

rule BuiltDownloadFile : download
{
    strings:
        $a = "downloadfile" ascii wide nocase
    condition:
        $a
}

// Only in the deep text: the command hidden in a base64 payload that the script hands to iex.
rule DecodedBeacon : command_and_control
{
    meta:
        description = "the URL a layered sample's base64 payload calls"
        severity = 3
    strings:
        $a = "c2.example.invalid/beacon" ascii wide nocase
    condition:
        $a
}
