#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

// An error that ends the command where it happens and reaches the user in the
// error box. Commands throw it; the handler's guard catches it and shows it.
class PlatformError : public std::exception
{
public:
    explicit PlatformError(QString message);
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

PlatformError cannotOpenFile(const QString &name);
PlatformError cannotCreateFile(const QString &name);
PlatformError listIndexOutOfBounds(qsizetype index);

// The text of an input/output error by the meaning of errno.
QString ioErrorText(int errorNumber);
PlatformError ioError(int errorNumber);

// The error box adds a full stop when the message's last character sorts
// after the full stop (a letter or digit, say); "...(3)" gets none.
QString withFullStop(const QString &message);

} // namespace platform
