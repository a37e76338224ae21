// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/classesroot.h"

namespace platform {

std::optional<QString> readDefaultValue(const ClassesRoot &root, const QString &key)
{
    std::optional<QString> value = root.defaultValue(key);
    if (value) {
        const qsizetype nul = value->indexOf(QChar(u'\0'));
        if (nul >= 0)
            value->truncate(nul);
    }
    return value;
}

QString extensionKey(const QString &extension)
{
    return QLatin1Char('.') + extension;
}

QString openCommandKey(const QString &fileClass)
{
    return fileClass + QLatin1String("\\shell\\open\\command");
}

QString defaultIconKey(const QString &fileClass)
{
    return fileClass + QLatin1String("\\DefaultIcon");
}

QString entryFileKey(const QString &fileClass)
{
    return fileClass + QLatin1String("\\DesktopFile");
}

QString terminalKey(const QString &fileClass)
{
    return fileClass + QLatin1String("\\Terminal");
}

PlatformError invalidDataType()
{
    return PlatformError(QStringLiteral("Invalid data type for ''"));
}

} // namespace platform
