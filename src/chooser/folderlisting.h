#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace chooser {

// The mask the chooser starts with, that of its "HTML Files" entry.
inline const QString kDefaultMask = QStringLiteral("*.htm*;shtml;*.asp");

// The patterns of a mask: "*.htm*;shtml;*.asp" gives three; blanks around a
// pattern are dropped, empty ones skipped.
QStringList maskPatterns(const QString &mask);

// "*" any run of characters, "?" any one character, without regard to case.
// "*.*" matches every name, with or without a dot.
bool wildcardMatch(QStringView pattern, QStringView name);

// The plain files of a folder that the mask matches, each pattern searched in
// turn: hidden files and all folders left out, a name matched by two patterns
// listed twice, sorted ascending without regard to case by the locale.
QStringList listFolderFiles(const QString &folder, const QString &mask);

} // namespace chooser
