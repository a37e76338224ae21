// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesizelimit.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "platform/writeprotection.h"
#include "testsite.h"
#include "textoracles.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

// Test tables store their values by metatype, and encodingRoundTrip has a column of this type.
Q_DECLARE_METATYPE(platform::TextEncoding)

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row names the encoding its bytes must be told as. Bytes that are valid UTF-8 count as
    // UTF-8, and one invalid sequence makes the whole text Windows-1252.
    void encodingRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("ascii") << QByteArray("<p>plain</p>") << TextEncoding::Utf8;
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << TextEncoding::Utf8;
        // The literal is in two parts because a hex escape swallows all hex digits after it:
        // "\xBF" directly followed by the "c" of "caf" would be read as one escape, \xBFc.
        QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF"
                                                      "caf\xC3\xA9")
                                        << TextEncoding::Utf8WithBom;
        // 0xE9 would lead a three-byte UTF-8 sequence, but a space follows it, so the text cannot
        // be UTF-8.
        QTest::newRow("windows-1252")
            << QByteArray("caf\xE9 \x80 \x93quote\x94") << TextEncoding::Windows1252;
        // Windows-1252 assigns no characters to these five bytes, yet they must survive the round
        // trip, or opening and saving a page would change it.
        QTest::newRow("unassigned 1252 bytes")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << TextEncoding::Windows1252;
        // 0x80 comes right after 0x7F here, a continuation byte without a lead, which already
        // rules out UTF-8.
        QTest::newRow("every byte") << [] {
            QByteArray all;
            for (int i = 0; i < 256; ++i)
                all += char(i);
            return all;
        }() << TextEncoding::Windows1252;
        // The length is given because the constructor would otherwise stop at the NUL and keep
        // just "a".
        QTest::newRow("nul inside utf-8") << QByteArray("a\0b", 3) << TextEncoding::Utf8;
        // 0xC3 asks for one more byte and the text ends, so the two letters before it do not save
        // it as UTF-8.
        QTest::newRow("truncated utf-8") << QByteArray("ab\xC3") << TextEncoding::Windows1252;
    }

    void encodingRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        const DecodedText decoded = decodeText(bytes);
        QCOMPARE(decoded.encoding, encoding);
        // An empty result makes value() throw, so a character that decodes but cannot be encoded
        // again fails the row.
        QCOMPARE(encodeText(decoded.text, decoded.encoding).value(), bytes);
    }

    // The encoding is told without decoding the text: it must be the one
    // Qt's strict UTF-8 decoder tells, for every sequence of one to three
    // bytes, every lead of four with each second byte, and before and after
    // ASCII runs of every length the fast path steps over.
    void encodingIsToldAsDecodingTellsIt()
    {
        // Stateless makes a sequence cut off at the end an error; otherwise the decoder would hold
        // it back and wait for more bytes.
        const auto decodes = [](QByteArrayView bytes) {
            QStringDecoder decoder(QStringConverter::Utf8,
                                   QStringConverter::Flag::ConvertInitialBom |
                                       QStringConverter::Flag::Stateless);
            // The variable is needed although its text is not used: decode() returns a proxy that
            // does the work when it is turned into a QString, and hasError() knows nothing before
            // that.
            const QString text = decoder.decode(bytes);
            return !decoder.hasError();
        };
        const auto check = [&](const QByteArray &bytes) {
            const TextEncoding told = encodingOf(bytes);
            const bool bom = bytes.startsWith("\xEF\xBB\xBF");
            // The mark counts only if what follows it is valid. EF BB BF alone leaves nothing to
            // decode and is UTF-8 with a mark, while EF BB BF C3 is Windows-1252, mark and all.
            const TextEncoding expected = !decodes(QByteArrayView(bytes).sliced(bom ? 3 : 0))
                                              ? TextEncoding::Windows1252
                                          : bom ? TextEncoding::Utf8WithBom
                                                : TextEncoding::Utf8;
            // QFAIL returns from this lambda, not from the test, so the loops have to ask for
            // themselves whether a check has failed.
            if (told != expected)
                QFAIL(qPrintable(
                    QStringLiteral("%1 told as %2")
                        .arg(QString::fromLatin1(bytes.toHex(' ')), encodingName(told))));
        };
        QByteArray bytes(3, '\0');
        for (int first = 0; first < 256; ++first) {
            check(QByteArray(1, char(first)));
            for (int second = 0; second < 256; ++second) {
                // The buffer is three bytes long at the start and again after the loop over third
                // bytes, so it is cut back for the two-byte check.
                bytes.resize(2);
                bytes[0] = char(first);
                bytes[1] = char(second);
                check(bytes);
                // No lead byte below 0xE0 asks for a third byte.
                if (first < 0xE0)
                    continue;
                bytes.resize(3);
                for (int third = 0; third < 256; ++third) {
                    bytes[2] = char(third);
                    check(bytes);
                }
                // Only from 0xF0 on can a lead ask for a fourth byte.
                if (first < 0xF0)
                    continue;
                // The lowest and the highest continuation byte and an ASCII letter that is none:
                // nine endings for each pair. The sum starts with an empty QByteArray because
                // adding two chars would add their numbers.
                for (const char third : {'\x80', '\xBF', 'a'})
                    for (const char fourth : {'\x80', '\xBF', 'a'})
                        check(QByteArray() + char(first) + char(second) + third + fourth);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Runs of 0 to 19 letters put the character at each offset of an eight-byte or
        // sixteen-byte block and across the end of one.
        for (int run = 0; run < 20; ++run)
            for (const QByteArray &character :
                 {QByteArray("\xC3\xA9"), QByteArray("\xC3"), QByteArray("\xEF\xBB\xBF"),
                  QByteArray("\xF0\x9F\x98\x80"), QByteArray("\xF0\x9F\x98"), QByteArray("\x80")}) {
                // EF BB BF is a mark at the very start only: with a run of 0 the answer is UTF-8
                // with a mark, with a run of 1 or more plain UTF-8.
                check(QByteArray(run, 'a') + character);
                check(character + QByteArray(run, 'a'));
                check(QByteArray(run, 'a') + character + QByteArray(run, 'a'));
            }
    }

    void unrepresentableCharacterIsRefused()
    {
        // The arrow has no byte in Windows-1252 and must give an empty result rather than a
        // substitute character; the euro sign has one, 0x80.
        QVERIFY(!encodeText(QStringLiteral("arrow \u2192"), TextEncoding::Windows1252));
        QVERIFY(encodeText(QStringLiteral("euro \u20AC"), TextEncoding::Windows1252));
    }

    // Line breaks of every kind become '\n' in a pane, and each '\n' CR LF
    // on disk.
    void lineBreakForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("paneForm");
        QTest::addColumn<QString>("diskForm");
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("no break") << "abc"
                                  << "abc"
                                  << "abc";
        QTest::newRow("every kind") << "a\r\nb\rc\nd"
                                    << "a\nb\nc\nd"
                                    << "a\r\nb\r\nc\r\nd";
        QTest::newRow("breaks at both ends") << "\r\na\r"
                                             << "\na\n"
                                             << "\r\na\r\n";
        // The second CR pairs with the LF and the first stands alone, which makes two breaks, not
        // one or three.
        QTest::newRow("CR before CR LF") << "\r\r\n"
                                         << "\n\n"
                                         << "\r\n\r\n";
        // CR LF is a pair in that order only.
        QTest::newRow("LF CR is two") << "\n\r"
                                      << "\n\n"
                                      << "\r\n\r\n";
    }

    void lineBreakForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, paneForm);
        QFETCH(QString, diskForm);
        QCOMPARE(oracles::withLfLineBreaks(text), paneForm);
        QString inPlace = text;
        platform::normaliseLineBreaksInPlace(inPlace);
        QCOMPARE(inPlace, paneForm);
        QCOMPARE(oracles::withCrLfLineBreaks(paneForm), diskForm);
        // Saving widens the line breaks in the bytes: the same bytes, and
        // the same refusal of a character the encoding cannot hold.
        for (const QString &pane : {paneForm, paneForm + QStringLiteral("\u20ac\n"),
                                    paneForm + QStringLiteral("\n\u4e00")})
            for (const TextEncoding encoding :
                 {TextEncoding::Utf8, TextEncoding::Utf8WithBom, TextEncoding::Windows1252})
                QCOMPARE(encodeCrLfText(pane, encoding),
                         encodeText(oracles::withCrLfLineBreaks(pane), encoding));
    }

    void paneTextFormRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("one\ntwo\r\nthree\rfour \xE9");
        // Closing writes out what QFile still buffers, so that the read below finds all the bytes.
        file.close();

        const PaneText page = readPaneTextFile(path);
        QCOMPARE(page.text, QStringLiteral("one\ntwo\nthree\nfour \u00E9"));
        QCOMPARE(page.encoding, TextEncoding::Windows1252);
        writePaneTextFile(path, page.text, page.encoding);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("one\r\ntwo\r\nthree\r\nfour \xE9"));
    }

    void failedWritesLeaveTheFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("caf\xE9");
        file.close();

        // The text cannot be encoded, and that has to come out before the file is touched: the old
        // bytes must still be there afterwards.
        QVERIFY_THROWS_EXCEPTION(PlatformError, writePaneTextFile(path, QStringLiteral("\u2192"),
                                                                  TextEncoding::Windows1252));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("caf\xE9"));
        file.close();

        // A regular file in the middle of a path stops any user, the superuser included, so this
        // failure does not depend on permissions.
        const QString underAFile = path + QStringLiteral("/out.htm");
        try {
            writePaneTextFile(underAFile, QStringLiteral("x"), TextEncoding::Utf8);
            QFAIL("writing under a file succeeded");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("Cannot create file ") + underAFile);
        }
        try {
            readPaneTextFile(dir.path());
            QFAIL("reading a folder succeeded");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("Cannot open file ") + dir.path());
        }
    }

    // A read-only page, or one in a write-protected folder, is never replaced:
    // the same test the editor's Open refuses such files with, so that it
    // holds for the superuser too, who could write them.
    void writeProtectedFilesAreNotReplaced_data()
    {
        QTest::addColumn<bool>("protectFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("write-protected folder") << true;
    }
    void writeProtectedFilesAreNotReplaced()
    {
        QFETCH(bool, protectFolder);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.htm");
        writeFileBytes(path, "old");
        const QString protectedOne = protectFolder ? folder : path;
        const auto before = QFile::permissions(protectedOne);
        // The execute bit stays set because a folder without it cannot be entered: the page in it
        // would then be out of reach for a reason other than the write protection.
        QVERIFY(QFile::setPermissions(protectedOne, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                        QFileDevice::ReadGroup |
                                                        QFileDevice::ReadOther));
        QVERIFY(platform::isWriteProtected(protectedOne));
        // Stays empty if the save does not throw, and the comparison with the error text then
        // fails.
        QString message;
        try {
            writeFileBytes(path, "new");
        } catch (const PlatformError &error) {
            message = error.message();
        }
        // Put back before the comparisons, since a failed one leaves the function at once and the
        // temporary folder could not delete a page from a protected folder.
        QFile::setPermissions(protectedOne, before);
        QCOMPARE(message, QStringLiteral("Cannot create file ") + path);
        QCOMPARE(readFileBytes(path), QByteArray("old"));
        QVERIFY(!platform::isWriteProtected(protectedOne));
        // A name that does not exist yet in a writable folder is not protected, or no new page
        // could be saved.
        QVERIFY(!platform::isWriteProtected(folder + QStringLiteral("/missing.htm")));
    }

    // A disk that fills up during a save. Qt only buffers a small write and
    // reports it done; a large one goes out at once and comes back short. In
    // every case the save fails and leaves the old file as it was, with no
    // half-written copy next to it.
    void aFullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("room"); // bytes that still fit
        const QByteArray small("<p>a page, 21 bytes\n");
        const QByteArray large(200 * 1024, 'x');
        QTest::newRow("small, nothing fits") << small << 0;
        QTest::newRow("small, part fits") << small << 8;
        QTest::newRow("large, nothing fits") << large << 0;
        QTest::newRow("large, part fits") << large << 4096;
        // The cast matches the column: size() is a qsizetype, and a value of another type than int
        // is refused. The room is 204799 bytes for a text of 204800.
        QTest::newRow("large, all but a byte fits") << large << int(large.size() - 1);
    }

    void aFullDiskKeepsTheOldFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        const QByteArray old("the page as it was\r\n");
        writeFileBytes(path, old);
        {
            // The limit is confined to this block, after the old page is written and before the
            // second save, which needs room for all its bytes.
            const FileSizeLimit full{rlim_t(room)};
            QVERIFY(full.active());
            try {
                writeFileBytes(path, bytes);
                QFAIL("the save reported success on a full disk");
            } catch (const PlatformError &error) {
                QCOMPARE(error.message(), QStringLiteral("Cannot create file ") + path);
            }
        }
        QCOMPARE(TestSite::read(path), old);
        // A temporary copy left behind by the failed save would show up as a second entry.
        QCOMPARE(TestSite::entries(dir.path()), QStringList{"page.htm"});
        // With room again, the same save goes through.
        writeFileBytes(path, bytes);
        QCOMPARE(TestSite::read(path), bytes);
    }

    void listTextForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty") << QString() << QStringList();
        // The last break ends "b" and does not begin a third, empty entry.
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone lf and cr") << QStringLiteral("a\nb\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("empty entry inside")
            << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"};
        // A break ends an entry even if nothing stands before it, so this is one empty entry,
        // whereas the empty text has none.
        QTest::newRow("one break only") << QStringLiteral("\r\n") << QStringList{""};
        // Whatever follows the NUL is dropped, here "c" and its line break.
        QTest::newRow("nul ends the text")
            << QStringLiteral("a\r\nb") + QChar(0) + QStringLiteral("c\r\n")
            << QStringList{"a", "b"};
    }

    void listTextForm()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(splitListText(text), entries);
    }

    void listFileKeepsItsEntries_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
        QTest::newRow("first entry starts with U+FEFF")
            << QStringList{QStringLiteral(u"\uFEFFTitle"), "b"}
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFTitle\r\nb\r\n");
        QTest::newRow("only U+FEFF")
            << QStringList{QStringLiteral(u"\uFEFF")} << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\r\n");
        QTest::newRow("U+FEFF in a later entry") << QStringList{"a", QStringLiteral(u"\uFEFFb")}
                                                 << QByteArray("a\r\n\xEF\xBB\xBF"
                                                               "b\r\n");
    }

    // What is saved in a project file reads back as it was.
    void listFileKeepsItsEntries()
    {
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, bytes);
        QCOMPARE(listFileBytes(entries), bytes);
        QCOMPARE(splitListText(listTextOfFile(bytes)), entries);
    }

    void listTextJoinsEveryEntryWithCrLf()
    {
        QCOMPARE(joinListText({}), QString());
        // The last entry gets its CR LF too. By the rules of listTextForm this text splits into
        // the same three entries again.
        QCOMPARE(joinListText({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n"));
    }

    void errorTexts()
    {
        QCOMPARE(ioErrorText(ENOENT), QStringLiteral("File not found"));
        QCOMPARE(ioErrorText(EACCES), QStringLiteral("File access denied"));
        QCOMPARE(ioErrorText(EMFILE), QStringLiteral("Too many open files"));
        QCOMPARE(ioErrorText(ENAMETOOLONG), QStringLiteral("Invalid filename"));
        // An error without wording of its own is shown by its number.
        QCOMPARE(ioErrorText(ENOTDIR), QStringLiteral("I/O error %1").arg(ENOTDIR));
        QCOMPARE(withFullStop(QStringLiteral("File not found")), QStringLiteral("File not found."));
        QCOMPARE(withFullStop(QStringLiteral("I/O error 20")), QStringLiteral("I/O error 20."));
        // A text that ends in a closing bracket gets no full stop.
        QCOMPARE(withFullStop(QStringLiteral("List index out of bounds (3)")),
                 QStringLiteral("List index out of bounds (3)"));
    }

    void changingToAFileOrNothingFails()
    {
        const QString before = QDir::currentPath();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("index.htm"));
        QFile(file).open(QIODevice::WriteOnly);
        try {
            changeCurrentDirectory(file);
            QFAIL("changed into a file");
        } catch (const PlatformError &error) {
            QCOMPARE(error.message(), QStringLiteral("I/O error %1").arg(ENOTDIR));
        }
        // An empty name is an error too, not a request to stay where one is.
        QVERIFY_THROWS_EXCEPTION(PlatformError, changeCurrentDirectory(QString()));
        QCOMPARE(QDir::currentPath(), before);
    }

    // A page saved in place keeps what the file was: its mode, and a link to
    // it stays a link to it.
    void savingKeepsTheModeAndWritesThroughALink()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        const QString link = dir.filePath(QStringLiteral("link.htm"));
        writeFileBytes(page, "old");
        // Execute for the owner and nothing for others: an unusual mode, which a freshly created
        // file would hardly have by chance.
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                          QFileDevice::ReadGroup | QFileDevice::ExeOwner;
        QVERIFY(QFile::setPermissions(page, mode));
        QVERIFY(QFile::link(page, link));
        writeFileBytes(link, "new");
        // Writing a new file over the name of the link would have left a plain file here and "old"
        // in the page.
        QVERIFY(QFileInfo(link).isSymLink());
        QFile in(page);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), QByteArray("new"));
        // The mask takes out the bits in which Qt reports what the current user may do; they are
        // not part of the mode that was set.
        QCOMPARE(QFile::permissions(page) & ~QFileDevice::Permissions(0x0F00), mode);
    }

    // Only a leading "/" makes a full path; the rest is joined to the current
    // directory exactly as typed, at the root without a doubled separator.
    void namesAreMadeAbsoluteAgainstTheCurrentDirectory()
    {
        const QString before = QDir::currentPath();
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        // Read back rather than taken from dir.path(), because the system reports the directory
        // with symbolic links resolved.
        const QString here = QDir::currentPath();
        QCOMPARE(absoluteAgainstCurrent(QStringLiteral("/srv/a.htm")),
                 QStringLiteral("/srv/a.htm"));
        // Qt takes a leading ":" as the sign of a resource path; here it is an ordinary character
        // of a file name.
        QCOMPARE(absoluteAgainstCurrent(QStringLiteral(":a.htm")),
                 here + QStringLiteral("/:a.htm"));
        QCOMPARE(absoluteAgainstCurrent(QStringLiteral("sub/../a.htm")),
                 here + QStringLiteral("/sub/../a.htm"));
        // An empty name stays empty and does not turn into the current directory.
        QCOMPARE(absoluteAgainstCurrent(QString()), QString());
        // The current directory is now "/" itself, so adding another separator would give
        // "//a.htm".
        QVERIFY(QDir::setCurrent(QStringLiteral("/")));
        QCOMPARE(absoluteAgainstCurrent(QStringLiteral("a.htm")), QStringLiteral("/a.htm"));
        QVERIFY(QDir::setCurrent(before));
    }
};

// Nothing here needs a widget, so the tests run with a core application and without a display.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
