// SPDX-License-Identifier: GPL-3.0-or-later
// A folder mask and file names: each pattern matches as the plain rule of
// "*" and "?" says, and the listing holds a name once for each pattern that
// matches it.
#include "fuzzinput.h"

#include "chooser/folderlisting.h"

#include <vector>

namespace {

// The wildcard rule worked out over every pair of positions.
bool matchesByTable(QStringView pattern, QStringView name)
{
    if (pattern == u"*.*")
        return true;
    // row[j]: whether the pattern so far matches the first j characters.
    std::vector<char> row(size_t(name.size()) + 1, 0);
    row[0] = 1;
    for (const QChar p : pattern) {
        std::vector<char> next(row.size(), 0);
        if (p == QLatin1Char('*')) {
            bool any = false;
            for (size_t j = 0; j < row.size(); ++j) {
                any = any || row[j];
                next[j] = any;
            }
        } else {
            for (size_t j = 1; j < row.size(); ++j)
                next[j] = row[j - 1] && (p == QLatin1Char('?') ||
                                         p.toCaseFolded() == name[qsizetype(j) - 1].toCaseFolded());
        }
        row = std::move(next);
    }
    return row.back();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const QString mask = input.text();
    QStringList names;
    while (!input.atEnd() && names.size() < 16)
        if (const QString name = input.text(); !name.isEmpty() && !names.contains(name))
            names << name;

    const QStringList patterns = chooser::maskPatterns(mask);
    qsizetype expected = 0;
    for (const QString &pattern : patterns) {
        fuzz::check(!pattern.isEmpty() && pattern == pattern.trimmed() &&
                        !pattern.contains(QLatin1Char(';')),
                    "a pattern is one trimmed part of the mask", fuzz::shown(pattern));
        if (pattern.size() > 64) // a typed mask, not a page of text
            return 0;
        for (const QString &name : names) {
            const bool matched = chooser::wildcardMatch(pattern, name);
            fuzz::check(matched == matchesByTable(pattern, name),
                        "a pattern matches as the wildcard rule says",
                        fuzz::shown(pattern) + QStringLiteral(" on ") + fuzz::shown(name));
            expected += matched;
        }
    }
    const chooser::FolderFiles listed = chooser::matchedFiles(names, {}, mask);
    fuzz::check(listed.names.size() == expected,
                "a name is listed once for each pattern that matches it",
                fuzz::shown(mask) + QLatin1Char(' ') + fuzz::shown(listed.names));
    for (const QString &name : listed.names)
        fuzz::check(names.contains(name), "only the folder's names are listed", fuzz::shown(name));
    return 0;
}
