// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/feedbackmail.h"

#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textfile.h"

namespace help {

QStringList feedbackMailLines(const QString &recipient, const QString &subject)
{
    // A delimiter in the body is two dashes followed by the boundary that the Content-Type header
    // declares, so this one starts with six dashes where the header has four. The last delimiter
    // adds two more at its end to close the message. Change the header's text and this one
    // together, or mail readers find no parts.
    const QString boundary = QStringLiteral("------=_NextPart_000_0010_01BF374F.9164A720");
    // The empty lines count: the first one ends the mail's headers, and one after each part's
    // headers starts its body. The HTML part is quoted-printable, so "=3D" stands for an equals
    // sign and a lone "=" at the end of a line joins it to the next.
    return {
        QLatin1String("To: <") + recipient + QLatin1String(">"),
        QLatin1String("Subject: ") + subject,
        QStringLiteral("MIME-Version: 1.0"),
        QStringLiteral("Content-Type: multipart/alternative;"),
        QStringLiteral("\tboundary=\"----=_NextPart_000_0010_01BF374F.9164A720\""),
        QStringLiteral("X-Priority: 3"),
        QStringLiteral("X-MSMail-Priority: Normal"),
        QStringLiteral("X-Unsent: 1"),
        QStringLiteral("X-MimeOLE: Produced By Microsoft MimeOLE V4.72.3155.0"),
        QString(),
        QStringLiteral("This is a multi-part message in MIME format."),
        QString(),
        boundary,
        QStringLiteral("Content-Type: text/plain;"),
        QStringLiteral("\tcharset=\"iso-8859-1\""),
        QStringLiteral("Content-Transfer-Encoding: quoted-printable"),
        QString(),
        QString(),
        QString(),
        boundary,
        QStringLiteral("Content-Type: text/html;"),
        QStringLiteral("\tcharset=\"iso-8859-1\""),
        QStringLiteral("Content-Transfer-Encoding: quoted-printable"),
        QString(),
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD W3 HTML//EN\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QString(),
        QStringLiteral("<META content=3Dtext/html;charset=3Diso-8859-1 ="),
        QStringLiteral("http-equiv=3DContent-Type>"),
        QStringLiteral("<META content=3D'\"MSHTML 4.72.3110.7\"' name=3DGENERATOR>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY bgColor=3D#ffffff>"),
        QStringLiteral("<DIV>&nbsp;</DIV></BODY></HTML>"),
        QString(),
        boundary + QLatin1String("--"),
    };
}

QString feedbackMailFileName()
{
    return QStringLiteral("1111feedback.eml");
}

QByteArray feedbackMailBytes(const QStringList &lines)
{
    // Latin-1 matches the charset both parts declare; a character outside it does not survive the
    // conversion.
    return platform::joinListText(lines).toLatin1();
}

QString writeFeedbackMail(const QStringList &lines)
{
    // Named as it is in errors; the current directory is where it goes.
    const QString name = feedbackMailFileName();
    // A current directory that is gone has no name: the mail must not land
    // in the root folder instead.
    if (platform::currentDirectory().isEmpty())
        throw platform::cannotCreateFile(name);
    QString path = platform::absoluteAgainstCurrent(name);
    // The mail's name is fixed, so a link of that name could have been put
    // there by anyone who may write the folder: it is replaced, not followed.
    platform::writeOwnFile(path, feedbackMailBytes(lines), name);
    return path;
}

} // namespace help
