// SPDX-License-Identifier: GPL-3.0-or-later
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
    explicit PlatformError(QString message, QString reason = {});
    // What the error box shows.
    const QString &message() const { return message_; }
    // The system's own words for the cause ("No space left on device"), where
    // it gave any: the error box keeps to its message, a script's error line
    // adds them.
    const QString &reason() const { return reason_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString reason_;
    QByteArray utf8_;
};

// The system's words for errno's value.
QString systemReason(int errorNumber);

PlatformError cannotOpenFile(const QString &name, const QString &reason = {});
PlatformError cannotCreateFile(const QString &name, const QString &reason = {});
PlatformError listIndexOutOfBounds(qsizetype index);

// The text of an input/output error by the meaning of errno; the error has
// the system's reason too.
QString ioErrorText(int errorNumber);
PlatformError ioError(int errorNumber);

// The error box adds a full stop when the message's last character sorts
// after the full stop (a letter or digit, say); "...(3)" gets none.
QString withFullStop(const QString &message);

} // namespace platform
