// SPDX-License-Identifier: GPL-3.0-or-later
// A list file's bytes (l1, l2, 1.tmp): the entries read from it are lines,
// and written and read back they are the same entries.
#include "fuzzinput.h"

#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList entries = platform::splitListText(platform::listTextOfFile(bytes));
    for (const QString &entry : entries)
        fuzz::check(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')) &&
                        !entry.contains(QChar(u'\0')),
                    "an entry holds no line break and no NUL", fuzz::shown(entry));

    const QStringList again =
        platform::splitListText(platform::listTextOfFile(platform::listFileBytes(entries)));
    fuzz::check(again == entries, "a list written and read back is the same list",
                fuzz::shown(entries) + QStringLiteral(" became ") + fuzz::shown(again));
    fuzz::check(platform::splitListText(platform::joinListText(entries)) == entries,
                "the list text of the entries splits into them");
    return 0;
}
