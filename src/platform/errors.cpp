// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errors.h"

#include <cerrno>
#include <cstring>

namespace platform {

PlatformError::PlatformError(QString message, QString reason)
    : message_(std::move(message))
    , reason_(std::move(reason))
    , utf8_(message_.toUtf8())
{}

QString systemReason(int errorNumber)
{
    return errorNumber == 0 ? QString() : QString::fromLocal8Bit(std::strerror(errorNumber));
}

PlatformError cannotOpenFile(const QString &name, const QString &reason)
{
    return PlatformError(QStringLiteral("Cannot open file %1").arg(name), reason);
}

PlatformError cannotCreateFile(const QString &name, const QString &reason)
{
    return PlatformError(QStringLiteral("Cannot create file %1").arg(name), reason);
}

PlatformError listIndexOutOfBounds(qsizetype index)
{
    return PlatformError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString ioErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("File not found");
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(errorNumber);
    }
}

PlatformError ioError(int errorNumber)
{
    return PlatformError(ioErrorText(errorNumber), systemReason(errorNumber));
}

QString withFullStop(const QString &message)
{
    // back() needs a character, hence the test for empty first. The comparison is strict, so a
    // message already ending in '.' gets no second one.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace platform
