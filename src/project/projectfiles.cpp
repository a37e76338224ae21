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
    QStringList lines;
    lines.reserve(entries.size());
    // A line break inside an entry would make two entries of it on reading
    // and pair every later page with the description of another, and a NUL
    // would end the text there.
    for (const QString &entry : entries)
        lines << platform::flattenedToOneLine(entry);
    platform::writeListFile(name, lines, name);
}

} // namespace project
