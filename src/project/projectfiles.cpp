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

namespace {

QByteArray projectFileBytes(const QStringList &entries)
{
    // A line break inside an entry would make two entries of it on reading
    // and pair every later page with the description of another, and a NUL
    // would end the text there.
    QStringList lines;
    lines.reserve(entries.size());
    for (const QString &entry : entries)
        lines << platform::flattenedToOneLine(entry);
    return platform::listFileBytes(lines);
}

} // namespace

void writeProject(const QStringList &pages, const QStringList &descriptions)
{
    // Both or neither: a new l1 beside the old l2 would pair every page with
    // the description of another on the next load.
    platform::writeFilesTogether(
        {{pageListFile, projectFileBytes(pages), pageListFile},
         {descriptionListFile, projectFileBytes(descriptions), descriptionListFile}});
}

} // namespace project
