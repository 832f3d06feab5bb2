#!/usr/bin/env python3
"""Writes the benchmark corpus (bench/corpus/) from hand-written templates.

Three classes of script:
  admin/       ordinary administration scripts: top-level commands, pipelines, loops, checks;
  module/      module-style files: many functions with parameter blocks and nested bodies;
  obfuscated/  one-liners that build their command names and arguments from concatenations
               and format-operator expressions;
  freeform/    scripts written the way people write them, in forms the strict normalizer
               refuses: braces on the next line, comments with apostrophes, long groups,
               here-strings, elseif chains, typed catch, parameter lists, and layered payloads
               (base64 and deflate to iex, char arrays, -join, -replace).
The freeform class has its own random source (FREEFORM_SEED) and is written last, so the other
classes stay byte for byte what they were.

The output is deterministic (a fixed seed, no clock, no environment): running the script again
rewrites the same bytes. The files are plain ASCII with CRLF line ends, as scripts saved on the
platform they come from usually are. Usage: bench/make_corpus.py [OUTPUT_DIR]
"""

import os
import random
import sys

SEED = 20240611
TARGET_BYTES = {"admin": 900_000, "module": 900_000, "obfuscated": 700_000}
FILE_BYTES = {"admin": (12_000, 30_000), "module": (20_000, 45_000), "obfuscated": (6_000, 20_000)}

HOSTS = ["srv-web01", "srv-db02", "dc01", "fs-backup", "app-east3", "build7", "mail02", "edge-proxy"]
SERVICES = ["Spooler", "W32Time", "WinRM", "BITS", "wuauserv", "Dnscache", "LanmanServer", "EventLog"]
FOLDERS = ["C:\\Logs", "C:\\Temp", "D:\\Data\\Exports", "C:\\ProgramData\\Agent", "E:\\Backup", "C:\\Scripts"]
NOUNS = ["User", "Group", "Share", "Backup", "Report", "Quota", "Certificate", "Task", "Mailbox", "Printer",
         "Disk", "Session", "Policy", "Package", "License", "Endpoint", "Cache", "Schedule"]
VERBS = ["Get", "Set", "New", "Remove", "Test", "Update", "Invoke", "Export", "Import", "Start", "Stop",
         "Reset", "Sync", "Clear", "Find", "Register"]
PARAMS = ["Name", "Path", "ComputerName", "Credential", "Filter", "Limit", "Force", "Destination",
          "Retry", "TimeoutSeconds", "Tag", "Owner", "Scope", "Pattern"]
WORDS = ["alpha", "bravo", "delta", "echo", "gamma", "kilo", "lima", "nova", "omega", "polar", "sierra",
         "tango", "vector", "zulu", "amber", "cobalt", "ember", "frost"]
EXTS = ["log", "txt", "csv", "xml", "json", "bak", "tmp"]
CMDLETS = ["Get-ChildItem", "Get-Item", "Get-Content", "Get-Process", "Get-Service", "Get-WmiObject",
           "Get-EventLog", "Get-Acl", "Get-LocalUser", "Get-NetAdapter", "Get-Volume"]
HIDDEN = ["Invoke-Expression", "New-Object", "Net.WebClient", "DownloadString", "Start-Process",
          "FromBase64String", "Invoke-WebRequest", "System.Text.Encoding", "IO.MemoryStream",
          "Reflection.Assembly", "Add-Type", "Set-ItemProperty", "Get-Credential", "Compress-Archive"]


class Gen:
    """One random source for the whole corpus, with small helpers for the templates."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def pick(self, items):
        return items[self.r.randrange(len(items))]

    def num(self, lo, hi):
        return self.r.randint(lo, hi)

    def word(self):
        return self.pick(WORDS)

    def var(self):
        return "$" + self.pick(WORDS) + self.pick(NOUNS)

    def fname(self):
        return "%s-%s%s" % (self.pick(VERBS), self.pick(WORDS).capitalize(), self.pick(NOUNS))

    def path(self):
        return "%s\\%s_%d.%s" % (self.pick(FOLDERS), self.word(), self.num(1, 999), self.pick(EXTS))


# ---- admin scripts ---------------------------------------------------------------------------------
def admin_header(g):
    return [
        "# %s maintenance for %s" % (g.pick(NOUNS), g.pick(HOSTS)),
        "# Runs nightly from the task scheduler; writes a summary to the log folder.",
        "param($ComputerName = '%s', $LogPath = '%s', $Days = %d)" % (g.pick(HOSTS), g.path(), g.num(3, 90)),
        "$ErrorActionPreference = 'Stop'",
        "$started = Get-Date",
        "$summary = @()",
    ]


def admin_block(g):
    kind = g.num(0, 11)
    v = g.var()
    if kind == 0:
        return [
            "$services = Get-Service -ComputerName $ComputerName -Name '%s*'" % g.pick(SERVICES),
            "foreach ($svc in $services) {",
            "    if ($svc.Status -ne 'Running') {",
            "        Write-Warning \"Service $($svc.Name) is $($svc.Status) on $ComputerName\"",
            "        Start-Service -InputObject $svc",
            "    } else {",
            "        Write-Verbose \"Service $($svc.Name) is running\"",
            "    }",
            "}",
        ]
    if kind == 1:
        return [
            "%s = Get-ChildItem -Path '%s' -Filter '*.%s' -Recurse" % (v, g.pick(FOLDERS), g.pick(EXTS)),
            "$old = %s | Where-Object { $_.LastWriteTime -lt (Get-Date).AddDays(-$Days) }" % v,
            "foreach ($file in $old) {",
            "    Remove-Item -Path $file.FullName -Force",
            "    $summary += \"removed $($file.Name)\"",
            "}",
            "Write-Host ('{0} files removed from {1}' -f $old.Count, '%s')" % g.pick(FOLDERS),
        ]
    if kind == 2:
        return [
            "try {",
            "    $disk = Get-WmiObject -Class Win32_LogicalDisk -ComputerName $ComputerName -Filter \"DeviceID='%s:'\"" % g.pick("CDE"),
            "    $free = [math]::Round($disk.FreeSpace / 1GB, 2)",
            "    if ($free -lt %d) {" % g.num(5, 50),
            "        Send-MailMessage -To 'ops@example.org' -Subject \"Low disk on $ComputerName\" -Body \"$free GB left\" -SmtpServer '%s'" % g.pick(HOSTS),
            "    }",
            "} catch {",
            "    Write-Error \"disk check failed: $($_.Exception.Message)\"",
            "}",
        ]
    if kind == 3:
        n = g.num(3, 12)
        return [
            "for ($i = 0; $i -lt %d; $i++) {" % n,
            "    $name = '%s' + $i" % g.word(),
            "    New-Item -ItemType Directory -Path (Join-Path '%s' $name) -Force | Out-Null" % g.pick(FOLDERS),
            "}",
        ]
    if kind == 4:
        return [
            "$settings = @{ Server = '%s'; Port = %d; Retries = %d; Tag = '%s' }" % (g.pick(HOSTS), g.num(80, 9000), g.num(1, 9), g.word()),
            "%s = New-Object -TypeName PSObject -Property $settings" % v,
            "%s | Export-Csv -Path '%s' -NoTypeInformation -Append" % (v, g.path()),
        ]
    if kind == 5:
        return [
            "$procs = Get-Process | Sort-Object -Property WorkingSet -Descending | Select-Object -First %d" % g.num(3, 20),
            "foreach ($p in $procs) {",
            "    $mb = [math]::Round($p.WorkingSet / 1MB, 1)",
            "    $summary += ('{0,-20} {1,8} MB' -f $p.Name, $mb)",
            "}",
        ]
    if kind == 6:
        return [
            "if (Test-Path -Path '%s') {" % g.path(),
            "    $content = Get-Content -Path '%s' -Tail %d" % (g.path(), g.num(10, 500)),
            "    $errors = $content | Select-String -Pattern 'error|fail' -SimpleMatch",
            "    Write-Host \"found $($errors.Count) problem lines\"",
            "} else {",
            "    Write-Host 'no log yet'",
            "}",
        ]
    if kind == 7:
        return [
            "$users = Get-LocalUser | Where-Object { $_.Enabled -and $_.LastLogon -lt (Get-Date).AddDays(-%d) }" % g.num(30, 180),
            "foreach ($u in $users) {",
            "    Disable-LocalUser -Name $u.Name",
            "    $summary += \"disabled $($u.Name)\"",
            "}",
        ]
    if kind == 8:
        return [
            "%s = Invoke-Command -ComputerName $ComputerName -ScriptBlock { Get-HotFix | Sort-Object InstalledOn }" % v,
            "$latest = %s | Select-Object -Last 1" % v,
            "Write-Output \"last update on $ComputerName: $($latest.HotFixID) $($latest.InstalledOn)\"",
        ]
    if kind == 9:
        return [
            "$acl = Get-Acl -Path '%s'" % g.pick(FOLDERS),
            "$rule = New-Object System.Security.AccessControl.FileSystemAccessRule('%s', 'ReadAndExecute', 'Allow')" % g.word(),
            "$acl.SetAccessRule($rule)",
            "Set-Acl -Path '%s' -AclObject $acl" % g.pick(FOLDERS),
        ]
    if kind == 10:
        return [
            "$line = '{0}|{1}|{2}' -f $ComputerName, (Get-Date -Format 'yyyy-MM-dd'), '%s'" % g.word(),
            "Add-Content -Path $LogPath -Value $line",
            "Set-Variable -Name last%s -Value $line -Scope Script" % g.pick(NOUNS),
        ]
    return [
        "$adapters = Get-NetAdapter | Where-Object { $_.Status -eq 'Up' }",
        "foreach ($a in $adapters) {",
        "    $ip = Get-NetIPAddress -InterfaceIndex $a.ifIndex -AddressFamily IPv4",
        "    Write-Host ($a.Name + ' ' + $ip.IPAddress)",
        "}",
    ]


def admin_footer(g):
    return [
        "$elapsed = (Get-Date) - $started",
        "$summary += ('finished in {0:N1} s' -f $elapsed.TotalSeconds)",
        "$summary | Out-File -FilePath $LogPath -Append",
        "Write-Host 'done'",
    ]


def admin_script(g, size):
    lines = admin_header(g)
    while sum(len(x) + 2 for x in lines) < size:
        lines.append("")
        lines.extend(admin_block(g))
    lines.append("")
    lines.extend(admin_footer(g))
    return lines


# ---- module files ------------------------------------------------------------------------------------
def module_body(g, depth, semi):
    """Statements of a function body; constructs nest up to three levels. With semi, simple
    statements end with ";" (as in generated or minified modules), so that the constructs after
    them stand as statements of their own."""
    ind = "    " * depth
    end = ";" if semi else ""
    kind = g.num(0, 6 if depth < 3 else 2)
    v = g.var()
    if kind == 0:
        return [ind + "%s = %s -Path $Path -ErrorAction SilentlyContinue%s" % (v, g.pick(CMDLETS), end)]
    if kind == 1:
        return [ind + "Write-Verbose ('{0}: {1} of {2}' -f '%s', $index, $total)%s" % (g.word(), end)]
    if kind == 2:
        return [ind + "$result.%s = $%s%s" % (g.pick(NOUNS), g.pick(PARAMS), end)]
    if kind == 3:
        out = [ind + "foreach ($item in $%s) {" % g.pick(PARAMS)]
        for _ in range(g.num(1, 3)):
            out += module_body(g, depth + 1, semi)
        return out + [ind + "}"]
    if kind == 4:
        out = [ind + "if ($%s -and $%s.Count -gt %d) {" % (g.pick(PARAMS), g.pick(PARAMS), g.num(0, 9))]
        for _ in range(g.num(1, 3)):
            out += module_body(g, depth + 1, semi)
        out.append(ind + "} else {")
        out += module_body(g, depth + 1, semi)
        return out + [ind + "}"]
    if kind == 5:
        out = [ind + "try {"]
        for _ in range(g.num(1, 2)):
            out += module_body(g, depth + 1, semi)
        out.append(ind + "} catch {")
        out.append(ind + "    Write-Error \"%s failed: $($_.Exception.Message)\"%s" % (g.fname(), end))
        return out + [ind + "}"]
    out = [ind + "for ($i = 0; $i -lt $%s; $i++) {" % g.pick(PARAMS)]
    out += module_body(g, depth + 1, semi)
    return out + [ind + "}"]


def module_function(g):
    name = g.fname()
    semi = g.num(0, 1) == 1
    end = ";" if semi else ""
    params = sorted(set(g.pick(PARAMS) for _ in range(g.num(1, 4))))
    plist = ", ".join("[%s]$%s" % (g.pick(["string", "int", "switch", "object"]), p) for p in params)
    lines = [
        "# %s: %s the %s records of one %s." % (name, g.pick(VERBS).lower(), g.pick(NOUNS).lower(), g.pick(NOUNS).lower()),
        "function %s {" % name,
        "    param(%s)" % plist,
        "    $result = @{ Name = $%s; Started = (Get-Date) }%s" % (params[0], end),
        "    $index = 0%s" % end,
        "    $total = %d%s" % (g.num(1, 100), end),
    ]
    for _ in range(g.num(2, 6)):
        lines += module_body(g, 1, semi)
    lines += ["    return $result", "}"]
    return lines


def module_script(g, size):
    mod = g.pick(NOUNS) + "Tools"
    lines = [
        "# %s module: helpers for %s administration." % (mod, g.pick(NOUNS).lower()),
        "Set-StrictMode -Version Latest",
        "$script:DefaultServer = '%s'" % g.pick(HOSTS),
    ]
    names = []
    while sum(len(x) + 2 for x in lines) < size:
        lines.append("")
        fn = module_function(g)
        names.append(fn[1].split()[1])
        lines.extend(fn)
    lines.append("")
    lines.append("Export-ModuleMember -Function %s" % ", ".join(names[:40]))
    return lines


# ---- obfuscated one-liners -------------------------------------------------------------------------
def split_word(g, word):
    """Cuts a word into 2 to 5 pieces."""
    n = min(len(word), g.num(2, 5))
    cuts = sorted(g.r.sample(range(1, len(word)), n - 1)) if len(word) > 1 else []
    out, last = [], 0
    for c in cuts + [len(word)]:
        out.append(word[last:c])
        last = c
    return out


def concat(g, word):
    quote = g.pick(["'", "'", '"'])
    return "(" + "+".join(quote + p + quote for p in split_word(g, word)) + ")"


def fmt(g, word):
    parts = split_word(g, word)
    order = list(range(len(parts)))
    g.r.shuffle(order)
    # Placeholder i of the format string names the piece that stands at place order[i].
    fstring = "".join("{%d}" % order.index(i) for i in range(len(parts)))
    args = ",".join("'" + parts[order[k]] + "'" for k in range(len(parts)))
    return "('%s' -f %s)" % (fstring, args)


def built(g, word):
    return concat(g, word) if g.num(0, 1) == 0 else fmt(g, word)


def long_build(g):
    """A long string-building token: a concatenation of many literals (well below 1023 characters)."""
    pieces = [g.word() + str(g.num(0, 99)) for _ in range(g.num(12, 40))]
    return "(" + "+".join("'" + p + "'" for p in pieces) + ")"


def obf_statement(g):
    kind = g.num(0, 9)
    v = "$" + "".join(g.pick("abcdefghijklmnopqrstuvwxyz") for _ in range(g.num(1, 4)))
    if kind == 0:
        return "&%s %s" % (built(g, "Invoke-Expression"), built(g, g.pick(HIDDEN)))
    if kind == 1:
        return "%s = %s" % (v, built(g, g.pick(HIDDEN)))
    if kind == 2:
        return ".%s %s %s" % (built(g, "New-Object"), built(g, "Net.WebClient"), v)
    if kind == 3:
        return "Set-Variable -Name %s -Value %s" % (built(g, g.word()), built(g, g.pick(HIDDEN)))
    if kind == 4:
        return "%s = %s" % (v, long_build(g))
    if kind == 5:
        return "&%s %s" % (built(g, "Start-Process"), built(g, "powershell.exe"))
    if kind == 6:
        return "%s.%s(%s)" % (v, g.pick(["Invoke", "DownloadString", "GetString", "Load"]), built(g, "http://%s.example/%s" % (g.word(), g.word())))
    if kind == 7:
        return "Set-Item -Path %s -Value %s" % (built(g, "Variable:" + g.word()), fmt(g, g.pick(HIDDEN)))
    if kind == 8:
        return "%s = [char]%d + [char]%d + %s" % (v, g.num(65, 90), g.num(97, 122), built(g, g.word()))
    return "iex %s" % built(g, g.pick(HIDDEN))


def obf_script(g, size):
    lines = []
    while sum(len(x) + 2 for x in lines) < size:
        # One line of 5 to 60 statements joined by ";", as the one-liners come.
        lines.append(";".join(obf_statement(g) for _ in range(g.num(5, 60))))
    return lines


# ---- freeform scripts -----------------------------------------------------------------------------------
def b64(data):
    import base64
    return base64.b64encode(data).decode("ascii")


def deflated(text):
    import zlib
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(text.encode("ascii")) + c.flush()


def ff_payload(g):
    """A command hidden by one of the layered forms, handed to iex or kept in a variable."""
    cmd = "%s -Path '%s' -Filter '*.%s'" % (g.pick(CMDLETS), g.pick(FOLDERS), g.pick(EXTS))
    kind = g.num(0, 6)
    if kind == 0:
        return ["iex ([Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('%s')))" % b64(cmd.encode("ascii"))]
    if kind == 1:
        return ["$data = [Convert]::FromBase64String('%s')" % b64(deflated(cmd)),
                "$stream = New-Object IO.Compression.DeflateStream([IO.MemoryStream]$data, [IO.Compression.CompressionMode]::Decompress)",
                "iex (New-Object IO.StreamReader((New-Object IO.Compression.DeflateStream((New-Object IO.MemoryStream(,$data)), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()"]
    if kind == 2:
        return ["$c = [char[]](%s) -join ''" % ",".join(str(ord(ch)) for ch in cmd[:30]), "iex $c"]
    if kind == 3:
        noise = g.pick(["~", "^", "#"])
        return ["$t = '%s' -replace '%s',''" % (noise.join(cmd[i:i + 3] for i in range(0, len(cmd), 3)), "\\" + noise if noise in "^" else noise),
                "& ('i'+'ex') $t"]
    if kind == 4:
        return ["$r = '%s'" % cmd[::-1], "iex ($r[-1..-%d] -join '')" % len(cmd)]
    if kind == 5:
        return ["powershell -NoProfile -EncodedCommand %s" % b64(cmd.encode("utf-16-le"))]
    return ["$parts = @('%s')" % "','".join(cmd[i:i + 5] for i in range(0, len(cmd), 5)), "iex ($parts -join '')"]


def ff_block(g):
    kind = g.num(0, 8)
    v = g.var()
    if kind == 0:
        return [
            "# Don't touch the %s share: it's shared with %s" % (g.word(), g.pick(HOSTS)),
            "if (Test-Path '%s')" % g.path(),
            "{",
            "    Write-Host \"Found the file, it's there\"",
            "}",
            "elseif ($%s -gt %d)" % (g.pick(PARAMS), g.num(1, 50)),
            "{",
            "    Write-Warning 'retrying'",
            "}",
            "else",
            "{",
            "    %s = Get-Date" % v,
            "}",
        ]
    if kind == 1:
        return [
            "try",
            "{",
            "    %s = Get-Content -Path '%s' -ErrorAction Stop" % (v, g.path()),
            "}",
            "catch [System.IO.FileNotFoundException]",
            "{",
            "    Write-Warning \"file's missing: $($_.Exception.Message)\"",
            "}",
            "catch [System.UnauthorizedAccessException], [System.IO.IOException]",
            "{",
            "    Write-Error 'access denied'",
            "}",
            "finally",
            "{",
            "    Write-Verbose 'done reading'",
            "}",
        ]
    if kind == 2:
        params = sorted(set(g.pick(PARAMS) for _ in range(g.num(1, 3))))
        return [
            "function %s($%s)" % (g.fname(), ", $".join(params)),
            "{",
            "    <# The caller's %s is checked first;" % g.word(),
            "       it isn't optional. #>",
            "    if ($%s -eq $null) { return }" % params[0],
            "    Write-Output (\"{0}: {1}\" -f '%s', $%s)" % (g.word(), params[0]),
            "}",
        ]
    if kind == 3:
        items = ",".join("'%s%d'" % (g.word(), g.num(0, 999)) for _ in range(g.num(110, 160)))
        return ["%s = @(%s)" % (v, items), "Write-Host (%s.Count)" % v]
    if kind == 4:
        return [
            "%s = @'" % v,
            "<config name=\"%s\">" % g.word(),
            "  <server>%s</server>  # it's not a comment here" % g.pick(HOSTS),
            "</config>",
            "'@",
            "Set-Content -Path '%s' -Value %s" % (g.path(), v),
        ]
    if kind == 5:
        return [
            "foreach ($item in Get-ChildItem '%s')" % g.pick(FOLDERS),
            "{",
            "    # skip what's locked",
            "    if ($item.IsReadOnly) { continue }",
            "    Remove-Item $item.FullName -WhatIf",
            "}",
        ]
    return ff_payload(g)


def ff_script(g, size):
    lines = [
        "# %s helper for %s. It's run by hand." % (g.pick(NOUNS), g.pick(HOSTS)),
        "param([string]$ComputerName = '%s', [int]$Days = %d)" % (g.pick(HOSTS), g.num(3, 90)),
    ]
    while sum(len(x) + 2 for x in lines) < size:
        lines.append("")
        lines.extend(ff_block(g))
    return lines


BUILDERS = {"admin": (admin_script, "ps1"), "module": (module_script, "psm1"), "obfuscated": (obf_script, "ps1")}
FREEFORM_SEED = 20240612
FREEFORM = ("freeform", 60, (3_000, 14_000))


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    g = Gen(SEED)
    total = 0
    for cls in ("admin", "module", "obfuscated"):
        build, ext = BUILDERS[cls]
        folder = os.path.join(out_dir, cls)
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            os.remove(os.path.join(folder, old))
        written, index = 0, 0
        lo, hi = FILE_BYTES[cls]
        while written < TARGET_BYTES[cls]:
            data = ("\r\n".join(build(g, g.num(lo, hi))) + "\r\n").encode("ascii")
            with open(os.path.join(folder, "%s_%03d.%s" % (cls, index, ext)), "wb") as f:
                f.write(data)
            written += len(data)
            index += 1
        print("%-11s %3d files %9d bytes" % (cls, index, written))
        total += written
    # The freeform class: its own random source, so that the classes above keep their bytes.
    cls, count, (lo, hi) = FREEFORM
    f = Gen(FREEFORM_SEED)
    folder = os.path.join(out_dir, cls)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    written = 0
    for index in range(count):
        data = ("\r\n".join(ff_script(f, f.num(lo, hi))) + "\r\n").encode("ascii")
        with open(os.path.join(folder, "%s_%03d.ps1" % (cls, index)), "wb") as out:
            out.write(data)
        written += len(data)
    print("%-11s %3d files %9d bytes" % (cls, count, written))
    total += written
    print("%-11s           %9d bytes" % ("total", total))


if __name__ == "__main__":
    main()
