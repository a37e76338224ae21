// SPDX-License-Identifier: GPL-3.0-or-later
// An association list and a desktop-specific one, read from a desktop's
// settings beside a few installed entries: the default application found is
// an installed entry that the lists or the entries name.
#include "fuzzinput.h"

#include "help/desktopassociations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir *settings = nullptr;

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzz::fail("the fuzz target's settings can be written", path);
}

help::XdgFolders folders()
{
    help::XdgFolders folders;
    folders.configFolders << settings->filePath(QStringLiteral("config"));
    folders.dataFolders << settings->filePath(QStringLiteral("data"));
    folders.desktops << QStringLiteral("gnome");
    return folders;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    settings = new QTemporaryDir;
    std::atexit([] { delete settings; });
    const QString applications = settings->filePath(QStringLiteral("data/applications/"));
    const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\n"
                             "MimeType=text/html;application/xhtml+xml;\n";
    write(applications + QStringLiteral("browser.desktop"), entry);
    write(applications + QStringLiteral("org.example.Editor.desktop"),
          "[Desktop Entry]\nType=Application\nExec=editor %F\nMimeType=text/html;text/plain;\n");
    write(applications + QStringLiteral("hidden.desktop"),
          "[Desktop Entry]\nType=Application\nExec=hidden\nHidden=true\nMimeType=text/html;\n");
    write(applications + QStringLiteral("kde/viewer.desktop"),
          "[Desktop Entry]\nType=Application\nExec=viewer %f\n");
    write(applications + QStringLiteral("link.desktop"),
          "[Desktop Entry]\nType=Link\nURL=https://example.org/\n");
    // A file beside the folders that an ID must never reach.
    write(settings->filePath(QStringLiteral("data/outside.desktop")), entry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const QByteArray list = input.bytes();
    const QByteArray desktopList = input.bytes();
    write(settings->filePath(QStringLiteral("config/mimeapps.list")), list);
    write(settings->filePath(QStringLiteral("config/gnome-mimeapps.list")), desktopList);

    const help::XdgFolders xdg = folders();
    for (const QString &type : {QStringLiteral("text/html"), QStringLiteral("text/plain")}) {
        const auto id = help::defaultApplication(xdg, type);
        if (!id)
            continue;
        const auto entry = help::findDesktopEntry(xdg, *id);
        fuzz::check(entry.has_value(), "the default application is installed", fuzz::shown(*id));
        fuzz::check(
            entry->path.startsWith(settings->filePath(QStringLiteral("data/applications/"))),
            "an entry lies in the applications folder", entry->path);
        const bool named = list.contains(id->toUtf8()) || desktopList.contains(id->toUtf8()) ||
                           entry->mimeTypes.contains(type);
        fuzz::check(named, "the default application is one the lists or the entry name",
                    fuzz::shown(*id));
    }
    return 0;
}
