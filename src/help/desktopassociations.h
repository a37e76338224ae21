// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/keyfile.h"
#include "platform/classesroot.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace help {

// The largest association list or desktop entry that is read; a larger one,
// or one that is no regular file, is passed over as if it were not there.
inline constexpr qint64 largestSettingsFile = qint64(1) << 20;

// The folders the desktop keeps its settings and data in, most important
// first, and the names of the current desktop (lower case).
struct XdgFolders
{
    QStringList configFolders; // XDG_CONFIG_HOME, then XDG_CONFIG_DIRS
    QStringList dataFolders;   // XDG_DATA_HOME, then XDG_DATA_DIRS
    QStringList desktops;      // from XDG_CURRENT_DESKTOP

    // As the environment says now, with the base directory defaults where a
    // variable is unset or empty; a relative folder is ignored.
    static XdgFolders fromEnvironment();
};

// The association lists in their order of precedence: each configuration
// folder, then each data folder's applications/, with the desktop-specific
// lists of a folder before its mimeapps.list.
struct AssociationList
{
    QString path;
    bool desktopSpecific = false;
};
QList<AssociationList> associationLists(const XdgFolders &folders);

// A desktop entry that can start a program.
struct DesktopEntry
{
    QString id;   // "org.example.Browser.desktop"
    QString path; // where it was found
    QString name;
    QString icon;
    QString exec;          // with the general escapes of desktop entry values undone
    bool terminal = false; // Terminal=true: the program runs in a terminal
    QStringList mimeTypes;
};

// The entry a desktop file's groups describe, found at `path` under the
// desktop file ID `id`; nothing when it is hidden, no application, has no
// Exec line, or names a TryExec program that is not installed.
std::optional<DesktopEntry> desktopEntryOf(const KeyFile &groups, const QString &id,
                                           const QString &path);

// The entry with this desktop file ID from the first data folder that has
// one; nothing when none has, or the first one is hidden, no application,
// has no Exec line, or names a TryExec program that is not installed.
std::optional<DesktopEntry> findDesktopEntry(const XdgFolders &folders, const QString &id);

// The desktop file ID of the default application for the MIME type: the
// first installed entry of "Default Applications" in the most important
// list that names one; failing that, the most preferred associated entry
// (added associations, then the entries that list the type), leaving out
// removed associations.
std::optional<QString> defaultApplication(const XdgFolders &folders, const QString &mimeType);

// The MIME type of files with this extension (given without its dot); "htm"
// and "html" are text/html. Nothing for an unknown extension.
std::optional<QString> mimeTypeOfExtension(const QString &extension);

// The classes root of the desktop, read afresh on every call:
//   ".<ext>"                     the default application's desktop file ID
//   "<id>\shell\open\command"    its Exec line
//   "<id>"                       its name
//   "<id>\DefaultIcon"           its icon
//   "<id>\DesktopFile"           where its entry is
//   "<id>\Terminal"              "true" where it runs in a terminal, else "false"
// The desktop registers no command on an extension itself, so
// ".<ext>\shell\open\command" is no key.
class DesktopClassesRoot : public platform::ClassesRoot
{
public:
    std::optional<QString> defaultValue(const QString &key) const override;
};

} // namespace help
