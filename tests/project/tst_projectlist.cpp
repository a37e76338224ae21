// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "ui/namelist.h"
#include "ui/spinbutton.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::Answer;

// The page list and the description list, taken in by the directory chooser.
class TestProjectList : public WindowsTest
{
    Q_OBJECT

    QString page(const QString &name) const { return site->file(name); }

    // Goes the way a user does: choose the folder, show the chooser, accept it. It can be called
    // again within a test, and each call appends to what the lists hold.
    void loadSite()
    {
        QVERIFY(Form2->openFolder(site->path()));
        Form1->selectFilesbuttonClick();
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    }

    // Fills the lists without the chooser, so the commands that a load enables are not enabled by
    // this. Tests that click such a control enable it themselves first.
    void setLists(const QStringList &pages, const QStringList &descriptions)
    {
        Form1->ListBox1->setEntries(pages);
        Form1->ListBox2->setEntries(descriptions);
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        site->write(QStringLiteral("index.htm"), "<title>Home</title>\r\nline two");
        site->write(QStringLiteral("b.html"), "unix\nlines\n");
        site->write(QStringLiteral("notes.txt"), "not a page");
        site->write(QStringLiteral(".hidden.htm"), "hidden");
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void directoryLoadTakesEveryListedFile()
    {
        loadSite();
        // The entries come in name order, so b.html is row 0 and index.htm is row 1. Later tests
        // rely on these row numbers.
        const QStringList pages{page("b.html"), page("index.htm")};
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form1->ListBox1->entries(), pages);
        // Until somebody types a description, the page's own path stands in for it.
        QCOMPARE(Form1->ListBox2->entries(), pages);
        // No base path was typed, so the load fills in the chosen folder with a slash at the end.
        QCOMPARE(Form1->Edit2->text(), site->path() + QLatin1Char('/'));
        QCOMPARE(QDir::currentPath(), site->path());
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        // Row 0 is marked in both lists, but its page and description are not shown; that takes a
        // click or a key.
        QCOMPARE(Form1->ListBox1->selectedRow(), 0);
        QCOMPARE(Form1->ListBox2->selectedRow(), 0);
        QCOMPARE(Form1->Edit1->text(), QString()); // highlighted only
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
        // The list's type is spelled out because the pointers are of different classes and no
        // common type could be deduced. QVERIFY2 adds the object's name, so a failure tells which
        // control was disabled.
        for (QWidget *w :
             std::initializer_list<QWidget *>{Form1->Button1, Form1->WriteCodeButton,
                                              Form1->SpinButton1, Form1->DeleteSelectedItemButton})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        for (QAction *a : {Form1->TOC1, Form1->Menu1->menuAction(), Form1->Array1,
                           Form1->OpenSelectedMenu1, Form1->OpenTOCMenu1})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

        // A second load adds every page again, and every description is a path again.
        Form1->ListBox2->setEntry(0, QStringLiteral("typed"));
        // The lists now hold four entries each. The typed description in row 0 is lost, because a
        // load writes all descriptions afresh from the page list, not just those it adds.
        loadSite();
        QCOMPARE(Form1->ListBox1->entries(), pages + pages);
        QCOMPARE(Form1->ListBox2->entries(), pages + pages);
    }

    // A file whose name starts with ":" is stored as a full path, so that it
    // still names the same file once the current directory has moved.
    void aColonNameIsStoredAsAFullPath()
    {
        site->write(QStringLiteral(":colon.htm"), "the listed page");
        // A second folder holds a file of the same name with other text. If the entry were stored
        // as the bare name, moving there would show that text instead.
        TestSite elsewhere;
        elsewhere.write(QStringLiteral(":colon.htm"), "another folder's page");
        loadSite();
        QVERIFY(Form1->ListBox1->entries().contains(page(":colon.htm")));
        // The row is looked up, not assumed, since the extra file joins the usual two.
        const int row = int(Form1->ListBox1->entries().indexOf(page(":colon.htm")));
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        clickRow(Form1->ListBox1, row);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("the listed page"));
    }

    void typedMaskAndBasePathAreKept()
    {
        // The base path is typed without a final slash and must stay that way; only an empty box
        // is filled in by the load.
        Form1->Edit2->setText(site->path());
        QVERIFY(Form2->openFolder(site->path()));
        // The mask in capitals still finds notes.txt, so matching ignores case, and the text of
        // the mask is not rewritten by the load.
        Form2->Edit1->setText(QStringLiteral("*.TXT"));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(), QStringList{page("notes.txt")});
        QCOMPARE(Form1->Edit2->text(), site->path());
        QCOMPARE(Form2->mask(), QStringLiteral("*.TXT"));
    }

    void theBasePathBecomesCurrent()
    {
        // Two folders are in play: the pages come from the one opened in the chooser, while the
        // one in the base path box becomes current. Label1 goes on showing the chooser's folder.
        TestSite base;
        Form1->Edit2->setText(base.path());
        loadSite();
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{page("b.html"), page("index.htm")}));
        QCOMPARE(QDir::currentPath(), base.path());
        QCOMPARE(Form1->Label1->text(), site->path());
    }

    // A load that finds no pages is still a completed load: it fills in the base path, marks the
    // project as unsaved and enables the commands.
    void emptyFolderStillEnablesTheCommands()
    {
        TestSite empty;
        QVERIFY(Form2->openFolder(empty.path()));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->count(), 0);
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        QCOMPARE(Form1->Edit2->text(), empty.path() + QLatin1Char('/'));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
    }

    // Two ways for the base path to be unusable as a directory. A page in its place is reported by
    // error number, taken from ENOTDIR so that it fits the platform; a missing folder has a
    // wording of its own.
    void basePathNamingAFileStopsTheLoad_data()
    {
        QTest::addColumn<QString>("basePath");
        QTest::addColumn<QString>("error");
        QTest::newRow("a page") << QStringLiteral("index.htm")
                                << QStringLiteral("I/O error %1.").arg(ENOTDIR);
        QTest::newRow("no such folder")
            << QStringLiteral("gone/") << QStringLiteral("File not found.");
    }

    void basePathNamingAFileStopsTheLoad()
    {
        QFETCH(QString, basePath);
        QFETCH(QString, error);
        // The old entry shows how far the load gets before it stops.
        Form1->ListBox1->addItem(QStringLiteral("old.htm"));
        Form1->ListBox2->addItem(QStringLiteral("Old"));
        Form1->ListBox1->selectRow(0);
        Form1->ListBox2->selectRow(0);
        Form1->Edit2->setText(page(basePath));
        QVERIFY(Form2->openFolder(site->path()));
        prompter.expectError(error);
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        // One old entry and two new ones make three. The pages are already in when the base path
        // fails, and the descriptions have been rewritten too: "Old" is now old.htm.
        QCOMPARE(Form1->ListBox1->count(), 3);
        QCOMPARE(Form1->ListBox2->entries(), Form1->ListBox1->entries());
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        // Neither list keeps a selection, unlike after a load that succeeds, and the chooser's
        // folder remains the current directory.
        QCOMPARE(Form1->ListBox1->selectedRow(), -1);
        QCOMPARE(Form1->ListBox2->selectedRow(), -1);
        QCOMPARE(QDir::currentPath(), site->path());
    }

    void selectingShowsThePage()
    {
        loadSite();
        // Row 1 is index.htm. The click on one list selects the same row in the other and shows
        // both the description and the page.
        clickRow(Form1->ListBox1, 1);
        QCOMPARE(Form1->ListBox2->selectedRow(), 1);
        QCOMPARE(Form1->Edit1->text(), page("index.htm"));
        // The CR LF of the file is a single line break in the pane, and showing a page must not
        // count as editing it.
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("<title>Home</title>\nline two"));
        QVERIFY(!Form1->RichEdit2->document()->isModified());
        QCOMPARE(Form1->Label6->text(), QString());
        QVERIFY(Form1->Save1->isEnabled());
        QVERIFY(Form1->Button2->isEnabled());

        clickRow(Form1->ListBox2, 0);
        QCOMPARE(Form1->ListBox1->selectedRow(), 0);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("unix\nlines\n"));
        // The break at the end of b.html starts an empty line, so "unix", "lines" and that one
        // make three.
        QCOMPARE(Form1->RichEdit2->document()->lineCount(), 3);
    }

    // An entry that is not a full path names a file of the current
    // directory, one starting with ":" (a resource name to Qt) too: from
    // either list, and when the editor hands back to the main window.
    void entriesAreResolvedAgainstTheCurrentDirectory_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("colon") << QStringLiteral(":e.htm");
        QTest::newRow("relative") << QStringLiteral("sub/../e.htm");
    }
    void entriesAreResolvedAgainstTheCurrentDirectory()
    {
        QFETCH(QString, entry);
        site->write(QStringLiteral(":e.htm"), "colon page");
        site->write(QStringLiteral("e.htm"), "plain page");
        // The relative entry goes through sub on its way back to the site, so that folder has to
        // exist.
        QDir(site->path()).mkdir(QStringLiteral("sub"));
        // The two files differ in content, so the pane tells whether ":e.htm" was opened under its
        // own name or as e.htm.
        const QByteArray expected =
            entry.startsWith(QLatin1Char(':')) ? "colon page" : "plain page";
        QVERIFY(QDir::setCurrent(site->path()));
        setLists({page("index.htm"), entry}, {"Home", "E"});

        // The same row is reached from each list in turn. The visit to row 0 in between makes the
        // second selection a real change.
        clickRow(Form1->ListBox1, 1);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString::fromLatin1(expected));
        clickRow(Form1->ListBox2, 0);
        clickRow(Form1->ListBox2, 1);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString::fromLatin1(expected));

        // The editor changes the page on disk; closing it shows the page again.
        prompter.onModal([&](QWidget *) {
            site->write(entry.startsWith(QLatin1Char(':')) ? QStringLiteral(":e.htm")
                                                           : QStringLiteral("e.htm"),
                        "saved by the editor");
        });
        // setLists() does not enable the action, and a disabled action would ignore trigger(). The
        // handler given to the prompter runs while the editor is open, so the page is rewritten
        // before the main window reads it again.
        Form1->OpenSelectedMenu1->setEnabled(true);
        Form1->OpenSelectedMenu1->trigger();
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("saved by the editor"));
    }

    void aPageThatCannotBeShown()
    {
        // A folder with a page's name exists but cannot be opened as a file.
        QDir(site->path()).mkdir(QStringLiteral("folder.htm"));
        setLists({page("index.htm"), page("folder.htm")}, {"Home", "Folder"});
        clickRow(Form1->ListBox1, 0);
        prompter.expectError(QStringLiteral("Cannot open file %1.").arg(page("folder.htm")));
        clickRow(Form1->ListBox1, 1);
        // The selection and the description move to the new row even though its page cannot be
        // opened. The page pane keeps the text of the previous page.
        QCOMPARE(Form1->ListBox2->selectedRow(), 1);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("Folder"));
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("<title>Home</title>\nline two"));
    }

    void editingADescription()
    {
        loadSite();
        clickRow(Form1->ListBox1, 1);
        // Code made from the old descriptions is put in place, so that the edit can be seen to
        // empty it.
        Form1->RichEdit1->setPlainText(QStringLiteral("old code"));
        Form1->Edit1->clear();
        QTest::keyClicks(Form1->Edit1, QStringLiteral(" <b>\"Home\" </b>"));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        // The text is stored exactly as typed, with its leading space, quotes and tags.
        QCOMPARE(Form1->ListBox2->entry(1), QStringLiteral(" <b>\"Home\" </b>"));
        QCOMPARE(Form1->ListBox2->selectedRow(), 1);
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));

        // The button is the second way to store a description and has the same effect on the entry
        // as the Return key.
        Form1->Edit1->setText(QStringLiteral("by button"));
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(Form1->ListBox2->entry(1), QStringLiteral("by button"));
    }

    // The description box holds one line: a pasted line break is a space.
    void aPastedLineBreakBecomesASpace()
    {
        loadSite();
        clickRow(Form1->ListBox1, 0);
        Form1->Edit1->clear();
        // Two kinds of break are pasted: the CR LF pair gives one space, not two, and the single
        // LF gives one as well.
        QGuiApplication::clipboard()->setText(QStringLiteral("One\r\nTwo\nThree"));
        Form1->Edit1->setFocus();
        QTest::keyClick(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("One Two Three"));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(Form1->ListBox2->entry(0), QStringLiteral("One Two Three"));
    }

    void editingWithoutSelectionChangesNoEntry()
    {
        setLists({"a.htm", "b.htm"}, {"A", "B"});
        Form1->RichEdit1->setPlainText(QStringLiteral("code"));
        Form1->Edit1->setText(QStringLiteral("new"));
        // Called directly, so the result does not depend on whether the button is enabled. With no
        // row selected there is nothing to store: the code stays and the project is not marked as
        // unsaved.
        Form1->Button2Click();
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"A", "B"}));
        QCOMPARE(Form1->RichEdit1->toPlainText(), QStringLiteral("code"));
        QCOMPARE(Form1->Label7->text(), QString());
    }

    // Each row gives the selected index, the direction, the expected order and the index selected
    // afterwards. Moving swaps neighbours, so "a" going down from index 0 gives b, a, c with 1
    // selected. At either end, or with nothing selected, the lists stay as they are.
    void moving_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("down from the top") << 0 << true << QStringList{"b", "a", "c"} << 1;
        QTest::newRow("up from the bottom") << 2 << false << QStringList{"a", "c", "b"} << 1;
        QTest::newRow("up at the top") << 0 << false << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("down at the bottom") << 2 << true << QStringList{"a", "b", "c"} << 2;
        QTest::newRow("nothing selected") << -1 << true << QStringList{"a", "b", "c"} << -1;
    }

    void moving()
    {
        QFETCH(int, selected);
        QFETCH(bool, down);
        QFETCH(QStringList, pages);
        QFETCH(int, selectedAfter);
        setLists({"a", "b", "c"}, {"A", "B", "C"});
        // The lists were set directly, so the spin button has to be enabled before a click can
        // reach its parts.
        Form1->SpinButton1->setEnabled(true);
        Form1->ListBox1->selectRow(selected);
        Form1->ListBox2->selectRow(selected);
        Form1->RichEdit1->setPlainText(QStringLiteral("code"));
        QTest::mouseClick(down ? Form1->SpinButton1->DownButton : Form1->SpinButton1->UpButton,
                          Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(), pages);
        // The descriptions are the page names in capitals, so the expected order follows from the
        // pages: b, a, c becomes B, A, C. This shows that both lists moved together.
        QCOMPARE(Form1->ListBox2->entries(),
                 pages.join(QLatin1Char(',')).toUpper().split(QLatin1Char(',')));
        QCOMPARE(Form1->ListBox1->selectedRow(), selectedAfter);
        QCOMPARE(Form1->ListBox2->selectedRow(), selectedAfter);
        // Only a real move clears the generated code and marks the project. An attempt at the end
        // of the list leaves the code in place and the label empty.
        const bool moved = pages != QStringList{"a", "b", "c"};
        QCOMPARE(Form1->RichEdit1->toPlainText().isEmpty(), moved);
        QCOMPARE(Form1->Label7->text().isEmpty(), !moved);
    }

    void deleting()
    {
        setLists({"a", "b"}, {"A", "B"});
        Form1->DeleteSelectedItemButton->setEnabled(true);
        // Both selections are set by hand, as selectRow() is used here in place of a click.
        Form1->ListBox1->selectRow(1);
        Form1->ListBox2->selectRow(1);
        Form1->RichEdit2->setPlainText(QStringLiteral("page"));
        Form1->Edit1->setText(QStringLiteral("B"));
        QTest::mouseClick(Form1->DeleteSelectedItemButton, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(), QStringList{"a"});
        QCOMPARE(Form1->ListBox2->entries(), QStringList{"A"});
        // The row that moves up or remains is not selected in place of the deleted one, and the
        // page, the description box and Label5 are emptied.
        QCOMPARE(Form1->ListBox1->selectedRow(), -1);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->Label5->text(), QString());

        // Without a selection nothing goes, but the panes still empty.
        Form1->RichEdit1->setPlainText(QStringLiteral("code"));
        // Emptied first, so that the text checked below must come from the second delete. The
        // label is set even though no entry was removed.
        Form1->Label7->clear();
        Form1->Delete1->trigger();
        QCOMPARE(Form1->ListBox1->count(), 1);
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
    }

    void unequalListsNeverReachPastTheShorter()
    {
        setLists({"a", "b", "c"}, {"A", "B"});
        // Row 2 exists only in the page list, which has three entries against two descriptions.
        Form1->ListBox1->selectRow(2);
        prompter.expectError(); // "c" is no file here
        Form1->ListBox1Click();
        // There is no row 2 to select among the descriptions, so that list ends up with no
        // selection and the description box stays empty.
        QCOMPARE(Form1->ListBox2->selectedRow(), -1);
        QCOMPARE(Form1->Edit1->text(), QString());
        Form1->Edit1->setText(QStringLiteral("new"));
        // Storing, moving up and deleting are each tried on the row without a partner, and none of
        // them may change either list.
        Form1->Button2Click();
        Form1->SpinbuttonUpClick();
        Form1->DeleteSelectedItemButtonClick();
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"a", "b", "c"}));
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"A", "B"}));

        // Entries both lists have move and go in both.
        Form1->ListBox1->selectRow(0);
        // Row 0 and its neighbour, row 1, both have descriptions, so "a" and "A" move down
        // together and stay selected at index 1.
        Form1->SpinbuttonDownClick();
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"b", "a", "c"}));
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"B", "A"}));
        QCOMPARE(Form1->ListBox2->selectedRow(), 1);
        Form1->SpinbuttonDownClick(); // its neighbour has no description
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"b", "a", "c"}));
        // Row 1 still has a partner, so "a" and "A" are removed together. This leaves two pages
        // and one description.
        Form1->DeleteSelectedItemButtonClick();
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"b", "c"}));
        QCOMPARE(Form1->ListBox2->entries(), QStringList{"B"});
    }

    // The opposite imbalance: one page with two descriptions. The extra description can be
    // selected and is shown in the box, but Return does not store anything for it, because no page
    // stands at index 1.
    void aDescriptionWithoutAPageIsNotEdited()
    {
        setLists({page("index.htm")}, {"Home", "Extra"});
        clickRow(Form1->ListBox2, 1);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("Extra"));
        Form1->RichEdit1->setPlainText(QStringLiteral("code"));
        Form1->Edit1->setText(QStringLiteral("new"));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Home", "Extra"}));
        QCOMPARE(Form1->RichEdit1->toPlainText(), QStringLiteral("code"));
        QCOMPARE(Form1->Label7->text(), QString());
    }

    void listsAlwaysShowTheSameEntry()
    {
        // Three entries, so that the right click can aim at row 2 while row 0 is the selected one
        // in both lists.
        setLists({page("index.htm"), page("b.html"), page("notes.txt")}, {"Home", "B", "Notes"});
        clickRow(Form1->ListBox1, 0);
        // A right click selects nothing, so Delete removes what both lists show.
        QTest::mouseClick(Form1->ListBox2->viewport(), Qt::RightButton, {},
                          Form1->ListBox2->rowRect(2).center());
        QCOMPARE(Form1->ListBox2->selectedRow(), 0);
        // Ctrl+click on the selected entry keeps it selected.
        QTest::mouseClick(Form1->ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          Form1->ListBox1->rowRect(0).center());
        // In many list views this click would deselect the row, which would leave the commands
        // without an entry to work on.
        QCOMPARE(Form1->ListBox1->selectedRow(), 0);
        QCOMPARE(Form1->ListBox2->selectedRow(), 0);
        // So does a click below the last entry.
        QTest::mouseClick(Form1->ListBox1->viewport(), Qt::LeftButton, {},
                          QPoint(10, Form1->ListBox1->viewport()->height() - 3));
        QCOMPARE(Form1->ListBox1->selectedRow(), 0);
        QCOMPARE(Form1->ListBox2->selectedRow(), 0);
        // The keyboard moves both.
        Form1->ListBox2->setFocus();
        // Down is sent to the description list, yet the page list follows from row 0 to row 1 and
        // b.html is shown, just as after a click.
        QTest::keyClick(Form1->ListBox2, Qt::Key_Down);
        QCOMPARE(Form1->ListBox1->selectedRow(), 1);
        QCOMPARE(Form1->RichEdit2->toPlainText(), QStringLiteral("unix\nlines\n"));
        Form1->Delete1->trigger();
        // The middle pair is gone from both lists, and the first and last pairs still match.
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{page("index.htm"), page("notes.txt")}));
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Home", "Notes"}));
    }

    void savedIndicatorStaysHiddenThroughALoad()
    {
        loadSite(); // the current folder is now the site
        // The site holds no l1 yet, so this save asks nothing. It creates one, which is why the
        // second save has to be answered.
        Form1->SaveProjectButtonClick();
        prompter.answerConfirm(
            Answer::Yes,
            QStringLiteral("A previous project file exists. Do you want to replace it?"));
        Form1->SaveProjectButtonClick();
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Saved"));
        // Saving changes the label's style as well as its text. The style is kept to see whether
        // the load leaves it alone.
        const QString savedLook = Form1->Label7->styleSheet();
        loadSite();
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
        // The load changes the wording to unsaved but not the style, so the two do not always
        // change together.
        QCOMPARE(Form1->Label7->styleSheet(), savedLook);
        clickRow(Form1->ListBox1, 0);
        // Return stores the description again, although it is the same text. That counts as a
        // change and turns the label red.
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(Form1->Label7->styleSheet(), QStringLiteral("color: red;"));
    }

    // "Enter" is a click on Button2 and "Return" is the key in the description box; the other two
    // are the down button and the delete button.
    void everyChangeShowsTheIndicatorAgain_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"Enter", "Return", "down", "delete"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void everyChangeShowsTheIndicatorAgain()
    {
        QFETCH(QString, change);
        loadSite();
        const QFont windowFont = Form1->Label7->font(); // the window's, through every change
        Form1->SaveProjectButtonClick();
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Saved"));
        const QString savedLook = Form1->Label7->styleSheet();
        // Row 0 of two is selected, so the move down has somewhere to go and the delete has an
        // entry to remove.
        clickRow(Form1->ListBox1, 0);
        QCOMPARE(Form1->Label7->styleSheet(), savedLook); // selecting changes nothing
        if (change == QLatin1String("Enter"))
            QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        else if (change == QLatin1String("Return"))
            QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        else if (change == QLatin1String("down"))
            QTest::mouseClick(Form1->SpinButton1->DownButton, Qt::LeftButton);
        else
            QTest::mouseClick(Form1->DeleteSelectedItemButton, Qt::LeftButton);
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
        QCOMPARE(Form1->Label7->styleSheet(), QStringLiteral("color: red;"));
        // Only the colour may differ after a change. The label's font, its size included, stays
        // that of the window.
        QCOMPARE(Form1->Label7->font(), windowFont);
        QCOMPARE(Form1->Label7->font().pointSizeF(), Form1->font().pointSizeF());
    }

    // The text contains spaces and slashes, where an ordinary double click would take just the
    // word under the pointer. Both boxes select everything instead.
    void doubleClickSelectsAllOfABox()
    {
        for (QLineEdit *box : {Form1->Edit1, Form1->Edit2}) {
            box->setText(QStringLiteral("/my site/a page.htm"));
            QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QCOMPARE(box->selectedText(), box->text());
        }
    }

    void doubleClickingOneFileTakesThemAll()
    {
        QVERIFY(Form2->openFolder(site->path()));
        Form1->selectFilesbuttonClick();
        // The chooser has to be on screen before positions within its file list are used for
        // clicks.
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        const QPoint at = Form2->FilDlg->rowRect(0).center();
        QTest::mouseClick(Form2->FilDlg->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Form2->FilDlg->viewport(), Qt::LeftButton, {}, at);
        // Only row 0 was double-clicked, but both listed pages are taken, as when the chooser is
        // accepted with its button.
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{page("b.html"), page("index.htm")}));
    }

    void aRemovedFolderLeavesTheProjectAlone()
    {
        TestSite gone;
        QVERIFY(Form2->openFolder(gone.path()));
        // The folder disappears after the chooser has opened it, so the failure comes at the
        // moment of loading.
        QDir(gone.path()).removeRecursively();
        prompter.expectError(QStringLiteral("File not found."));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->count(), 0);
        // Unlike a load from an empty folder, a load that cannot read its folder leaves the
        // commands disabled.
        QVERIFY(!Form1->WriteCodeButton->isEnabled());
    }

    void openingAFolderSetsTheProjectDirectory()
    {
        QVERIFY(Form2->openFolder(site->path()));
        Form1->selectFilesbuttonClick();
        const QString sub = site->path() + QStringLiteral("/sub");
        // The folder is created while the chooser is already open and then opened there.
        QVERIFY(QDir().mkdir(sub));
        QVERIFY(Form2->openFolder(sub));
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton); // Cancel keeps it
        QVERIFY(!Form2->isVisible());
        // Opening the folder has already set the label and the current directory, and Cancel does
        // not undo that. It only means that no pages are taken.
        QCOMPARE(Form1->Label1->text(), sub);
        QCOMPARE(QDir::currentPath(), sub);
        QCOMPARE(Form1->ListBox1->count(), 0);
        // The label shows the path without a final separator, and for "/" nothing is left after
        // removing it.
        QVERIFY(Form2->openFolder(QStringLiteral("/")));
        QCOMPARE(Form1->Label1->text(), QString()); // the root has no final separator
    }

    // Starting a new project empties both lists, the code and page panes and Label5. The base
    // path, the text typed as a description and the saved-state label are kept.
    void newProjectKeepsTheRest()
    {
        setLists({"a"}, {"A"});
        Form1->Edit2->setText(QStringLiteral("/site/"));
        Form1->Edit1->setText(QStringLiteral("typed"));
        Form1->Label7->setText(QStringLiteral("Project Saved"));
        Form1->RichEdit2->setPlainText(QStringLiteral("page"));
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->count(), 0);
        QCOMPARE(Form1->ListBox2->count(), 0);
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
        QCOMPARE(Form1->Label5->text(), QString());
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("/site/"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("typed"));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Saved"));
    }

    void selectDirectoryOpensTheChooser()
    {
        // The action is enabled and the pane filled by hand first, so that the checks show the
        // button resetting them and not merely their starting state.
        Form1->Save1->setEnabled(true);
        Form1->RichEdit2->setPlainText(QStringLiteral("page"));
        QTest::mouseClick(Form1->selectFilesbutton, Qt::LeftButton);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->Save1->isEnabled());
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
        QCOMPARE(Form1->Label5->text(), QString());
        QCOMPARE(Form1->Label6->text(), QString());
    }
};

// Supplies main() with an application object; as the class is defined in this source file, its moc
// output is included right after.
QTEST_MAIN(TestProjectList)
#include "tst_projectlist.moc"
