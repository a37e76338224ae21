// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/filedialogs.h"

#include "platform/writeprotection.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace editor {

QString fileFilter()
{
    return QStringLiteral("HTML Files|*.htm*;shtml.*|Text Files|*.txt|All Files|*.*");
}

QString defaultExtension()
{
    return QStringLiteral("htm");
}

platform::FileDialogRequest openDialogRequest()
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open Text File");
    request.filter = fileFilter();
    request.defaultSuffix = defaultExtension();
    request.confirmOverwrite = false;
    return request;
}

platform::FileDialogRequest saveDialogRequest()
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Save Text File");
    request.filter = fileFilter();
    request.defaultSuffix = defaultExtension();
    request.confirmOverwrite = true;
    return request;
}

QString withDefaultExtension(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    // Only the last part counts: /site.old/page becomes /site.old/page.htm, while .profile stays
    // as it is, since a dot anywhere in the name is enough.
    if (QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + defaultExtension();
}

QString openedFileName(const QString &chosen)
{
    // An existing file without an extension wins over a neighbour with .htm.
    if (chosen.isEmpty() || QFileInfo::exists(chosen))
        return chosen;
    const QString withExtension = withDefaultExtension(chosen);
    return QFileInfo::exists(withExtension) ? withExtension : chosen;
}

QString openRefusal(const QString &chosen)
{
    const QFileInfo info(chosen);
    if (chosen.isEmpty() || !info.isFile())
        return {};
    if (platform::isWriteProtected(chosen))
        return QStringLiteral("Cannot open %1 for editing: the file is read-only. "
                              "Choose another file.")
            .arg(chosen);
    // Tested after the file itself, so when both are protected the message speaks of the file.
    if (platform::isWriteProtected(info.absolutePath()))
        return QStringLiteral("Cannot open %1 for editing: its folder is write-protected. "
                              "Choose another file.")
            .arg(chosen);
    return {};
}

QString folderOfChosenFile(const QString &chosen)
{
    if (chosen.isEmpty())
        return {};
    // A relative name is resolved against the process's current directory, so the folder returned
    // is a full path.
    const QFileInfo info(QDir::current().absoluteFilePath(chosen));
    const QString folder = info.absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace editor
