// The layers of real obfuscated scripts, family by family, as tables of script -> deep text:
// iex spelled with well-known automatic and environment variables, $OFS set inside the
// expression that uses it, .NET replacement syntax, the Variable drive, decoders beside base64
// (xor pipelines, numbers in other bases, regular-expression reversal, encodings) and
// SecureString layers encrypted here with a known key. Forms that must stay unknown keep the
// strict text and count no evaluation.
#include <string>
#include <vector>

#if AMSIMOD_TEST_GCRYPT
#include <gcrypt.h>
#endif

#include "normalizer/deep.h"
#include "normalizer/deep_codec.h"
#include "normalizer/deep_constants.h"
#include "normalizer/deep_secure.h"
#include "tests/support/evaluator_cases.h"
#include "tests/support/utf16.h"

namespace {

using evaltest::Case;

constexpr const char* kHello = "iex {\n    write-host hello \n}\n\n";

// No case leaves a flag; an evaluated case counts an evaluated expression or a payload.
class EvaluatorLayersTest : public evaltest::EvaluatorCaseTest {
protected:
    EvaluatorLayersTest() : EvaluatorCaseTest({.flags = true, .payloads = true}) {}
};

TEST_F(EvaluatorLayersTest, IexSpelledWithWellKnownVariables) {
    Check({
        {". ( $ShellId[1]+$ShellId[13]+'x') ('write-host hello')\n", kHello},
        {"('write-host hello') | & ( $env:ComSpec[4,15,25]-join'')\n", kHello},
        {"&( $PSHome[4]+$PSHome[30]+'x') ('write-host hello')\n", kHello},
        {". ( ([string]$VerbosePreference)[1,3]+'x'-join'') ('write-host hello')\n", kHello},
        {"& ($PSHome[21]+$PSHome[34]+'x') 'write-host hello'\n", kHello},
        {".($env:PUBLIC[13]+$env:Public[5]+'x') 'write-host hello'\n", kHello},
        {"& ($VerbosePreference.ToString()[1,3]+'X'-join'') 'write-host hello'\n", kHello},
        {"'write-host hello' | & ($env:comspec[4,24,25] -join '')\n", kHello},
        // the other values of the table, read with an operation
        {"$x = ${env:ComSpec}.Substring(20)\n$y = $x + '!'\n", "$x = $ { env:comspec } .substring (20) \n$y = cmd.exe! \n"},
        {"$x = $env:SystemDrive + $env:OS + $env:windir.Length + $env:SystemRoot.ToLower()\n",
         "$x = C:Windows_NT10c:\\windows \n"},
        {"$x = ($env:PATHEXT -split ';')[-1] + $env:ProgramData + $env:ProgramFiles.Length\n",
         AMSIMOD_HAVE_PCRE2 ? "$x = .CPLC:\\ProgramData16 \n" : nullptr},
        {"$x = '' + ([int]$ConfirmPreference + $MaximumHistoryCount)\n", "$x = 4099 \n"},
        {"$x = \"$true $false\" + [int]$true + ($true + $true)\n", "$x = True False12 \n"},
        {"$x = [string]$WhatIfPreference + $ErrorActionPreference + $DebugPreference + $ProgressPreference\n",
         "$x = FalseContinueSilentlyContinueContinue \n"},
        {"$x = [string]$WarningPreference + $InformationPreference\n", "$x = ContinueSilentlyContinue \n"},
        {"$x = $CommonProgramFiles + 'x'\n", nullptr},   // an environment variable, not an automatic one
        // a bare reference, or one only written into a string, stays as written
        {"$x = $ShellId\n", nullptr},
        {"$x = \"$env:windir\\system32\"\n", nullptr},
        {"write-host $PSHome\n", nullptr},
        // values that depend on the user, the machine or the locale are not known
        {"$x = $env:USERNAME + 'x'\n", nullptr},
        {"$x = $env:TEMP + 'x'\n", nullptr},
        {"$x = $env:NUMBER_OF_PROCESSORS + 'x'\n", nullptr},
        {"$x = $PSCulture + 'x'\n", nullptr},
        // an enum takes part in arithmetic only through its own type
        {"$x = $VerbosePreference + 1\n", nullptr},
    });
}

// Every name of the table is found in any case (the search halves a sorted table: a name out of
// order would be missed), and names outside it are not.
TEST(DeepConstants, EveryNameIsFoundInAnyCase) {
    const char* const automatic[] = {
        "ConfirmPreference", "DebugPreference", "ErrorActionPreference", "ErrorView", "false", "FormatEnumerationLimit",
        "InformationPreference", "MaximumAliasCount", "MaximumDriveCount", "MaximumErrorCount", "MaximumFunctionCount",
        "MaximumHistoryCount", "MaximumVariableCount", "NestedPromptLevel", "ProgressPreference", "PSHOME",
        "PSSessionApplicationName", "PSSessionConfigurationName", "ShellId", "TRUE", "VerbosePreference",
        "WarningPreference", "WhatIfPreference"};
    const char* const environment[] = {
        "ALLUSERSPROFILE", "CommonProgramFiles", "CommonProgramFiles(x86)", "CommonProgramW6432", "ComSpec",
        "DriverData", "OS", "PATHEXT", "PROCESSOR_ARCHITECTURE", "ProgramData", "ProgramFiles", "ProgramFiles(x86)",
        "ProgramW6432", "PUBLIC", "SystemDrive", "SystemRoot", "windir"};
    auto reference = [](const std::string& text) {
        return DeepConstantReference(text.c_str(), static_cast<uint32_t>(text.size()));
    };
    for (const char* name : automatic) {
        const DeepConstant* c = FindAutomaticConstant(name, static_cast<uint32_t>(std::string(name).size()));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(FindEnvironmentConstant(name, static_cast<uint32_t>(std::string(name).size())), nullptr) << name;
        // $true and $false are known values but start no span
        EXPECT_EQ(reference(name), c->kind != DEEP_CONST_BOOL) << name;
    }
    for (const char* name : environment) {
        ASSERT_NE(FindEnvironmentConstant(name, static_cast<uint32_t>(std::string(name).size())), nullptr) << name;
        EXPECT_TRUE(reference("env:" + std::string(name) + "[1]")) << name;
        EXPECT_TRUE(reference("{Env:" + std::string(name) + "}")) << name;
    }
    EXPECT_STREQ(FindAutomaticConstant("shellid", 7)->text, "Microsoft.PowerShell");
    EXPECT_STREQ(FindEnvironmentConstant("COMSPEC", 7)->text, "C:\\WINDOWS\\system32\\cmd.exe");
    EXPECT_EQ(FindAutomaticConstant("ConfirmPreference", 17)->number, 3);
    for (const char* name : {"USERNAME", "TEMP", "PSModulePath", "ComSpe", "ComSpecX", "", "env:", "Path"}) {
        const uint32_t n = static_cast<uint32_t>(std::string(name).size());
        EXPECT_EQ(FindEnvironmentConstant(name, n), nullptr) << name;
        EXPECT_EQ(FindAutomaticConstant(name, n), nullptr) << name;
        EXPECT_FALSE(reference("env:" + std::string(name))) << name;
    }
    EXPECT_FALSE(reference("ShellIdx"));
    EXPECT_FALSE(reference("{env:ComSpec"));
    EXPECT_FALSE(reference("HOME"));
    // The length ends the text as a NUL does: a name cut short or run on by it reads as such.
    struct Cut {
        const char* text;
        uint32_t length;
        bool known;
    };
    const Cut cuts[] = {
        {"ShellIdx", 7, true},   {"ShellId", 5, false},         {"PSHOME\0x", 8, true},
        {"env:OS", 6, true},     {"env:OS", 3, false},          {"env:OSx", 6, true},
        {"{env:OS}", 8, true},   {"{env:OS}", 7, false},        {"{env:OS}", 4, false},
        {"{env:OS\0}", 9, false}, {"ShellId", 0, false},
    };
    for (const Cut& c : cuts) {
        EXPECT_EQ(DeepConstantReference(c.text, c.length), c.known) << c.text << " / " << c.length;
    }
}

TEST_F(EvaluatorLayersTest, AssignedVariablesHideTheirConstants) {
    Check({
        // the script's value wins; an unknown one leaves the variable unknown
        {"$env:ComSpec = 'C:\\x\\iex'\n$y = $env:comspec.Substring(5)\n", "$env:comspec = 'C:\\x\\iex' \n$y = iex \n"},
        {"$VerbosePreference = $unknown\n$y = ([string]$VerbosePreference)[1,3] -join ''\n", nullptr},
        {"function f { $ShellId = 'x' }\n$y = $ShellId[1] + 'x'\n", nullptr},
        {"$env:payload = 'write-host hello'\niex $env:payload\n", "$env:payload = 'write-host hello' \niex {\n    write-host hello \n}\n\n"},
    });
}

TEST_F(EvaluatorLayersTest, OfsSetInsideTheExpressionThatJoins) {
    Check({
        {"iex (\"$(Set-Item 'Variable:OFS' '')\"+[string]('write-','host hello')+\"$(Set-Item 'Variable:OFS' ' ')\")\n", kHello},
        {"iex (\"$(sv OFS '')\" + [string]('write-','host hello'))\n", kHello},
        {"iex (\"$(set OFS '')\" + [string]('write-','host hello'))\n", kHello},
        {"iex (\"$(Set-Variable -Name OFS -Value '')\" + [string]('write-','host hello'))\n", kHello},
        {"iex (\"$(Set-Item -Path Variable:OFS -Value '')\" + [string]('write-','host hello'))\n", kHello},
        {"iex (\"$(${OFS}='')\" + [string]('write-','host hello'))\n", kHello},
        {"iex (\"$($OFS = '')\" + [string]('write-','host hello'))\n", kHello},
        // left to right: the join before the assignment still takes the blank
        {"iex ([string]('write-host','he') + \"$(sv OFS '')\" + [string]('l','lo'))\n", kHello},
        // in a span of a depth-0 assignment the variable is bound for what follows
        {"$x = \"$(sv OFS '-')\" + [string]('a','b') + \"[$(Set-Variable -Name OFS -Value '+')]\" + [string]('c','d')\n"
         "$z = [string]('e','f')\n",
         "$x = a-b[]c+d \n$z = e+f \n"},
        // inside one token
        {"write-host \"$(sv OFS '')$([string]('a','b'))\"\n", "write-host ab \n"},
        // set inside a payload's evaluation it is forgotten after it
        {"iex (\"$(sv OFS '')\" + [string]('write-','host hello'))\n$y = [string]('a','b')\n",
         "iex {\n    write-host hello \n}\n\n$y = a b \n"},
        // a value that is not known sets nothing
        {"iex (\"$(sv OFS $unknown)\" + [string]('write-','host hello'))\n", nullptr},
    });
}

TEST_F(EvaluatorLayersTest, ReplaceReadsDotNetReplacementSyntax) {
    if (!AMSIMOD_HAVE_PCRE2) GTEST_SKIP() << "built without PCRE2: -replace stays unevaluated";
    Check({
        {"$x = 'xKESy' -replace 'KES',[char]36\n", "$x = x$y \n"},
        {"$x = 'abc' -replace '(b)','[$1]'\n", "$x = a[b]c \n"},
        {"$x = 'abc' -replace '(?<n>b)','[${n}|${1}]'\n", "$x = a[b|b]c \n"},
        {"$x = 'abc' -replace 'b','[$&|$0|$$|$''|$_|$+]'\n", "$x = a[b|b|$|c|abc|b]c \n"},
        {"$x = 'abc' -replace 'b',('[$' + [char]96 + ']')\n", "$x = a[a]c \n"},
        // .NET reads all the digits: a group that does not exist leaves the text as it is
        {"$x = 'abc' -replace '(b)','[$10]'\n", "$x = a[$10]c \n"},
        {"$x = 'abc' -replace '(b)','[$2|${x}|$x|${1]'\n", "$x = a[$2|${x}|$x|${1]c \n"},
        {"$x = 'abc' -replace '(b)|(z)','[$2$+]'\n", "$x = a[]c \n"},
        {"$x = 'abc' -replace 'b','$'\n", "$x = a$c \n"},
        // empty matches: after each the search moves on one character
        {"$x = 'baaac' -replace 'a*','-'\n", "$x = -b--c- \n"},
        {"$x = 'abc' -replace '','-'\n", "$x = -a-b-c- \n"},
        {"$x = 'abc' -replace '(a)(b)(c)','$3$2$1'\n", "$x = cba \n"},
        // the string method is no regular expression
        {"$x = 'aP2pb'.Replace(([char]80+[char]50+[char]112),'Q')\n", "$x = aQb \n"},
        // a group number too large for .NET, and a script block (a replacement only after 5.1)
        {"$x = 'abc' -replace 'b','$99999999999'\n", nullptr},
        {"$x = 'abc' -replace 'b',{ 'x' }\n", nullptr},
    });
}

TEST_F(EvaluatorLayersTest, VariableDriveAndGetVariable) {
    Check({
        {"$x = (Variable '*mdr*').Name[3,11,2] -join ''\n", "$x = iex \n"},
        {"$x = (dir variable:*mdr*).Name[3,11,2] -join ''\n", "$x = iex \n"},
        {"$x = (ls variable:/*mdr*).Name[3,11,2] -join ''\n", "$x = iex \n"},
        {"$x = (gci 'Variable:\\*mdr*').Name[3,11,2] -join ''\n", "$x = iex \n"},
        {"$x = (Get-ChildItem -Path variable:*mdr*).Name[3,11,2] -join ''\n", "$x = iex \n"},
        {"$x = '' + (Get-ChildItem variable:*mdr*).Value\n", "$x = 4096 \n"},
        {"$x = (Get-Variable ShellId -ValueOnly)[1] + 'ex'\n", "$x = iex \n"},
        {"$x = (gv shellid).Value[1,13] -join ''\n", "$x = ie \n"},
        {"$p = 'iex'\n$x = (gv p -va) + '!'\n", "$p = 'iex' \n$x = iex! \n"},
        // the whole drive, or a name of no variable known here
        {"$x = (dir variable:).Name + '!'\n", nullptr},
        {"$x = (gv nosuchvariable -ValueOnly) + '!'\n", nullptr},
        {"$x = (gv HOME).Value + '!'\n", nullptr},
    });
}

TEST_F(EvaluatorLayersTest, DecodersBesideBase64) {
    const bool pcre2 = AMSIMOD_HAVE_PCRE2 != 0;
    Check({
        // xor, element by element in a pipeline, over bytes and over chars
        {"$x = -join ([Convert]::FromBase64String('Ii4z') | % { [char]($_ -bxor 0x4B) })\n", "$x = iex \n"},
        {"$x = -join ([char[]]'hdy' | % { [char]([int]$_ -bxor 1) })\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::ASCII.GetString(([byte[]](0x28,0x24,0x39) | % { $_ -bxor 0x41 }))\n", "$x = iex \n"},
        // PowerShell has no -bxor of a whole array: unknown, as there
        {"$x = [Text.Encoding]::ASCII.GetString([byte[]](0x28,0x24,0x39) -bxor 0x41)\n", nullptr},
        // numbers in other bases over split strings
        {"$x = ('69,65,78' -split ',' | % { [char][convert]::ToInt32($_,16) }) -join ''\n", pcre2 ? "$x = iex \n" : nullptr},
        {"$x = ('1101001 1100101 1111000'.Split(' ') | % { [char][Convert]::ToByte($_, 2) }) -join ''\n", "$x = iex \n"},
        {"$x = -join ('151.145.170'.Split('.') | % { [char][Convert]::ToInt16($_, 8) })\n", "$x = iex \n"},
        // chars of split strings and of numbers
        {"$x = [char[]]('i,e,x'.Split(',')) -join ''\n", "$x = iex \n"},
        {"$x = -join[char[]](105,101,120)\n", "$x = iex \n"},
        {"$x = -join [char[]]'xei'[-1..-3]\n", "$x = iex \n"},
        {"$x = '{0}{1}{2}' -f [char]105,[char]101,[char]120\n", "$x = iex \n"},
        {"$x = [string]::new([char[]](105,101,120))\n", "$x = iex \n"},
        {"$x = [string]::new([char]'i', 2) + [String]::new([char[]]'aexb', 1, 2)\n", "$x = iiex \n"},
        // reversal by matching from the right, with one-character patterns (no library needed)
        {"$x = -join [regex]::Matches('xei','.','RightToLeft')\n", "$x = iex \n"},
        {"$x = ([regex]::Matches('x1e2i', '\\D', [Text.RegularExpressions.RegexOptions]::RightToLeft) | % { $_.Value }) -join ''\n",
         "$x = iex \n"},
        {"$x = -join [regex]::Matches('XeI','x','RightToLeft, IgnoreCase') + [regex]::Match('abc','c').Index\n", "$x = X2 \n"},
        {"$x = -join [regex]::Matches('xe i','\\w','RightToLeft')\n", "$x = iex \n"},
        // a longer pattern from the right is not modelled, nor a class over other alphabets
        {"$x = -join [regex]::Matches('xei','..','RightToLeft')\n", nullptr},
        {"$x = -join [regex]::Matches('x\xc3\xa9i','\\w','RightToLeft')\n", nullptr},
        {"$x = -join [regex]::Matches('a1b22','\\d+')\n", pcre2 ? "$x = 122 \n" : nullptr},
        {"$x = [regex]::Replace('iQeqx','q','','IgnoreCase') + [regex]::Escape('a.b c')\n", pcre2 ? "$x = iexa\\.b\\ c \n" : nullptr},
        // encodings: any byte-producing form, GetBytes back, ranges of bytes
        {"$x = [Text.Encoding]::Unicode.GetString([Text.Encoding]::Unicode.GetBytes('iex'))\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::BigEndianUnicode.GetString([byte[]](0,105,0,101,0,120))\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::UTF8.GetBytes([char[]](233,8364)) -join ','\n", "$x = 195,169,226,130,172 \n"},
        {"$x = [Text.Encoding]::ASCII.GetString([byte[]](65,105,101,120,66), 1, 3)\n", "$x = iex \n"},
        {"$x = (New-Object Text.UTF8Encoding).GetString([Convert]::FromBase64String('aWV4'))\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::GetEncoding(1200).GetString([byte[]](105,0,101,0,120,0))\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::GetEncoding('utf-8').GetString([Text.Encoding]::UTF8.GetBytes('iex'))\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::UTF8.GetString([Convert]::FromBase64CharArray([char[]]'aWV4', 0, 4))\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::UTF8.GetString((New-Object IO.MemoryStream(,[byte[]](105,101,120))).ToArray())\n",
         "$x = iex \n"},
        {"$x = [Text.Encoding]::UTF8.GetString([char[]]'iex')\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::ASCII.GetString([byte[]](65,66), 1, 5)\n", nullptr},
    });
}

// Values the new forms build count against the value bound: past it the expression stays
// as written and the flag says why.
TEST_F(EvaluatorLayersTest, NewFormsStayWithinTheValueBound) {
    struct Bound {
        const char* script;
        const char* kept;   // the unevaluated call, in the deep text
    };
    const Bound cases[] = {
        {"$x = [string]::new([char]'a', 5000000) + 'b'\n", "[string]::new"},
        {"$x = '' + [Text.Encoding]::UTF32.GetBytes('a' * 2500000).Length\n", "[text.encoding]::utf32.getbytes"},
        {"$x = -join [regex]::Matches('a' * 3000000, '.', 'RightToLeft')\n", "[regex]::matches"},
        {"$x = [Text.Encoding]::Unicode.GetString([Text.Encoding]::Unicode.GetBytes('a' * 4200000))\n",
         "[text.encoding]::unicode.getstring"},
    };
    for (const Bound& c : cases) {
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(c.script, &out, &stats), RES_OK) << c.script;
        EXPECT_EQ(stats.flags, DEEP_FLAG_VALUE_BOUND) << c.script;
        EXPECT_NE(out.find(c.kept), std::string::npos) << c.script << " (deep text of " << out.size() << " bytes)";
    }
    // Many variables set inside one expression: each lookup walks them, and that work is taken
    // from the step budget (a few hundred are nothing; twenty thousand spend it).
    for (int count : {300, 20000}) {
        std::string script = "iex (\"$(";
        for (int i = 0; i < count; i++) script += "$v" + std::to_string(i) + " = 1;";
        script += "$v0 = 2)\" + [string]('write-host','hello'))\n";
        std::string text;
        DeepStats counts{};
        ASSERT_EQ(Deep(script, &text, &counts), RES_OK) << count;
        EXPECT_EQ(counts.payloads, count == 300 ? 1u : 0u) << count;
        EXPECT_EQ(counts.flags & DEEP_FLAG_STEP_BUDGET, count == 300 ? 0u : DEEP_FLAG_STEP_BUDGET) << count;
    }
    // Below the bound the same forms are evaluated.
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep("$x = '' + [Text.Encoding]::UTF32.GetBytes('a' * 2000000).Length + [string]::new([char]'a', 4000000).Length\n",
                   &out, &stats), RES_OK);
    EXPECT_EQ(out, "$x = 80000004000000 \n");
    EXPECT_EQ(stats.flags, 0u);
}

#if AMSIMOD_TEST_GCRYPT
// What ConvertFrom-SecureString -Key writes for plaintext under key with this IV: the header,
// then base64 of the UTF-16LE package "2|IV|ciphertext" (AES-CBC, PKCS#7, UTF-16LE plaintext).
std::string Protect(const std::string& plaintext, const std::vector<uint8_t>& key, bool breakPadding = false) {
    std::string data = testutf16::Utf16Text(plaintext);
    const size_t pad = 16 - data.size() % 16;
    data.append(pad, static_cast<char>(breakPadding ? 17 : pad));
    std::string iv;
    for (int i = 0; i < 16; i++) iv += static_cast<char>(0x30 + 7 * i);
    std::string cipher(data.size(), '\0');
    gcry_cipher_hd_t h = nullptr;
    const int algorithm = key.size() == 16 ? GCRY_CIPHER_AES128 : key.size() == 24 ? GCRY_CIPHER_AES192 : GCRY_CIPHER_AES256;
    EXPECT_NE(gcry_check_version(nullptr), nullptr);
    EXPECT_EQ(gcry_cipher_open(&h, algorithm, GCRY_CIPHER_MODE_CBC, 0), 0u);
    EXPECT_EQ(gcry_cipher_setkey(h, key.data(), key.size()), 0u);
    EXPECT_EQ(gcry_cipher_setiv(h, iv.data(), iv.size()), 0u);
    EXPECT_EQ(gcry_cipher_encrypt(h, cipher.data(), cipher.size(), data.data(), data.size()), 0u);
    gcry_cipher_close(h);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : cipher) hex += {kHex[c >> 4], kHex[c & 15]};
    return std::string(SECURE_STRING_HEADER) + deeptest::Base64(testutf16::Utf16Text("2|" + deeptest::Base64(iv) + "|" + hex));
}

std::vector<uint8_t> Range(int from, int to) {
    std::vector<uint8_t> out;
    for (int i = from;; i += from <= to ? 1 : -1) {
        out.push_back(static_cast<uint8_t>(i));
        if (i == to) break;
    }
    return out;
}
#endif

#if AMSIMOD_TEST_GCRYPT
TEST_F(EvaluatorLayersTest, SecureStringLayers) {
    const std::string s16 = Protect("write-host hello", Range(1, 16));
    const std::string s24 = Protect("write-host hello", Range(186, 163));
    const std::string s32 = Protect("write-host hello", Range(1, 32));
    const std::string nested = Protect("iex ('write-host ' + 'hello')", Range(1, 16));
    const std::string padding = Protect("write-host hello", Range(1, 16), true);
    const std::string bstr = "[Runtime.InteropServices.Marshal]::PtrToStringAuto([Runtime.InteropServices.Marshal]::SecureStringToBSTR(";
    const std::vector<std::string> scripts = {
        "$s = ConvertTo-SecureString '" + s16 + "' -Key (1..16)\niex (" + bstr + "$s)))\n",
        "$k = (186..163)\niex (" + bstr + "(ConvertTo-SecureString -String '" + s24 + "' -Key $k))))\n",
        "iex ([System.Runtime.InteropServices.Marshal]::PtrToStringUni([System.Runtime.InteropServices.Marshal]::"
        "SecureStringToGlobalAllocUnicode(('" + s32 + "' | ConvertTo-SecureString -Key (1..32)))))\n",
        "iex ([Runtime.InteropServices.Marshal]::PtrToStringBSTR([Runtime.InteropServices.Marshal]::SecureStringToBSTR("
        "(ConvertTo-SecureString '" + s16 + "' -k @(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16)))))\n",
        "iex ([Runtime.InteropServices.Marshal]::PtrToStringAnsi([Runtime.InteropServices.Marshal]::"
        "SecureStringToCoTaskMemAnsi((ConvertTo-SecureString '" + s16 + "' -Key (1..16)))))\n",
        "iex ((New-Object Management.Automation.PSCredential 'u', (ConvertTo-SecureString '" + s16 +
        "' -Key (1..16))).GetNetworkCredential().Password)\n",
        "iex ([System.Net.NetworkCredential]::new('', (ConvertTo-SecureString '" + s16 + "' -Key (1..16))).Password)\n",
        "iex ((New-Object System.Net.NetworkCredential('', 'write-host hello')).Password)\n",
        "iex (" + bstr + "(ConvertTo-SecureString 'write-host hello' -AsPlainText -Force))))\n",
    };
    for (const std::string& script : scripts) {
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(script, &out, &stats), RES_OK) << script;
        EXPECT_NE(out.find(kHello), std::string::npos) << script << "\n" << out;
        EXPECT_EQ(stats.flags, 0u) << script;
    }
    // A plaintext that is itself a payload is normalized one level deeper.
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep("iex (" + bstr + "(ConvertTo-SecureString '" + nested + "' -Key (1..16)))))\n", &out, &stats), RES_OK);
    EXPECT_EQ(out, "iex {\n    iex {\n        write-host hello \n    }\n\n}\n\n");
    EXPECT_EQ(stats.deepestLevel, 2u);
    // A wrong key, bad padding, another header, a key of another size, the text alone (DPAPI) and
    // -AsPlainText without -Force stay unevaluated; ANSI reading of a BSTR ends at its first NUL.
    std::string other = s16;
    other[3] = 'f';
    const std::vector<std::string> unknown = {
        "iex (" + bstr + "(ConvertTo-SecureString '" + s16 + "' -Key (2..17)))))\n",
        "iex (" + bstr + "(ConvertTo-SecureString '" + padding + "' -Key (1..16)))))\n",
        "iex (" + bstr + "(ConvertTo-SecureString '" + other + "' -Key (1..16)))))\n",
        "iex (" + bstr + "(ConvertTo-SecureString '" + s16 + "' -Key (1..20)))))\n",
        "iex (" + bstr + "(ConvertTo-SecureString '" + s16 + "'))))\n",
        "iex (" + bstr + "(ConvertTo-SecureString 'write-host hello' -AsPlainText))))\n",
        "iex ([string](ConvertTo-SecureString 'write-host hello' -AsPlainText -Force))\n",
    };
    for (const std::string& script : unknown) {
        ASSERT_EQ(Deep(script, &out, &stats), RES_OK) << script;
        EXPECT_EQ(stats.payloads, 0u) << script << "\n" << out;
        EXPECT_EQ(stats.flags, 0u) << script;
    }
    ASSERT_EQ(Deep("$x = [Runtime.InteropServices.Marshal]::PtrToStringAnsi([Runtime.InteropServices.Marshal]::"
                   "SecureStringToBSTR((ConvertTo-SecureString '" + s16 + "' -Key (1..16)))) + '!'\n", &out, &stats),
              RES_OK);
    EXPECT_EQ(out, "$x = w! \n");
}
#endif

// ConvertFrom-SecureString -Key text of "write-host hello" under each key size (the IV bytes
// 0x30 + 7i), computed once with libgcrypt: the decryption is checked where libgcrypt is missing
// too (the Windows tests), and, where it is present, against what it computes now.
struct KnownLayer {
    const char* key;   // as written in the script
    int from, to;      // the key bytes: from..to
    const char* text;
};
const KnownLayer kKnownLayers[] = {
    {"(1..16)", 1, 16,
         "76492d1116743f0423413b16050a5345MgB8AE0ARABjACsAUgBVAHgAVABXAG0ARgBvAGIAMwBaADkAaABJAHUAUwBtAFEAPQA9"
         "AHwAZgBkADIAZAA2AGEANgBmADYAMAA1ADIANQBkADUANwBkADQAOABhADMANAAyAGUAYgAwAGQANwA2ADgAYQA5ADMAZgBlAGYA"
         "OABmADMAZAA5ADUAZgAxAGYAZQAzADIAMQBlADAAOQA1AGIANwA3ADUAYwA4ADAANwA3AGQAMgA2ADcANQA4ADkAZQA3ADAAYgBm"
         "ADkAOQBiADIAMAA4AGIANQBkADgAZAA0ADUAYwA2AGYAMwA1ADUANgA1ADcA"},
    {"(186..163)", 186, 163,
         "76492d1116743f0423413b16050a5345MgB8AE0ARABjACsAUgBVAHgAVABXAG0ARgBvAGIAMwBaADkAaABJAHUAUwBtAFEAPQA9"
         "AHwAOQBjADYAMwA4ADkAMQA1ADUAYQA4AGQAMQBiAGUAYQBlADUAYQBiADEAYQBlAGEAZQBjAGUAMwAwADQANgBjADYAMABiAGYA"
         "YQA4ADAAZAA3ADUAZgBjADMAMwA4AGYAZAAyADAAYwAzADIANwBjADgAMgA0AGUAMwA1ADQAMwBlADMAMQBlAGYAMgA4ADAANQBj"
         "ADgAZQA2AGYAMgBmADIAZQAwADYAMwBkAGUAYQBlAGUAMAAyADIAZAA4ADIA"},
    {"(1..32)", 1, 32,
         "76492d1116743f0423413b16050a5345MgB8AE0ARABjACsAUgBVAHgAVABXAG0ARgBvAGIAMwBaADkAaABJAHUAUwBtAFEAPQA9"
         "AHwAMAAzAGQAMABjADUANwA5AGUANwA5AGQAMgBlAGQAOQBjAGIAZQAyAGEAZABlADEANABmAGQANQBkADcAMgA0ADkAOAAxADcA"
         "ZABlAGMAMQBkADgAMwBlADEAOAAzAGYAMgAwADgAZgA2AGMANAAwADAAYQA0AGQAZABmADIAZABjAGUAZgA4ADYAYQBlADgAZQBl"
         "ADIANABjADEANgBjADgANwBhADYAYQAwADgAOQA3AGIANQAzAGQAOQA0AGYA"},
};

TEST_F(EvaluatorLayersTest, SecureStringLayersOfKnownText) {
    for (const KnownLayer& layer : kKnownLayers) {
#if AMSIMOD_TEST_GCRYPT
        EXPECT_EQ(Protect("write-host hello", Range(layer.from, layer.to)), layer.text) << layer.key;
#endif
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(std::string("iex ([System.Net.NetworkCredential]::new('', (ConvertTo-SecureString '") + layer.text +
                           "' -Key " + layer.key + ")).Password)\n", &out, &stats),
                  RES_OK) << layer.key;
        EXPECT_EQ(out, kHello) << layer.key;
        EXPECT_EQ(stats.payloads, 1u) << layer.key;
        EXPECT_EQ(stats.flags, 0u) << layer.key;
        // One byte of the key changed: the padding check refuses the plaintext, the layer stays.
        const std::string wrong = std::string("(") + std::to_string(layer.from + (layer.from < layer.to ? 1 : -1)) +
                                  ".." + std::to_string(layer.to + (layer.from < layer.to ? 1 : -1)) + ")";
        ASSERT_EQ(Deep(std::string("iex ([System.Net.NetworkCredential]::new('', (ConvertTo-SecureString '") + layer.text +
                           "' -Key " + wrong + ")).Password)\n", &out, &stats),
                  RES_OK) << wrong;
        EXPECT_EQ(stats.payloads, 0u) << wrong << "\n" << out;
        EXPECT_NE(out.find(layer.text), std::string::npos) << out;
    }
}

}  // namespace

namespace {

// Every allocation of the new forms failing in turn: the request ends cleanly (the fixture
// checks that no block, pool or list is left) and the text is at worst less evaluated.
TEST_F(EvaluatorLayersTest, FailedAllocationsLeaveNothingBehind) {
    const std::string script =
        "& ($PSHome[4]+$PSHome[30]+'x') ('write-host ' + $env:ComSpec[4,15,25] -join '')\n"
        "iex (\"$(sv OFS '')\" + [string]('write-','host x') + (-join [regex]::Matches('yx','.','RightToLeft')))\n"
        "$y = [Text.Encoding]::Unicode.GetString([Text.Encoding]::Unicode.GetBytes('ab')) + (gv '*mdr*').Name\n"
        "$z = [Runtime.InteropServices.Marshal]::PtrToStringAuto([Runtime.InteropServices.Marshal]::SecureStringToBSTR("
        "(ConvertTo-SecureString 'iex' -AsPlainText -Force))) + ('aXb' -replace 'X','$$')\n";
    std::string full;
    ASSERT_EQ(Deep(script, &full), RES_OK);
    size_t runs = 0;
    for (uint64_t n = 1; n < 4000; n++) {
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, n);
        std::string out;
        const res r = Deep(script, &out);
        const bool happened = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        if (!happened) {
            EXPECT_EQ(r, RES_OK);
            EXPECT_EQ(out, full);
            break;
        }
        runs++;
    }
    EXPECT_GT(runs, 10u);
}

}  // namespace
