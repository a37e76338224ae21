#include "chooser/folderlisting.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace chooser {

QStringList maskPatterns(const QString &mask)
{
    QStringList patterns;
    for (const QString &part : mask.split(QLatin1Char(';'))) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns << pattern;
    }
    return patterns;
}

bool wildcardMatch(QStringView pattern, QStringView name)
{
    if (pattern == u"*.*")
        return true;
    // Iterative matching with one back-tracking point for the last star.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QStringList listFolderFiles(const QString &folder, const QString &mask)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo &info : entries) {
        if (!info.fileName().startsWith(QLatin1Char('.')) && !info.isHidden())
            names << info.fileName();
    }

    QStringList listed;
    for (const QString &pattern : maskPatterns(mask)) {
        for (const QString &name : std::as_const(names)) {
            if (wildcardMatch(pattern, name))
                listed << name;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(listed.begin(), listed.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return listed;
}

QStringList listSubfolders(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo &info : entries)
        if (!info.fileName().startsWith(QLatin1Char('.')) && !info.isHidden())
            names << info.fileName();
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace chooser
