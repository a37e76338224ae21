// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/desktopassociations.h"

#include "help/keyfile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

namespace help {

namespace {

// The fallback stands in for an unset or empty variable only. A variable that holds nothing but
// relative paths gives an empty list.
QStringList folderList(const char *variable, const QString &fallback)
{
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = fallback;
    QStringList folders;
    for (const QString &folder : value.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders << QDir::cleanPath(folder);
    return folders;
}

// A relative value gives an empty string, not the default under home; fromEnvironment then leaves
// that folder out.
QString homeFolder(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty())
        return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
    const QString home = QDir::homePath();
    return home.isEmpty() ? QString() : QDir(home).filePath(underHome);
}

// A desktop file or association list; nothing when it cannot be read.
KeyFile readKeyFile(const QString &path)
{
    // A FIFO would freeze the window until someone wrote to it, and a link
    // to /dev/zero would fill the memory: only a regular file of a size such
    // lists have is read. The largest desktop entries, with the names of
    // every language, are some tens of kilobytes.
    const std::optional<QByteArray> bytes = platform::readSettingsFile(path, largestSettingsFile);
    if (!bytes)
        return {};
    return parseKeyFile(*bytes);
}

bool isInstalledProgram(const QString &program)
{
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// A desktop file's ID: its path below applications/ with '/' turned into '-'.
QString desktopFileId(const QString &applications, const QString &path)
{
    // `applications/kde/view.desktop` has the ID `kde-view.desktop`.
    QString id = QDir(applications).relativeFilePath(path);
    id.replace(QLatin1Char('/'), QLatin1Char('-'));
    return id;
}

// Every desktop file of the data folders by its ID, the first folder's
// winning.
QList<std::pair<QString, QString>> allEntryFiles(const XdgFolders &folders)
{
    QList<std::pair<QString, QString>> entries;
    QSet<QString> seen;
    for (const QString &data : folders.dataFolders) {
        const QString applications = QDir(data).filePath(QStringLiteral("applications"));
        QStringList found;
        QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            found << it.next();
        // The iterator promises no order. `a/b.desktop` and `a-b.desktop` share an ID, and sorting
        // makes the same one win each time.
        found.sort();
        for (const QString &path : found) {
            const QString id = desktopFileId(applications, path);
            if (!seen.contains(id)) {
                seen.insert(id);
                entries.append({id, path});
            }
        }
    }
    return entries;
}

std::optional<QString> entryFile(const XdgFolders &folders, const QString &id)
{
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QLatin1String(".desktop")))
        return std::nullopt;
    // The first folder with a match decides, even if readEntry then rejects the file: a user's
    // entry with `Hidden=true` thus hides the system's entry of the same ID.
    for (const QString &data : folders.dataFolders) {
        const QString applications = QDir(data).filePath(QStringLiteral("applications"));
        // The common case first: the file sits right in applications/.
        const QString direct = QDir(applications).filePath(id);
        if (QFileInfo(direct).isFile())
            return direct;
        // A file in a subfolder has a `-` in its ID in place of the slash, so without one the
        // costly walk can't find anything.
        if (!id.contains(QLatin1Char('-')))
            continue;
        QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            if (desktopFileId(applications, path) == id)
                return path;
        }
    }
    return std::nullopt;
}

std::optional<DesktopEntry> readEntry(const QString &id, const QString &path)
{
    return desktopEntryOf(readKeyFile(path), id, path);
}

// The class and what is asked of it, for a key "<class>" or "<class>\<sub>".
std::pair<QString, QString> splitKey(const QString &key)
{
    // Only the first backslash divides: `view.desktop\shell\open\command` gives `view.desktop` and
    // `shell\open\command`.
    const qsizetype backslash = key.indexOf(QLatin1Char('\\'));
    if (backslash < 0)
        return {key, {}};
    return {key.left(backslash), key.mid(backslash + 1)};
}

} // namespace

std::optional<DesktopEntry> desktopEntryOf(const KeyFile &groups, const QString &id,
                                           const QString &path)
{
    const auto group = groups.constFind(QStringLiteral("Desktop Entry"));
    if (group == groups.constEnd())
        return std::nullopt;
    auto value = [&](const char *key) {
        return unescapeValue(group->value(QString::fromLatin1(key)));
    };
    if (value("Type") != QLatin1String("Application") || value("Hidden") == QLatin1String("true"))
        return std::nullopt;
    const QString tryExec = value("TryExec");
    if (!tryExec.isEmpty() && !isInstalledProgram(tryExec))
        return std::nullopt;
    DesktopEntry entry;
    entry.id = id;
    entry.path = path;
    entry.name = value("Name");
    entry.icon = value("Icon");
    entry.exec = value("Exec");
    entry.terminal = value("Terminal") == QLatin1String("true");
    entry.mimeTypes = listValue(value("MimeType"));
    if (entry.exec.isEmpty())
        return std::nullopt;
    return entry;
}

XdgFolders XdgFolders::fromEnvironment()
{
    XdgFolders folders;
    const QString configHome = homeFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    if (!configHome.isEmpty())
        folders.configFolders << configHome;
    folders.configFolders << folderList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    const QString dataHome = homeFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
    if (!dataHome.isEmpty())
        folders.dataFolders << dataHome;
    folders.dataFolders << folderList("XDG_DATA_DIRS",
                                      QStringLiteral("/usr/local/share/:/usr/share/"));
    // Lower case is what the list file names use: `GNOME` leads to `gnome-mimeapps.list`.
    for (const QString &desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.desktops << desktop.toLower();
    return folders;
}

// Lists are in order of precedence: config folders before data folders, and within a folder the
// desktop-specific lists before the general one. The files need not exist.
QList<AssociationList> associationLists(const XdgFolders &folders)
{
    QList<AssociationList> lists;
    auto add = [&](const QString &folder) {
        for (const QString &desktop : folders.desktops)
            lists.append({QDir(folder).filePath(desktop + QLatin1String("-mimeapps.list")), true});
        lists.append({QDir(folder).filePath(QStringLiteral("mimeapps.list")), false});
    };
    for (const QString &config : folders.configFolders)
        add(config);
    for (const QString &data : folders.dataFolders)
        add(QDir(data).filePath(QStringLiteral("applications")));
    return lists;
}

std::optional<DesktopEntry> findDesktopEntry(const XdgFolders &folders, const QString &id)
{
    const auto path = entryFile(folders, id);
    return path ? readEntry(id, *path) : std::nullopt;
}

std::optional<QString> defaultApplication(const XdgFolders &folders, const QString &mimeType)
{
    const QList<AssociationList> lists = associationLists(folders);
    QList<KeyFile> read;
    for (const AssociationList &list : lists)
        read.append(readKeyFile(list.path));

    for (const auto &groups : read)
        for (const QString &id :
             listValue(groups.value(QStringLiteral("Default Applications")).value(mimeType)))
            if (findDesktopEntry(folders, id))
                return id;

    // No default: the most preferred association. Desktop-specific lists
    // only name defaults.
    QSet<QString> removed;
    for (qsizetype i = 0; i < lists.size(); ++i) {
        if (lists[i].desktopSpecific)
            continue;
        for (const QString &id :
             listValue(read[i].value(QStringLiteral("Added Associations")).value(mimeType)))
            if (!removed.contains(id) && findDesktopEntry(folders, id))
                return id;
        for (const QString &id :
             listValue(read[i].value(QStringLiteral("Removed Associations")).value(mimeType)))
            removed.insert(id);
    }
    for (const auto &[id, path] : allEntryFiles(folders)) {
        if (removed.contains(id))
            continue;
        const auto entry = readEntry(id, path);
        if (entry && entry->mimeTypes.contains(mimeType))
            return id;
    }
    return std::nullopt;
}

std::optional<QString> mimeTypeOfExtension(const QString &extension)
{
    const QString lower = extension.toLower();
    // Fixed here, so web pages resolve even if the MIME database has no such type.
    if (lower == QLatin1String("htm") || lower == QLatin1String("html"))
        return QStringLiteral("text/html");
    // A slash would turn the made-up name below into a path, with the extension taken from its
    // last part.
    if (lower.isEmpty() || lower.contains(QLatin1Char('/')))
        return std::nullopt;
    // Matching by extension alone works on the name, so no file called this has to exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QLatin1String("file.") + lower,
                                                           QMimeDatabase::MatchExtension);
    // The default type is the database's answer for an unknown extension; looking up a program for
    // it would be meaningless.
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    return type.name();
}

std::optional<QString> DesktopClassesRoot::defaultValue(const QString &key) const
{
    const XdgFolders folders = XdgFolders::fromEnvironment();
    const auto [fileClass, sub] = splitKey(key);
    if (fileClass.startsWith(QLatin1Char('.'))) {
        if (!sub.isEmpty())
            return std::nullopt;
        const auto mimeType = mimeTypeOfExtension(fileClass.mid(1));
        return mimeType ? defaultApplication(folders, *mimeType) : std::nullopt;
    }
    const auto entry = findDesktopEntry(folders, fileClass);
    if (!entry)
        return std::nullopt;
    if (sub.isEmpty())
        return entry->name;
    if (sub.compare(QLatin1String("shell\\open\\command"), Qt::CaseInsensitive) == 0)
        return entry->exec;
    if (sub.compare(QLatin1String("DefaultIcon"), Qt::CaseInsensitive) == 0)
        return entry->icon.isEmpty() ? std::nullopt : std::optional<QString>(entry->icon);
    if (sub.compare(QLatin1String("DesktopFile"), Qt::CaseInsensitive) == 0)
        return entry->path;
    if (sub.compare(QLatin1String("Terminal"), Qt::CaseInsensitive) == 0)
        return entry->terminal ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

} // namespace help
