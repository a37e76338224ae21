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

// An entry as one line of its file. A line break inside it would make two
// entries of it on reading and pair every later page with the description of
// another, and a NUL would end the text there: each becomes one space.
QString asOneLine(const QString &entry)
{
    QString line;
    line.reserve(entry.size());
    for (qsizetype i = 0; i < entry.size(); ++i) {
        const QChar ch = entry[i];
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n') && ch != QChar(u'\0')) {
            line += ch;
            continue;
        }
        line += QLatin1Char(' ');
        if (ch == QLatin1Char('\r') && i + 1 < entry.size() && entry[i + 1] == QLatin1Char('\n'))
            ++i;
    }
    return line;
}

} // namespace

void writeProjectFile(const QString &name, const QStringList &entries)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const QString &entry : entries)
        lines << asOneLine(entry);
    platform::writeListFile(name, lines, name);
}

} // namespace project
