// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/tempfile.h"

#include "platform/textfile.h"

namespace writers {

QString tempFileName(const QString &projectDirectory, PathStyle style)
{
    const QChar separator = style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
    const QString name = QStringLiteral("1.tmp");
    // Only the separator of the given style counts. An empty Posix directory gives "/1.tmp", and
    // "D:" under Windows gives "D:\1.tmp".
    if (projectDirectory.endsWith(separator))
        return projectDirectory + name;
    return projectDirectory + separator + name;
}

void writeTempFile(const QString &name, const QStringList &lines)
{
    platform::writeListFile(name, lines, name);
}

QString readTempFileText(const QString &name)
{
    return platform::readListText(name, name);
}

QString textAsReadBack(const QStringList &lines)
{
    return platform::listTextOfFile(platform::listFileBytes(lines));
}

} // namespace writers
