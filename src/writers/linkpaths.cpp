// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/linkpaths.h"

#include <QVarLengthArray>

#include <algorithm>

namespace writers {

namespace {

QChar separatorOf(PathStyle style)
{
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

// "D:" when the second character is a colon; "\\server\share" (up to the
// backslash after the share name) for a network path; else nothing.
QString windowsDrivePart(const QString &path)
{
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        return path.left(2);
    if (path.startsWith(QLatin1String("\\\\"))) {
        const qsizetype serverEnd = path.indexOf(QLatin1Char('\\'), 2);
        if (serverEnd < 0)
            return path;
        const qsizetype shareEnd = path.indexOf(QLatin1Char('\\'), serverEnd + 1);
        return shareEnd < 0 ? path : path.left(shareEnd);
    }
    return {};
}

// Up to and including the last separator (or, under Windows, colon).
qsizetype folderPartLength(const QString &path, PathStyle style)
{
    qsizetype last = path.lastIndexOf(separatorOf(style));
    if (style == PathStyle::Windows)
        last = qMax(last, path.lastIndexOf(QLatin1Char(':')));
    return last + 1;
}

// The folder names of a folder part without its drive: each separator starts
// a name running to the next one. Text before the first separator and the
// empty name after the last one are not names. The names are views into the
// folder part: a table of contents makes one link per page.
using FolderNames = QVarLengthArray<QStringView, 16>;

FolderNames folderNames(QStringView folder, QChar separator)
{
    FolderNames names;
    qsizetype start = folder.indexOf(separator);
    if (start < 0)
        return names;
    for (++start;;) {
        const qsizetype next = folder.indexOf(separator, start);
        if (next < 0) {
            if (start < folder.size())
                names.append(folder.sliced(start));
            return names;
        }
        names.append(folder.sliced(start, next - start));
        start = next + 1;
    }
}

bool sameName(QStringView a, QStringView b, PathStyle style)
{
    const auto sensitivity = style == PathStyle::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return a.compare(b, sensitivity) == 0;
}

} // namespace

PathStyle hostPathStyle()
{
#ifdef Q_OS_WIN
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

QString relativePath(const QString &base, const QString &target, PathStyle style)
{
    qsizetype baseDriveLength = 0;
    qsizetype targetDriveLength = 0;
    if (style == PathStyle::Windows) {
        const QString baseDrive = windowsDrivePart(base);
        const QString targetDrive = windowsDrivePart(target);
        if (QString::compare(baseDrive, targetDrive, Qt::CaseInsensitive) != 0)
            return target;
        baseDriveLength = baseDrive.size();
        targetDriveLength = targetDrive.size();
    } else if (!base.startsWith(QLatin1Char('/')) || !target.startsWith(QLatin1Char('/'))) {
        // A relative base says nothing about where a page lies, and a relative
        // page entry cannot be placed against a base: the entry stays as it is.
        return target;
    }

    const QChar separator = separatorOf(style);
    const qsizetype baseFolderLength = folderPartLength(base, style);
    const qsizetype targetFolderLength = folderPartLength(target, style);
    const FolderNames baseNames =
        folderNames(QStringView(base).first(baseFolderLength).mid(baseDriveLength), separator);
    const FolderNames targetNames = folderNames(
        QStringView(target).first(targetFolderLength).mid(targetDriveLength), separator);

    qsizetype common = 0;
    while (common < baseNames.size() && common < targetNames.size() &&
           sameName(baseNames[common], targetNames[common], style))
        ++common;

    QString result;
    result.reserve(3 * (baseNames.size() - common) + target.size());
    for (qsizetype i = common; i < baseNames.size(); ++i) {
        result += QLatin1String("..");
        result += separator;
    }
    for (qsizetype i = common; i < targetNames.size(); ++i) {
        result += targetNames[i];
        result += separator;
    }
    result += QStringView(target).sliced(targetFolderLength);
    return result;
}

QString removeTheBackSlash(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

namespace {

// The control characters are U+0000 to U+001F and U+007F to U+009F, a set
// that Unicode keeps fixed.
bool needsEncoding(QChar ch)
{
    const char16_t code = ch.unicode();
    return code == u'%' || code == u'#' || code == u'?' || code == u'"' || code < 0x20 ||
           (code >= 0x7F && code <= 0x9F);
}

bool needsEncodingInPosixName(QChar ch)
{
    return needsEncoding(ch) || ch == QLatin1Char('\\');
}

template <typename NeedsEncoding>
QString percentEncoded(const QString &address, NeedsEncoding needs)
{
    if (std::none_of(address.cbegin(), address.cend(), needs))
        return address;
    QString encoded;
    encoded.reserve(address.size() + 8);
    for (const QChar ch : address) {
        if (!needs(ch)) {
            encoded += ch;
            continue;
        }
        static constexpr char hexDigits[] = "0123456789ABCDEF";
        for (const char byte : QString(ch).toUtf8()) {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(hexDigits[uchar(byte) >> 4]);
            encoded += QLatin1Char(hexDigits[uchar(byte) & 0xF]);
        }
    }
    return encoded;
}

// A browser drops the blanks at either end of an address before it reads
// it, so " a.htm" would lead to "a.htm": those blanks are written "%20". The
// blanks inside stay as they are.
QString withEndBlanksEncoded(QString address)
{
    const auto blank = QLatin1Char(' ');
    qsizetype leading = 0;
    while (leading < address.size() && address[leading] == blank)
        ++leading;
    if (leading == address.size())
        return address.replace(blank, QLatin1String("%20"));
    qsizetype trailing = 0;
    while (address[address.size() - 1 - trailing] == blank)
        ++trailing;
    if (leading == 0 && trailing == 0)
        return address;
    QString encoded = QStringLiteral("%20").repeated(leading);
    encoded += QStringView(address).sliced(leading, address.size() - leading - trailing);
    encoded += QStringLiteral("%20").repeated(trailing);
    return encoded;
}

} // namespace

QString percentEncodedAddress(const QString &address)
{
    return percentEncoded(address, needsEncoding);
}

QString addressOfPath(const QString &path, PathStyle style)
{
    if (style == PathStyle::Windows)
        return withEndBlanksEncoded(percentEncodedAddress(removeTheBackSlash(path)));
    QString address = withEndBlanksEncoded(percentEncoded(path, needsEncodingInPosixName));
    const qsizetype firstSlash = address.indexOf(QLatin1Char('/'));
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon >= 0 && (firstSlash < 0 || colon < firstSlash))
        address.prepend(QLatin1String("./"));
    return address;
}

QString linkPath(const QString &base, const QString &target, PathStyle style)
{
    return addressOfPath(relativePath(base, target, style), style);
}

QString menuAddress(const QString &fullPath, PathStyle style)
{
    return addressOfPath(fullPath, style);
}

QString htmlAttributeAddress(const QString &address)
{
    if (!address.contains(QLatin1Char('&')))
        return address;
    QString escaped = address;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    return escaped;
}

} // namespace writers
