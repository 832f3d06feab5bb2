// The HTML report's own style sheet and script, inlined into every page (and allowed by the
// page's Content-Security-Policy through their SHA-256 digests).
#pragma once

namespace amsiscan::report {

extern const char kReportCss[];
extern const char kReportScript[];

}  // namespace amsiscan::report
