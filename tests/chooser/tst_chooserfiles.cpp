// SPDX-License-Identifier: GPL-3.0-or-later
// The chooser and the directory load with special files and with names that
// no page entry can keep, through the real windows.
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "ui/namelist.h"
#include "windowsfixture.h"

#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <fcntl.h>
#include <unistd.h>

class TestChooserFiles : public WindowsTest
{
    Q_OBJECT

    static QStringList listed() { return Form2->FilDlg->names(); }

    static QStringList folders()
    {
        QStringList names;
        const auto items = Form2->DirectoryListBox1->findItems(
            QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
        for (const QTreeWidgetItem *item : items)
            if (item->parent() == Form2->DirectoryListBox1->currentItem())
                names << item->text(0);
        return names;
    }

private Q_SLOTS:
    void init() { QVERIFY(startWindows(false)); }
    void cleanup() { endWindows(); }

    // A link to a device was listed as a file and as a folder, and opening
    // that folder failed with an I/O error.
    void aLinkToADeviceIsNeitherFileNorFolder()
    {
        TestSite site;
        site.write(QStringLiteral("a.htm"), "<title>A</title>");
        site.write(QStringLiteral("news/may.htm"), "may");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), site.file(QStringLiteral("y.htm"))));
        QVERIFY(
            QFile::link(site.file(QStringLiteral("news")), site.file(QStringLiteral("linked"))));
        QVERIFY(Form2->openFolder(site.path()));
        QCOMPARE(listed(), QStringList{"a.htm"});
        QCOMPARE(folders(), (QStringList{"linked", "news"}));

        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(), QStringList{site.file(QStringLiteral("a.htm"))});
    }

    // A name with a line break was written into l1 with the break made a
    // space, and names that are not valid UTF-8 went missing without a word:
    // the load leaves both out and says so once.
    void namesNoEntryCanKeepAreLeftOutAndTold()
    {
        TestSite site;
        site.write(QStringLiteral("a.htm"), "a");
        site.write(QStringLiteral("two\nlines.htm"), "two lines");
        const QByteArrayList rawNames{"bad\xff.htm", "latin\xe9.html"};
        const auto removeRaw = qScopeGuard([&] {
            for (const QByteArray &rawName : rawNames)
                ::unlink((QFile::encodeName(site.path()) + '/' + rawName).constData());
        });
        for (const QByteArray &rawName : rawNames) {
            const int handle = ::open((QFile::encodeName(site.path()) + '/' + rawName).constData(),
                                      O_CREAT | O_WRONLY, 0644);
            QVERIFY(handle >= 0);
            ::close(handle);
        }
        QVERIFY(Form2->openFolder(site.path()));
        // The chooser shows what a text can name; the load takes what the
        // project files can keep.
        QCOMPARE(listed(), (QStringList{"a.htm", "two\nlines.htm"}));

        prompter.expectError(QStringLiteral(
            "Left out of the project: 1 file whose path holds a line break, which the project "
            "files cannot keep, and 2 files whose names are not valid UTF-8. Rename them to take "
            "them in."));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(), QStringList{site.file(QStringLiteral("a.htm"))});
        QCOMPARE(Form1->ListBox2->entries(), QStringList{site.file(QStringLiteral("a.htm"))});
        QVERIFY(prompter.allAnswered());

        // One file left out, and then none: nothing is said.
        QVERIFY(QFile::remove(site.file(QStringLiteral("two\nlines.htm"))));
        ::unlink((QFile::encodeName(site.path()) + '/' + rawNames[0]).constData());
        prompter.expectError(QStringLiteral("Left out of the project: 1 file whose name is not "
                                            "valid UTF-8. Rename it to take it in."));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QVERIFY(prompter.allAnswered());
        ::unlink((QFile::encodeName(site.path()) + '/' + rawNames[1]).constData());
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->count(), 3);
    }
};

QTEST_MAIN(TestChooserFiles)
#include "tst_chooserfiles.moc"
