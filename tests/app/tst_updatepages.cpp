// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "codemarkers.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

// Tools > "Update Code in Pages...": pages picked in the file dialog get
// their code made again from the project the window holds.
class TestUpdatePages : public WindowsTest
{
    Q_OBJECT

    // The site taken into the project through the directory chooser, every
    // page described by its title.
    void takeIntoTheProject(const TestSite &site)
    {
        QVERIFY(Form2->openFolder(site.path()));
        Form1->selectFilesbuttonClick();
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        Form1->FindandAddTitlestoAll1->trigger();
    }

private Q_SLOTS:
    void init() { QVERIFY(startWindows()); }
    void cleanup() { endWindows(); }

    // The new entry comes after the existing ones, which stay as they were,
    // and shows its hint in the status panel.
    void theEntryFollowsTheToolsMenu()
    {
        QStringList names;
        for (const QAction *action : Form1->Tools1->actions())
            names << action->objectName();
        QCOMPARE(names, (QStringList{"AddTitlefromFile1", "FindandAddTitlestoAll1", "N8",
                                     "DeleteSelectedItem1", "N12", "UpdateCodeinPages1"}));
        QCOMPARE(Form1->UpdateCodeinPages1->text(), QStringLiteral("Update Code in Pages..."));
        QVERIFY(Form1->UpdateCodeinPages1->isEnabled());
        Q_EMIT Form1->Tools1->hovered(Form1->UpdateCodeinPages1);
        QCOMPARE(Form1->Panel2->text(),
                 QStringLiteral("Make the code pasted into pages you choose again, between its "
                                "marker lines, from this project."));
    }

    // The code is the window's own: the lines "Write TOC Code" writes for
    // the project, with the descriptions as typed and the base path box,
    // less the page's own line; a broken page is refused and left as it was.
    void updatesThePagesFromTheWindowsProject()
    {
        TestSite site;
        site.write(QStringLiteral("a.htm"), "<title>Alpha</title>");
        site.write(QStringLiteral("b.htm"), "<title>Beta</title>");
        const QByteArray stale = "<html>\r\n" + kTocStart + "\r\nold\r\n" + kTocEnd + "\r\n</html>";
        const QString index = site.write(QStringLiteral("index.htm"), stale);
        const QByteArray broken = "<p>\n" + kTocStart + "\n";
        const QString brokenPage = site.write(QStringLiteral("sub/broken.htm"), broken);
        takeIntoTheProject(site);
        // A description typed over a title, and the base path box changed.
        clickRow(Form1->ListBox2, 1);
        Form1->Edit1->setText(QStringLiteral("Second & last"));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        Form1->Edit2->setText(site.file(QStringLiteral("sub/")));
        // The page shown in the preview pane, unedited.
        clickRow(Form1->ListBox1, 2);
        QVERIFY(Form1->RichEdit2->toPlainText().contains(QLatin1String("old")));

        prompter.answerOpenFiles({index, brokenPage});
        prompter.expectInformation(
            QStringLiteral("1 page updated, 0 already current, 1 refused.\n\n%1, line 2: \"%2\" "
                           "without its end marker \"%3\"")
                .arg(brokenPage, QString::fromLatin1(kTocStart), QString::fromLatin1(kTocEnd)));
        Form1->UpdateCodeinPages1->trigger();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(prompter.seen.first().request.title, QStringLiteral("Update Code in Pages"));
        QCOMPARE(TestSite::read(brokenPage), broken);
        // The preview pane shows the page as it is now.
        QCOMPARE(Form1->RichEdit2->toPlainText().toUtf8(),
                 QByteArray(TestSite::read(index)).replace("\r\n", "\n"));

        // What the window writes for the same project.
        QTest::mouseClick(Form1->WriteCodeButton, Qt::LeftButton);
        QStringList lines = Form1->RichEdit1->toPlainText().split(QLatin1Char('\n'));
        lines = lines.mid(11, lines.size() - 16 - (lines.last().isEmpty() ? 1 : 0));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[2].contains(QLatin1String("index.htm")));
        lines.removeAt(2);
        QVERIFY(lines[1].contains(QLatin1String(">Second & last</a>")));
        QVERIFY(lines[0].startsWith(QLatin1String("<a href=\"../a.htm\">")));
        QCOMPARE(TestSite::read(index), "<html>\r\n" + kTocStart + "\r\n" +
                                            lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n" +
                                            kTocEnd + "\r\n</html>");

        // Once more: nothing left to do, nothing written.
        const QDateTime written = QFileInfo(index).lastModified();
        QTest::qWait(20);
        prompter.answerOpenFiles({index});
        prompter.expectInformation(
            QStringLiteral("0 pages updated, 1 already current, 0 refused."));
        Form1->UpdateCodeinPages1->trigger();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(QFileInfo(index).lastModified(), written);
    }

    // Edits in the preview pane are the user's: the pane keeps them.
    void keepsThePreviewPanesEdits()
    {
        TestSite site;
        site.write(QStringLiteral("a.htm"), "<title>Alpha</title>");
        const QString index = site.write(QStringLiteral("index.htm"), kTocStart + "\n" + kTocEnd);
        takeIntoTheProject(site);
        clickRow(Form1->ListBox1, 1);
        Form1->RichEdit2->moveCursor(QTextCursor::End);
        QTest::keyClicks(Form1->RichEdit2, QStringLiteral(" typed"));
        const QString edited = Form1->RichEdit2->toPlainText();
        prompter.answerOpenFiles({index});
        prompter.expectInformation(QStringLiteral("1 page updated, 0 already current, 0 refused."));
        Form1->UpdateCodeinPages1->trigger();
        QVERIFY(prompter.allAnswered());
        QVERIFY(TestSite::read(index).contains("<a href=\"a.htm\">Alpha</a><br>"));
        QCOMPARE(Form1->RichEdit2->toPlainText(), edited);
    }

    // Cancelling the dialog changes nothing and says nothing.
    void cancelledDoesNothing()
    {
        TestSite site;
        const QString index = site.write(QStringLiteral("index.htm"), kTocStart + "\n" + kTocEnd);
        takeIntoTheProject(site);
        prompter.answerOpenFiles({});
        Form1->UpdateCodeinPages1->trigger();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(TestSite::read(index), kTocStart + "\n" + kTocEnd);
    }
};

QTEST_MAIN(TestUpdatePages)
#include "tst_updatepages.moc"
