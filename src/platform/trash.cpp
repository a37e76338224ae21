// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform {

namespace {

class DesktopTrash : public Trash
{
public:
    QString moveToTrash(const QString &path) override
    {
        // Without its data folder Qt would "trash" the file into ./files/.
        const QString dataHome =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
            return QStringLiteral("Cannot move %1 to the trash: there is no trash folder")
                .arg(path);
        QString pathInTrash;
        if (!QFile::moveToTrash(path, &pathInTrash))
            return QStringLiteral("Cannot move %1 to the trash").arg(path);
        if (QDir::isRelativePath(pathInTrash)) {
            const QString movedTo = QDir::current().absoluteFilePath(pathInTrash);
            if (QFile::rename(movedTo, path))
                return QStringLiteral("Cannot move %1 to the trash").arg(path);
            return QStringLiteral("Cannot move %1 to the trash; it is now %2").arg(path, movedTo);
        }
        return {};
    }
};

} // namespace

Trash &desktopTrash()
{
    static DesktopTrash trash;
    return trash;
}

} // namespace platform
