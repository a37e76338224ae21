// SPDX-License-Identifier: GPL-3.0-or-later
// "Include subfolders" in the directory chooser: the load takes the folder
// and every folder below it, through the real windows.
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/hints.h"
#include "ui/listbox.h"
#include "ui/namelist.h"
#include "unreadablefolder.h"
#include "windowsfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class TestSubfolders : public WindowsTest
{
    Q_OBJECT

    void writeSite()
    {
        for (const char *name :
             {"b.htm", "a.html", "notes.txt", "news/may.htm", "news/April.htm", "news/2024/old.htm",
              "Art/x.htm", ".git/HEAD.htm", "news/.drafts/d.htm"})
            site->write(QLatin1String(name), "<title>page</title>");
        QVERIFY(QFile::link(site->path(), site->file(QStringLiteral("news/up"))));
        QVERIFY(
            QFile::link(site->file(QStringLiteral("Art")), site->file(QStringLiteral("gallery"))));
    }

    QStringList sitePages(const QStringList &names) const
    {
        QStringList pages;
        for (const QString &name : names)
            pages << site->file(name);
        return pages;
    }

    static void load()
    {
        Form1->selectFilesbuttonClick();
        QVERIFY(Form2->isVisible());
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QVERIFY(!Form2->isVisible());
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        writeSite();
        // The main window stays hidden, so that the mouse is over the chooser.
        QVERIFY(startWindows(false));
        QVERIFY(Form2->openFolder(site->path()));
    }

    void cleanup() { endWindows(); }

    // Off at start, and off the load is the folder's alone.
    void offTakesTheFolderAlone()
    {
        QVERIFY(!Form2->SubfoldersCheckBox->isChecked());
        load();
        QCOMPARE(Form1->ListBox1->entries(), sitePages({"a.html", "b.htm"}));
    }

    // The box is ticked as a user ticks it; it stays ticked for the next
    // showing, and every load then takes the whole tree, folder by folder.
    void onTakesEveryFolderBelow()
    {
        Form1->selectFilesbuttonClick();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QTest::mouseClick(Form2->SubfoldersCheckBox, Qt::LeftButton);
        QVERIFY(Form2->SubfoldersCheckBox->isChecked());
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        const QStringList tree = sitePages({"a.html", "b.htm", "Art/x.htm", "news/April.htm",
                                            "news/may.htm", "news/2024/old.htm"});
        QCOMPARE(Form1->ListBox1->entries(), tree);
        QCOMPARE(Form1->ListBox2->entries(), tree);
        QCOMPARE(Form1->Edit2->text(), site->path() + QLatin1Char('/'));
        // The chooser's own list still shows the folder's files only.
        QCOMPARE(Form2->FilDlg->count(), 2);

        // Kept for the next showing; a mask typed in the name box holds for
        // every folder.
        Form1->selectFilesbuttonClick();
        QVERIFY(Form2->SubfoldersCheckBox->isChecked());
        Form1->Button3Click(); // New Project
        Form2->Edit1->setText(QStringLiteral("*.txt;old.*"));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(), sitePages({"notes.txt", "news/2024/old.htm"}));
    }

    // A folder that cannot be read is skipped and named once, at the end of
    // the load, in the one box that also tells the files left out; the rest
    // is in the project.
    void anUnreadableFolderIsNamedOnce()
    {
        const UnreadableFolder unreadable(site->file(QStringLiteral("news")), QStringLiteral("z"));
        QVERIFY(unreadable.isValid());
        site->write(QStringLiteral("news/two\nlines.htm"), "x");
        Form2->SubfoldersCheckBox->setChecked(true);
        prompter.expectError(
            QStringLiteral("Left out of the project: 1 file whose path holds a line break, which "
                           "the project files cannot keep. Rename it to take it in.\nThis folder "
                           "could not be read, and its pages are not in the project: %1 (Invalid "
                           "filename)")
                .arg(unreadable.path()));
        load();
        QVERIFY(prompter.allAnswered());
        QCOMPARE(Form1->ListBox1->entries(),
                 sitePages({"a.html", "b.htm", "Art/x.htm", "news/April.htm", "news/may.htm",
                            "news/2024/old.htm"}));
        QVERIFY(Form1->WriteCodeButton->isEnabled());
    }

    void theBoxSaysWhatItDoes()
    {
        QCOMPARE(Form2->SubfoldersCheckBox->text().remove(QLatin1Char('&')),
                 QStringLiteral("Include subfolders"));
        Form1->selectFilesbuttonClick();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QTest::mouseMove(Form2->BitBtn1, Form2->BitBtn1->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(), ui::hintOf(Form2->BitBtn1));
        QTest::mouseMove(Form2->SubfoldersCheckBox, Form2->SubfoldersCheckBox->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(), ui::hintOf(Form2->SubfoldersCheckBox));
        QVERIFY(Form1->Panel2->text().contains(QLatin1String("every folder below")));
        QCOMPARE(Form2->SubfoldersCheckBox->toolTip(), Form1->Panel2->text());
    }
};

QTEST_MAIN(TestSubfolders)
#include "tst_subfolders.moc"
