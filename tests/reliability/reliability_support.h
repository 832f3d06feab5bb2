// Shared helpers of the reliability tests: requests, the byte count, a fixture
// that also resets configuration and properties, a script that uses every construct and one
// for deep normalization.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "amsi/volume.h"
#include "memfs/buffer_file.h"
#include "memfs/mem_file.h"
#include "normalizer/deep.h"
#include "tests/support/amsi_request.h"
#include "tests/support/bound_module.h"
#include "tests/support/normalizer_services.h"
#include "tests/support/utf16.h"

namespace reliability {

using testamsi::Request;
using testutf16::Utf16;
using testutf16::Wide;

inline uint32_t Usage() {
    uint32_t usage = 0;
    EXPECT_EQ(MemFsGetUsage(&usage), RES_OK);
    return usage;
}

// A script with every construct, plain statements of every variant and both expression forms.
inline const char* EveryConstructScript() {
    return "function Get-Data {\r\n"
           "    param($p)\r\n"
           "    foreach ($i in $p) {\r\n"
           "        if ($i -eq 'ab') {\r\n"
           "            write-host $i\r\n"
           "        } else {\r\n"
           "            write-host none\r\n"
           "        }\r\n"
           "    }\r\n"
           "}\r\n"
           "try {\r\n"
           "    for ($k = 0; $k -lt 2; $k++) {\r\n"
           "        &('i'+'ex') $k\r\n"
           "    }\r\n"
           "} catch {\r\n"
           "    write-host ('{0}{1}' -f 'er','r')\r\n"
           "}\r\n"
           "if ($x) { a } else { b }\r\n"
           "$v = ('a'+'b')\r\n"
           "Set-Item env:x 1\r\n"
           "set-variable z ('x'+'y')\r\n";
}

// A script for deep normalization: statements the strict normalizer refuses (an elseif chain,
// a function with a parameter list and its brace on the next line, a try with typed and untyped
// catches and a finally, an apostrophe inside double quotes), every evaluator form, payloads in
// base64, raw deflate, gzip and an encoded command, bindings, and a raw line at the end.
inline const char* DeepFormsScript() {
    return R"ps(function Get-Payload($name, $count)
{
    if ($count -eq 1) { write-host one }
    elseif ($count -eq 2) { write-host two }
    else if ($count -eq 3) { write-host three }
    else
    {
        write-host "it's $name"
    }
}
try {
    $a = [char[]](105,101,120) -join ''
    write-host "it's"
}
catch [System.IO.IOException], [System.Net.WebException]
{
    write-host io
}
catch { write-host other }
finally
{
    write-host done
}
if ($x -eq 1) { one } elseif ($x -eq 2) { two }
else if ($x -eq 3)
{
    "it's"
}
else { four }
$s1 = 'it''s' + "a`t$(1+2)" + @'
here "it's"
'@
$s2 = @"
it's $(('i','e','x') -join '')
"@
$s3 = ('{0}{1,3}{2,-3}|{{}}' -f 'i','ex',7) + ('ab' * 2) + (,'c' * 2 -join '')
$s4 = [string](1..3) + ('xei'[-1..-3] -join '') + (-join ('a','b')) + ((-split ' a b ') -join '+')
$s5 = '' + [char](0x49 -bxor 0x20) + [char](0x65 -band 0xff) + [char](0x58 -bor 0x20) + [char]80 + [string](7 * 6 / 2 % 5 - 1)
$s6 = [string][char[]](105,101,120) + ([int[]]('1','2') -join '+') + ([byte[]](1,2) -join '.') + ([string[]](3,4) -join '') + [int16]'5'
$s7 = ('a,b,c' -split ',', 2)[1] + ('aXbx' -csplit 'x' -join '') + ('iQeQx' -replace 'q','' -creplace 'X','x') + ('ie' -ireplace '(i)(e)','$2$1$$')
$s8 = ('105','101' -as [int[]] | % { [char]$_ }) -join '' + ('66' -as 'System.Int32' -as [char] -as [string])
$s9 = 'IeX'.ToLower() + 'x'.ToUpper() + ' a '.Trim() + 'xxb'.TrimStart('x') + 'c '.TrimEnd() + 'I E X'.Replace(' ','') + 'abcdef'.Substring(1,2) + 'abcd'.Remove(1,2) + 'ac'.Insert(1,'b') + ('a,b'.Split(',') -join '') + ('ie'.ToCharArray() -join '') + 'abc'.Length
$t1 = [Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('aWV4')) + [Text.Encoding]::Unicode.GetString([byte[]](105,0)) + [Text.Encoding]::ASCII.GetString((200,65))
$t2 = [string][Convert]::ToInt32('1010', 2) + [Convert]::ToChar(65) + [string]::Join('-', 'a', 'b') + [String]::Concat('e','f') + [char]::ConvertFromUtf32(105)
$t3 = (gv '*mdr*').Name[3,11,2] -join ''
$t4 = (sv p ('i'+'ex'))
$t5 = $p + (105,101,120 | ForEach-Object { [char]$_ } | Out-String).Replace([string][char]10, '')
$ofs = '-'
$t6 = [string](1,2) + [scriptblock]::Create('write-' + 'host sb')
iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('d3JpdGUtaG9zdCBiNjQ=')))
IEX ([IO.StreamReader]::new([IO.Compression.DeflateStream]::new([IO.MemoryStream]::new([Convert]::FromBase64String('Ky/KLEnVzcgvLlFISU3LSSxJTQEA')), [IO.Compression.CompressionMode]::Decompress)).ReadToEnd())
$g = (New-Object IO.StreamReader((New-Object IO.Compression.GzipStream((New-Object IO.MemoryStream(,[Convert]::FromBase64String('H4sIAAAAAAACAysvyixJ1c3ILy5RSK/KLChITQEAD/TH0hIAAAA='))), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()
iex $g
powershell -enc dwByAGkAdABlAC0AaABvAHMAdAAgAGUAbgBjAG8AZABlAGQA
foreach ($i in 1..2)
{
    & ('i'+'ex') "write-host $i"
}
if ($x) {
    iex ('write-host l1
# l2' + "`nwrite-host l3")
    write-host ('a'+'b').ToUpper() $('c'+'d')
}
[char[]](119,104,111) -join''|&('ie'+'x')
while ($w -ne [char]105 + 'b') { [IO.File]::WriteAllText('x.ps1', ('write-' + 'host w')) }
'write-host dropped' | Out-File x.ps1
Write-Host (a
b
)ps";
}

using Stats = testnormalize::Stats;
using testnormalize::Normalized;

// What the three normalizer services make of a UTF-16 script when nothing fails (the free must
// succeed).
inline Normalized NormalizeOnce(const std::vector<uint8_t>& input) {
    Normalized n = testnormalize::Normalize(input);
    EXPECT_EQ(n.freed, RES_OK);
    return n;
}

// What the deep normalizer makes of a UTF-16 script when nothing fails.
struct DeepNormalized {
    res code = RES_FAIL;
    std::string text;
    DeepStats stats{};
};
inline DeepNormalized DeepNormalizeOnce(const std::vector<uint8_t>& input) {
    DeepNormalized n;
    char* text = nullptr;
    uint32_t length = 0;
    n.code = DeepNormalize(input.data(), static_cast<uint32_t>(input.size()), &text, &length, &n.stats);
    if (n.code != RES_OK) return n;
    n.text.assign(text, length);
    MemFree(text);
    return n;
}

// The deep statistics record as the volume attaches it ("AMSI_PWS_DEEP_STATS"): eight
// little-endian u32 counts.
inline std::array<uint32_t, 8> DeepRecord(const std::vector<uint8_t>& bytes) {
    std::array<uint32_t, 8> counts{};
    for (size_t i = 0; i < counts.size() && 4 * i + 3 < bytes.size(); i++) {
        counts[i] = static_cast<uint32_t>(bytes[4 * i]) | (static_cast<uint32_t>(bytes[4 * i + 1]) << 8) |
                    (static_cast<uint32_t>(bytes[4 * i + 2]) << 16) | (static_cast<uint32_t>(bytes[4 * i + 3]) << 24);
    }
    return counts;
}

// The bound module with clean configuration and properties, and the byte count at the start.
class ReliabilityTest : public BoundModuleTest {
protected:
    void SetUp() override {
        BoundModuleTest::SetUp();
        host::ClearConfig();
        usage_ = Usage();
    }
    void TearDown() override {
        host::ClearConfig();
        host::ForgetProperties(scan_);
        EXPECT_EQ(Usage(), usage_) << "MemFsUsage did not return to where it started";
        BoundModuleTest::TearDown();
    }

    static VolCloseFn CloseSlot(void* volume) {
        return host::ViewVolume(volume)->volumeOps->close;
    }
    static VolOpenFileFn OpenFileSlot(void* volume) {
        return host::ViewVolume(volume)->volumeOps->openFile;
    }
    static VolCloseFileFn CloseFileSlot(void* volume) {
        return host::ViewVolume(volume)->volumeOps->closeFile;
    }

    // Opens a file of the volume through its table and reads it whole; *result gets the open's code.
    static std::vector<uint8_t> ReadVolumeFile(void* volume, const std::string& name, res* result) {
        std::vector<uint16_t> wide = Wide(name);
        void* file = nullptr;
        *result = OpenFileSlot(volume)(volume, wide.data(), 0, &file);
        std::vector<uint8_t> out;
        if (*result != RES_OK) return out;
        EXPECT_EQ(host::FileReadAll(file, &out), RES_OK);
        EXPECT_EQ(CloseFileSlot(volume)(volume, file), RES_OK);
        return out;
    }

    alignas(16) uint8_t scanObjectStorage_[16] = {};
    void* scan_ = scanObjectStorage_;
    uint32_t usage_ = 0;
};

}  // namespace reliability
