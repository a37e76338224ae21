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
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    return QDir::cleanPath(QDir::current().absoluteFilePath(name));
}

} // namespace platform
