// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tools.h"

namespace editor {
namespace {

const QString kBreak = QStringLiteral("\n");
const QString kOpening = QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">");
const QString kOpenComment = QStringLiteral("<!--//");
const QString kCloseComment = QStringLiteral("//-->");
const QString kClosing = QStringLiteral("</SCRIPT>");

QString breaks(int count)
{
    return kBreak.repeated(count);
}

} // namespace

Insertion scriptBlock()
{
    Insertion block;
    // Four breaks in a row leave three empty lines between the comment marks.
    block.text = breaks(2) + kOpening + kBreak + kOpenComment + breaks(4) + kCloseComment + kBreak +
                 kClosing + breaks(2);
    block.caret = block.text.size();
    return block;
}

Insertion scriptTagsAround(const QString &selected)
{
    // Up to the start of the empty line under the selected text.
    const QString head =
        breaks(2) + kOpening + kBreak + kOpenComment + breaks(2) + selected + kBreak;
    return {head + kBreak + kCloseComment + kBreak + kClosing + breaks(2), head.size()};
}

QString lineStatus(qsizetype line)
{
    return QStringLiteral("Line:%1").arg(line + 1);
}

QString columnStatus(qsizetype position, qsizetype lineStart)
{
    // Both positions count from 0: position 12 on a line that starts at 10 shows as column 3.
    return QStringLiteral("Col: %1").arg(position - lineStart + 1);
}

QString printJobTitle()
{
    return QStringLiteral("My Document");
}

} // namespace editor
