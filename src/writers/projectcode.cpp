// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/projectcode.h"

#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "writers/codelines.h"
#include "writers/tempfile.h"
#include "writers/templates.h"

#include <QDir>

namespace writers {

namespace {

// The text of the temporary file, written and read back.
QString throughTemporaryFile(const CodeInput &input, const QStringList &lines)
{
    if (input.withoutTemporaryFile)
        return textAsReadBack(lines);
    const QString name = tempFileName(input.projectDirectory, input.style);
    writeTempFile(name, lines);
    return readTempFileText(name);
}

// The scratch list is set before the completeness check, so the caller still sees the lines made
// so far when this throws. Callers run it before the temporary file is touched, which leaves an
// earlier file intact.
QStringList takeBody(const ScratchList &body, QStringList &scratch)
{
    scratch = body.lines;
    if (!body.complete())
        throw platform::listIndexOutOfBounds(body.missingDescription);
    return body.lines;
}

} // namespace

QString codeHeading(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Toc:
        return QStringLiteral(" Table of Contents");
    case CodeKind::MenuWithButton:
        return QStringLiteral(" Drop-Down Menu With Button");
    case CodeKind::MenuWithoutButton:
        return QStringLiteral("Drop-Down Menu No Button");
    case CodeKind::Arrays:
        return QStringLiteral(" Array of files and titles");
    }
    // Reached only by a value outside the four enumerators; having no default label lets a
    // compiler warn when a new kind is not handled.
    return {};
}

QString standardHead(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Toc:
        return templateText(tocTopLines());
    case CodeKind::MenuWithButton:
        return templateText(menuTopLines());
    case CodeKind::MenuWithoutButton:
        return templateText(menuNoTopLines());
    case CodeKind::Arrays:
        break;
    }
    return {};
}

QString standardTail(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Toc:
        return templateText(tocBottomLines());
    case CodeKind::MenuWithButton:
        return templateText(menuBottomLines());
    case CodeKind::MenuWithoutButton:
        return templateText(menuNoBottomLines());
    case CodeKind::Arrays:
        break;
    }
    return {};
}

QString fullPathOfEntry(const QString &entry)
{
    const QString full = platform::absoluteAgainstCurrent(entry);
    // An entry that comes back unchanged is not cleaned, so a ".." in it stays. A changed one is:
    // "/site/x/../b.htm" becomes "/site/b.htm".
    return full == entry ? entry : QDir::cleanPath(full);
}

QString writeProjectCode(CodeKind kind, const CodeInput &input, QStringList &scratch)
{
    switch (kind) {
    case CodeKind::Toc: {
        const QStringList body = takeBody(
            tocBody(input.pages, input.descriptions, input.basePath, input.style), scratch);
        return joinedPaneTextOfListText(input.head, throughTemporaryFile(input, body), input.tail);
    }
    case CodeKind::MenuWithButton:
    case CodeKind::MenuWithoutButton: {
        const QStringList body = takeBody(
            menuBody(input.pages, input.descriptions, fullPathOfEntry, input.style), scratch);
        return joinedPaneTextOfListText(input.head, throughTemporaryFile(input, body), input.tail);
    }
    case CodeKind::Arrays: {
        scratch = arrayAddressBody(input.pages, input.basePath, input.style);
        // Element i of one array belongs to element i of the other: a page
        // without a title stops the writer before anything is written.
        if (input.descriptions.size() < input.pages.size())
            throw platform::listIndexOutOfBounds(input.descriptions.size());
        return arrayPaneTextOfListText(throughTemporaryFile(input, scratch), input.descriptions);
    }
    }
    return {};
}

} // namespace writers
