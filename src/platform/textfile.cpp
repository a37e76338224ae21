// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include "platform/writeprotection.h"

#include "platform/errors.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

void normaliseLineBreaksInPlace(QString &text)
{
    const qsizetype firstCr = text.indexOf(QLatin1Char('\r'));
    if (firstCr < 0)
        return;
    // Never longer than before, so it is written over itself, front to back.
    QChar *const begin = text.data();
    const QChar *in = begin + firstCr;
    const QChar *const end = begin + text.size();
    QChar *to = begin + firstCr;
    while (in != end) {
        const QChar ch = *in++;
        if (ch == QLatin1Char('\r')) {
            *to++ = QLatin1Char('\n');
            if (in != end && *in == QLatin1Char('\n'))
                ++in;
        } else {
            *to++ = ch;
        }
    }
    text.truncate(to - begin);
}

std::optional<QByteArray> encodeCrLfText(const QString &paneText, TextEncoding encoding)
{
    // Each character is encoded by itself, and '\n' and '\r' are one byte
    // each in every encoding here: the line breaks are widened in the bytes.
    std::optional<QByteArray> bytes = encodeText(paneText, encoding);
    if (!bytes)
        return bytes;
    const qsizetype breaks = bytes->count('\n');
    if (breaks == 0)
        return bytes;
    QByteArray out(bytes->size() + breaks, Qt::Uninitialized);
    char *to = out.data();
    for (const char byte : std::as_const(*bytes)) {
        if (byte == '\n')
            *to++ = '\r';
        *to++ = byte;
    }
    return out;
}

namespace {

QString sizeText(qint64 bytes, int decimals)
{
    return QLocale::c().formattedDataSize(bytes, decimals, QLocale::DataSizeTraditionalFormat);
}

PlatformError outOfMemoryFor(const QString &name, qint64 bytes)
{
    return PlatformError(
        QStringLiteral("Cannot open file %1: there is not enough memory to hold its %2")
            .arg(name, sizeText(bytes, 1)));
}

} // namespace

QByteArray readFileBytes(const QString &path)
{
    return readFileBytes(path, path);
}

namespace {

// Closes the file however the reading ends.
struct OpenFile
{
    int handle = -1;
    ~OpenFile()
    {
        if (handle >= 0)
            ::close(handle);
    }
};

} // namespace

QByteArray readFileBytes(const QString &path, const QString &nameInErrors)
{
    return readFileBytes(path, nameInErrors, {});
}

namespace {

enum class Links { Follow, Refuse };

PlatformError isALink(const QString &nameInErrors)
{
    return PlatformError(
        QStringLiteral("Cannot open file %1: it is a symbolic link, and the program reads its "
                       "own files only as files of their own")
            .arg(nameInErrors));
}

// Opens a regular file for reading; the system's reason when it cannot. The
// status comes first, so that a device (whose opening alone can act, as a
// watchdog's does) is never opened; not blocking, so that a file that turns
// into a pipe meanwhile is not waited on.
std::optional<QString> openRegularFile(const QByteArray &name, Links links, OpenFile &file,
                                       struct stat &status)
{
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    if ((links == Links::Refuse ? ::lstat(name.constData(), &status)
                                : ::stat(name.constData(), &status)) != 0)
        return systemReason(errno);
    const QString notRegular = QStringLiteral("Not a regular file");
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? systemReason(EISDIR) : notRegular;
    file.handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | noFollow);
    if (file.handle < 0)
        return systemReason(errno);
    // What was opened is what was looked at, not a file put in its place.
    struct stat opened;
    if (::fstat(file.handle, &opened) != 0)
        return systemReason(errno);
    if (!S_ISREG(opened.st_mode) || opened.st_dev != status.st_dev ||
        opened.st_ino != status.st_ino)
        return notRegular;
    return std::nullopt;
}

bool isSymbolicLink(const QByteArray &name)
{
    struct stat status;
    return ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QByteArray readBytes(const QString &path, const QString &nameInErrors,
                     const std::function<void(qint64 size)> &sizeKnown, Links links)
{
    if (path.isEmpty())
        throw cannotOpenFile(nameInErrors, systemReason(ENOENT));
    // A site of many pages is read page after page: one status, open, one
    // read that finds the end, close.
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    OpenFile file;
    if (const auto reason = openRegularFile(name, links, file, status)) {
        if (links == Links::Refuse && isSymbolicLink(name))
            throw isALink(nameInErrors);
        throw cannotOpenFile(nameInErrors, *reason);
    }
    // Checked before a byte is read: reading a huge file whole would end the
    // program for want of memory.
    const qint64 size = qint64(status.st_size);
    if (size > largestFileToRead)
        throw PlatformError(
            QStringLiteral("Cannot open file %1: it is too large (%2; at most %3 can be opened)")
                .arg(nameInErrors, sizeText(size, 1), sizeText(largestFileToRead, 0)));
    if (sizeKnown)
        sizeKnown(size);
    QByteArray bytes;
    try {
        // One byte more than the file holds: a read that comes back short of
        // it has met the end.
        bytes.resize(size + 1);
        qint64 filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                // The file grew while it was read: all of it is taken, as
                // long as it stays within the largest file.
                if (filled > largestFileToRead)
                    throw cannotOpenFile(nameInErrors);
                bytes.resize(std::min<qint64>(filled * 2 + 4096, largestFileToRead + 1));
            }
            const size_t wanted = size_t(bytes.size() - filled);
            const ssize_t got = ::read(file.handle, bytes.data() + filled, wanted);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                throw cannotOpenFile(nameInErrors, systemReason(errno));
            }
            if (got == 0)
                break;
            filled += got;
            // A regular file comes back short only at its end.
            if (size_t(got) < wanted && filled >= size)
                break;
        }
        bytes.truncate(filled);
    } catch (const std::bad_alloc &) {
        throw outOfMemoryFor(nameInErrors, size);
    }
    if (bytes.size() > largestFileToRead)
        throw cannotOpenFile(nameInErrors);
    return bytes;
}

} // namespace

QByteArray readFileBytes(const QString &path, const QString &nameInErrors,
                         const std::function<void(qint64 size)> &sizeKnown)
{
    return readBytes(path, nameInErrors, sizeKnown, Links::Follow);
}

QByteArray readOwnFileBytes(const QString &path, const QString &nameInErrors)
{
    return readBytes(path, nameInErrors, {}, Links::Refuse);
}

std::optional<QByteArray> readSettingsFile(const QString &path, qint64 largest)
{
    struct stat status;
    OpenFile file;
    if (path.isEmpty() || openRegularFile(QFile::encodeName(path), Links::Follow, file, status) ||
        status.st_size > largest)
        return std::nullopt;
    // One byte more than allowed: a file that grew past it is left alone too.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got =
            ::read(file.handle, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
        if (filled > largest)
            return std::nullopt;
    }
    bytes.truncate(filled);
    return bytes;
}

namespace {

// A text of 16- or 32-bit units, told by its byte order mark. Taken byte by
// byte, its line breaks would become CR LF bytes in the middle of its
// characters, and saving it would leave a file that no longer reads.
bool isWideText(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4));
}

} // namespace

PaneText readPaneTextFile(const QString &path)
{
    QByteArray bytes = readFileBytes(path);
    if (isWideText(bytes))
        throw PlatformError(
            QStringLiteral("Cannot open file %1: it is a UTF-16 or UTF-32 text, which the text "
                           "pane cannot keep")
                .arg(path));
    // As text the bytes take two to four times their room: each form is let
    // go as soon as the next is made, and the line breaks are made '\n' in
    // the text's own room.
    const qsizetype size = bytes.size();
    try {
        DecodedText decoded = decodeText(bytes);
        bytes = QByteArray();
        normaliseLineBreaksInPlace(decoded.text);
        return {std::move(decoded.text), decoded.encoding};
    } catch (const std::bad_alloc &) {
        throw outOfMemoryFor(path, size);
    }
}

PlatformError cannotStoreText(const QString &path, TextEncoding encoding)
{
    return PlatformError(
        QStringLiteral("Cannot save %1: the text holds characters that %2 cannot store")
            .arg(path, encodingName(encoding)));
}

QByteArray paneTextFileBytes(const QString &path, const QString &paneText, TextEncoding encoding)
{
    // The line breaks widened in the bytes: no second copy of a large text.
    auto bytes = encodeCrLfText(paneText, encoding);
    if (!bytes)
        throw cannotStoreText(path, encoding);
    return *std::move(bytes);
}

void writePaneTextFile(const QString &path, const QString &paneText, TextEncoding encoding)
{
    writeFileBytes(path, paneTextFileBytes(path, paneText, encoding));
}

QString joinListText(const QStringList &entries)
{
    QString text;
    qsizetype size = 0;
    for (const QString &entry : entries)
        size += entry.size() + 2;
    text.reserve(size);
    for (const QString &entry : entries) {
        text += entry;
        text += QLatin1String("\r\n");
    }
    return text;
}

QStringList splitListText(const QString &text)
{
    QStringView view(text);
    const qsizetype nul = view.indexOf(QChar(u'\0'));
    if (nul >= 0)
        view = view.first(nul);
    QStringList entries;
    qsizetype start = 0;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const QChar ch = view[i];
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        entries.append(view.sliced(start, i - start).toString());
        if (ch == QLatin1Char('\r') && i + 1 < view.size() && view[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < view.size())
        entries.append(view.sliced(start).toString());
    return entries;
}

namespace {

// A character that would end an entry of a list, or the text of one.
bool breaksTheEntry(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar::LineSeparator ||
           ch == QChar::ParagraphSeparator || ch == QChar(u'\0');
}

} // namespace

bool isOneLine(QStringView text)
{
    return std::none_of(text.begin(), text.end(), breaksTheEntry);
}

QString flattenedToOneLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (!breaksTheEntry(ch)) {
            line += ch;
            continue;
        }
        line += QLatin1Char(' ');
        if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
    }
    return line;
}

QByteArray listFileBytes(const QStringList &entries)
{
    const QString text = joinListText(entries);
    // A reader takes a leading U+FEFF for a byte order mark and drops it: a
    // first entry that starts with one keeps it behind a mark of its own.
    if (text.startsWith(QChar(0xFEFF)))
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return text.toUtf8();
}

QString listTextOfFile(QByteArray bytes)
{
    // The text ends at a NUL: whatever follows is no part of it and must not
    // decide how the text before it is read.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    return decodeText(bytes).text;
}

QString readListText(const QString &path, const QString &nameInErrors)
{
    QByteArray bytes = readOwnFileBytes(path, nameInErrors);
    const qsizetype size = bytes.size();
    try {
        return listTextOfFile(std::move(bytes));
    } catch (const std::bad_alloc &) {
        throw outOfMemoryFor(nameInErrors, size);
    }
}

QStringList readListFile(const QString &path, const QString &nameInErrors)
{
    QByteArray bytes = readOwnFileBytes(path, nameInErrors);
    const qsizetype size = bytes.size();
    try {
        return splitListText(listTextOfFile(std::move(bytes)));
    } catch (const std::bad_alloc &) {
        throw outOfMemoryFor(nameInErrors, size);
    }
}

void writeListFile(const QString &path, const QStringList &entries, const QString &nameInErrors)
{
    writeOwnFile(path, listFileBytes(entries), nameInErrors);
}

} // namespace platform
