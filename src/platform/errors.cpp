/*
 * Words failures for the user as exceptions that the caller throws; ioError takes its text from
 * ioErrorText, and none of them ends in a full stop, which withFullStop adds.
 */
#include "platform/errors.h"

#include <cerrno>

namespace platform {

// utf8_ is made from message_, which is declared and so filled first; the parameter has been moved
// from by then.
PlatformError::PlatformError(QString message)
    : message_(std::move(message))
    , utf8_(message_.toUtf8())
{}

PlatformError cannotOpenFile(const QString &name)
{
    return PlatformError(QStringLiteral("Cannot open file %1").arg(name));
}

PlatformError cannotCreateFile(const QString &name)
{
    return PlatformError(QStringLiteral("Cannot create file %1").arg(name));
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
    return PlatformError(ioErrorText(errorNumber));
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
