// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/addresses.h"

namespace help {

namespace {

// Reserved example domains until the sites have hosts of their own.
const char helpSite[] = "http://example.org";
// No slash at the end, since the paths joined to it begin with one.
const char makerSite[] = "http://www.example.com";

} // namespace

QString onlineHelpAddress()
{
    return QLatin1String(helpSite) + QLatin1String("/personal_development/TOC/index.html");
}

QString javaScriptTutorialAddress()
{
    return QLatin1String(makerSite) + QLatin1String("/JavaScript/index.html");
}

QString htmlTutorialAddress()
{
    return QLatin1String(makerSite) + QLatin1String("/HTMLGuide/index.html");
}

QString feedbackAddress()
{
    return QStringLiteral("feedback@example.com");
}

QString feedbackSubject()
{
    return QStringLiteral("Zephrane feedback");
}

QString rightsLine()
{
    return QStringLiteral("Copyright (C) Orvel. All rights reserved.");
}

} // namespace help
