// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "editor/tform3.h"
#include "filesizelimit.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

using platform::Answer;

namespace {

// The disk has room for this many bytes of a new file: a small save is
// written in part before the disk is full, a large one too.
constexpr rlim_t kRoom = 8;

// A page of about 200 KB, well past what Qt holds back in its buffer, or one
// of a few bytes, which it only buffers.
QByteArray pageBytes(bool large)
{
    if (!large)
        return "<p>the old page</p>\r\n";
    QByteArray page;
    for (int i = 0; page.size() < 200 * 1024; ++i)
        page += "<p>line " + QByteArray::number(i) + " of the old page</p>\r\n";
    return page;
}

QStringList entries(const QString &stem, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1 %2.htm").arg(stem).arg(i);
    return list;
}

} // namespace

// Every save on a full disk: the error box says so, the old file keeps its
// bytes, no half-written file is left beside it, and what the window shows
// still says the work is not saved.
class TestFullDisk : public WindowsTest
{
    Q_OBJECT

    // Runs the save on a disk that is full after kRoom more bytes.
    static void onAFullDisk(const std::function<void()> &save)
    {
        const FileSizeLimit full{kRoom};
        QVERIFY(full.active());
        save();
    }

    static void addSizeRows()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("small") << false;
        QTest::newRow("large") << true;
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void previewPaneSave_data() { addSizeRows(); }
    void previewPaneSave()
    {
        QFETCH(bool, large);
        const QByteArray old = pageBytes(large);
        const QString page = site->write(QStringLiteral("page.htm"), old);
        Form1->ListBox1->setEntries({page});
        Form1->ListBox2->setEntries({QStringLiteral("Page")});
        clickRow(Form1->ListBox1, 0);
        QCOMPARE(Form1->RichEdit2->toPlainText(),
                 QString::fromLatin1(old).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        Form1->RichEdit2->insertPlainText(QStringLiteral("typed "));
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));

        prompter.expectError(QStringLiteral("Cannot create file %1.").arg(page));
        onAFullDisk([] { Form1->Save1->trigger(); });
        QVERIFY(prompter.allAnswered());
        QCOMPARE(TestSite::read(page), old);
        QCOMPARE(TestSite::entries(site->path()), QStringList{"page.htm"});
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        QVERIFY(Form1->RichEdit2->document()->isModified());
        QVERIFY(Form1->RichEdit2->toPlainText().startsWith(QStringLiteral("typed <p>")));
    }

    void editorSave_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("saveAs"); // over another existing file
        for (const bool large : {false, true}) {
            const char *size = large ? "large" : "small";
            QTest::addRow("%s, Save", size) << large << false;
            QTest::addRow("%s, Save As", size) << large << true;
        }
    }
    void editorSave()
    {
        QFETCH(bool, large);
        QFETCH(bool, saveAs);
        const QByteArray old = pageBytes(large);
        const QString page = site->write(QStringLiteral("page.htm"), old);
        const QString other = site->write(QStringLiteral("other.htm"), "<p>another page</p>");
        prompter.answerOpenFile(page);
        Form3->Button1Click();
        QCOMPARE(Form3->rememberedFileName(), page);
        Form3->show();
        Form3->RichEdit1->moveCursor(QTextCursor::Start);
        Form3->RichEdit1->insertPlainText(QStringLiteral("typed "));
        QVERIFY(Form3->isModified());
        const QString caption = Form3->windowTitle();
        const QString text = Form3->text();

        if (saveAs)
            prompter.answerSaveFile(other);
        prompter.expectError(QStringLiteral("Cannot create file %1.").arg(saveAs ? other : page));
        onAFullDisk([&] {
            if (saveAs)
                QTest::mouseClick(Form3->Button3, Qt::LeftButton);
            else
                QTest::mouseClick(Form3->Button2, Qt::LeftButton);
        });
        QVERIFY(prompter.allAnswered());
        QCOMPARE(TestSite::read(page), old);
        QCOMPARE(TestSite::read(other), QByteArray("<p>another page</p>"));
        QCOMPARE(TestSite::entries(site->path()), QStringList({"other.htm", "page.htm"}));
        QVERIFY(Form3->isModified());
        QCOMPARE(Form3->windowTitle(), caption);
        QCOMPARE(Form3->text(), text);
    }

    // The project files are written one after the other: when the disk is
    // full at l2, the new l1 stays and the old l2 is kept whole.
    void saveProject_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("fullAtL2");
        for (const bool large : {false, true}) {
            const char *size = large ? "large" : "small";
            QTest::addRow("%s, full at l1", size) << large << false;
            QTest::addRow("%s, full at l2", size) << large << true;
        }
    }
    void saveProject()
    {
        QFETCH(bool, large);
        QFETCH(bool, fullAtL2);
        QDir::setCurrent(site->path());
        const int count = large ? 5000 : 2;
        const QByteArray oldL1 = "old.htm\r\n";
        const QByteArray oldL2 = "The old page\r\n";
        site->write(QStringLiteral("l1"), oldL1);
        site->write(QStringLiteral("l2"), oldL2);
        // "a" (three bytes in l1) fits where nothing longer does.
        const QStringList pages =
            fullAtL2 ? QStringList{"a"} : entries(QStringLiteral("page"), count);
        Form1->ListBox1->setEntries(pages);
        Form1->ListBox2->setEntries(entries(QStringLiteral("Description of"), count));
        Form1->Label7->setText(QStringLiteral("Project Not Saved .."));

        prompter.answerConfirm(Answer::Yes,
                               QStringLiteral("A previous project file exists. Do you want to "
                                              "replace it?"));
        prompter.expectError(QStringLiteral("Cannot create file %1.").arg(fullAtL2 ? "l2" : "l1"));
        onAFullDisk([] { QTest::mouseClick(Form1->SaveProjectButton, Qt::LeftButton); });
        QVERIFY(prompter.allAnswered());
        // Both files or neither.
        QCOMPARE(TestSite::read(site->file(QStringLiteral("l1"))), oldL1);
        QCOMPARE(TestSite::read(site->file(QStringLiteral("l2"))), oldL2);
        QCOMPARE(TestSite::entries(site->path()), QStringList({"l1", "l2"}));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
    }

    // "Write TOC Code" once with room on the disk, then again for a changed
    // project on a full disk: the first run's 1.tmp and table of contents stay.
    void writersTemporaryFile_data() { addSizeRows(); }
    void writersTemporaryFile()
    {
        QFETCH(bool, large);
        Form1->ListBox1->setEntries({site->file(QStringLiteral("a.htm"))});
        Form1->ListBox2->setEntries({QStringLiteral("A")});
        Form1->Edit2->setText(site->path() + QLatin1Char('/'));
        Form1->Label1->setText(site->path());
        Form1->CreateTOC1->trigger();
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        const QString tempFile = site->file(QStringLiteral("1.tmp"));
        const QByteArray oldTemp = TestSite::read(tempFile);
        QVERIFY(!oldTemp.isEmpty());
        const QString toc = Form1->RichEdit1->toPlainText();

        const int count = large ? 5000 : 2;
        QStringList pages;
        for (const QString &name : entries(QStringLiteral("page"), count))
            pages << site->file(name);
        Form1->ListBox1->setEntries(pages);
        Form1->ListBox2->setEntries(entries(QStringLiteral("Page"), count));
        prompter.expectError(QStringLiteral("Cannot create file %1.").arg(tempFile));
        onAFullDisk([] { QTest::mouseClick(Form1->WriteCodeButton, Qt::LeftButton); });
        QVERIFY(prompter.allAnswered());
        QCOMPARE(TestSite::read(tempFile), oldTemp);
        QCOMPARE(TestSite::entries(site->path()), QStringList{"1.tmp"});
        QCOMPARE(Form1->RichEdit1->toPlainText(), toc);
        QVERIFY(Form1->WriteCodeButton->isEnabled());
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
