// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace help {

// The feedback mail: a ready-to-send MIME message with an empty plain text
// and an empty HTML body, addressed to `recipient`. 36 lines.
QStringList feedbackMailLines(const QString &recipient, const QString &subject);

// The mail file's name, in the current directory.
QString feedbackMailFileName();

// The lines as the file holds them: each followed by CR LF, in Latin-1.
QByteArray feedbackMailBytes(const QStringList &lines);

// Writes the file whole or not at all, creating or replacing it, and returns
// its full path. Throws "Cannot create file 1111feedback.eml" when it cannot.
QString writeFeedbackMail(const QStringList &lines);

} // namespace help
