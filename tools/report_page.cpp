/*
 * Holds the report page's style and script as two string constants, which the page writer hashes
 * and embeds unchanged. When run, the script parses the index, draws the overview and the table,
 * and then adds a hidden detail section. A click on a row, or "#open=N" in the address, makes
 * openDetail parse that input's own JSON block and fill the section. Filtering and sorting change
 * the shared state object and redraw the rows through fillTable. The table has to be drawn before
 * a detail is opened, since openDetail marks the current row in it.
 */
#include "tools/report_page.h"

namespace amsiscan::report {

// The class names, ids and data-depth values here are set by the script below, so a name changed
// in one must be changed in the other. The newline after the opening delimiter belongs to the text
// and so to its digest. The text goes unescaped into a style element and must not contain a
// closing style tag. Line numbers and layer headings are set apart from the code by their own
// rules, and pre-wrap keeps a script's spacing while long lines still wrap. Layers deeper than 6
// keep the colour of the first level.
const char kReportCss[] = R"CSS(
:root { --fg:#1d232b; --muted:#5b6673; --line:#d8dde3; --bg:#f6f7f9; --card:#fff; --accent:#2458b3;
  --hit:#ffe08a; --ioc:#b4e1c8; --raw:#f3d3d3; --warn:#b3261e; --ok:#1e7b45;
  --l1:#eef3fb; --l2:#e3ecf8; --l3:#d7e4f5; --l4:#cbdcf2; }
* { box-sizing: border-box; }
body { margin:0; font:14px/1.45 system-ui, -apple-system, "Segoe UI", sans-serif; color:var(--fg); background:var(--bg); }
header.top { padding:14px 22px; background:#1f2a37; color:#fff; }
header.top h1 { margin:0; font-size:19px; font-weight:600; }
header.top .meta { color:#c6cfda; font-size:12.5px; margin-top:3px; }
section { margin:16px 22px; }
h2 { font-size:16px; margin:0 0 10px; }
h3 { font-size:14px; margin:14px 0 6px; }
.cards { display:flex; flex-wrap:wrap; gap:10px; }
.card { background:var(--card); border:1px solid var(--line); border-radius:6px; padding:10px 14px; min-width:130px; }
.card .v { font-size:22px; font-weight:600; }
.card .k { color:var(--muted); font-size:12px; }
.charts { display:flex; flex-wrap:wrap; gap:16px; margin-top:12px; align-items:flex-start; }
.chart { background:var(--card); border:1px solid var(--line); border-radius:6px; padding:10px 12px; }
.chart h3 { margin:0 0 6px; }
.chart svg text { font-size:12px; fill:var(--fg); }
.chart svg .bar { fill:var(--accent); }
.chart svg .bar.matched { fill:#c0392b; }
.tables { display:flex; flex-wrap:wrap; gap:16px; margin-top:12px; align-items:flex-start; }
table { border-collapse:collapse; background:var(--card); }
th, td { border:1px solid var(--line); padding:3px 8px; text-align:left; vertical-align:top; }
th { background:#eef1f4; font-weight:600; white-space:nowrap; }
td.n, th.n { text-align:right; font-variant-numeric:tabular-nums; }
.controls { display:flex; gap:14px; align-items:center; margin-bottom:8px; flex-wrap:wrap; }
.controls input[type=search] { width:340px; padding:4px 8px; border:1px solid var(--line); border-radius:4px; font:inherit; }
#input-table { width:100%; }
#input-table th { cursor:pointer; user-select:none; }
#input-table th.sorted-asc::after { content:" \25B2"; font-size:10px; }
#input-table th.sorted-desc::after { content:" \25BC"; font-size:10px; }
#input-table tbody tr { cursor:pointer; }
#input-table tbody tr:hover { background:#f0f5ff; }
#input-table tbody tr.current { background:#dfe9fb; }
td.path { font-family:ui-monospace, "Cascadia Mono", Consolas, monospace; font-size:12.5px; word-break:break-all; min-width:280px; }
.rule { display:inline-block; background:#fbe3e1; color:#7a1b12; border-radius:3px; padding:0 5px; margin:1px 3px 1px 0; font-size:12px; }
.tag { color:var(--muted); font-size:11.5px; }
.badge { display:inline-block; border-radius:3px; padding:0 5px; font-size:12px; background:#e6e9ed; }
.badge.missing, .badge.changed { background:#fbe3e1; color:var(--warn); font-weight:600; }
.badge.verified { background:#dcf1e4; color:var(--ok); }
.muted { color:var(--muted); }
.note { color:var(--muted); font-size:12.5px; margin:4px 0; }
.warn { color:var(--warn); font-weight:600; }
button { font:inherit; padding:3px 10px; border:1px solid var(--line); background:#fff; border-radius:4px; cursor:pointer; }
button.on { background:var(--accent); color:#fff; border-color:var(--accent); }
#detail { background:var(--card); border:1px solid var(--line); border-radius:6px; padding:12px 16px; }
#detail .head { display:flex; justify-content:space-between; gap:12px; align-items:flex-start; }
#detail .head h2 { font-family:ui-monospace, Consolas, monospace; word-break:break-all; }
.facts { display:flex; flex-wrap:wrap; gap:6px 18px; font-size:13px; }
.facts b { font-weight:600; }
.panes { display:grid; grid-template-columns:1fr 1fr; gap:12px; margin-top:10px; }
.pane { min-width:0; border:1px solid var(--line); border-radius:5px; overflow:hidden; }
.pane-head { background:#eef1f4; padding:4px 8px; display:flex; gap:6px; align-items:center; flex-wrap:wrap; }
.pane-head .title { font-weight:600; margin-right:6px; }
.code { font-family:ui-monospace, "Cascadia Mono", Consolas, monospace; font-size:12px; line-height:1.5; max-height:640px;
  overflow:auto; background:#fff; padding:4px 0; }
.ln { display:flex; white-space:pre-wrap; word-break:break-all; }
.ln .no { flex:0 0 44px; text-align:right; padding-right:8px; color:#9aa4af; user-select:none; }
.ln .tx { flex:1; min-width:0; padding-right:6px; }
.ln.rawline { background:var(--raw); }
.ln.rawline .no::before { content:"raw "; color:var(--warn); font-size:10px; }
.hit { background:var(--hit); border-bottom:2px solid #d39e00; }
.ioc { background:var(--ioc); }
.hit.ioc { background:linear-gradient(var(--hit) 60%, var(--ioc) 60%); }
.layer { border-left:3px solid var(--accent); margin:2px 0 2px 6px; background:var(--l1); }
.layer[data-depth="2"] { background:var(--l2); }
.layer[data-depth="3"] { background:var(--l3); }
.layer[data-depth="4"], .layer[data-depth="5"], .layer[data-depth="6"] { background:var(--l4); }
.layer-head { font-family:system-ui, sans-serif; font-size:11.5px; color:var(--accent); padding:1px 6px; font-weight:600; }
.legend span { margin-right:12px; font-size:12px; }
.legend i { display:inline-block; width:12px; height:12px; vertical-align:-2px; margin-right:4px; border:1px solid #bbb; }
.legend i.hit { background:var(--hit); } .legend i.ioc { background:var(--ioc); } .legend i.raw { background:var(--raw); }
.legend i.layer { background:var(--l1); border-left:3px solid var(--accent); }
.ioc-list td.v { font-family:ui-monospace, Consolas, monospace; font-size:12.5px; word-break:break-all; }
a.jump { color:var(--accent); cursor:pointer; text-decoration:underline; }
@media (max-width: 1000px) { .panes { grid-template-columns:1fr; } }
)CSS";

// The script. It reads the page's data from <script type="application/json"> elements and puts
// every text of an input into the document through textContent only: no markup is ever parsed
// from data.
const char kReportScript[] = R"JS(
(function () {
"use strict";
var VIEWS = ["content", "normalized", "deep"];
var VIEW_LABEL = { content: "Raw (content)", normalized: "Normalized", deep: "Deep" };
var PAGE_ROWS = 500;
var index = JSON.parse(document.getElementById("report-index").textContent);
var rows = index.inputs;
var app = document.getElementById("app");
var state = { sortKey: null, sortDir: 1, filter: "", matchedOnly: false, limit: PAGE_ROWS, current: -1 };

function el(tag, attrs, children) {
  var e = document.createElement(tag);
  if (attrs) for (var k in attrs) {
    if (k === "text") e.textContent = attrs[k];
    else if (k === "cls") e.className = attrs[k];
    else e.setAttribute(k, attrs[k]);
  }
  if (children) children.forEach(function (c) { if (c != null) e.appendChild(typeof c === "string" ? document.createTextNode(c) : c); });
  return e;
}
function svg(tag, attrs) {
  var e = document.createElementNS("http://www.w3.org/2000/svg", tag);
  for (var k in attrs) e.setAttribute(k, attrs[k]);
  return e;
}
function fmtInt(n) { return n == null ? "" : String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ","); }
function fmtBytes(n) {
  if (n < 1024) return n + " B";
  if (n < 1048576) return (n / 1024).toFixed(1) + " KiB";
  return (n / 1048576).toFixed(1) + " MiB";
}
function uniqueRules(r) {
  var seen = {}, out = [];
  r.matches.forEach(function (m) { if (!seen[m[0]]) { seen[m[0]] = 1; out.push(m[0]); } });
  return out;
}
function deepValue(r, k) { return r.deep ? r.deep[k] : null; }

// ---- overview --------------------------------------------------------------------------------
function countBy(list, key) {
  var counts = {}, order = [];
  list.forEach(function (x) { var k = key(x); if (!(k in counts)) { counts[k] = 0; order.push(k); } counts[k]++; });
  return order.map(function (k) { return [k, counts[k]]; }).sort(function (a, b) { return b[1] - a[1] || (a[0] < b[0] ? -1 : 1); });
}

function barChart(title, id, items, cls) {
  var width = 420, barH = 18, gap = 5, labelW = 190, top = 4;
  var max = items.reduce(function (m, x) { return Math.max(m, x[1]); }, 1);
  var h = top + items.length * (barH + gap) + 4;
  var s = svg("svg", { width: width, height: Math.max(h, 30), viewBox: "0 0 " + width + " " + Math.max(h, 30), role: "img", id: id });
  var t = svg("title", {}); t.textContent = title; s.appendChild(t);
  items.forEach(function (x, i) {
    var y = top + i * (barH + gap);
    var label = svg("text", { x: labelW - 6, y: y + barH - 5, "text-anchor": "end" });
    label.textContent = x[0].length > 28 ? x[0].slice(0, 27) + "\u2026" : x[0];
    var full = svg("title", {}); full.textContent = x[0] + ": " + x[1]; label.appendChild(full);
    var w = Math.max(2, Math.round((width - labelW - 50) * x[1] / max));
    var bar = svg("rect", { x: labelW, y: y, width: w, height: barH, rx: 2, "class": "bar" + (cls ? " " + cls : "") });
    var value = svg("text", { x: labelW + w + 5, y: y + barH - 5 });
    value.textContent = fmtInt(x[1]);
    s.appendChild(label); s.appendChild(bar); s.appendChild(value);
  });
  if (!items.length) { var none = svg("text", { x: 4, y: 20 }); none.textContent = "none"; s.appendChild(none); }
  return el("div", { cls: "chart" }, [el("h3", { text: title }), s]);
}

function renderOverview() {
  var run = index.run;
  var bytes = 0, matched = 0, matches = 0;
  rows.forEach(function (r) { bytes += r.bytes || 0; if (r.matches.length) matched++; matches += r.matches.length; });
  var meta = [];
  if (run.source === "report") meta.push("from the saved results " + run.results);
  else meta.push("scan");
  if (run.rules) meta.push("rules " + run.rules);
  meta.push("generated " + run.generated);
  app.appendChild(el("header", { cls: "top" }, [el("h1", { text: "amsiscan report" }), el("div", { cls: "meta", text: meta.join(" \u00b7 ") })]));

  var sec = el("section", { id: "overview" }, [el("h2", { text: "Overview" })]);
  var time = run.seconds != null ? run.seconds.toFixed(2) + " s" : "not recorded";
  var cards = [
    ["ov-inputs", fmtInt(rows.length), "inputs scanned"],
    ["ov-matched", fmtInt(matched), "inputs matched"],
    ["ov-matches", fmtInt(matches), "rule matches"],
    ["ov-bytes", fmtBytes(bytes), "bytes (" + fmtInt(bytes) + ")"],
    ["ov-time", time, "scan time"]];
  if (run.reportSeconds != null) cards.push(["ov-report-time", run.reportSeconds.toFixed(2) + " s", "report made in (texts read again)"]);
  sec.appendChild(el("div", { cls: "cards" }, cards.map(function (c) {
    return el("div", { cls: "card" }, [el("div", { cls: "v", id: c[0], text: c[1] }), el("div", { cls: "k", text: c[2] })]);
  })));

  // Statuses: whatever the records say, with how many of each have a deep text or matched.
  var statuses = countBy(rows, function (r) { return r.status || "(none)"; });
  var st = el("table", { id: "status-table" }, [el("thead", null, [el("tr", null, [
    el("th", { text: "status" }), el("th", { cls: "n", text: "inputs" }), el("th", { cls: "n", text: "with deep text" }),
    el("th", { cls: "n", text: "matched" })])])]);
  var stb = el("tbody");
  statuses.forEach(function (s) {
    var deep = 0, m = 0;
    rows.forEach(function (r) { if ((r.status || "(none)") === s[0]) { if (r.deepText) deep++; if (r.matches.length) m++; } });
    stb.appendChild(el("tr", { "data-status": s[0] }, [el("td", { text: s[0] }), el("td", { cls: "n", "data-count": String(s[1]), text: fmtInt(s[1]) }),
      el("td", { cls: "n", text: fmtInt(deep) }), el("td", { cls: "n", text: fmtInt(m) })]));
  });
  st.appendChild(stb);

  // Rules: inputs matched and matches per view.
  var perRule = {}, ruleOrder = [];
  rows.forEach(function (r) {
    var seen = {};
    r.matches.forEach(function (m) {
      var e = perRule[m[0]];
      if (!e) { e = perRule[m[0]] = { inputs: 0, views: {} }; ruleOrder.push(m[0]); }
      if (!seen[m[0]]) { seen[m[0]] = 1; e.inputs++; }
      e.views[m[1]] = (e.views[m[1]] || 0) + 1;
    });
  });
  ruleOrder.sort(function (a, b) { return perRule[b].inputs - perRule[a].inputs || (a < b ? -1 : 1); });
  var rt = el("table", { id: "rule-table" }, [el("thead", null, [el("tr", null, [el("th", { text: "rule" }),
    el("th", { cls: "n", text: "inputs" })].concat(VIEWS.map(function (v) { return el("th", { cls: "n", text: "in " + v }); })))])]);
  var rtb = el("tbody");
  ruleOrder.forEach(function (name) {
    var e = perRule[name];
    rtb.appendChild(el("tr", { "data-rule": name }, [el("td", null, [el("span", { cls: "rule", text: name })]),
      el("td", { cls: "n", text: fmtInt(e.inputs) })].concat(VIEWS.map(function (v) { return el("td", { cls: "n", text: fmtInt(e.views[v] || 0) }); }))));
  });
  if (!ruleOrder.length) rtb.appendChild(el("tr", null, [el("td", { colspan: 5, cls: "muted", text: "no rule matched" })]));
  rt.appendChild(rtb);

  sec.appendChild(el("div", { cls: "charts" }, [
    barChart("Inputs by status", "chart-status", statuses.slice(0, 12)),
    barChart("Rules that hit most (inputs)", "chart-rules", ruleOrder.slice(0, 10).map(function (n) { return [n, perRule[n].inputs]; }), "matched")]));
  sec.appendChild(el("div", { cls: "tables" }, [st, rt]));

  var checks = countBy(rows, function (r) { return r.check; }).filter(function (c) { return c[0] !== "scanned"; });
  if (checks.length) {
    sec.appendChild(el("p", { cls: "note", id: "ov-checks" }, ["Texts read again from the inputs: "].concat(checks.map(function (c, i) {
      return el("span", null, [i ? ", " : "", el("span", { cls: "badge " + c[0], text: c[0] }), " " + fmtInt(c[1])]);
    }))));
  }
  var lim = index.limits;
  var note = "Each text is shown up to " + fmtBytes(lim.perView) + " (less once much of the page's cap is used); the page holds up to " +
    fmtBytes(lim.total) + " of text in all (" + fmtBytes(index.textBytes) + " used).";
  if (index.textsOmitted) note += " " + fmtInt(index.textsOmitted) + " inputs were left without their texts by that cap.";
  sec.appendChild(el("p", { cls: "note", id: "ov-limits", text: note }));
  app.appendChild(sec);
}

// ---- the table of inputs ---------------------------------------------------------------------
var COLUMNS = [
  { key: "path", label: "path", get: function (r) { return r.path; } },
  { key: "bytes", label: "size", num: true, get: function (r) { return r.bytes; } },
  { key: "encoding", label: "encoding", get: function (r) { return r.encoding; } },
  { key: "status", label: "status", get: function (r) { return r.status; } },
  { key: "rules", label: "rules matched", get: function (r) { return uniqueRules(r).join(" "); } },
  { key: "rawLines", label: "raw lines", num: true, get: function (r) { return deepValue(r, "rawLines"); } },
  { key: "evaluated", label: "evaluated", num: true, get: function (r) { return deepValue(r, "evaluated"); } },
  { key: "decodedPayloads", label: "payloads", num: true, get: function (r) { return deepValue(r, "decodedPayloads"); } },
  { key: "deepestPayloadLevel", label: "deepest", num: true, get: function (r) { return deepValue(r, "deepestPayloadLevel"); } },
  { key: "indicators", label: "indicators", num: true, get: function (r) { return r.indicators; } }];

function visibleRows() {
  var f = state.filter.toLowerCase();
  var list = [];
  for (var i = 0; i < rows.length; i++) {
    var r = rows[i];
    if (state.matchedOnly && !r.matches.length) continue;
    if (f && (r.path + " " + r.status + " " + r.encoding + " " + r.check + " " + uniqueRules(r).join(" ")).toLowerCase().indexOf(f) < 0) continue;
    list.push(i);
  }
  if (state.sortKey) {
    var col = COLUMNS.filter(function (c) { return c.key === state.sortKey; })[0];
    list.sort(function (a, b) {
      var x = col.get(rows[a]), y = col.get(rows[b]);
      if (x == null && y == null) return a - b;
      if (x == null) return 1;
      if (y == null) return -1;
      var c = col.num ? x - y : String(x).localeCompare(String(y));
      return c * state.sortDir || a - b;
    });
  }
  return list;
}

var tbody, countLine, moreButton, headCells = {};
function renderTable() {
  var sec = el("section", { id: "inputs" }, [el("h2", { text: "Inputs" })]);
  var filter = el("input", { type: "search", id: "filter", placeholder: "filter by path, status, encoding or rule" });
  filter.addEventListener("input", function () { state.filter = filter.value; state.limit = PAGE_ROWS; fillTable(); });
  var matchedOnly = el("input", { type: "checkbox", id: "matched-only" });
  matchedOnly.addEventListener("change", function () { state.matchedOnly = matchedOnly.checked; state.limit = PAGE_ROWS; fillTable(); });
  countLine = el("span", { cls: "muted", id: "row-count" });
  sec.appendChild(el("div", { cls: "controls" }, [filter, el("label", null, [matchedOnly, " matched only"]), countLine]));
  var tr = el("tr");
  COLUMNS.forEach(function (c) {
    var th = el("th", { cls: c.num ? "n" : "", "data-key": c.key, text: c.label, title: "sort by " + c.label });
    th.addEventListener("click", function () {
      if (state.sortKey === c.key) state.sortDir = -state.sortDir; else { state.sortKey = c.key; state.sortDir = c.num ? -1 : 1; }
      fillTable();
    });
    headCells[c.key] = th;
    tr.appendChild(th);
  });
  tbody = el("tbody");
  sec.appendChild(el("table", { id: "input-table" }, [el("thead", null, [tr]), tbody]));
  moreButton = el("button", { id: "more", text: "show more" });
  moreButton.addEventListener("click", function () { state.limit += PAGE_ROWS; fillTable(); });
  sec.appendChild(moreButton);
  app.appendChild(sec);
  fillTable();
}

function fillTable() {
  var list = visibleRows();
  for (var k in headCells) headCells[k].className = (COLUMNS.filter(function (c) { return c.key === k; })[0].num ? "n " : "") +
    (state.sortKey === k ? (state.sortDir > 0 ? "sorted-asc" : "sorted-desc") : "");
  tbody.textContent = "";
  var shown = Math.min(list.length, state.limit);
  for (var n = 0; n < shown; n++) {
    var i = list[n], r = rows[i];
    var rules = el("td", { cls: "rules" }, uniqueRules(r).map(function (name) { return el("span", { cls: "rule", text: name }); }));
    var status = el("td", null, [r.status]);
    if (r.check !== "scanned") status.appendChild(el("span", null, [" ", el("span", { cls: "badge " + r.check, text: r.check })]));
    var tr = el("tr", { "data-index": String(i), "data-status": r.status }, [
      el("td", { cls: "path", text: r.path }), el("td", { cls: "n", text: fmtInt(r.bytes) }), el("td", { text: r.encoding }),
      status, rules,
      el("td", { cls: "n", text: fmtInt(deepValue(r, "rawLines")) }), el("td", { cls: "n", text: fmtInt(deepValue(r, "evaluated")) }),
      el("td", { cls: "n", text: fmtInt(deepValue(r, "decodedPayloads")) }), el("td", { cls: "n", text: fmtInt(deepValue(r, "deepestPayloadLevel")) }),
      el("td", { cls: "n", text: fmtInt(r.indicators) })]);
    if (i === state.current) tr.className = "current";
    tr.addEventListener("click", (function (i) { return function () { openDetail(i, true); }; })(i));
    tbody.appendChild(tr);
  }
  countLine.textContent = fmtInt(shown) + " of " + fmtInt(list.length) + " shown" + (list.length !== rows.length ? " (" + fmtInt(rows.length) + " in all)" : "");
  moreButton.hidden = shown >= list.length;
}

// ---- one input -------------------------------------------------------------------------------
var detailSec;
function loadDetail(i) {
  var node = document.getElementById("input-" + i);
  return node ? JSON.parse(node.textContent) : null;
}

// Splits a text into line elements, marking ranges [begin, end) with classes and titles.
function codeLines(text, ranges, rawLines) {
  var lines = [], starts = [0];
  for (var p = text.indexOf("\n"); p >= 0; p = text.indexOf("\n", p + 1)) starts.push(p + 1);
  if (text.length && text.charAt(text.length - 1) === "\n") starts.pop();
  ranges = ranges.slice().sort(function (a, b) { return a.begin - b.begin; });
  var raw = {};
  (rawLines || []).forEach(function (n) { raw[n] = 1; });
  var first = 0;
  for (var n = 0; n < starts.length; n++) {
    var s = starts[n], e = n + 1 < starts.length ? starts[n + 1] - 1 : (text.charAt(text.length - 1) === "\n" ? text.length - 1 : text.length);
    var tx = el("span", { cls: "tx" });
    while (first < ranges.length && ranges[first].end <= s) first++;
    var cuts = [s, e], active = [];
    for (var k = first; k < ranges.length && ranges[k].begin < e; k++) {
      if (ranges[k].end <= s) continue;
      active.push(ranges[k]);
      cuts.push(Math.max(s, ranges[k].begin), Math.min(e, ranges[k].end));
    }
    cuts = cuts.filter(function (c, j, a) { return a.indexOf(c) === j; }).sort(function (a, b) { return a - b; });
    for (var c = 0; c + 1 < cuts.length; c++) {
      var a = cuts[c], b = cuts[c + 1], piece = text.slice(a, b);
      var cover = active.filter(function (r) { return r.begin <= a && r.end >= b; });
      if (!cover.length) { tx.appendChild(document.createTextNode(piece)); continue; }
      var cls = {}, titles = [];
      cover.forEach(function (r) { cls[r.cls] = 1; titles.push(r.title); });
      var span = el("span", { cls: Object.keys(cls).join(" "), text: piece });
      span.title = titles.join("\n");
      cover.forEach(function (r) { if (r.mark) span.setAttribute(r.mark[0], r.mark[1]); });
      tx.appendChild(span);
    }
    if (e === s) tx.appendChild(document.createTextNode(""));
    var line = el("div", { cls: "ln" + (raw[n] ? " rawline" : ""), "data-line": String(n + 1) }, [el("span", { cls: "no", text: String(n + 1) }), tx]);
    if (raw[n]) line.title = "raw line: the deep normalizer could not read this statement and wrote it as it stands";
    lines.push(line);
  }
  return lines;
}

// Wraps the lines of a deep text into the nested layers of its decoded payloads.
function nestLayers(lines, layers) {
  var root = document.createDocumentFragment(), stack = [{ node: root, close: Infinity }];
  var byOpen = {};
  layers.forEach(function (l) { (byOpen[l.open] = byOpen[l.open] || []).push(l); });
  for (var n = 0; n < lines.length; n++) {
    (byOpen[n] || []).forEach(function (l) {
      var what = l.label === "out-file" ? "text written to a file" : "decoded payload";
      var box = el("div", { cls: "layer", "data-depth": String(l.depth), "data-label": l.label }, [
        el("div", { cls: "layer-head", text: "layer " + l.depth + " \u00b7 " + l.label + " { \u2026 } \u00b7 " + what +
          " \u00b7 lines " + (l.open + 1) + "\u2013" + (l.close + 1) + (l.closed ? "" : " (not closed)") })]);
      stack[stack.length - 1].node.appendChild(box);
      stack.push({ node: box, close: l.close });
    });
    stack[stack.length - 1].node.appendChild(lines[n]);
    while (stack.length > 1 && stack[stack.length - 1].close <= n) stack.pop();
  }
  return root;
}

function rangesFor(detail, view) {
  var out = [];
  detail.matches.forEach(function (m) {
    m.strings.forEach(function (s) {
      if (s.view === view) out.push({ begin: s.offset, end: s.offset + Math.max(1, s.length), cls: "hit", title: m.rule + " " + s.identifier, mark: ["data-rule", m.rule] });
    });
  });
  detail.indicators.forEach(function (ind) {
    ind.places.forEach(function (p) {
      if (p.view === view && p.offset != null) out.push({ begin: p.offset, end: p.offset + p.length, cls: "ioc", title: ind.kind + ": " + ind.value });
    });
  });
  return out;
}

function viewPane(detail, view, record) {
  var v = detail.views[view];
  if (v && v.sameAs) v = { text: detail.views[v.sameAs].text, total: v.total, shown: v.shown, unit: v.unit, sameAs: v.sameAs };
  var box = el("div", { cls: "view", "data-view": view });
  if (!v) {
    var why = detail.omitted ? detail.omitted : view === "content" ? "no text: the input could not be read" :
      "no " + VIEW_LABEL[view].toLowerCase() + " text" + (record[view + "_length"] === null ? " (the module gave none)" : "");
    box.appendChild(el("p", { cls: "note", text: why }));
    return box;
  }
  var unit = v.unit;
  if (v.sameAs) box.appendChild(el("p", { cls: "note", text: "the same text as the " + VIEW_LABEL[v.sameAs].toLowerCase() + " text" }));
  if (v.shown < v.total) box.appendChild(el("p", { cls: "note warn", "data-cut": view, text: "shown up to " + fmtBytes(detail.shownUpTo) + ": the first " + fmtInt(v.shown) + " of " + fmtInt(v.total) + " " + unit }));
  var code = el("div", { cls: "code" });
  var lines = codeLines(v.text, rangesFor(detail, view), view === "deep" ? detail.rawLines : null);
  if (view === "deep") code.appendChild(nestLayers(lines, detail.layers));
  else lines.forEach(function (l) { code.appendChild(l); });
  box.appendChild(code);
  return box;
}

function openDetail(i, push) {
  var detail = loadDetail(i), r = rows[i];
  state.current = i;
  if (push && history.replaceState) { try { history.replaceState(null, "", "#open=" + i); } catch (e) {} }
  Array.prototype.forEach.call(tbody.children, function (tr) { tr.className = tr.getAttribute("data-index") === String(i) ? "current" : ""; });
  detailSec.textContent = "";
  detailSec.hidden = false;
  detailSec.setAttribute("data-index", String(i));
  if (!detail) { detailSec.appendChild(el("p", { cls: "warn", text: "no data for this input" })); return; }
  var rec = detail.record;
  var close = el("button", { text: "close" });
  close.addEventListener("click", function () { detailSec.hidden = true; state.current = -1; fillTable(); });
  detailSec.appendChild(el("div", { cls: "head" }, [el("h2", { text: r.path }), close]));

  var facts = [["status", r.status], ["code", r.code], ["encoding", r.encoding], ["bytes", fmtInt(r.bytes)]];
  if (rec.invalid_sequences) facts.push(["invalid sequences", fmtInt(rec.invalid_sequences)]);
  if (rec.error) facts.push(["error", rec.error]);
  if (r.deep) {
    facts.push(["raw lines", fmtInt(r.deep.rawLines)], ["evaluated", fmtInt(r.deep.evaluated)],
      ["decoded payloads", fmtInt(r.deep.decodedPayloads)], ["deepest level", fmtInt(r.deep.deepestPayloadLevel)]);
    if (r.deep.flags) facts.push(["limits hit (flags)", String(r.deep.flags) + " \u2014 partly evaluated"]);
  }
  if (rec.scan_error) facts.push(["scan error", "yes"]);
  detailSec.appendChild(el("div", { cls: "facts" }, facts.map(function (f) { return el("span", null, [el("b", { text: f[0] + ": " }), f[1] == null ? "" : String(f[1])]); })));

  var check = detail.check;
  if (check.state !== "scanned" || check.notes.length) {
    var cl = el("div", { cls: "check", id: "check" }, [el("span", { cls: "badge " + check.state, text: check.state })]);
    check.notes.forEach(function (n) { cl.appendChild(el("div", { cls: check.state === "verified" ? "note" : "note warn", text: n })); });
    detailSec.appendChild(cl);
  }

  // Rules per view, with how many of their strings' places are marked.
  detailSec.appendChild(el("h3", { text: "Rules per view" }));
  var rv = el("table", { id: "rules-per-view" }, [el("thead", null, [el("tr", null, [el("th", { text: "view" }), el("th", { text: "rules" }), el("th", { text: "places marked" })])])]);
  var rvb = el("tbody");
  VIEWS.forEach(function (view) {
    var ms = detail.matches.filter(function (m) { return m.view === view; });
    var places = ms.reduce(function (n, m) { return n + m.strings.length; }, 0);
    var unplaced = ms.reduce(function (n, m) { return n + m.unplaced; }, 0);
    var cell = el("td", null, ms.length ? ms.map(function (m) {
      var span = el("span", { cls: "rule", "data-rule": m.rule, "data-view": view, text: m.rule + (m.tags.length ? " : " + m.tags.join(" ") : "") });
      var meta = Object.keys(m.meta || {}).map(function (k) { return k + " = " + JSON.stringify(m.meta[k]); });
      if (meta.length) span.title = meta.join("\n");
      return span;
    }) : [el("span", { cls: "muted", text: "none" })]);
    var where = ms.length ? (places ? fmtInt(places) + (unplaced ? " (" + fmtInt(unplaced) + " past the shown text)" : "") :
      "none (the results give no places for this view)") : "";
    rvb.appendChild(el("tr", { "data-view": view }, [el("td", { text: VIEW_LABEL[view] }), cell, el("td", { cls: "muted", text: where })]));
  });
  rv.appendChild(rvb);
  detailSec.appendChild(rv);

  if (detail.rawLineNote) detailSec.appendChild(el("p", { cls: "note", id: "rawline-note", text: detail.rawLineNote }));
  if (detail.layers.length) detailSec.appendChild(el("p", { cls: "note", text: detail.layers.length + " decoded layer" + (detail.layers.length === 1 ? "" : "s") + " in the deep text, drawn as nested boxes." }));
  detailSec.appendChild(el("div", { cls: "legend" }, [el("span", null, [el("i", { cls: "hit" }), "rule match"]), el("span", null, [el("i", { cls: "ioc" }), "indicator"]),
    el("span", null, [el("i", { cls: "raw" }), "raw line"]), el("span", null, [el("i", { cls: "layer" }), "decoded layer"])]));

  // The raw script beside the deep text, the normalized text as the other tab.
  var left = el("div", { cls: "pane" }, [el("div", { cls: "pane-head" }, [el("span", { cls: "title", text: VIEW_LABEL.content })]), viewPane(detail, "content", rec)]);
  var rightBody = el("div");
  var tabs = el("div", { cls: "pane-head" });
  var right = el("div", { cls: "pane" }, [tabs, rightBody]);
  ["deep", "normalized"].forEach(function (view) {
    var b = el("button", { "data-tab": view, text: VIEW_LABEL[view] });
    b.addEventListener("click", function () { showTab(view); });
    tabs.appendChild(b);
  });
  function showTab(view) {
    Array.prototype.forEach.call(tabs.children, function (b) { b.className = b.getAttribute("data-tab") === view ? "on" : ""; });
    rightBody.textContent = "";
    rightBody.appendChild(viewPane(detail, view, rec));
  }
  showTab(detail.views.deep || !detail.views.normalized ? "deep" : "normalized");
  detailSec.appendChild(el("div", { cls: "panes" }, [left, right]));

  // Indicators and where they appear.
  detailSec.appendChild(el("h3", { text: "Indicators" }));
  if (!detail.indicators.length) {
    detailSec.appendChild(el("p", { cls: "muted", text: detail.views.content ? "none found" : "no text to look in" }));
  } else {
    var it = el("table", { cls: "ioc-list", id: "indicators" }, [el("thead", null, [el("tr", null, [el("th", { text: "kind" }), el("th", { text: "value" }), el("th", { text: "where" })])])]);
    var itb = el("tbody");
    detail.indicators.forEach(function (ind) {
      var where = el("td");
      ind.places.forEach(function (p, k) {
        var label = VIEW_LABEL[p.view] + " line " + (p.line + 1) + (p.count > 1 ? " (\u00d7" + p.count + ")" : "");
        if (k) where.appendChild(document.createTextNode(", "));
        if (p.offset == null) { where.appendChild(el("span", { text: label + ", past the shown text" })); return; }
        var a = el("a", { cls: "jump", text: label });
        a.addEventListener("click", function () {
          if (p.view !== "content") showTab(p.view);
          var pane = p.view === "content" ? left : right;
          var line = pane.querySelector('.ln[data-line="' + (p.line + 1) + '"]');
          if (line) line.scrollIntoView({ block: "center" });
        });
        where.appendChild(a);
      });
      itb.appendChild(el("tr", { "data-kind": ind.kind }, [el("td", { text: ind.kind }), el("td", { cls: "v", text: ind.value }), where]));
    });
    it.appendChild(itb);
    detailSec.appendChild(it);
    if (detail.indicatorsDropped) detailSec.appendChild(el("p", { cls: "note", text: fmtInt(detail.indicatorsDropped) + " more not listed (at most " + index.limits.indicators + " per input)" }));
  }
  detailSec.scrollIntoView && push && detailSec.scrollIntoView({ block: "start" });
}

renderOverview();
renderTable();
detailSec = el("section", { id: "detail" });
detailSec.hidden = true;
app.appendChild(detailSec);
var m = /^#open=(\d+)$/.exec(location.hash);
if (m && +m[1] < rows.length) openDetail(+m[1], false);
document.documentElement.setAttribute("data-ready", "1");
if (window.performance) document.documentElement.setAttribute("data-ready-ms", String(Math.round(performance.now())));
})();
)JS";

}  // namespace amsiscan::report
