// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The marker lines around each kind of pasted code, written out here as a
// page holds them, so that the tests do not take them from the program.
inline const QByteArray kTocStart = "<!--start of toc code - Begin copying here!-->";
inline const QByteArray kTocEnd = "<!-- End of code - Stop copying here!-->";
inline const QByteArray kHeadStart =
    "<!--start of head code - copy the text between these tags and the end of head code tags-->";
inline const QByteArray kHeadEnd = "<!----end of head code - ---->";
inline const QByteArray kBodyStart =
    "<!--start of body code - copy the code between the start and end tags";
inline const QByteArray kBodyEnd = "<!-- end of body code - stop copying body code here -->";
