// SPDX-License-Identifier: GPL-3.0-or-later
// A page too large to hold is refused with a clear message wherever a page is
// read; it used to end the program with std::bad_alloc and lose the project.
// The large files are sparse: they cost no disk.
#include "app/tform1.h"
#include "editor/tform3.h"
#include "panes/findreplacedialog.h"
#include "panes/longlines.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "windowinput.h"
#include "windowsfixture.h"
#include "writers/alltitles.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

const qint64 kGigabyte = qint64(1) << 30;

QString tooLarge(const QString &name, const QString &size)
{
    return QStringLiteral("Cannot open file %1: it is too large (%2; at most 1 GB can be opened)")
        .arg(name, size);
}

} // namespace

class TestHugePage : public WindowsTest
{
    Q_OBJECT

    // A page with a title, grown to `size` bytes without writing them.
    QString hugePage(const QString &name, qint64 size)
    {
        const QString path = site->write(name, "<html><title>Huge</title>");
        QFile file(path);
        if (!file.resize(size))
            qFatal("cannot make a sparse file");
        return path;
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    // Every reader of the file layer refuses before it reads; the limit
    // itself is still read.
    void theFileLayerRefuses_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("sizeText");
        QTest::newRow("one byte over 1 GB") << kGigabyte + 1 << "1.0 GB";
        QTest::newRow("30 GB") << 30 * kGigabyte << "30.0 GB";
    }

    void theFileLayerRefuses()
    {
        QFETCH(qint64, size);
        QFETCH(QString, sizeText);
        const QString path = hugePage(QStringLiteral("huge.htm"), size);
        const auto refusal = [](const std::function<void()> &read) {
            try {
                read();
            } catch (const platform::PlatformError &error) {
                return error.message();
            }
            return QString();
        };
        QCOMPARE(refusal([&] { platform::readFileBytes(path); }), tooLarge(path, sizeText));
        QCOMPARE(refusal([&] { platform::readPaneTextFile(path); }), tooLarge(path, sizeText));
        QCOMPARE(refusal([&] { platform::readListFile(path, QStringLiteral("l1")); }),
                 tooLarge(QStringLiteral("l1"), sizeText));
    }

    // The all-pages command treats it as a page it cannot read: it stops
    // there, naming the entry, and the pages before it keep their titles.
    void allTitlesStopAtTheHugePage()
    {
        site->write(QStringLiteral("a.htm"), "<title>First</title>");
        hugePage(QStringLiteral("huge.htm"), 30 * kGigabyte);
        site->write(QStringLiteral("c.htm"), "<title>Third</title>");
        QDir::setCurrent(site->path());
        const writers::AllTitles result = writers::takeAllTitles(
            {QStringLiteral("a.htm"), QStringLiteral("huge.htm"), QStringLiteral("c.htm")},
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QVERIFY(result.failure);
        QCOMPARE(result.failure->message(), tooLarge(QStringLiteral("huge.htm"), "30.0 GB"));
        QCOMPARE(result.descriptions, (QStringList{"First", "b", "c"}));
        QCOMPARE(result.lastRead, 0);
    }

    // Large pages are read a few at a time, as many as fit in the bytes the
    // command may hold, and one larger than that alone: each still gives
    // its title, in order.
    void allTitlesOfSeveralLargePages()
    {
        QStringList pages;
        QStringList titles;
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("large%1.htm").arg(i);
            const QString path =
                site->write(name, "<title>Large " + QByteArray::number(i) + "</title>");
            QFile file(path);
            QVERIFY(file.resize((i == 2 ? 300 : 150) * 1000 * 1000));
            pages << path;
            titles << QStringLiteral("Large %1").arg(i);
        }
        const writers::AllTitles result = writers::takeAllTitles(pages, pages);
        QVERIFY(!result.failure);
        QCOMPARE(result.descriptions, titles);
        QCOMPARE(result.lastRead, 3);
    }

    // Through the windows: a click in either list, the editor's Open and
    // "Add Titles to All Descriptions" each show the refusal, and the
    // project is still there.
    void theWindowsRefuseAndKeepTheProject()
    {
        const QString small = site->write(QStringLiteral("small.htm"), "<title>Small</title>");
        const QString huge = hugePage(QStringLiteral("huge.htm"), 30 * kGigabyte);
        Form1->ListBox1->setEntries({small, huge});
        Form1->ListBox2->setEntries({QStringLiteral("Small one"), QStringLiteral("Huge one")});

        clickRow(Form1->ListBox1, 0);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("<title>Small</title>"));
        prompter.expectError(tooLarge(huge, "30.0 GB"));
        clickRow(Form1->ListBox1, 1);
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("<title>Small</title>"));
        prompter.expectError(tooLarge(huge, "30.0 GB"));
        clickRow(Form1->ListBox2, 1);
        QVERIFY(prompter.allAnswered());

        prompter.answerOpenFile(huge).expectError(tooLarge(huge, "30.0 GB"));
        Form3->Open1->trigger();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form3->RichEdit1->toPlainText(), QString());
        QCOMPARE(Form3->rememberedFileName(), QString());

        prompter.expectError(tooLarge(huge, "30.0 GB"));
        Form1->FindandAddTitlestoAll1->trigger();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{small, huge}));
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Small", "Huge one"}));
        QVERIFY(Form1->isVisible());
    }

    // No command lets running out of memory end the program: the command
    // ends in the error box.
    // A large page goes into a pane a piece at a time; each pane ends as if
    // it had been set whole: the whole text, nothing to undo, unmodified, the
    // caret at the start, and saving it unedited keeps its bytes.
    void aLargePageGoesIntoThePanesWhole()
    {
        QByteArray bytes = "<html><title>Large</title>\r\n";
        for (int i = 0; bytes.size() < 3 * 1000 * 1000; ++i)
            bytes += "<p>Line " + QByteArray::number(i) + " caf\xC3\xA9 \xF0\x9F\x98\x80</p>\r\n";
        const QString path = site->write(QStringLiteral("large.htm"), bytes);
        const QString text = platform::readPaneTextFile(path).text;

        Form1->ShowSelectedPage(path);
        Form3->loadFile(path);
        Form3->setRememberedFileName(path);
        for (QPlainTextEdit *pane : {Form1->RichEdit2, Form3->RichEdit1}) {
            QCOMPARE(pane->toPlainText(), text);
            QCOMPARE(pane->blockCount(), int(text.count(QLatin1Char('\n'))) + 1);
            QVERIFY(!pane->document()->isModified());
            QVERIFY(!pane->document()->isUndoAvailable());
            QVERIFY(pane->document()->isUndoRedoEnabled());
            QCOMPARE(pane->textCursor().position(), 0);
        }
        Form1->Save1Click();
        QCOMPARE(TestSite::read(path), bytes);
        Form3->Button2Click();
        QCOMPARE(TestSite::read(path), bytes);
    }

    // Pages of one line without a break opportunity: the line is shown
    // (wrapped anywhere, for the screen only) or refused with a clear
    // message, by the preview pane, the editor and the all-pages title
    // command alike; the title is taken either way, and a page saved
    // unedited keeps its bytes.
    void longLinePages_data()
    {
        QTest::addColumn<qsizetype>("lineLength");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a 2 MB line") << qsizetype(2 * 1000 * 1000) << true;
        QTest::newRow("the longest line shown") << qsizetype(panes::kLongestShownLine) << true;
        QTest::newRow("one character longer") << qsizetype(panes::kLongestShownLine + 1) << false;
#ifdef __SANITIZE_ADDRESS__
        // Under AddressSanitizer the page of 150 MB would take more memory
        // than a test may; this one is refused in the same way.
        QTest::newRow("a 12 MB line") << qsizetype(12 * 1000 * 1000) << false;
#else
        QTest::newRow("a 150 MB line") << qsizetype(150 * 1000 * 1000) << false;
#endif
    }

    void longLinePages()
    {
        QFETCH(qsizetype, lineLength);
        QFETCH(bool, shown);
        const QByteArray head = "<html><title>Long line</title><body>";
        const QByteArray tail = "</body></html>";
        QByteArray bytes = head;
        bytes += QByteArray(lineLength - head.size() - tail.size(), 'x');
        bytes += tail;
        const QString small = site->write(QStringLiteral("small.htm"), "<title>Small</title>\n");
        const QString page = site->write(QStringLiteral("long.htm"), bytes);
        bytes = QByteArray(); // the file keeps them
        Form1->ListBox1->setEntries({small, page});
        Form1->ListBox2->setEntries({QStringLiteral("Small one"), QStringLiteral("Long one")});
        const QString refusal =
            QStringLiteral("Cannot open file %1: it has a line of %2 characters, and a line of at "
                           "most 4,194,304 characters can be shown.")
                .arg(page, QLocale(QLocale::English).toString(lineLength));
        QPlainTextEdit *preview = Form1->RichEdit2;
        const auto wrapsAnywhere = [](const QPlainTextEdit *pane) {
            return pane->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
                   pane->wordWrapMode() == QTextOption::WrapAnywhere;
        };

        clickRow(Form1->ListBox1, 0);
        QCOMPARE(preview->lineWrapMode(), QPlainTextEdit::NoWrap);
        if (!shown)
            prompter.expectError(refusal);
        clickRow(Form1->ListBox1, 1);
        QVERIFY(prompter.allAnswered());
        if (shown) {
            QCOMPARE(preview->document()->characterCount() - 1, int(lineLength));
            QCOMPARE(preview->blockCount(), 1);
            QVERIFY(wrapsAnywhere(preview));
            // Find Next reaches the end of the line.
            Form1->Find1Click();
            Form1->FindDialog1->FindText->setText(QString::fromLatin1(tail));
            Form1->FindDialog1->FindNextButton->click();
            QCOMPARE(preview->textCursor().selectionStart(), int(lineLength - tail.size()));
            QCOMPARE(preview->textCursor().selectedText(), QString::fromLatin1(tail));
            Form1->FindDialog1->CancelButton->click();
            Form1->Save1Click();
        } else {
            QCOMPARE(preview->toPlainText(), QStringLiteral("<title>Small</title>\n"));
        }

        // The editor, opened on the selected page.
        bool editorShown = false;
        if (shown) {
            prompter.onModal([&](QWidget *) {
                editorShown = true;
                QPlainTextEdit *pane = Form3->RichEdit1;
                QCOMPARE(pane->document()->characterCount() - 1, int(lineLength));
                QVERIFY(wrapsAnywhere(pane));
                QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
                QCOMPARE(pane->textCursor().position(), int(lineLength));
                Form3->Button2Click();
            });
        } else {
            prompter.expectError(refusal);
        }
        Form1->richedit2DblClick();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(editorShown, shown);

        // The all-pages command with the long page last takes its title.
        if (!shown)
            prompter.expectError(refusal);
        Form1->FindandAddTitlestoAll1->trigger();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Small", "Long line"}));
        QCOMPARE(Form1->Gauge1->isVisible(), false);
        if (shown) {
            QCOMPARE(preview->document()->characterCount() - 1, int(lineLength));
            QCOMPARE(preview->textCursor().selectedText(), QStringLiteral("Long line"));
        }

        // Whatever was shown and saved, the page is as it was.
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), lineLength);
        QCOMPARE(file.read(head.size()), head);
        QVERIFY(file.seek(lineLength - tail.size()));
        QCOMPARE(file.readAll(), tail);
        QVERIFY(Form1->isVisible());

        // A page of ordinary lines is shown as the pane was made again.
        clickRow(Form1->ListBox1, 0);
        QCOMPARE(preview->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(preview->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void runningOutOfMemoryEndsOnlyTheCommand()
    {
        prompter.expectError(QStringLiteral("Out of memory."));
        bool after = false;
        ui::guarded(prompter, [&] {
            throw std::bad_alloc();
            after = true;
        });
        QVERIFY(!after);
        QVERIFY(prompter.allAnswered());
    }
};

QTEST_MAIN(TestHugePage)
#include "tst_hugepage.moc"
