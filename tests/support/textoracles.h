// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textfile.h"
#include "writers/tempfile.h"

#include <QString>
#include <QStringList>

// Plain forms of what the program does in one pass, to hold its results
// against: slow, but plainly right.
namespace oracles {

// A text with every line break (CR LF, lone LF, lone CR) as '\n', the form a
// text pane holds it in.
inline QString withLfLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A pane's text as it goes to disk: each '\n' as CR LF.
inline QString withCrLfLineBreaks(QString paneText)
{
    paneText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return paneText;
}

// The lines of a temporary file: every CR LF, lone LF and lone CR ends one,
// and a final line break makes no empty line.
inline QStringList tempFileLines(const QString &name)
{
    return platform::splitListText(writers::readTempFileText(name));
}

} // namespace oracles
