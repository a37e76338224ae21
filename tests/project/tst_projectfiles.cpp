// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "watchdog.h"
#include "windowsfixture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Answer;

// Saving the project as l1 and l2 in the current directory, and loading it.
class TestProjectFiles : public WindowsTest
{
    Q_OBJECT

    QString l1() const { return site->file(QStringLiteral("l1")); }
    QString l2() const { return site->file(QStringLiteral("l2")); }

    static void setLists(const QStringList &pages, const QStringList &descriptions)
    {
        Form1->ListBox1->setEntries(pages);
        Form1->ListBox2->setEntries(descriptions);
    }

    // A mismatch in here returns from this helper only; the calling test is marked as failed but
    // carries on with its next statement.
    static void verifyLists(const QStringList &pages, const QStringList &descriptions)
    {
        QCOMPARE(Form1->ListBox1->entries(), pages);
        QCOMPARE(Form1->ListBox2->entries(), descriptions);
    }

    static bool visiblyDifferent(QRgb a, QRgb b)
    {
        // The limit applies to each colour channel by itself: 240 against 248 differs by 8 and
        // still counts as background, 240 against 249 counts as visible.
        return std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
               std::abs(qBlue(a) - qBlue(b)) > 8;
    }

    // Whether the saved-state indicator's text can be seen: any pixel of the
    // label that stands out from the window's background (font smoothing may
    // be off by a shade).
    static bool indicatorShows()
    {
        QLabel *label = Form1->Label7;
        // The picture is taken from the window, not from the label alone, so the label appears on
        // the background it is compared with. mapTo() turns the label's corner into window
        // coordinates, which grab() expects.
        const QImage image =
            Form1->grab(QRect(label->mapTo(Form1, QPoint(0, 0)), label->size())).toImage();
        const QRgb background = Form1->palette().color(QPalette::Window).rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (visiblyDifferent(image.pixel(x, y), background))
                    return true;
        return false;
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QDir::setCurrent(site->path());
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void saveAndLoadAgain()
    {
        // The entries cover a Windows path, an empty page in the middle and a character outside
        // ASCII, with an empty description at the same index as the empty page.
        const QStringList pages{"D:\\site\\index.htm", "D:\\site\\news\\may.htm", "",
                                "/site/caf\u00e9.htm"};
        const QStringList descriptions{"Home", "News", "", "<b>\"Caf\u00e9\"</b>"};
        setLists(pages, descriptions);
        Form1->Label7->setText(QStringLiteral("Project Not Saved .."));
        // Checked before saving as well, so that the opposite result after the save proves a
        // change and not just a label that never shows.
        QVERIFY(indicatorShows());
        QTest::mouseClick(Form1->SaveProjectButton, Qt::LeftButton);
        // Four entries give four lines, each ended by CR LF, the last one too. The empty entry is
        // a bare CR LF, and the accented letter is the two UTF-8 bytes C3 A9.
        QCOMPARE(
            TestSite::read(l1()),
            QByteArray(
                "D:\\site\\index.htm\r\nD:\\site\\news\\may.htm\r\n\r\n/site/caf\xc3\xa9.htm\r\n"));
        QCOMPARE(TestSite::read(l2()),
                 QByteArray("Home\r\nNews\r\n\r\n<b>\"Caf\xc3\xa9\"</b>\r\n"));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Saved"));
        QVERIFY(!indicatorShows());

        // Loading puts them back, selects nothing and touches nothing else.
        setLists({"other"}, {"Other"});
        // Selections, generated code and a visible red indicator are set up first, so that the
        // checks after the load can tell what it clears from what it leaves.
        Form1->ListBox1->selectRow(0);
        Form1->ListBox2->selectRow(0);
        Form1->RichEdit1->setPlainText(QStringLiteral("code of the old lists"));
        Form1->Label7->setText(QStringLiteral("Project Not Saved .."));
        Form1->Label7->setStyleSheet(QStringLiteral("color: red;"));
        QTest::mouseClick(Form1->LoadProjectButton, Qt::LeftButton);
        verifyLists(pages, descriptions);
        QCOMPARE(Form1->ListBox1->selectedRow(), -1);
        QCOMPARE(Form1->ListBox2->selectedRow(), -1);
        QCOMPARE(Form1->RichEdit1->toPlainText(), QStringLiteral("code of the old lists"));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
        QVERIFY(indicatorShows());
        // Loading a project does not enable this button; taking in a folder through the chooser
        // does.
        QVERIFY(!Form1->WriteCodeButton->isEnabled());
    }

    // One entry is one line whatever it holds, so that line i of l2 still
    // describes the page on line i of l1.
    void anEntryIsWrittenAsOneLine()
    {
        // Each kind of break becomes one space: the LF in the first page, the CR LF pair in the
        // first description and the NUL in the second. Left in place, a break would add a line and
        // shift the later pairs, and a NUL would end the text on the next load.
        setLists({"a\nb.htm", "c.htm"},
                 {"Two\r\nlines", QStringLiteral("NUL%1inside").arg(QChar(u'\0'))});
        Form1->SaveProjectButtonClick();
        QCOMPARE(TestSite::read(l1()), QByteArray("a b.htm\r\nc.htm\r\n"));
        QCOMPARE(TestSite::read(l2()), QByteArray("Two lines\r\nNUL inside\r\n"));
        Form1->LoadProjectButtonClick();
        verifyLists({"a b.htm", "c.htm"}, {"Two lines", "NUL inside"});
    }

    // Saving empty lists still creates both files, and loading them empties lists that had
    // entries. The menu actions are used here in place of the buttons.
    void emptyProject()
    {
        Form1->SaveCurrentProject1->trigger();
        QCOMPARE(TestSite::read(l1()), QByteArray());
        QCOMPARE(TestSite::read(l2()), QByteArray());
        // An empty and a null QByteArray compare equal, so this check is what shows that the file
        // was really made.
        QVERIFY(QFileInfo(l2()).isFile());
        setLists({"a"}, {"A"});
        Form1->LoadPreviouslySavedProject1->trigger();
        verifyLists({}, {});
    }

    void noSavedProject_data()
    {
        QTest::addColumn<bool>("withL1");
        QTest::addColumn<bool>("withL2");
        QTest::addColumn<bool>("folderL1");
        QTest::addColumn<QString>("fifo"); // a FIFO of that name, never opened
        QTest::newRow("neither") << false << false << false << "";
        QTest::newRow("only l1") << true << false << false << "";
        QTest::newRow("only l2") << false << true << false << "";
        QTest::newRow("l1 is a folder") << false << true << true << "";
        QTest::newRow("l1 is a FIFO") << false << true << false << "l1";
        QTest::newRow("l2 is a FIFO") << true << false << false << "l2";
    }

    void noSavedProject()
    {
        QFETCH(bool, withL1);
        QFETCH(bool, withL2);
        QFETCH(bool, folderL1);
        QFETCH(QString, fifo);
        if (withL1)
            site->write(QStringLiteral("l1"), "x\r\n");
        if (withL2)
            site->write(QStringLiteral("l2"), "X\r\n");
        if (folderL1)
            QDir(site->path()).mkdir(QStringLiteral("l1"));
        if (!fifo.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(site->file(fifo)).constData(), 0600), 0);
        // Should the load wait on the FIFO, a writer that comes and goes
        // lets it go on, and the test fails instead of hanging.
        const QByteArray fifoName = QFile::encodeName(site->file(fifo));
        Watchdog watchdog(10, [&] {
            if (!fifo.isEmpty())
                ::close(::open(fifoName.constData(), O_RDWR));
        });
        setLists({"a"}, {"A"});
        prompter.expectInformation(QStringLiteral("A previous saved project does not exist."));
        QTest::mouseClick(Form1->LoadProjectButton, Qt::LeftButton);
        QVERIFY2(watchdog.stop(), "the load waited on a FIFO");
        verifyLists({"a"}, {"A"});
    }

    void replaceQuestion_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("Yes") << Answer::Yes << true;
        QTest::newRow("No") << Answer::No << false;
        QTest::newRow("Cancel") << Answer::Cancel << false;
    }

    // With an l1 present, saving asks first. Only Yes replaces the files and changes the label; No
    // and Cancel both leave the old pair and the unsaved text as they were.
    void replaceQuestion()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, written);
        site->write(QStringLiteral("l1"), "old\r\n");
        site->write(QStringLiteral("l2"), "Old\r\n");
        setLists({"new"}, {"New"});
        Form1->Label7->setText(QStringLiteral("Project Not Saved .."));
        prompter.answerConfirm(
            answer, QStringLiteral("A previous project file exists. Do you want to replace it?"));
        QTest::mouseClick(Form1->SaveProjectButton, Qt::LeftButton);
        QCOMPARE(prompter.seen.constLast().buttons, platform::ConfirmButtons::YesNoCancel);
        QCOMPARE(TestSite::read(l1()), written ? QByteArray("new\r\n") : QByteArray("old\r\n"));
        QCOMPARE(TestSite::read(l2()), written ? QByteArray("New\r\n") : QByteArray("Old\r\n"));
        QCOMPARE(Form1->Label7->text(), written ? QStringLiteral("Project Saved")
                                                : QStringLiteral("Project Not Saved .."));
    }

    // Only l1 decides whether the question is asked. The old l2 has two lines and the new one has
    // one, so the comparison also shows that nothing of the longer file remains behind the new
    // text.
    void anExistingL2AloneIsReplacedWithoutAQuestion()
    {
        site->write(QStringLiteral("l2"), "Old\r\nOlder\r\n");
        setLists({"a"}, {"A"});
        Form1->SaveProjectButtonClick();
        QCOMPARE(TestSite::read(l1()), QByteArray("a\r\n"));
        QCOMPARE(TestSite::read(l2()), QByteArray("A\r\n"));
    }

    // A break ends a line and does not start another: "a\r\n" is one entry, while "a\r\n\r\n" is
    // two, the second empty. A last line without a break still counts, and a file of no bytes
    // gives no entries.
    void readingLineBreaksOfEveryKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR only, last line unbroken") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("empty line in the middle")
            << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // The length is passed because the constructor would otherwise stop at the first NUL. Of
        // these bytes only "a" and "b" come back; what follows the NUL is dropped.
        QTest::newRow("NUL ends the text")
            << QByteArray("a\r\nb\0c\r\nd", 10) << QStringList{"a", "b"};
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xe9\r\n") << QStringList{QStringLiteral("caf\u00e9")};
        // The literal is split because a hex escape takes in every hex digit after it, and c, a
        // and f are all hex digits. The BOM itself does not become part of the first entry.
        QTest::newRow("UTF-8 with a BOM") << QByteArray("\xef\xbb\xbf"
                                                        "caf\xc3\xa9\r\n")
                                          << QStringList{QStringLiteral("caf\u00e9")};
        // The lone E9 after the NUL is not valid UTF-8, yet the entry is still read as UTF-8, so
        // bytes past the NUL have no say in the choice of encoding.
        QTest::newRow("UTF-8, other bytes after a NUL")
            << QByteArray("caf\xc3\xa9\r\n\0\xe9", 9) << QStringList{QStringLiteral("caf\u00e9")};
        QTest::newRow("an empty last entry") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }

    void readingLineBreaksOfEveryKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        // Both files get the same bytes, so one set of expected entries checks the reading of
        // each.
        site->write(QStringLiteral("l1"), bytes);
        site->write(QStringLiteral("l2"), bytes);
        QTest::mouseClick(Form1->LoadProjectButton, Qt::LeftButton);
        verifyLists(entries, entries);
    }

    // A folder in place of a project file makes the write fail, as a
    // write-protected folder would.
    void aFileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("fifo"); // a FIFO of that name instead of a folder
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("l1After"); // null: no file
        QTest::addColumn<QByteArray>("l2After");
        // Both files or neither: a new l1 beside the old l2 would pair the
        // pages with other descriptions on the next load.
        QTest::newRow("l2") << "l2" << false << "Cannot create file l2." << QByteArray("Old\r\n")
                            << QByteArray();
        QTest::newRow("l1") << "l1" << false << "Cannot create file l1." << QByteArray()
                            << QByteArray("Old\r\n");
        QTest::newRow("l2 a FIFO")
            << "l2" << true << "Cannot create file l2." << QByteArray("Old\r\n") << QByteArray();
    }

    void aFileThatCannotBeWritten()
    {
        QFETCH(QString, folder);
        QFETCH(bool, fifo);
        QFETCH(QString, message);
        QFETCH(QByteArray, l1After);
        QFETCH(QByteArray, l2After);
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(site->file(folder)).constData(), 0600), 0);
        else
            QDir(site->path()).mkdir(folder);
        site->write(folder == QLatin1String("l1") ? QStringLiteral("l2") : QStringLiteral("l1"),
                    "Old\r\n");
        setLists({"new"}, {"New"});
        Form1->Label7->setText(QStringLiteral("Project Not Saved .."));
        // A folder named l1 is no project file: nothing is asked then.
        if (folder == QLatin1String("l2"))
            prompter.answerConfirm(
                Answer::Yes,
                QStringLiteral("A previous project file exists. Do you want to replace it?"));
        prompter.expectError(message);
        QTest::mouseClick(Form1->SaveProjectButton, Qt::LeftButton);
        if (!l1After.isNull())
            QCOMPARE(TestSite::read(l1()), l1After);
        if (!l2After.isNull())
            QCOMPARE(TestSite::read(l2()), l2After);
        struct stat status = {};
        QCOMPARE(::lstat(QFile::encodeName(site->file(folder)).constData(), &status), 0);
        QVERIFY(fifo ? S_ISFIFO(status.st_mode) : S_ISDIR(status.st_mode));
        QCOMPARE(TestSite::entries(site->path()), (QStringList{"l1", "l2"}));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
    }

    // A project file that exists but cannot be read, whoever runs the
    // program: one past the largest file the program reads (sparse, so it
    // takes no room).
    void aFileThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QStringList>("pagesAfter");
        QTest::addColumn<QStringList>("descriptionsAfter");
        QTest::newRow("l1: nothing replaced") << "l1" << QStringList{"a"} << QStringList{"A"};
        QTest::newRow("l2: only the page list replaced")
            << "l2" << QStringList{"x", "y"} << QStringList{"A"};
    }

    void aFileThatCannotBeRead()
    {
        QFETCH(QString, unreadable);
        QFETCH(QStringList, pagesAfter);
        QFETCH(QStringList, descriptionsAfter);
        site->write(QStringLiteral("l1"), "x\r\ny\r\n");
        site->write(QStringLiteral("l2"), "X\r\nY\r\n");
        QFile tooLarge(site->file(unreadable));
        QVERIFY(tooLarge.resize(platform::largestFileToRead + 1));
        QString readError;
        try {
            platform::readFileBytes(unreadable);
        } catch (const platform::PlatformError &error) {
            readError = error.message();
        }
        QVERIFY(readError.startsWith(QStringLiteral("Cannot open file %1: ").arg(unreadable)));
        setLists({"a"}, {"A"});
        Form1->ListBox1->selectRow(0);
        Form1->ListBox2->selectRow(0);
        prompter.expectError(platform::withFullStop(readError));
        QTest::mouseClick(Form1->LoadProjectButton, Qt::LeftButton);
        verifyLists(pagesAfter, descriptionsAfter);
        if (unreadable == QLatin1String("l2")) {
            QCOMPARE(Form1->ListBox1->selectedRow(), -1);
            QCOMPARE(Form1->ListBox2->selectedRow(), -1);
        }
    }

    // A link named l1 or l2 may have been put there by anyone who can write
    // the folder, to have the program read or overwrite another's file.
    // Loading refuses it, saying why, before either list changes; saving
    // replaces the link by a file and leaves what it led to alone.
    void linksAsProjectFiles_data()
    {
        QTest::addColumn<QString>("linked");
        QTest::newRow("l1") << "l1";
        QTest::newRow("l2") << "l2";
    }

    void linksAsProjectFiles()
    {
        QFETCH(QString, linked);
        const QByteArray theirs("someone else's\r\nfile\r\n");
        const QString elsewhere = site->write(QStringLiteral("other/theirs.txt"), theirs);
        site->write(QStringLiteral("l1"), "x\r\ny\r\n");
        site->write(QStringLiteral("l2"), "X\r\nY\r\n");
        QFile::remove(site->file(linked));
        QVERIFY(QFile::link(elsewhere, site->file(linked)));

        setLists({"a"}, {"A"});
        prompter.expectError(QStringLiteral("Cannot open file %1: it is a symbolic link, and the "
                                            "program reads its own files only as files of their "
                                            "own.")
                                 .arg(linked));
        QTest::mouseClick(Form1->LoadProjectButton, Qt::LeftButton);
        verifyLists({"a"}, {"A"});

        prompter.answerConfirm(
            Answer::Yes,
            QStringLiteral("A previous project file exists. Do you want to replace it?"));
        QTest::mouseClick(Form1->SaveProjectButton, Qt::LeftButton);
        QCOMPARE(TestSite::read(elsewhere), theirs);
        QVERIFY(!QFileInfo(site->file(linked)).isSymLink());
        QCOMPARE(TestSite::read(l1()), QByteArray("a\r\n"));
        QCOMPARE(TestSite::read(l2()), QByteArray("A\r\n"));
        QCOMPARE(TestSite::entries(site->path()), (QStringList{"l1", "l2", "other"}));
    }

    // The current directory removed from under the program: no file can be
    // made there, whoever runs it.
    void aFolderThatCannotBeWritten()
    {
        // The folder is made current and then deleted. It holds no l1, so no question comes before
        // the error, and the error names l1.
        const QString gone = site->file(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(QDir::setCurrent(gone));
        QVERIFY(QDir(gone).removeRecursively());
        setLists({"a"}, {"A"});
        Form1->Label7->setText(QStringLiteral("Project Not Saved .."));
        prompter.expectError(QStringLiteral("Cannot create file l1."));
        Form1->SaveProjectButtonClick();
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
        // The failed save must not bring the folder back.
        QVERIFY(!QFileInfo::exists(gone));
    }

    // Loading accepts three pages with one description as they are. The difference only surfaces
    // when the contents page is created: index 0 has its description "A", and index 1 is the first
    // without one, which is the number in the message.
    void unequalListsReachTheWriters()
    {
        site->write(QStringLiteral("l1"), "a.htm\r\nb.htm\r\nc.htm\r\n");
        site->write(QStringLiteral("l2"), "A\r\n");
        Form1->LoadProjectButtonClick();
        verifyLists({"a.htm", "b.htm", "c.htm"}, {"A"});
        prompter.expectError(QStringLiteral("List index out of bounds (1)"));
        Form1->CreateTOC1->trigger();
    }
};

// Supplies main() with an application object. The moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
