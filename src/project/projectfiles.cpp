// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/projectfiles.h"

#include "platform/textfile.h"

#include <QFileInfo>

namespace project {

bool projectFileExists(const QString &name)
{
    // Resolved against the current directory as it stands now. A link of
    // that name is there too: loading refuses it, saving replaces it.
    const QFileInfo info(name);
    return info.isSymLink() || info.isFile();
}

bool savedProjectExists()
{
    return projectFileExists(pageListFile) && projectFileExists(descriptionListFile);
}

QStringList readProjectFile(const QString &name)
{
    return platform::readListFile(name, name);
}

void refuseLinkedProject()
{
    // Both are looked at before either is read: a refused l2 must not leave
    // the page list of another project behind.
    for (const QString &name : {pageListFile, descriptionListFile})
        if (QFileInfo(name).isSymLink())
            platform::readListFile(name, name);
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
    // Links of those names are replaced, never followed.
    platform::writeFilesTogether(
        {{pageListFile, projectFileBytes(pages), pageListFile, platform::AtALink::ReplaceTheLink},
         {descriptionListFile, projectFileBytes(descriptions), descriptionListFile,
          platform::AtALink::ReplaceTheLink}});
}

} // namespace project
