// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace help {

// The groups of a desktop entry or association list by their names, each a
// table of its keys' values as written (escapes not undone).
using KeyGroup = QHash<QString, QString>;
using KeyFile = QHash<QString, KeyGroup>;

// Reads key=value lines under [Group] headers: comments and blank lines
// skipped, blanks around keys and values dropped, lines outside a group and
// a repeated group ignored, the first of a repeated key kept. Invalid UTF-8
// reads as replacement characters.
KeyFile parseKeyFile(QByteArrayView bytes);

// A string value with the escapes of desktop entries undone: \s \n \t \r \\.
QString unescapeValue(const QString &value);

// The items of a ";"-separated list value, each trimmed, empty ones left out.
QStringList listValue(const QString &value);

} // namespace help
