// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsite.h"
#include "writers/projectcode.h"
#include "writers/tempfile.h"

#include <QTemporaryDir>
#include <QTest>

using writers::CodeKind;

Q_DECLARE_METATYPE(CodeKind)

// The writers' body lines passed in memory give what the temporary file
// gives back, and leave no file.
class TestProjectCode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textAsReadBack_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("plain and empty lines") << QStringList{"a", "", "b", ""};
        QTest::newRow("line breaks inside") << QStringList{"a\nb", "c\rd", "e\r\nf", "g\n"};
        QTest::newRow("a NUL ends the text")
            << QStringList{"a", QStringLiteral("b") + QChar(u'\0') + "c", "d"};
        QTest::newRow("a byte order mark first")
            << QStringList{QStringLiteral("\ufeffa"), QStringLiteral("\ufeffb")};
        QTest::newRow("outside ASCII") << QStringList{
            QStringLiteral("caf\u00e9 \u2013 \u65e5\u672c"), QStringLiteral("\u0080\u009f")};
        QTest::newRow("a lone surrogate") << QStringList{QString(QChar(0xd800)) + "x"};
    }

    void textAsReadBack()
    {
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString name = writers::tempFileName(dir.path(), writers::PathStyle::Posix);
        writers::writeTempFile(name, lines);
        QCOMPARE(writers::textAsReadBack(lines), writers::readTempFileText(name));
    }

    void withoutTheTemporaryFile_data()
    {
        QTest::addColumn<CodeKind>("kind");
        QTest::newRow("toc") << CodeKind::Toc;
        QTest::newRow("menu with a button") << CodeKind::MenuWithButton;
        QTest::newRow("menu without a button") << CodeKind::MenuWithoutButton;
        QTest::newRow("arrays") << CodeKind::Arrays;
    }

    void withoutTheTemporaryFile()
    {
        QFETCH(CodeKind, kind);
        QTemporaryDir throughFile;
        QTemporaryDir inMemory;
        writers::CodeInput input;
        // The base folder is /site/sub/, so the pages lie both above it and in it; one name holds
        // a line break and the last description is empty.
        input.pages = QStringList{"/site/a.htm", "/site/line\nbreak.htm", "/site/sub/c.htm"};
        input.descriptions = QStringList{"A", "B & \"b\"", ""};
        input.basePath = QStringLiteral("/site/sub/");
        input.style = writers::PathStyle::Posix;
        input.head = writers::standardHead(kind);
        input.tail = writers::standardTail(kind);
        QStringList fileScratch;
        input.projectDirectory = throughFile.path();
        // This run must come before withoutTemporaryFile is set, because both runs share one input
        // object.
        const QString expected = writers::writeProjectCode(kind, input, fileScratch);

        input.projectDirectory = inMemory.path();
        input.withoutTemporaryFile = true;
        QStringList memoryScratch;
        QCOMPARE(writers::writeProjectCode(kind, input, memoryScratch), expected);
        QCOMPARE(memoryScratch, fileScratch);
        // The directory was new and empty, so an entry found now would have been left by the
        // in-memory run.
        QCOMPARE(TestSite::entries(inMemory.path()), QStringList());
    }
};

QTEST_MAIN(TestProjectCode)
#include "tst_projectcode.moc"
