#include "project/projectfiles.h"

#include "platform/textfile.h"

#include <QFileInfo>

namespace project {

bool projectFileExists(const QString &name)
{
    // Resolved against the current directory as it stands now.
    return QFileInfo(name).isFile();
}

bool savedProjectExists()
{
    return projectFileExists(pageListFile) && projectFileExists(descriptionListFile);
}

QStringList readProjectFile(const QString &name)
{
    return platform::readListFile(name, name);
}

void writeProjectFile(const QString &name, const QStringList &entries)
{
    platform::writeListFile(name, entries, name);
}

} // namespace project
