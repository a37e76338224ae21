// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/currentdirectory.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace platform {

QString currentDirectory()
{
    return QDir::currentPath();
}

void changeCurrentDirectory(const QString &path)
{
    if (path.isEmpty())
        throw ioError(ENOENT);
    if (::chdir(QFile::encodeName(path).constData()) != 0)
        throw ioError(errno);
}

QString absoluteAgainstCurrent(const QString &name)
{
    // Only a leading "/" makes a full path: QDir would also take a name
    // starting with ":" for one (a Qt resource), which is a plain file here.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return name;
    QString folder = currentDirectory();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Not cleaned of "." and "..": where a folder on the way is a link, the
    // cleaned name could be another file than the one the system opens.
    return folder + name;
}

} // namespace platform
