// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The fixed texts the code writers wrap their generated lines in, and the
// skeleton of a new page. Every character reaches the user's files.
namespace writers {

// Head and tail of the table of contents page.
QStringList tocTopLines();
QStringList tocBottomLines();
// Head and tail of the drop-down menu page with a Go button.
QStringList menuTopLines();
QStringList menuBottomLines();
// Head and tail of the drop-down menu page that jumps when an entry is chosen.
QStringList menuNoTopLines();
QStringList menuNoBottomLines();
// The skeleton of a new HTML page (24 lines).
QStringList htmlPageSkeletonLines();

// A template's text: its lines, each followed by CR LF.
QString templateText(const QStringList &lines);

} // namespace writers
