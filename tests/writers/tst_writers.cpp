// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "panes/textpane.h"
#include "platform/textfile.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "watchdog.h"
#include "windowsfixture.h"
#include "writers/projectcode.h"
#include "writers/tform4.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Writer { Toc, MenuWithButton, MenuWithoutButton, Arrays };

struct WriterEntry
{
    const char *name; // the button or menu entry that runs it
    Writer writer;
};

const WriterEntry kEntries[] = {
    {"WriteCodeButton", Writer::Toc},
    {"TOC1", Writer::Toc},
    {"CreateTOC1", Writer::Toc},
    {"Button1", Writer::MenuWithButton},
    {"Withabutton1", Writer::MenuWithButton},
    {"CreateMenuwithButton1", Writer::MenuWithButton},
    {"Withoutabutton1", Writer::MenuWithoutButton},
    {"CreateaMenuWthoutaButton1", Writer::MenuWithoutButton},
    {"Array1", Writer::Arrays},
};

// One entry per writer, for the cases that do not depend on the entry; none
// of them is "Write TOC Code", which the writers enable.
const WriterEntry kWriters[] = {
    {"CreateTOC1", Writer::Toc},
    {"CreateMenuwithButton1", Writer::MenuWithButton},
    {"CreateaMenuWthoutaButton1", Writer::MenuWithoutButton},
    {"Array1", Writer::Arrays},
};

QString heading(Writer writer)
{
    switch (writer) {
    case Writer::Toc:
        return QStringLiteral(" Table of Contents");
    case Writer::MenuWithButton:
        return QStringLiteral(" Drop-Down Menu With Button");
    case Writer::MenuWithoutButton:
        return QStringLiteral("Drop-Down Menu No Button");
    case Writer::Arrays:
        return QStringLiteral(" Array of files and titles");
    }
    return {};
}

// Head and tail lines of a writer; the arrays have none.
QStringList headLines(Writer writer)
{
    switch (writer) {
    case Writer::Toc:
        return Form4->TOCTopRichEdit->lines();
    case Writer::MenuWithButton:
        return Form4->MenuTopRichEdit->lines();
    case Writer::MenuWithoutButton:
        return Form4->MenuNoTopRichEdit->lines();
    case Writer::Arrays:
        break;
    }
    return {};
}

QStringList tailLines(Writer writer)
{
    switch (writer) {
    case Writer::Toc:
        return Form4->TOCBottomRichEdit->lines();
    case Writer::MenuWithButton:
        return Form4->MenuBottomRichEdit->lines();
    case Writer::MenuWithoutButton:
        return Form4->MenuNoBottomRichEdit->lines();
    case Writer::Arrays:
        break;
    }
    return {};
}

// The output pane's lines; generated code ends with a line break, as each of
// its lines does.
QStringList paneLines()
{
    const QString text = panes::paneText(Form1->RichEdit1);
    if (!text.endsWith(QLatin1Char('\n')))
        return {QStringLiteral("(no line break at the end)")};
    return text.chopped(1).split(QLatin1Char('\n'));
}

QStringList scratchLines()
{
    return Form1->ListBox3->entries();
}

} // namespace

Q_DECLARE_METATYPE(Writer)

// The code writers, run from the main window's buttons and menu entries.
class TestWriters : public WindowsTest
{
    Q_OBJECT

    QString tempFile() const { return site->file(QStringLiteral("1.tmp")); }

    void setProject(const QStringList &pages, const QStringList &descriptions)
    {
        Form1->ListBox1->setEntries(pages);
        Form1->ListBox2->setEntries(descriptions);
        Form1->Edit2->setText(site->path() + QLatin1Char('/'));
        Form1->Label1->setText(site->path());
    }

    // Runs a writer as the user would: a click on its button, or its menu
    // entry (enabled as taking a directory into the project would). The
    // output pane's pop-up entries are enabled from the start.
    void run(const char *entry)
    {
        if (auto *button = Form1->findChild<QPushButton *>(QLatin1String(entry))) {
            button->setEnabled(true);
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        auto *action = Form1->findChild<QAction *>(QLatin1String(entry));
        QVERIFY2(action, entry);
        if (action->parent() == Form1->PopupMenu3)
            QVERIFY2(action->isEnabled(), entry);
        else
            action->setEnabled(true);
        action->trigger();
    }

    static void addWriterColumns()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Writer>("writer");
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void everyEntryWritesItsCode_data()
    {
        addWriterColumns();
        for (const WriterEntry &e : kEntries)
            QTest::newRow(e.name) << QString::fromLatin1(e.name) << e.writer;
    }

    // A page in a subfolder, names with spaces and letters outside ASCII, and
    // a description with the characters HTML gives a meaning to: all reach
    // the lines, through the temporary file too, unchanged but for "&" in an
    // address in HTML ("&amp;") and what would end an array's string.
    void everyEntryWritesItsCode()
    {
        QFETCH(QString, entry);
        QFETCH(Writer, writer);
        const QString index = site->file(QStringLiteral("index.htm"));
        const QString sub = site->file(QStringLiteral("sub dir/\u00e4 & b.htm"));
        const QString second = QStringLiteral("A & \"B\" <i> caf\u00e9 \u2013 \u65e5\u672c");
        const QStringList descriptions{"Home", second};
        setProject({index, sub}, descriptions);

        QStringList body;
        switch (writer) {
        case Writer::Toc:
            body << "<a href=\"index.htm\">Home</a><br>"
                 << "<a href=\"sub dir/\u00e4 &amp; b.htm\">" + second + "</a><br>";
            break;
        case Writer::MenuWithButton:
        case Writer::MenuWithoutButton:
            body << "<OPTION VALUE=\"" + index + "\">Home</option>"
                 << "<OPTION VALUE=\"" +
                        QString(sub).replace(QLatin1String("&"), QLatin1String("&amp;")) + "\">" +
                        second + "</option>";
            break;
        case Writer::Arrays:
            body << "\"index.htm\","
                 << "\"sub dir/\u00e4 & b.htm\"";
            break;
        }
        QStringList expected = headLines(writer) + body + tailLines(writer);
        if (writer == Writer::Arrays)
            expected = QStringList{
                "MyURLs=new Array(" + body[0],
                body[1],
                ")",
                "MyTitles=new Array(",
                "\"Home\",",
                "\"" + QString(second).replace(QLatin1String("\""), QLatin1String("\\\"")) + "\"",
                ")"};

        run(qPrintable(entry));
        QCOMPARE(paneLines(), expected);
        QCOMPARE(Form1->Panel1->text(), heading(writer));
        QCOMPARE(scratchLines(), body);
        QCOMPARE(TestSite::read(tempFile()), platform::joinListText(body).toUtf8());
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        QVERIFY(Form1->OpenFileForEditingButton->isEnabled());
        // The project itself is left as it was.
        QCOMPARE(Form1->ListBox1->entries(), QStringList({index, sub}));
        QCOMPARE(Form1->ListBox2->entries(), descriptions);
        QCOMPARE(Form1->Edit2->text(), site->path() + QLatin1Char('/'));
        QCOMPARE(Form1->Label7->text(), QString());
    }

    void lineCounts_data()
    {
        addWriterColumns();
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lines");
        for (int n : {0, 1, 3}) {
            QTest::addRow("toc %d", n) << "CreateTOC1" << Writer::Toc << n << n + 16;
            QTest::addRow("menu with button %d", n)
                << "CreateMenuwithButton1" << Writer::MenuWithButton << n << n + 44;
            QTest::addRow("menu without button %d", n)
                << "CreateaMenuWthoutaButton1" << Writer::MenuWithoutButton << n << n + 43;
            QTest::addRow("arrays %d", n) << "Array1" << Writer::Arrays << n << 2 * n + 3;
        }
    }

    // The pop-up entries run before any directory was taken, on an empty project too.
    void lineCounts()
    {
        QFETCH(QString, entry);
        QFETCH(Writer, writer);
        QFETCH(int, pages);
        QFETCH(int, lines);
        QStringList paths;
        for (int i = 0; i < pages; ++i)
            paths << site->file(QStringLiteral("p%1.htm").arg(i));
        setProject(paths, paths);
        run(qPrintable(entry));
        QCOMPARE(paneLines().size(), lines);
        QVERIFY(QFile::exists(tempFile()));
        QCOMPARE(TestSite::read(tempFile()).count("\r\n"), pages);
        // The scratch list's lines, each with CR LF, nothing else: an empty
        // project leaves an empty file.
        QCOMPARE(TestSite::read(tempFile()), platform::joinListText(scratchLines()).toUtf8());
        if (pages == 0 && writer == Writer::Arrays)
            QCOMPARE(paneLines(), QStringList({"MyURLs=new Array()", "MyTitles=new Array(", ")"}));
        else if (pages == 0)
            QCOMPARE(paneLines(), headLines(writer) + tailLines(writer));
    }

    void unwritableProjectDirectory_data()
    {
        addWriterColumns();
        QTest::addColumn<bool>("isAFile");
        for (const WriterEntry &e : kWriters) {
            QTest::addRow("%s, directory is a file", e.name)
                << QString::fromLatin1(e.name) << e.writer << true;
            QTest::addRow("%s, directory is gone", e.name)
                << QString::fromLatin1(e.name) << e.writer << false;
        }
    }

    // The command stops where the file cannot be written: the heading and the
    // scratch list have changed, the pane and "Write TOC Code" have not.
    void unwritableProjectDirectory()
    {
        QFETCH(QString, entry);
        QFETCH(Writer, writer);
        QFETCH(bool, isAFile);
        setProject({site->file(QStringLiteral("a.htm"))}, {"A"});
        const QString directory = isAFile ? site->write(QStringLiteral("file.txt"), "x")
                                          : site->file(QStringLiteral("gone"));
        Form1->Label1->setText(directory);
        const QString before = Form1->RichEdit1->toPlainText();

        prompter.expectError(QStringLiteral("Cannot create file %1/1.tmp.").arg(directory));
        run(qPrintable(entry));
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->Panel1->text(), heading(writer));
        QCOMPARE(Form1->ListBox3->count(), 1);
        QVERIFY(Form1->ListBox3->entry(0) != site->file(QStringLiteral("a.htm")));
        QCOMPARE(Form1->RichEdit1->toPlainText(), before);
        QVERIFY(!Form1->WriteCodeButton->isEnabled());
    }

    void pageWithoutDescription_data()
    {
        addWriterColumns();
        for (const WriterEntry &e : kWriters)
            QTest::newRow(e.name) << QString::fromLatin1(e.name) << e.writer;
    }

    // Lists of unequal length (project files that do not match): the first
    // page without a description stops the writer before anything is written.
    void pageWithoutDescription()
    {
        QFETCH(QString, entry);
        QFETCH(Writer, writer);
        const QStringList pages{site->file(QStringLiteral("a.htm")),
                                site->file(QStringLiteral("b.htm")),
                                site->file(QStringLiteral("c.htm"))};
        setProject(pages, {"A"});
        const QString before = Form1->RichEdit1->toPlainText();

        prompter.expectError(QStringLiteral("List index out of bounds (1)"));
        run(qPrintable(entry));
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->Panel1->text(), heading(writer));
        const QStringList scratch = scratchLines();
        QCOMPARE(scratch.size(), 3);
        QVERIFY(scratch[0] != pages[0]);
        if (writer != Writer::Arrays)
            QCOMPARE(scratch.mid(1), pages.mid(1));
        QVERIFY(!QFile::exists(tempFile()));
        QCOMPARE(Form1->RichEdit1->toPlainText(), before);
        QVERIFY(!Form1->WriteCodeButton->isEnabled());
    }

    void secondRunGivesTheSameText_data()
    {
        addWriterColumns();
        for (const WriterEntry &e : kWriters)
            QTest::newRow(e.name) << QString::fromLatin1(e.name) << e.writer;
    }

    // A writer replaces the pane and the temporary file, it never appends.
    void secondRunGivesTheSameText()
    {
        QFETCH(QString, entry);
        const QStringList pages{site->file(QStringLiteral("b.htm")),
                                site->file(QStringLiteral("a.htm"))};
        setProject(pages, {"B", "A"});
        site->write(QStringLiteral("1.tmp"), "an older and much longer temporary file\r\n\r\n\r\n");
        run(qPrintable(entry));
        const QString first = Form1->RichEdit1->toPlainText();
        const QByteArray firstFile = TestSite::read(tempFile());
        run(qPrintable(entry));
        QCOMPARE(Form1->RichEdit1->toPlainText(), first);
        QCOMPARE(TestSite::read(tempFile()), firstFile);
        QCOMPARE(firstFile.count("\r\n"), 2);
        // The page list's own order, not sorted.
        QVERIFY(firstFile.indexOf("b.htm") < firstFile.indexOf("a.htm"));
    }

    // A 1.tmp that is no file (a FIFO, a folder) is neither opened nor
    // replaced: the writer stops with the error box, the pane as it was.
    void a1TmpThatIsNoFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a FIFO") << true;
        QTest::newRow("a folder") << false;
    }
    void a1TmpThatIsNoFile()
    {
        QFETCH(bool, fifo);
        const QByteArray name = QFile::encodeName(tempFile());
        if (fifo)
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(tempFile()));
        setProject({site->file(QStringLiteral("a.htm"))}, {"A"});
        const QString before = Form1->RichEdit1->toPlainText();
        // Should the writer wait on the FIFO, a reader that comes and goes
        // lets it go on, and the test fails instead of hanging.
        Watchdog watchdog(10, [&] { ::close(::open(name.constData(), O_RDWR)); });
        prompter.expectError(QStringLiteral("Cannot create file %1.").arg(tempFile()));
        run("WriteCodeButton");
        QVERIFY2(watchdog.stop(), "the writer waited on the FIFO");
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->RichEdit1->toPlainText(), before);
        struct stat status = {};
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QVERIFY(fifo ? S_ISFIFO(status.st_mode) : S_ISDIR(status.st_mode));
        QCOMPARE(TestSite::entries(site->path()), QStringList{QStringLiteral("1.tmp")});
    }

    // A link named 1.tmp, put there by anyone who may write the project
    // directory: the writer replaces it by its own file and never writes,
    // or reads back, what it leads to.
    void aLinkNamed1TmpIsReplaced()
    {
        const QByteArray theirs("someone else's file\r\n");
        const QString elsewhere = site->write(QStringLiteral("other/theirs.txt"), theirs);
        QVERIFY(QFile::link(elsewhere, tempFile()));
        setProject({site->file(QStringLiteral("a.htm"))}, {"A"});
        run("WriteCodeButton");
        QCOMPARE(TestSite::read(elsewhere), theirs);
        QVERIFY(!QFileInfo(tempFile()).isSymLink());
        QVERIFY(TestSite::read(tempFile()).contains("a.htm"));
        QVERIFY(Form1->RichEdit1->toPlainText().contains(QStringLiteral("a.htm")));
        QVERIFY(!Form1->RichEdit1->toPlainText().contains(QStringLiteral("someone else")));
    }

    // The code of a large project goes into the pane a piece at a time: the
    // pane ends as if the whole code had been set at once.
    void largeCodeIsShownWhole()
    {
        QStringList pages;
        QStringList descriptions;
        for (int i = 0; i < 20000; ++i) {
            pages << site->file(QStringLiteral("page%1.htm").arg(i));
            descriptions << QStringLiteral("Page number %1 \u00e9\U0001F600").arg(i);
        }
        setProject(pages, descriptions);
        run("WriteCodeButton");
        writers::CodeInput input;
        input.pages = pages;
        input.descriptions = descriptions;
        input.basePath = Form1->Edit2->text();
        input.projectDirectory = Form1->Label1->text();
        input.head = Form4->TOCTopRichEdit->text();
        input.tail = Form4->TOCBottomRichEdit->text();
        QStringList scratch;
        QPlainTextEdit expected;
        expected.setLineWrapMode(QPlainTextEdit::NoWrap);
        expected.setPlainText(writers::writeProjectCode(writers::CodeKind::Toc, input, scratch));
        QVERIFY(expected.toPlainText().size() > 1000000);
        const QPlainTextEdit *pane = Form1->RichEdit1;
        QCOMPARE(pane->toPlainText(), expected.toPlainText());
        QCOMPARE(pane->blockCount(), expected.blockCount());
        QCOMPARE(pane->textCursor().position(), expected.textCursor().position());
        QCOMPARE(pane->document()->isModified(), expected.document()->isModified());
        QCOMPARE(pane->document()->isUndoAvailable(), false);
        QCOMPARE(pane->document()->isUndoRedoEnabled(), expected.document()->isUndoRedoEnabled());
    }

    // Menus address pages by full path: the base path plays no part, and an
    // entry that is not a full path is made absolute against the current
    // directory, "." and ".." cleaned; a full path is kept as it is.
    void menuAddressesAreFullPaths()
    {
        QVERIFY(QDir::setCurrent(site->path()));
        const QString full = site->path() + QStringLiteral("/x/../a.htm");
        setProject({full, QStringLiteral("sub/b.htm"), QStringLiteral("./sub/../c d.htm"),
                    QStringLiteral(":e.htm")},
                   {"A", "B", "C", "E"});
        Form1->Edit2->setText(QStringLiteral("/somewhere/else/"));
        run("Withoutabutton1");
        const QStringList lines = paneLines();
        QCOMPARE(
            lines.mid(37, 4),
            QStringList(
                {"<OPTION VALUE=\"" + full + "\">A</option>",
                 "<OPTION VALUE=\"" + site->file(QStringLiteral("sub/b.htm")) + "\">B</option>",
                 "<OPTION VALUE=\"" + site->file(QStringLiteral("c d.htm")) + "\">C</option>",
                 "<OPTION VALUE=\"" + site->path() + QStringLiteral("/:e.htm") + "\">E</option>"}));
        QCOMPARE(lines[36],
                 QStringLiteral("<OPTION VALUE=\"none\" SELECTED>Select a page and go</OPTION>"));
        QCOMPARE(lines[41], QStringLiteral("</SELECT>"));
    }

    // The arrays follow the base path, as the table of contents does.
    void arrayAddressesFollowTheBasePath()
    {
        setProject({site->file(QStringLiteral("sub/a.htm"))}, {"A"});
        Form1->Edit2->setText(site->file(QStringLiteral("sub/")));
        run("Array1");
        QCOMPARE(paneLines().first(), QStringLiteral("MyURLs=new Array(\"a.htm\""));
        Form1->Edit2->setText(QString());
        run("Array1");
        QCOMPARE(paneLines().first(),
                 "MyURLs=new Array(\"" + site->file(QStringLiteral("sub/a.htm")) + "\"");
    }

    // After "Write TOC Code" on a folder taken in by the directory chooser.
    void tocOfALoadedFolder()
    {
        site->write(QStringLiteral("index.htm"), "<title>Home</title>");
        site->write(QStringLiteral("news.htm"), "<title>News</title>");
        QVERIFY(Form2->openFolder(site->path()));
        Form1->selectFilesbuttonClick();
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->Label1->text(), site->path());
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        QTest::mouseClick(Form1->WriteCodeButton, Qt::LeftButton);
        QCOMPARE(Form1->Panel1->text(), QStringLiteral(" Table of Contents"));
        QCOMPARE(paneLines().mid(11, 2),
                 QStringList({"<a href=\"index.htm\">" + site->file("index.htm") + "</a><br>",
                              "<a href=\"news.htm\">" + site->file("news.htm") + "</a><br>"}));
        QCOMPARE(TestSite::read(tempFile()).count("\r\n"), 2);
        const QString shot = qEnvironmentVariable("ZEPHRANE_SCREENSHOT");
        if (!shot.isEmpty())
            QVERIFY(Form1->grab().save(shot));
    }

    void removeTheBackSlashIsTheMainWindows()
    {
        QCOMPARE(Form1->RemoveTheBackSlash(QStringLiteral("D:\\site\\a b.htm")),
                 QStringLiteral("D:/site/a b.htm"));
    }
};

QTEST_MAIN(TestWriters)
#include "tst_writers.moc"
