#include "platform/textfile.h"

#include "platform/writeprotection.h"

#include "platform/errors.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <memory>
#include <new>
#include <unistd.h>
#include <vector>

namespace platform {

QString normaliseLineBreaks(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            out += ch;
        }
    }
    return out;
}

QString toCrLf(const QString &paneText)
{
    QString out = paneText;
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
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

QByteArray readFileBytes(const QString &path, const QString &nameInErrors)
{
    const QFileInfo info(path);
    QFile file(path);
    if (path.isEmpty() || !info.isFile() || !file.open(QIODevice::ReadOnly))
        throw cannotOpenFile(nameInErrors);
    // Checked before a byte is read: reading a huge file whole would end the
    // program for want of memory.
    const qint64 size = file.size();
    if (size > largestFileToRead)
        throw PlatformError(
            QStringLiteral("Cannot open file %1: it is too large (%2; at most %3 can be opened)")
                .arg(nameInErrors, sizeText(size, 1), sizeText(largestFileToRead, 0)));
    QByteArray bytes;
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc &) {
        throw outOfMemoryFor(nameInErrors, size);
    }
    // A file that grew while it was read is refused all the same.
    if (file.error() != QFileDevice::NoError || bytes.size() > largestFileToRead)
        throw cannotOpenFile(nameInErrors);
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
    const QByteArray bytes = readFileBytes(path);
    if (isWideText(bytes))
        throw PlatformError(
            QStringLiteral("Cannot open file %1: it is a UTF-16 or UTF-32 text, which the text "
                           "pane cannot keep")
                .arg(path));
    // As text the bytes take two to four times their room.
    try {
        DecodedText decoded = decodeText(bytes);
        return {normaliseLineBreaks(decoded.text), decoded.encoding};
    } catch (const std::bad_alloc &) {
        throw outOfMemoryFor(path, bytes.size());
    }
}

namespace {

// Whether the bytes handed to the save file have reached the disk. Qt keeps a
// small write in its buffer and reports it written; a large one can come back
// short with no error set. A full disk shows only when the buffer is flushed,
// and on some file systems (NFS, quotas) only when the file is synced;
// commit() does both but reports neither failing.
bool reachedTheDisk(QSaveFile &file, const QByteArray &bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return false;
    const int handle = file.handle();
    // A file that cannot be synced (some special files) has been written all
    // the same.
    return handle < 0 || ::fsync(handle) == 0 || errno == EINVAL || errno == EROFS;
}

} // namespace

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    writeFilesTogether({{path, bytes, path}});
}

void writeFilesTogether(const QList<FileToWrite> &files)
{
    // A write-protected file, or one in a write-protected folder, is not
    // replaced behind the user's back, and a folder is never a file to write.
    for (const FileToWrite &file : files) {
        const QFileInfo info(file.path);
        if (file.path.isEmpty() || info.isDir() || isWriteProtected(file.path) ||
            isWriteProtected(info.absolutePath()))
            throw cannotCreateFile(file.nameInErrors);
    }
    // Each new file is written beside its old one; the old ones are replaced
    // only once every byte of every new one is on the disk. Otherwise the new
    // ones are dropped and the old ones stay as they were.
    std::vector<std::unique_ptr<QSaveFile>> written;
    const auto dropAll = [&] {
        for (const auto &file : written)
            file->cancelWriting();
    };
    for (const FileToWrite &file : files) {
        written.push_back(std::make_unique<QSaveFile>(file.path));
        QSaveFile &saveFile = *written.back();
        if (!saveFile.open(QIODevice::WriteOnly) || !reachedTheDisk(saveFile, file.bytes)) {
            dropAll();
            throw cannotCreateFile(file.nameInErrors);
        }
    }
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!written[i]->commit())
            throw cannotCreateFile(files[qsizetype(i)].nameInErrors);
}

QByteArray paneTextFileBytes(const QString &path, const QString &paneText, TextEncoding encoding)
{
    auto bytes = encodeText(toCrLf(paneText), encoding);
    if (!bytes)
        throw PlatformError(
            QStringLiteral("Cannot save %1: the text holds characters that %2 cannot store")
                .arg(path, encodingName(encoding)));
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

QString flattenedToOneLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const bool breaks = ch == QLatin1Char('\r') || ch == QLatin1Char('\n') ||
                            ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator ||
                            ch == QChar(u'\0');
        if (!breaks) {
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
    return joinListText(entries).toUtf8();
}

QStringList entriesOfListFile(QByteArray bytes)
{
    // The text ends at a NUL: whatever follows is no part of it and must not
    // decide how the text before it is read.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    return splitListText(decodeText(bytes).text);
}

QStringList readListFile(const QString &path, const QString &nameInErrors)
{
    const QByteArray bytes = readFileBytes(path, nameInErrors);
    try {
        return entriesOfListFile(bytes);
    } catch (const std::bad_alloc &) {
        throw outOfMemoryFor(nameInErrors, bytes.size());
    }
}

void writeListFile(const QString &path, const QStringList &entries, const QString &nameInErrors)
{
    try {
        writeFileBytes(path, listFileBytes(entries));
    } catch (const PlatformError &) {
        throw cannotCreateFile(nameInErrors);
    }
}

} // namespace platform
