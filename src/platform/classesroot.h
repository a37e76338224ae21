// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <QString>
#include <optional>

namespace platform {

// The read-only store of file types and the programs that open them, as the
// default program lookup sees it: every key has at most one default value.
class ClassesRoot
{
public:
    virtual ~ClassesRoot() = default;

    // The default value of the key, or nothing when there is no such key. A
    // key without a default value, or with an empty one, reads as an empty
    // string. A value that is no text fails with invalidDataType().
    virtual std::optional<QString> defaultValue(const QString &key) const = 0;
};

// A default value as the lookup takes it: as stored, nothing expanded, up to
// its first NUL.
std::optional<QString> readDefaultValue(const ClassesRoot &root, const QString &key);

// The keys read for a file type and for a file class.
QString extensionKey(const QString &extension);   // ".htm"
QString openCommandKey(const QString &fileClass); // "<class>\shell\open\command"
QString defaultIconKey(const QString &fileClass); // "<class>\DefaultIcon"
QString entryFileKey(const QString &fileClass);   // "<class>\DesktopFile"
QString terminalKey(const QString &fileClass);    // "<class>\Terminal": "true" or "false"

// A default value that is neither text nor expandable text.
PlatformError invalidDataType();

} // namespace platform
