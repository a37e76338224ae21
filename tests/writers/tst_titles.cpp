// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

using Pages = QList<QPair<QString, QByteArray>>; // file name, bytes

// The three title commands of the main window, driven through its buttons
// and menus.
class TestTitles : public WindowsTest
{
    Q_OBJECT

    // Writes the pages and puts them into the project, each with an old
    // description; returns their full paths.
    QStringList makeProject(const Pages &pages)
    {
        QStringList paths, descriptions;
        for (const auto &[name, bytes] : pages) {
            paths << site->write(name, bytes);
            // The "old" text differs from the titles in the pages, so a row that a command skipped
            // can be told from one it filled.
            descriptions << QStringLiteral("old ") + name;
        }
        Form1->ListBox1->setEntries(paths);
        Form1->ListBox2->setEntries(descriptions);
        return paths;
    }

    // Puts text straight into the pane without reading a file; page.htm is just a list entry here.
    // A selectedRow of -1 leaves both lists without a selection.
    void showInPane(const QString &text, int selectedRow = 0)
    {
        Form1->ListBox1->setEntries({QStringLiteral("page.htm")});
        Form1->ListBox2->setEntries({QStringLiteral("Old")});
        Form1->ListBox1->selectRow(selectedRow);
        Form1->ListBox2->selectRow(selectedRow);
        Form1->RichEdit2->setPlainText(text);
        // Cleared so that a later isModified() tells what the command did and not what this setup
        // did.
        Form1->RichEdit2->document()->setModified(false);
    }

    // The pane's text as it holds it (no-break spaces kept), breaks as '\n'.
    static QString paneText()
    {
        // toPlainText() would turn no-break spaces into plain ones. Only U+2029 is replaced here,
        // so a U+2028 inside a paragraph stays visible to the comparison.
        return Form1->RichEdit2->document()->toRawText().replace(QChar::ParagraphSeparator,
                                                                 QLatin1Char('\n'));
    }

    // The title commands are expected to set this mark even when they found no title or stopped at
    // an error. A failed QCOMPARE in here leaves only this helper: the test counts as failed, but
    // the calling slot runs on.
    static void verifyMarkedNotSaved()
    {
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
        QCOMPARE(Form1->Label7->styleSheet(), QStringLiteral("color: red;"));
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void allPagesTakeTheirTitles()
    {
        // Each page matches the entry at the same place in the expected list below. The cp1252 and
        // utf8 pages hold different bytes for the same words: 0x96 and 0x80 are the en dash and
        // the euro sign in Windows-1252, and the other page starts with a byte order mark. Equal
        // results therefore show that the encoding is worked out for each file.
        const QStringList paths = makeProject({
            {"lower.htm", "<html><head><title>  Our Words </title>"},
            {"upper.htm", "<HTML><HEAD><TITLE>\r\nOur Words\r\n</TITLE>"},
            {"capital.htm", "<Title>Capital</Title>"},
            {"mixed.htm", "<title>Mixed</TITLE>"},
            {"empty.htm", "<title></title>"},
            {"blank.htm", "<title> \r\n\t</title>"},
            {"attribute.htm", "<HTML>\n<TITLE lang=\"en\">Attr</TITLE>"},
            {"reversed.htm", "</title><title>Reversed"},
            {"cp1252.htm", "<title>Caf\xe9 \x96 \x80uro</title>"},
            {"utf8.htm", "\xef\xbb\xbf<title>Caf\xc3\xa9 \xe2\x80\x93 \xe2\x82\xacuro</title>"},
            {"lines.htm", "<title>First line\r\nsecond line\nthird</title>"},
            {"separators.htm", "<title>\xe2\x80\xa8One\xe2\x80\xa8Two\xe2\x80\xa9</title>"},
            {"empty-file.htm", ""},
            {"last.htm", "<p>\n<TITLE>\n The Last \n</TITLE>"},
        });
        // Row 3 and the texts set here differ from the state expected at the end, so the checks
        // below cannot pass on values that were simply left over.
        Form1->ListBox1->selectRow(3);
        Form1->ListBox2->selectRow(3);
        Form1->Edit1->setText(QStringLiteral("typed"));
        Form1->RichEdit1->setPlainText(QStringLiteral("old code"));
        Form1->Label6->setText(QStringLiteral("File below not saved"));

        Form1->FindandAddTitlestoAll1->trigger();

        // A pair of tags counts when both are in lower case or both in upper case, so "capital"
        // and "mixed" have no title. A missing title and an empty one get different texts. Line
        // breaks inside a title become one blank each, CR LF included, and those at its ends are
        // trimmed. In attribute.htm no plain opening tag matches, and the text is taken from index
        // 7, the length of "<TITLE>", up to the closing tag.
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{
                                                 "Our Words",
                                                 "Our Words",
                                                 "####No title found####",
                                                 "####No title found####",
                                                 "####Title was empty####",
                                                 "####Title was empty####",
                                                 "<TITLE lang=\"en\">Attr",
                                                 "####No title found####",
                                                 QStringLiteral("Café – €uro"),
                                                 QStringLiteral("Café – €uro"),
                                                 "First line second line third",
                                                 "One Two",
                                                 "####No title found####",
                                                 "The Last",
                                             }));
        // The command fills descriptions and must leave the page list as it was.
        QCOMPARE(Form1->ListBox1->entries(), paths);
        // Both lists highlight the page the pane shows, the last one, and the
        // description box holds its description, as after a click on it.
        QCOMPARE(Form1->ListBox1->selectedRow(), 13);
        QCOMPARE(Form1->ListBox2->selectedRow(), 13);
        QVERIFY(Form1->Gauge1->isHidden());
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("The Last"));
        QCOMPARE(Form1->Label9->text(), QStringLiteral("The Last"));
        QVERIFY(Form1->Button2->isEnabled());
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        QCOMPARE(Form1->Label6->text(), QString());
        verifyMarkedNotSaved();
        // The pane shows the last page, its title range selected.
        QCOMPARE(paneText(), QStringLiteral("<p>\n<TITLE>\n The Last \n</TITLE>"));
        // selectedText() gives paragraph breaks as U+2029. The selection covers the title as it
        // stands in the page, while the list entry above is trimmed.
        QCOMPARE(Form1->RichEdit2->textCursor().selectedText(),
                 QStringLiteral("\u2029 The Last \u2029"));
        QCOMPARE(Form1->previewFilePath, paths.constLast());
        QVERIFY(!Form1->RichEdit2->document()->isModified());
        // Reading changes no page.
        QCOMPARE(TestSite::read(paths[1]),
                 QByteArray("<HTML><HEAD><TITLE>\r\nOur Words\r\n</TITLE>"));
    }

    void gaugeCountsThePages_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("readings");
        // The reading for page i, counted from 0, is i * 100 / pages rounded down. With seven
        // pages the last is 6 * 100 / 7 = 85, so the gauge does not reach 100.
        QTest::newRow("four pages") << 4 << QList<int>{0, 25, 50, 75};
        QTest::newRow("one page") << 1 << QList<int>{0};
        QTest::newRow("three pages") << 3 << QList<int>{0, 33, 66};
        QTest::newRow("seven pages") << 7 << QList<int>{0, 14, 28, 42, 57, 71, 85};
    }

    void gaugeCountsThePages()
    {
        QFETCH(int, pages);
        QFETCH(QList<int>, readings);
        Pages files;
        for (int i = 0; i < pages; ++i)
            files.append({QStringLiteral("p%1.htm").arg(i), "<title>t</title>"});
        makeProject(files);
        // valueChanged is sent only when the value changes. Starting from 80 makes the first
        // reading of 0 visible; from 0 it would be missed.
        Form1->Gauge1->setValue(80); // left from an earlier run
        QList<int> seen;
        connect(Form1->Gauge1, &QProgressBar::valueChanged, Form1->Gauge1, [&](int value) {
            // Checked inside the signal because the gauge is on show only during the run and is
            // hidden again when the command returns.
            QVERIFY(Form1->Gauge1->isVisible());
            seen << value;
        });
        // Calls the handler directly; allPagesTakeTheirTitles() covers the way through the menu
        // action.
        Form1->FindandAddTitlestoAll1Click();
        QCOMPARE(seen, readings);
        QVERIFY(Form1->Gauge1->isHidden());
    }

    void descriptionListMadeAsLongAsThePageList_data()
    {
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("after");
        // A full run ends with one description for each page, whether the list was too short
        // before or too long.
        QTest::newRow("no descriptions yet") << QStringList{} << QStringList{"A", "B"};
        QTest::newRow("one short") << QStringList{"old"} << QStringList{"A", "B"};
        QTest::newRow("more descriptions than pages")
            << QStringList{"1", "2", "3", "4"} << QStringList{"A", "B"};
    }

    void descriptionListMadeAsLongAsThePageList()
    {
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, after);
        makeProject({{"a.htm", "<title>A</title>"}, {"b.htm", "<title>B</title>"}});
        // Replaces the descriptions that makeProject() has just set, which would already match the
        // pages in number.
        Form1->ListBox2->setEntries(descriptions);
        Form1->FindandAddTitlestoAll1Click();
        QCOMPARE(Form1->ListBox2->entries(), after);
    }

    void emptyProjectStillFinishes()
    {
        // A description with no page belonging to it has to go when there are no pages.
        Form1->ListBox2->setEntries({QStringLiteral("orphan")});
        Form1->Edit1->setText(QStringLiteral("typed"));
        Form1->RichEdit1->setPlainText(QStringLiteral("code"));
        Form1->RichEdit2->setPlainText(QStringLiteral("page"));
        Form1->FindandAddTitlestoAll1->trigger();
        QVERIFY(Form1->Gauge1->isHidden());
        QCOMPARE(Form1->ListBox2->count(), 0);
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        // With no last page to show, the pane keeps what it had, although both boxes are cleared.
        QCOMPARE(paneText(), QStringLiteral("page"));
        verifyMarkedNotSaved();
    }

    // Entries are resolved against the current directory; one that cannot be
    // read stops the command there.
    void aPageThatCannotBeReadStopsTheCommand()
    {
        site->write(QStringLiteral("a.htm"), "<title>First</title>");
        site->write(QStringLiteral("c.htm"), "<title>Third</title>");
        // A folder passes a mere test for existence, so it covers a failure that the missing file
        // does not.
        QDir(site->path()).mkdir(QStringLiteral("folder.htm"));
        QDir::setCurrent(site->path());
        Form1->ListBox1->setEntries({"a.htm", "missing.htm", "folder.htm", "c.htm"});
        Form1->ListBox2->setEntries({"A", "B", "C", "D"});
        Form1->RichEdit1->setPlainText(QStringLiteral("code"));
        Form1->Label7->setText(QStringLiteral("Project Saved"));
        // The message names the entry as it stands in the list and not as a full path.
        prompter.expectError(QStringLiteral("Cannot open file missing.htm."));
        Form1->FindandAddTitlestoAll1->trigger();
        // Titles taken before the stop are kept, and the rows from the failing page on hold their
        // old text, c.htm included, although it could be read.
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"First", "B", "C", "D"}));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("First"));
        // The code box is cleared in a complete run, so its old text shows that the command did
        // not get that far.
        QCOMPARE(Form1->RichEdit1->toPlainText(), QStringLiteral("code"));
        QCOMPARE(paneText(), QStringLiteral("<title>First</title>"));
        QCOMPARE(Form1->RichEdit2->textCursor().selectedText(), QStringLiteral("First"));
        // The entry is the bare name a.htm, but the path kept for the preview is a full one.
        QCOMPARE(Form1->previewFilePath, site->file(QStringLiteral("a.htm")));
        QVERIFY(Form1->Gauge1->isHidden());
        verifyMarkedNotSaved();

        // A folder in place of a page stops it the same way.
        Form1->ListBox1->setEntries({"c.htm", "folder.htm"});
        prompter.expectError(QStringLiteral("Cannot open file folder.htm."));
        Form1->FindandAddTitlestoAll1Click();
        // c.htm is now the first page, so its title goes into row 0. Four descriptions remain for
        // two pages, because a stopped run does not fit the list to the number of pages.
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Third", "B", "C", "D"}));
    }

    // An entry that is not a full path names a file of the current
    // directory, one starting with ":" too.
    void entriesAreFilesOfTheCurrentDirectory()
    {
        site->write(QStringLiteral("a.htm"), "<title>First</title>");
        // The full path is built by hand because Qt reads a name that begins with ":" as a path
        // into its resources. With the directory in front it is an ordinary file.
        const QString notes = site->path() + QStringLiteral("/:notes.htm");
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<title>Notes</title>");
        file.close();
        QDir::setCurrent(site->path());
        Form1->ListBox1->setEntries({"a.htm", ":notes.htm"});
        Form1->ListBox2->setEntries({"A", "B"});
        Form1->FindandAddTitlestoAll1->trigger();
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"First", "Notes"}));
        QCOMPARE(paneText(), QStringLiteral("<title>Notes</title>"));
        // The path for the preview is the full one too, so that later use of it does not run into
        // the resource prefix.
        QCOMPARE(Form1->previewFilePath, notes);
    }

    // The last page of the list missing when the command comes to it stops
    // the command there; gone once its title was taken, it only cannot be
    // shown.
    void theLastPageGoneFromDisk()
    {
        const QStringList paths =
            makeProject({{"a.htm", "<title>First</title>"}, {"b.htm", "<title>Second</title>"}});
        // Removed before the run, so reading the second page is what fails; its old description
        // stays.
        QFile::remove(paths[1]);
        prompter.expectError(QStringLiteral("Cannot open file %1.").arg(paths[1]));
        Form1->FindandAddTitlestoAll1->trigger();
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"First", "old b.htm"}));
        QCOMPARE(paneText(), QStringLiteral("<title>First</title>"));
        QCOMPARE(Form1->RichEdit2->textCursor().selectedText(), QStringLiteral("First"));
        QCOMPARE(Form1->previewFilePath, paths[0]);
        QVERIFY(Form1->Gauge1->isHidden());
        // Makes sure the first error was really shown before the same text is expected a second
        // time.
        QVERIFY(prompter.allAnswered());

        site->write(QStringLiteral("b.htm"), "<title>Second</title>");
        Form1->Edit1->setText(QStringLiteral("typed"));
        connect(Form1->Gauge1, &QProgressBar::valueChanged, Form1->Gauge1, [&](int value) {
            // With two pages, 50 is the reading for the second one. It comes after that page was
            // read, since the title is still expected in the list. Deleting the file at this
            // moment leaves just the final showing of the page to fail.
            if (value == 50)
                QFile::remove(paths[1]);
        });
        prompter.expectError(QStringLiteral("Cannot open file %1.").arg(paths[1]));
        Form1->FindandAddTitlestoAll1->trigger();
        QCOMPARE(Form1->ListBox2->entries(), (QStringList{"First", "Second"}));
        // The run got to its end, so "typed" is gone, but without a page on show there is no
        // description to put in its place.
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(paneText(), QStringLiteral("<title>First</title>"));
        // Pane and preview path stay together on the page shown before, and do not point to the
        // one that could not be loaded.
        QCOMPARE(Form1->previewFilePath, paths[0]);
        QVERIFY(Form1->Gauge1->isHidden());
        verifyMarkedNotSaved();
    }

    void takingTheShownPagesTitle_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("row");
        // This column is the list entry after the click and the next one the description box.
        // "Old" and "typed" are the values set beforehand, so they mean unchanged.
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("selected"); // in the pane afterwards

        // The entry and the box get the trimmed title, while the selection keeps the blanks around
        // it.
        QTest::newRow("lower case, blanks around")
            << "<head>\n<title>  Home Page </title>" << 0 << "Home Page"
            << "Home Page"
            << "  Home Page ";
        QTest::newRow("upper case") << "<TITLE>Home</TITLE>" << 0 << "Home"
                                    << "Home"
                                    << "Home";
        // Neither tag matches in this spelling, so nothing is selected or changed.
        QTest::newRow("capitalised tags") << "<Title>Home</Title>" << 0 << "Old"
                                          << "typed"
                                          << "";
        // The opening tag is found but no closing tag of the same case, so the opening tag is what
        // stays selected. The next row ends the same way, as its closing tag comes too early.
        QTest::newRow("mixed case pair") << "<title>Home</TITLE>" << 0 << "Old"
                                         << "typed"
                                         << "<title>";
        QTest::newRow("closing before opening") << "</title><title>Home" << 0 << "Old"
                                                << "typed"
                                                << "<title>";
        // Here an empty and a blank title share one text, worded differently from those of the
        // command for all pages. The box is emptied and does not show that text.
        QTest::newRow("empty title") << "<title></title>" << 0 << "###Title not found####"
                                     << ""
                                     << "";
        QTest::newRow("blank title") << "<title>\n \n</title>" << 0 << "###Title not found####"
                                     << ""
                                     << "\u2029 \u2029";
        QTest::newRow("over several lines") << "<title>One\nTwo</title>" << 0 << "One Two"
                                            << "One Two"
                                            << "One\u2029Two";
        // U+2028 becomes a blank in the entry and the box, but the selection still holds the
        // character itself.
        QTest::newRow("line separator inside")
            << QStringLiteral("<title>One\u2028Two</title>") << 0 << "One Two"
            << "One Two" << QStringLiteral("One\u2028Two");
        // Without a matching opening tag the title is taken from index 7, as if a tag of seven
        // characters stood at the very start. In this page index 6 is the "<" of the second tag,
        // so the text begins with "TITLE".
        QTest::newRow("no opening tag")
            << "<HTML><TITLE id=t>Home</TITLE>" << 0 << "TITLE id=t>Home"
            << "TITLE id=t>Home"
            << "TITLE id=t>Home";
        // Line breaks become plain blanks, but a no-break space is part of the title and must come
        // through unchanged.
        QTest::newRow("no-break space kept")
            << QStringLiteral("<title>A\u00a0B</title>") << 0 << QStringLiteral("A\u00a0B")
            << QStringLiteral("A\u00a0B") << QStringLiteral("A\u00a0B");
        // The title is found and selected in the pane, but with no row to write to, both the list
        // and the box keep their text.
        QTest::newRow("no entry selected") << "<title>Home</title>" << -1 << "Old"
                                           << "typed"
                                           << "Home";
    }

    void takingTheShownPagesTitle()
    {
        QFETCH(QString, page);
        QFETCH(int, row);
        QFETCH(QString, description);
        QFETCH(QString, box);
        QFETCH(QString, selected);
        showInPane(page, row);
        Form1->Edit1->setText(QStringLiteral("typed"));
        QTest::mouseClick(Form1->InsertTitleButton2, Qt::LeftButton);
        QCOMPARE(Form1->ListBox2->entries(), QStringList{description});
        QCOMPARE(Form1->ListBox1->entries(), QStringList{"page.htm"});
        QCOMPARE(Form1->Edit1->text(), box);
        QCOMPARE(Form1->RichEdit2->textCursor().selectedText(), selected);
        // The focus has to be in the pane after the click and not on the button. focusWidget()
        // gives the child that holds the focus within its window, even if that window is not the
        // active one.
        QCOMPARE(Form1->focusWidget(), Form1->RichEdit2);
        QCOMPARE(paneText(), page);
        // Taking a title moves the selection but must not count as an edit of the page.
        QVERIFY(!Form1->RichEdit2->document()->isModified());
        verifyMarkedNotSaved();
    }

    void theListsMenuRunsTheSameCommand()
    {
        showInPane(QStringLiteral("<title>From menu</title>"));
        Form1->InsertTitle1->trigger();
        QCOMPARE(Form1->ListBox2->entry(0), QStringLiteral("From menu"));
        // A different title is used for the second action, so its check cannot pass on the entry
        // left by the first.
        showInPane(QStringLiteral("<title>From Tools</title>"));
        Form1->AddTitlefromFile1->trigger();
        QCOMPARE(Form1->ListBox2->entry(0), QStringLiteral("From Tools"));
    }

    // A title written into a page shown from its file, then saved with the
    // pane's Save: the file is the old one with only the title replaced, in
    // the page's own encoding, whatever its line breaks.
    void aWrittenTitleSavedChangesOnlyTheTitle_data()
    {
        // The page is cut into three parts so that the expected file can be put together again
        // from head, new title and tail.
        QTest::addColumn<QByteArray>("head"); // up to and with the opening tag
        QTest::addColumn<QByteArray>("oldTitle");
        QTest::addColumn<QString>("selected"); // the old title in the pane
        QTest::addColumn<QByteArray>("tail");  // the closing tag and the rest
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<QByteArray>("newTitleBytes");

        // The body holds the bytes 0xe9 and 0x96, which are not valid UTF-8 there. They must come
        // back unchanged, and the new title must be written in the same single-byte encoding.
        QTest::newRow("CR LF, Windows-1252")
            << QByteArray("<html>\r\n<head>\r\n<title>") << QByteArray("\r\n  Caf\xe9 \x80 \r\n")
            << QStringLiteral("\u2029  Caf\u00e9 \u20ac \u2029")
            << QByteArray("</title>\r\n</head>\r\n<body>\xe9\x96</body>\r\n")
            << QStringLiteral("Neu \u2013 \u00e9 \u20ac") << QByteArray("Neu \x96 \xe9 \x80");
        // This page has no byte order mark, so the encoding has to be recognised from the bytes
        // themselves.
        QTest::newRow("LF, UTF-8")
            << QByteArray("<html>\n<head>\n<TITLE>") << QByteArray("\n Caf\xc3\xa9\n")
            << QStringLiteral("\u2029 Caf\u00e9\u2029")
            << QByteArray("</TITLE>\n</head>\n<body>\xe2\x82\xac</body>\n")
            << QStringLiteral("\u20ac \u00e9") << QByteArray("\xe2\x82\xac \xc3\xa9");
        // With nothing before or after the tags, an offset wrong by one would run past an end of
        // the text or cut into a tag.
        QTest::newRow("CR, tags at the very start and end")
            << QByteArray("<title>") << QByteArray("\rOld\r") << QStringLiteral("\u2029Old\u2029")
            << QByteArray("</title>") << QStringLiteral("New") << QByteArray("New");
        // Covers titles much longer than a usual line, with a new one of another length than the
        // old, so the tail has to move.
        QTest::newRow("a title longer than a line")
            << QByteArray("<head>\r\n<title>") << QByteArray(300, 'w')
            << QString(300, QLatin1Char('w')) << QByteArray("</title>\r\n</head>")
            << QString(400, QLatin1Char('n')) << QByteArray(400, 'n');
    }

    void aWrittenTitleSavedChangesOnlyTheTitle()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, oldTitle);
        QFETCH(QString, selected);
        QFETCH(QByteArray, tail);
        QFETCH(QString, newTitle);
        QFETCH(QByteArray, newTitleBytes);
        const QString file = site->write(QStringLiteral("page.htm"), head + oldTitle + tail);
        Form1->ListBox1->setEntries({file});
        Form1->ListBox2->setEntries({QStringLiteral("Old")});
        // A click loads the page from its file, which showInPane() does not do. The later save
        // needs the path and the encoding that come from this loading.
        clickRow(Form1->ListBox1, 0);
        QCOMPARE(Form1->ListBox1->selectedRow(), 0);

        // The selection lands on the raw title, line breaks included.
        QTest::mouseClick(Form1->InsertTitleButton2, Qt::LeftButton);
        QCOMPARE(Form1->RichEdit2->textCursor().selectedText(), selected);

        Form1->Edit1->setText(newTitle);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        // The new title is selected after the write, so it can be seen and replaced at once.
        QCOMPARE(Form1->RichEdit2->textCursor().selectedText(), newTitle);
        QCOMPARE(Form1->Label6->text(), QStringLiteral("File below not saved"));
        // Writing the title changes the pane alone; the file keeps its bytes until Save.
        QCOMPARE(TestSite::read(file), head + oldTitle + tail);

        Form1->Save1->trigger();
        // Head and tail pass through withCrLf() before the comparison, so the break bytes may
        // differ from those the page came with. The new titles hold no line breaks and are
        // compared as they are.
        QCOMPARE(TestSite::read(file), withCrLf(head) + newTitleBytes + withCrLf(tail));
        QCOMPARE(Form1->Label6->text(), QString());
    }

    void writingTheTitle_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("after"); // empty: unchanged
        QTest::addColumn<bool>("message");

        // What stands between the tags goes as a whole, line breaks included, so the new title
        // ends up on the same line as its tags.
        QTest::newRow("replaces blanks and breaks around the old title")
            << "<head>\n<title>\n  Old \n</title>\n</head>"
            << "New Title"
            << "<head>\n<title>New Title</title>\n</head>" << false;
        // Reading a title trims it, but writing uses the box text exactly as typed.
        QTest::newRow("the box text untrimmed") << "<title>Old</title>"
                                                << "  spaced  "
                                                << "<title>  spaced  </title>" << false;
        QTest::newRow("upper-case tags") << "<TITLE>Old</TITLE>"
                                         << "New"
                                         << "<TITLE>New</TITLE>" << false;
        // Without a usable closing tag the command does nothing and shows no message; the message
        // is kept for the rows marked true below.
        QTest::newRow("capitalised tags: unchanged, silent") << "<Title>Old</Title>"
                                                             << "New"
                                                             << "" << false;
        QTest::newRow("mixed pair: unchanged, silent") << "<title>Old</TITLE>"
                                                       << "New"
                                                       << "" << false;
        QTest::newRow("closing before opening: unchanged, silent") << "</title><title>Old"
                                                                   << "New"
                                                                   << "" << false;
        // An empty title is treated like a missing one: the page stays as it is and the message
        // appears, so this command does not fill in a first title.
        QTest::newRow("empty title") << "<title></title>"
                                     << "New"
                                     << "" << true;
        QTest::newRow("blank title") << "<title> \n </title>"
                                     << "New"
                                     << "" << true;
        // Reading would take text from index 7 on here, but writing must not replace it, as that
        // would cut into the start of the page.
        QTest::newRow("no opening tag: the start of the page is kept")
            << "<HTML><HEAD><TITLE id=t>Old</TITLE>"
            << "New"
            << "" << true;
    }

    void writingTheTitle()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, after);
        QFETCH(bool, message);
        // A real file with the same text gives the disk check further down something to compare.
        const QString file = site->write(QStringLiteral("page.htm"), page.toUtf8());
        showInPane(page);
        Form1->Edit1->setText(box);
        if (message)
            prompter.expectPlain(QStringLiteral("Sorry, I can't find the title tags"));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        const bool changed = !after.isEmpty();
        QCOMPARE(paneText(), changed ? after : page);
        QCOMPARE(Form1->RichEdit2->document()->isModified(), changed);
        // Checked in changed pages alone, as the other rows have no new title that could be
        // selected.
        if (changed)
            QCOMPARE(Form1->RichEdit2->textCursor().selectedText(), box);
        // The description list does not follow the title written into the page; taking it over is
        // a command of its own.
        QCOMPARE(Form1->ListBox2->entries(), QStringList{"Old"});
        QCOMPARE(Form1->Edit1->text(), box);
        QCOMPARE(TestSite::read(file), page.toUtf8()); // nothing written to disk
        verifyMarkedNotSaved();

        if (changed) { // one undo takes the whole replacement back
            Form1->RichEdit2->undo();
            QCOMPARE(paneText(), page);
        }
    }
};

// QTEST_MAIN creates the application object that the widgets need before the first window is made.
QTEST_MAIN(TestTitles)
#include "tst_titles.moc"
