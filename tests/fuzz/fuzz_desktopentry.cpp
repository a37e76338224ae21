// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop entry file: read as the default program lookup reads it, and its
// Exec line launched with a file.
#include "fuzzinput.h"
#include "launchcheck.h"

#include "help/desktopassociations.h"
#include "help/keyfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const help::KeyFile groups = help::parseKeyFile(bytes);
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        for (auto key = group->cbegin(); key != group->cend(); ++key)
            fuzz::check(!key.key().isEmpty() && key.key() == key.key().trimmed() &&
                            key.value() == key.value().trimmed() &&
                            !key.value().contains(QLatin1Char('\n')),
                        "a key is named and a value is one trimmed line", fuzz::shown(key.key()));

    const QString path = QStringLiteral("/nonexistent/applications/fuzz.desktop");
    const auto entry = help::desktopEntryOf(groups, QStringLiteral("fuzz.desktop"), path);
    if (!entry)
        return 0;
    fuzz::check(!entry->exec.isEmpty(), "an entry that starts a program has an Exec line");
    for (const QString &type : entry->mimeTypes)
        fuzz::check(!type.isEmpty() && !type.contains(QLatin1Char(';')),
                    "a MIME type of the list is one item", fuzz::shown(type));
    fuzz::checkLaunch(entry->exec, {entry->name, entry->icon, entry->path},
                      QStringLiteral("page; rm -rf ~ \"$(x)\" 'y' %f"));
    return 0;
}
