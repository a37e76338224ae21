// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program sends its users: the maker's sites and the feedback
// address. Kept here alone, so that they change in one place.
namespace help {

// The on-line help page, on the help site.
QString onlineHelpAddress();
// The tutorials on the maker's web site.
QString javaScriptTutorialAddress();
QString htmlTutorialAddress();
// Where feedback goes: shown in the About box, and the feedback mail's
// recipient.
QString feedbackAddress();
QString feedbackSubject();
// The maker's rights line of the About box.
QString rightsLine();

} // namespace help
