// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "layoutcheck.h"
#include "panes/longlines.h"
#include "panes/textpane.h"
#include "platform/textfile.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "ui/namelist.h"
#include "ui/spinbutton.h"
#include "unreadablefolder.h"
#include "windowsfixture.h"
#include "wizard/twizardform.h"
#include "writers/projectcode.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace {

QStringList listed(const ui::NameList *list)
{
    return list->names();
}

// The visibility check catches a click on a button of a page other than the current one, since the
// stacked pages hide theirs. A failed check returns from this helper alone; the calling test runs
// on with the failure recorded.
void click(QPushButton *button)
{
    QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestWizard : public WindowsTest
{
    Q_OBJECT

    // The chooser and the wizard start where the program starts: here.
    QString startFolder;

    // Without a name it is the folder itself, with no slash at the end: file("") would add one,
    // and the comparisons with folder() and currentPath() would fail.
    QString sitePath(const QString &name = {}) const
    {
        return name.isEmpty() ? site->path() : site->file(name);
    }

    // Runs "TOC/Menu Wizard" with `whileShown` driving the wizard, and, when
    // Finish is pressed there, `inEditor` looking at the editor.
    void runWizard(const std::function<void()> &whileShown,
                   const std::function<void(QWidget *)> &inEditor = nullptr)
    {
        // The step holds references to this function's arguments. That works because trigger()
        // returns when the wizard has closed, so the step runs while they are still alive.
        prompter.onModal([&](QWidget *window) {
            QCOMPARE(window, static_cast<QWidget *>(WizardForm));
            QCOMPARE(WizardForm->PageControl1->currentWidget(), WizardForm->StartPage);
            whileShown();
        });
        // Queued before whileShown runs, so the editor comes ahead of a prompt scripted inside
        // whileShown. A test that expects an error before the editor must leave inEditor out and
        // call onModal() itself after expectError().
        if (inEditor)
            prompter.onModal(inEditor);
        Form1->Wizard1->trigger();
        QVERIFY(!WizardForm->isVisible());
    }

    // Pages 1 to 3, the folder opened in the wizard's folder list, and the
    // directory step.
    void throughToPage4(const QString &folder, int choice)
    {
        click(WizardForm->StartNextButton);
        // Index 0 is the table of contents and 1 the menu. The choice stays from one showing to
        // the next, so it is set here even where it is the default.
        WizardForm->RadioChoiceItems[choice]->click();
        click(WizardForm->MenuNextButton);
        // An empty folder argument leaves the wizard on the folder it already shows, which the
        // tests of its starting and its remembered folder need.
        if (!folder.isEmpty())
            QVERIFY(WizardForm->openFolder(folder));
        // This click does the main work: it lists the pages, reads their titles, and puts both and
        // the generated code into the main window. Errors of that step must be scripted before it.
        click(WizardForm->DirectoryNextBtn);
        // Reaching the page is no proof that the step worked: it is also shown after a page could
        // not be read or the writer failed, so the tests of those look at the label and the name
        // too.
        QCOMPARE(WizardForm->PageControl1->currentWidget(), WizardForm->CreatePage);
    }

    // The code the main window's writer makes for the pages with their titles
    // and the base path, as a saved file holds it.
    static QByteArray expectedCode(writers::CodeKind kind, const QStringList &pages,
                                   const QStringList &titles, const QString &base)
    {
        // The expected text comes from the writer itself, so comparing with it checks what the
        // wizard feeds the writer, not the writer's output. Some tests add a literal link or
        // phrase for that.
        writers::CodeInput input;
        input.pages = pages;
        input.descriptions = titles;
        input.basePath = base;
        input.projectDirectory = Form1->Label1->text();
        input.head = writers::standardHead(kind);
        input.tail = writers::standardTail(kind);
        QStringList scratch;
        return platform::toCrLf(writers::writeProjectCode(kind, input, scratch)).toUtf8();
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        site->write(QStringLiteral("b.htm"), "<html><head><title>Beta</title></head></html>\n");
        site->write(QStringLiteral("A.html"), "<html><head><title>Alpha</title></head></html>\n");
        site->write(QStringLiteral("c.shtml"), "<title>Gamma</title>\n");
        site->write(QStringLiteral("shop.asp"), "<title>Shop</title>\n");
        site->write(QStringLiteral("notes.txt"), "notes");
        site->write(QStringLiteral(".hidden.htm"), "<title>Hidden</title>\n");
        site->write(QStringLiteral("news/may.htm"), "<title>May</title>\n");
        site->write(QStringLiteral("file.txt"), "a file, not a folder");
        QDir(sitePath()).mkdir(QStringLiteral("empty"));
        QDir(sitePath()).mkdir(QStringLiteral("folder.htm"));
        startFolder = sitePath(QStringLiteral("news"));
        QDir::setCurrent(startFolder);
        QVERIFY(startWindows(false));
    }

    void cleanup() { endWindows(); }

    void controlsAtStart()
    {
        QCOMPARE(WizardForm->windowTitle(), QStringLiteral("ZAZ Udevu Wizard"));
        QCOMPARE(WizardForm->minimumSize(), WizardForm->maximumSize());
        const QList<std::pair<QWidget *, QString>> pages = {
            {WizardForm->StartPage, QStringLiteral("StartPage")},
            {WizardForm->MenuTOCPage, QStringLiteral("Menu or TOC")},
            {WizardForm->DirectoryPage, QStringLiteral("Directory")},
            {WizardForm->CreatePage, QStringLiteral("Create!")}};
        QCOMPARE(WizardForm->PageControl1->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(WizardForm->PageControl1->widget(i), pages[i].first);
            QCOMPARE(pages[i].first->windowTitle(), pages[i].second);
        }

        QCOMPARE(WizardForm->Label1->text(),
                 QStringLiteral("Welcome to Orvel's 3 click TOC or Menu Maker"));
        QCOMPARE(WizardForm->Label2->text(),
                 QStringLiteral(
                     "This wizard will guide you to make a TOC or a JavaScript Drop-down Menu"));
        QCOMPARE(WizardForm->Image1->pixmap().size(), QSize(93, 87));
        QVERIFY(WizardForm->Label4->text().startsWith(QStringLiteral("First you can choose")));
        QCOMPARE(WizardForm->RadioChoice->title(), QStringLiteral("Choose your preferred index"));
        QCOMPARE(WizardForm->RadioChoiceItems[0]->text(), QStringLiteral("Make a TOC"));
        QCOMPARE(WizardForm->RadioChoiceItems[1]->text(), QStringLiteral("Make a Drop-down Menu"));
        QCOMPARE(WizardForm->radioChoiceIndex(), 1);
        QCOMPARE(WizardForm->Label3->text(), QStringLiteral("Double-click to choose a directory."));
        QVERIFY(WizardForm->HaveAGoodLunch->text().endsWith(
            QStringLiteral("And this wizard will close.")));

        // One row for each page: back, forward, cancel. This is the place to look the names up:
        // Button1, Button3 and Button5 go back from pages 2 to 4, and BitBtn2 to BitBtn4 cancel
        // there.
        const QList<QList<QPushButton *>> buttons = {
            {WizardForm->FirstBackButton, WizardForm->StartNextButton, WizardForm->CancelBtn},
            {WizardForm->Button1, WizardForm->MenuNextButton, WizardForm->BitBtn2},
            {WizardForm->Button3, WizardForm->DirectoryNextBtn, WizardForm->BitBtn3},
            {WizardForm->Button5, WizardForm->FinishButton, WizardForm->BitBtn4}};
        for (const QList<QPushButton *> &row : buttons) {
            QCOMPARE(row[0]->text(), QStringLiteral("<< &Back"));
            QCOMPARE(row[1]->text(), row[1] == WizardForm->FinishButton
                                         ? QStringLiteral("&Finish")
                                         : QStringLiteral("&Next >>"));
            QCOMPARE(row[2]->text(), QStringLiteral("Cancel"));
        }
        QVERIFY(!WizardForm->FirstBackButton->isEnabled());

        // The folder the program started in, listed by the wizard's mask:
        // ".shtml" pages are in, ".asp" and hidden ones are not.
        QCOMPARE(WizardForm->folder(), startFolder);
        QVERIFY(WizardForm->Edit2->text().isEmpty());
        QVERIFY(WizardForm->openFolder(sitePath()));
        // folder.htm fits the mask by its name but is a folder, so it is missing from the list
        // too.
        QCOMPARE(listed(WizardForm->FileListBoxWiz1), (QStringList{"A.html", "b.htm", "c.shtml"}));
        // Each shown with the document's icon.
        const QImage document =
            WizardForm->style()->standardIcon(QStyle::SP_FileIcon).pixmap(16).toImage();
        // Compared as images of one size, since QIcon has no equality of its own.
        for (int row = 0; row < WizardForm->FileListBoxWiz1->count(); ++row)
            QCOMPARE(WizardForm->FileListBoxWiz1->model()
                         ->index(row, 0)
                         .data(Qt::DecorationRole)
                         .value<QIcon>()
                         .pixmap(16)
                         .toImage(),
                     document);
        QCOMPARE(WizardForm->Edit2->text(), sitePath());
        QCOMPARE(QDir::currentPath(), sitePath());
        // UserRole holds an item's full path, while its text is the bare folder name.
        QCOMPARE(WizardForm->DirectoryListBoxWiz1->currentItem()->data(0, Qt::UserRole).toString(),
                 sitePath());
        QVERIFY(!WizardForm->DirectoryListBoxWiz1
                     ->findItems(QStringLiteral("news"), Qt::MatchExactly | Qt::MatchRecursive)
                     .isEmpty());
        QVERIFY(WizardForm->DriveComboBoxWiz1->count() > 0);
    }

    void everyPageCancelCarriesItsPictureWhenShown()
    {
        // Shown directly and not through the menu command, so no modal step is scripted and the
        // test does not block.
        WizardForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(WizardForm));
        for (int page = 0; page < WizardForm->PageControl1->count(); ++page) {
            WizardForm->PageControl1->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        for (const QPushButton *cancel :
             {WizardForm->CancelBtn, WizardForm->BitBtn2, WizardForm->BitBtn3, WizardForm->BitBtn4})
            QVERIFY2(!cancel->icon().isNull(), qPrintable(cancel->objectName()));
        WizardForm->hide();
    }

    void folderListOpensByDoubleClickAndReturn()
    {
        QVERIFY(WizardForm->openFolder(sitePath()));
        QTreeWidgetItem *news =
            WizardForm->DirectoryListBoxWiz1
                ->findItems(QStringLiteral("news"), Qt::MatchExactly | Qt::MatchRecursive)
                .value(0);
        QVERIFY(news);
        // The signal is sent by hand because the wizard is not shown in this test, so there is no
        // item on screen to double-click.
        Q_EMIT WizardForm->DirectoryListBoxWiz1->itemDoubleClicked(news, 0);
        QCOMPARE(WizardForm->folder(), sitePath(QStringLiteral("news")));
        QCOMPARE(listed(WizardForm->FileListBoxWiz1), QStringList{"may.htm"});
        QCOMPARE(WizardForm->Edit2->text(), sitePath(QStringLiteral("news")));

        // Return on the folder above opens it rather than going on.
        WizardForm->DirectoryListBoxWiz1->setCurrentItem(
            WizardForm->DirectoryListBoxWiz1->currentItem()->parent());
        // What Return does depends on the selected item: when that is already the open folder, the
        // key presses Next instead, as backAndNextFollowThePageHistory() shows.
        QTest::keyClick(WizardForm->DirectoryListBoxWiz1, Qt::Key_Return);
        QCOMPARE(WizardForm->folder(), sitePath());

        prompter.expectError(QStringLiteral("File not found."));
        QVERIFY(!WizardForm->openFolder(sitePath(QStringLiteral("gone"))));
        QCOMPARE(WizardForm->folder(), sitePath());
    }

    void backAndNextFollowThePageHistory()
    {
        runWizard([&] {
            using Pages = QList<QWidget *>;
            auto *w = WizardForm;
            QCOMPARE(w->pageHistory(), Pages{w->StartPage});
            // Enter presses the page's Next button.
            QTest::keyClick(w, Qt::Key_Return);
            QCOMPARE(w->PageControl1->currentWidget(), w->MenuTOCPage);
            click(w->Button1);
            QCOMPARE(w->PageControl1->currentWidget(), w->StartPage);
            click(w->StartNextButton);
            click(w->MenuNextButton);
            // Going back took the menu page off the history, so coming to it again lists it once:
            // start, menu, start, menu, directory leaves three pages, not five.
            QCOMPARE(w->pageHistory(), (Pages{w->StartPage, w->MenuTOCPage, w->DirectoryPage}));
            click(w->Button3);
            QCOMPARE(w->PageControl1->currentWidget(), w->MenuTOCPage);
            click(w->MenuNextButton);
            QVERIFY(w->openFolder(sitePath()));
            QVERIFY(w->DirectoryNextBtn->isDefault());
            // Return on the folder just opened goes on to the last page.
            QTest::keyClick(w->DirectoryListBoxWiz1, Qt::Key_Return);
            QCOMPARE(w->pageHistory(),
                     (Pages{w->StartPage, w->MenuTOCPage, w->DirectoryPage, w->CreatePage}));
            QVERIFY(w->FinishButton->isDefault());
            click(w->Button5);
            QCOMPARE(w->PageControl1->currentWidget(), w->DirectoryPage);
            QCOMPARE(w->pageHistory(), (Pages{w->StartPage, w->MenuTOCPage, w->DirectoryPage}));
            // Escape is Cancel.
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QCOMPARE(w->result(), int(QDialog::Rejected));
        });
        // The next showing starts afresh on page 1.
        runWizard([] {
            QCOMPARE(WizardForm->pageHistory(), QList<QWidget *>{WizardForm->StartPage});
            click(WizardForm->CancelBtn);
        });
    }

    // Runs before init(), so no site exists yet: the rows hold names relative to the folder, and
    // the test completes them.
    void finishSavesAndOpensTheCode_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed"); // empty: the default name
        QTest::addColumn<QString>("saved");
        // "<full>" stands for the full path of the saved file, which the test puts in its place.
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("label");
        const QString toc = QStringLiteral("You have chosen to create a table of contents");
        const QString menu = QStringLiteral("You have chosen to create a menu.");
        QTest::newRow("menu by default") << 1 << ""
                                         << "1menu.htm"
                                         << "1menu.htm" << menu;
        QTest::newRow("table of contents") << 0 << ""
                                           << "1toc.htm"
                                           << "1toc.htm" << toc;
        // Without an extension ".htm" is added and the box then shows the full path: "contents"
        // becomes contents.htm in the chosen folder. In the rows with an extension the box stays
        // as typed.
        QTest::newRow("name without extension") << 0 << "contents"
                                                << "contents.htm"
                                                << "<full>" << toc;
        QTest::newRow("any extension kept") << 1 << "menu.txt"
                                            << "menu.txt"
                                            << "menu.txt" << menu;
        // The name leads into a subfolder and completes to news/may.htm, a page init() has already
        // written. It is replaced without a question: no confirmation is scripted, and one would
        // fail the test.
        QTest::newRow("a dot in a folder is no extension") << 1 << "news/may"
                                                           << "news/may.htm"
                                                           << "<full>" << menu;
    }

    void finishSavesAndOpensTheCode()
    {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QString, nameBox);
        QFETCH(QString, label);
        const QString savedPath = sitePath(saved);
        if (nameBox == QLatin1String("<full>"))
            nameBox = savedPath;
        // The chooser stays elsewhere until Finish moves it.
        QVERIFY(Form2->openFolder(sitePath(QStringLiteral("empty"))));
        const QStringList pages = {sitePath("A.html"), sitePath("b.htm"), sitePath("c.shtml")};
        const QStringList titles = {"Alpha", "Beta", "Gamma"};

        runWizard(
            [&] {
                throughToPage4(sitePath(), choice);
                QCOMPARE(WizardForm->Label7->text(), label);
                QCOMPARE(WizardForm->Edit1->text(),
                         choice == 0 ? QStringLiteral("1toc.htm") : QStringLiteral("1menu.htm"));
                if (!typed.isEmpty())
                    WizardForm->Edit1->setText(typed);
                click(WizardForm->FinishButton);
            },
            [&](QWidget *editor) {
                QCOMPARE(editor, static_cast<QWidget *>(Form3));
                // The wizard waits behind the editor until it closes.
                QVERIFY(WizardForm->isVisible());
                QCOMPARE(WizardForm->Edit1->text(), nameBox);
                QCOMPARE(Form3->Label1->text(), savedPath);
                QCOMPARE(Form3->rememberedFileName(), savedPath);
                QVERIFY(!Form3->isModified());
                QCOMPARE(platform::toCrLf(panes::paneText(Form3->RichEdit1)).toUtf8(),
                         TestSite::read(savedPath));
            });

        const auto kind = choice == 0 ? writers::CodeKind::Toc : writers::CodeKind::MenuWithButton;
        QCOMPARE(TestSite::read(savedPath), expectedCode(kind, pages, titles, sitePath() + '/'));
        // Each line ending in CR LF, the last included.
        QVERIFY(TestSite::read(savedPath).endsWith("</HTML>\r\n"));
        if (choice == 0)
            QVERIFY(TestSite::read(savedPath).contains("<a href=\"b.htm\">Beta</a><br>"));
        else
            QVERIFY(TestSite::read(savedPath).contains("Go to Article ..."));

        // The main window holds the wizard's project, not saved.
        QCOMPARE(Form1->ListBox1->entries(), pages);
        QCOMPARE(Form1->ListBox2->entries(), titles);
        QCOMPARE(Form1->Edit2->text(), sitePath() + '/');
        QCOMPARE(Form1->Label7->text(), QStringLiteral("Project Not Saved .."));
        for (QWidget *control : std::initializer_list<QWidget *>{
                 Form1->DeleteSelectedItemButton, Form1->SpinButton1, Form1->Button1})
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        for (QAction *command : {Form1->OpenFiles1->menuAction(), Form1->OpenSelectedMenu1,
                                 Form1->OpenTOCMenu1, Form1->TOC1, Form1->Menu1->menuAction()})
            QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
        QVERIFY(!Form1->Array1->isEnabled());
        // The chooser has moved to the chosen folder, its project directory.
        QCOMPARE(Form2->folder(), sitePath());
        QCOMPARE(Form1->Label1->text(), sitePath());
        QCOMPARE(QDir::currentPath(), sitePath());
    }

    void cancelOnThePageOfTheNameSavesNothing()
    {
        runWizard([&] {
            throughToPage4(sitePath(), 1);
            click(WizardForm->BitBtn4);
        });
        QVERIFY(!QFileInfo::exists(sitePath("1menu.htm")));
        // The directory step had already filled the main window, and Cancel does not take that
        // back: the pages, the base path and the code stay. Saving the file and moving the chooser
        // belong to Finish.
        QCOMPARE(Form1->ListBox1->count(), 3);
        QCOMPARE(Form1->Edit2->text(), sitePath() + '/');
        QVERIFY(panes::paneText(Form1->RichEdit1).contains(QStringLiteral("Go to Article ...")));
        QCOMPARE(Form2->folder(), startFolder);
        // The choice stays for the next showing.
        QCOMPARE(WizardForm->radioChoiceIndex(), 1);
    }

    void anEmptyFolderWritesTheTemplatesAlone()
    {
        const QString empty = sitePath(QStringLiteral("empty"));
        // The editor's step does nothing but must be there: without it the editor would be an
        // unexpected prompt and fail the test.
        runWizard(
            [&] {
                throughToPage4(empty, 0);
                QVERIFY(listed(WizardForm->FileListBoxWiz1).isEmpty());
                click(WizardForm->FinishButton);
            },
            [](QWidget *) {});
        QCOMPARE(Form1->ListBox1->count(), 0);
        QCOMPARE(Form1->ListBox2->count(), 0);
        QCOMPARE(TestSite::read(empty + "/1toc.htm"),
                 expectedCode(writers::CodeKind::Toc, {}, {}, empty + '/'));
    }

    void finishWithAnEmptyFolderBoxLeavesTheChooser()
    {
        // The wizard's folder list was never changed: it shows the folder the
        // program started in, and the folder box is empty.
        QVERIFY(Form2->openFolder(sitePath()));
        runWizard(
            [&] {
                throughToPage4(QString(), 1);
                QVERIFY(WizardForm->Edit2->text().isEmpty());
                click(WizardForm->FinishButton);
            },
            [](QWidget *) {});
        // Saved in the folder the list shows, news, while the chooser stays where it was, because
        // the empty box gives it nowhere to go.
        QVERIFY(QFileInfo::exists(startFolder + "/1menu.htm"));
        QCOMPARE(Form1->ListBox1->entries(), QStringList{startFolder + "/may.htm"});
        QCOMPARE(Form2->folder(), sitePath());
    }

    void aSecondRunWithFewerPagesCutsTheDescriptions()
    {
        runWizard([&] {
            throughToPage4(sitePath(), 1);
            QCOMPARE(Form1->ListBox2->count(), 3);
            // Back from the last page within the same showing, so the main window still holds
            // three pages and three titles when the step runs again.
            click(WizardForm->Button5);
            QVERIFY(WizardForm->openFolder(sitePath(QStringLiteral("news"))));
            click(WizardForm->DirectoryNextBtn);
            QCOMPARE(Form1->ListBox1->entries(), QStringList{sitePath("news/may.htm")});
            QCOMPARE(Form1->ListBox2->entries(), QStringList{"May"});
            click(WizardForm->BitBtn4);
        });
    }

    void aPageThatCannotBeReadStopsTheStep()
    {
        // A page whose reading fails even for root: a link to the process's
        // memory opens, but reading it from the start fails.
        site->write(QStringLiteral("two/a.htm"), "<title>One</title>\n");
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), sitePath("two/z.htm")));
        runWizard([&] {
            throughToPage4(sitePath(), 1);
            click(WizardForm->Button5);
            click(WizardForm->Button3);
            // Switches from the menu to the table of contents, so that a label or name updated in
            // spite of the error would show.
            WizardForm->RadioChoiceItems[0]->click();
            click(WizardForm->MenuNextButton);
            QVERIFY(WizardForm->openFolder(sitePath(QStringLiteral("two"))));
            prompter.expectError(QStringLiteral("Cannot open file %1.").arg(sitePath("two/z.htm")));
            click(WizardForm->DirectoryNextBtn);
            // Checked here and not left to cleanup(), which ties the error to this click.
            QVERIFY(prompter.allAnswered());
            // Page 4 as the run before left it; the lists still pair up.
            QCOMPARE(WizardForm->PageControl1->currentWidget(), WizardForm->CreatePage);
            QCOMPARE(WizardForm->Label7->text(),
                     QStringLiteral("You have chosen to create a menu."));
            QCOMPARE(WizardForm->Edit1->text(), QStringLiteral("1menu.htm"));
            QCOMPARE(Form1->ListBox1->entries(),
                     (QStringList{sitePath("two/a.htm"), sitePath("two/z.htm")}));
            // The titles were cut from Alpha, Beta, Gamma to two rows and then read in order:
            // a.htm gave One, z.htm failed, so the second row still holds the Beta of the run
            // before.
            QCOMPARE(Form1->ListBox2->entries(), (QStringList{"One", "Beta"}));
            click(WizardForm->BitBtn4);
        });
    }

    // A last page with a line too long to show: the refusal is told, and
    // the step still takes its title and writes the table of contents.
    void aLineTooLongToShowStillMakesTheCode()
    {
        const QByteArray longLine =
            "<title>Long</title>" + QByteArray(panes::kLongestShownLine + 100, 'x') + "\r\n";
        site->write(QStringLiteral("long/a.htm"), "<title>Short</title>\n");
        site->write(QStringLiteral("long/z.htm"), longLine);
        const QString folder = sitePath(QStringLiteral("long"));
        runWizard([&] {
            prompter.expectError(
                QStringLiteral("Cannot open file %1: it has a line of %2 characters, and a line "
                               "of at most 4,194,304 characters can be shown.")
                    .arg(sitePath("long/z.htm"),
                         QLocale(QLocale::English).toString(longLine.size() - 2)));
            throughToPage4(folder, 0);
            QVERIFY(prompter.allAnswered());
            QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Short", "Long"}));
            QCOMPARE(WizardForm->Edit1->text(), QStringLiteral("1toc.htm"));
            const QStringList pages{sitePath("long/a.htm"), sitePath("long/z.htm")};
            QCOMPARE(platform::toCrLf(panes::paneText(Form1->RichEdit1)).toUtf8(),
                     expectedCode(writers::CodeKind::Toc, pages, {"Short", "Long"},
                                  Form1->Edit2->text()));
            click(WizardForm->BitBtn4);
        });
        QCOMPARE(TestSite::read(sitePath("long/z.htm")), longLine);
    }

    void theChosenFolderIsTheWizardsOwn()
    {
        runWizard([&] {
            click(WizardForm->StartNextButton);
            click(WizardForm->MenuNextButton);
            QVERIFY(WizardForm->openFolder(sitePath()));
            // Cancelled after opening the folder: the wizard object lives on between showings, and
            // its folder with it.
            click(WizardForm->BitBtn3);
        });
        // The chooser makes another folder current between the showings.
        QVERIFY(Form2->openFolder(sitePath(QStringLiteral("news"))));
        QCOMPARE(QDir::currentPath(), sitePath(QStringLiteral("news")));
        runWizard(
            [&] {
                // No folder is opened this time: the wizard must go by the one it remembers, not
                // by the current directory, which is now news.
                throughToPage4(QString(), 1);
                QCOMPARE(Form1->ListBox1->entries(),
                         (QStringList{sitePath("A.html"), sitePath("b.htm"), sitePath("c.shtml")}));
                click(WizardForm->FinishButton);
            },
            [](QWidget *) {});
        QVERIFY(QFileInfo::exists(sitePath("1menu.htm")));
        QVERIFY(!QFileInfo::exists(sitePath("news/1menu.htm")));
        QCOMPARE(Form2->folder(), sitePath());
    }

    void aFolderGoneSinceStaysOnItsPage()
    {
        const QString gone = sitePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkdir(gone));
        runWizard([&] {
            click(WizardForm->StartNextButton);
            click(WizardForm->MenuNextButton);
            QVERIFY(WizardForm->openFolder(gone));
            // Opening the folder made it the current directory, so the test steps out before
            // removing it.
            QDir::setCurrent(sitePath());
            QVERIFY(QDir().rmdir(gone));
            prompter.expectError(QStringLiteral("File not found."));
            click(WizardForm->DirectoryNextBtn);
            // Unlike an unreadable page or a failing writer, which leave the wizard on the last
            // page, a missing folder is found before the page changes.
            QCOMPARE(WizardForm->PageControl1->currentWidget(), WizardForm->DirectoryPage);
            click(WizardForm->BitBtn3);
        });
        // The step never began: no base path was set.
        QVERIFY(Form1->Edit2->text().isEmpty());
    }

    void theFilesAreListedAsTheyAreAtTheStep()
    {
        runWizard([&] {
            click(WizardForm->StartNextButton);
            click(WizardForm->MenuNextButton);
            QVERIFY(WizardForm->openFolder(sitePath()));
            // Both changes come after the wizard has listed the folder, so its list is out of date
            // until Next reads the folder again.
            QVERIFY(QFile::remove(sitePath("b.htm")));
            site->write(QStringLiteral("d.htm"), "<title>Delta</title>\n");
            click(WizardForm->DirectoryNextBtn);
            QCOMPARE(listed(WizardForm->FileListBoxWiz1),
                     (QStringList{"A.html", "c.shtml", "d.htm"}));
            QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Alpha", "Gamma", "Delta"}));
            click(WizardForm->BitBtn4);
        });
    }

    void aNameThatCannotBeCreatedKeepsTheWizardOpen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("inside a file") << "file.txt/out.htm"
                                       << "file.txt/out.htm";
        QTest::newRow("a folder's name") << "folder.htm"
                                         << "folder.htm";
        // Nothing named after the separator: no hidden ".htm" inside the folder.
        QTest::newRow("a folder and a separator") << "folder.htm/"
                                                  << "folder.htm/";
    }

    void aNameThatCannotBeCreatedKeepsTheWizardOpen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        runWizard([&] {
            throughToPage4(sitePath(), 1);
            WizardForm->Edit1->setText(typed);
            prompter.expectError(QStringLiteral("Cannot create file %1.").arg(sitePath(named)));
            click(WizardForm->FinishButton);
            QVERIFY(WizardForm->isVisible());
            QCOMPARE(WizardForm->PageControl1->currentWidget(), WizardForm->CreatePage);
            QVERIFY(prompter.allAnswered());
            click(WizardForm->BitBtn4);
        });
        QCOMPARE(Form2->folder(), startFolder);
        QCOMPARE(TestSite::entries(sitePath("folder.htm")), QStringList());
    }

    void anEmptyNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("only blanks") << QStringLiteral("   ");
    }

    // An empty name, or one of blanks only, is refused before anything is
    // written: no hidden ".htm" nor a "   .htm" in the folder, the wizard on
    // its last page.
    void anEmptyNameIsRefused()
    {
        QFETCH(QString, typed);
        runWizard([&] {
            throughToPage4(sitePath(), 0);
            const QStringList before = TestSite::entries(sitePath());
            WizardForm->Edit1->clear();
            QTest::keyClicks(WizardForm->Edit1, typed);
            prompter.expectPlain(QStringLiteral("Please enter a file name."));
            click(WizardForm->FinishButton);
            QVERIFY(prompter.allAnswered());
            QVERIFY(WizardForm->isVisible());
            QCOMPARE(WizardForm->PageControl1->currentWidget(), WizardForm->CreatePage);
            QCOMPARE(TestSite::entries(sitePath()), before);
            QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral(".htm"))));
            QCOMPARE(WizardForm->Edit1->text(), typed);
            // A name typed then, Finish saves it.
            WizardForm->Edit1->clear();
            QTest::keyClicks(WizardForm->Edit1, QStringLiteral("named.htm"));
            prompter.onModal();
            click(WizardForm->FinishButton);
        });
        QVERIFY(TestSite::read(sitePath("named.htm")).contains("<a href=\"A.html\">Alpha</a><br>"));
    }

    void aNameCompletedOnceIsTakenAsItStandsOnRetry()
    {
        // "out" becomes the full path of "out.htm", which a folder of that
        // name blocks; once it is gone, Finish again saves it there.
        QVERIFY(QDir(sitePath()).mkdir(QStringLiteral("out.htm")));
        runWizard([&] {
            throughToPage4(sitePath(), 0);
            WizardForm->Edit1->setText(QStringLiteral("out"));
            prompter.expectError(QStringLiteral("Cannot create file %1.").arg(sitePath("out.htm")));
            click(WizardForm->FinishButton);
            // The completed name stays in the box though the save failed. The retry then finds a
            // full path with an extension and must not put the folder in front of it again.
            QCOMPARE(WizardForm->Edit1->text(), sitePath("out.htm"));
            QVERIFY(QDir(sitePath()).rmdir(QStringLiteral("out.htm")));
            // This is the editor, scripted after the error because the prompts must be queued in
            // the order they come.
            prompter.onModal();
            click(WizardForm->FinishButton);
        });
        QVERIFY(TestSite::read(sitePath("out.htm")).contains("<a href=\"A.html\">Alpha</a><br>"));
    }

    void aFullNameOutsideTheFolderIsSavedInsideIt()
    {
        // A full path that does not lead into the chosen folder is a name in
        // that folder, and the editor opens the file saved there.
        const QString typed = QStringLiteral("/news/out.htm");
        // Where the path names something real the outcome would depend on the machine, so the test
        // is skipped there.
        if (QFileInfo::exists(typed))
            QSKIP("the typed path names a file of this system");
        const QString savedPath = sitePath(QStringLiteral("news/out.htm"));
        runWizard(
            [&] {
                throughToPage4(sitePath(), 0);
                WizardForm->Edit1->setText(typed);
                click(WizardForm->FinishButton);
            },
            [&](QWidget *editor) {
                QCOMPARE(editor, static_cast<QWidget *>(Form3));
                // A name with an extension is left as typed, though it is not the path the file
                // went to.
                QCOMPARE(WizardForm->Edit1->text(), typed);
                QVERIFY(QFileInfo(savedPath).isFile());
                // Compared by canonical path: joining the folder and a name that starts with a
                // slash can give a double slash, which is another spelling of the same file.
                QCOMPARE(QFileInfo(Form3->rememberedFileName()).canonicalFilePath(),
                         QFileInfo(savedPath).canonicalFilePath());
                QCOMPARE(Form3->Label1->text(), Form3->rememberedFileName());
                QVERIFY(!Form3->isModified());
                QCOMPARE(platform::toCrLf(panes::paneText(Form3->RichEdit1)).toUtf8(),
                         TestSite::read(savedPath));
            });
        QVERIFY(TestSite::read(savedPath).contains("<a href=\"A.html\">Alpha</a><br>"));
    }

    void aWriterThatFailsStopsTheStep()
    {
        // The writers' temporary file goes into the project directory.
        Form1->Label1->setText(sitePath(QStringLiteral("file.txt")));
        runWizard([&] {
            click(WizardForm->StartNextButton);
            click(WizardForm->MenuNextButton);
            QVERIFY(WizardForm->openFolder(sitePath()));
            // The wording is left open; a second message would still fail the test as unexpected.
            prompter.expectError();
            click(WizardForm->DirectoryNextBtn);
            QCOMPARE(WizardForm->PageControl1->currentWidget(), WizardForm->CreatePage);
            // The titles were taken; the label and name are as they were.
            QCOMPARE(Form1->ListBox2->entries(), (QStringList{"Alpha", "Beta", "Gamma"}));
            // Empty because this is the first run; after an earlier one they would keep that run's
            // values, as in aPageThatCannotBeReadStopsTheStep().
            QVERIFY(WizardForm->Label7->text().isEmpty());
            QVERIFY(WizardForm->Edit1->text().isEmpty());
            click(WizardForm->BitBtn4);
        });
    }

    // "Include subfolders" on the folder's page: the pages of every folder
    // below, folder by folder, linked from the saved table of contents by
    // their paths from the chosen folder; a folder that cannot be read is
    // named once and the rest is written. The box keeps its state.
    void subfoldersTakeEveryFolderBelow()
    {
        site->write(QStringLiteral("news/2024/old.htm"), "<title>Old</title>\n");
        // Inside a hidden folder, which the walk leaves out; the check for "Draft" further down
        // rests on this page.
        site->write(QStringLiteral("news/.drafts/d.htm"), "<title>Draft</title>\n");
        // A link back to the site itself: following it would list the same pages again, so the
        // expected list, with each page once, shows that it is not followed.
        QVERIFY(QFile::link(sitePath(), sitePath(QStringLiteral("news/up"))));
        // Lives to the end of the test and no longer: its destructor shortens the path again, and
        // that must come before cleanup() removes the site.
        const UnreadableFolder unreadable(sitePath(QStringLiteral("empty")),
                                          QStringLiteral("deep"));
        QVERIFY(unreadable.isValid());
        // A folder's own pages come before those of its subfolders, so news/may.htm stands ahead
        // of news/2024/old.htm.
        const QStringList pages = {sitePath("A.html"), sitePath("b.htm"), sitePath("c.shtml"),
                                   sitePath("news/may.htm"), sitePath("news/2024/old.htm")};
        const QStringList titles = {"Alpha", "Beta", "Gamma", "May", "Old"};
        runWizard([&] {
            click(WizardForm->StartNextButton);
            WizardForm->RadioChoiceItems[0]->click();
            click(WizardForm->MenuNextButton);
            QVERIFY(WizardForm->openFolder(sitePath()));
            QVERIFY(!WizardForm->SubfoldersCheckBoxWiz1->isChecked());
            QTest::mouseClick(WizardForm->SubfoldersCheckBoxWiz1, Qt::LeftButton);
            QVERIFY(WizardForm->SubfoldersCheckBoxWiz1->isChecked());
            // The folder's own list is the folder's alone.
            QCOMPARE(listed(WizardForm->FileListBoxWiz1),
                     (QStringList{"A.html", "b.htm", "c.shtml"}));
            prompter.expectError(QStringLiteral("This folder could not be read, and its "
                                                "pages are not in the project: %1 (Invalid "
                                                "filename)")
                                     .arg(unreadable.path()));
            click(WizardForm->DirectoryNextBtn);
            QVERIFY(prompter.allAnswered());
            QCOMPARE(Form1->ListBox1->entries(), pages);
            QCOMPARE(Form1->ListBox2->entries(), titles);
            // Follows the error in the queue, as the unreadable folder is reported at Next and the
            // editor opens at Finish.
            prompter.onModal(
                [](QWidget *editor) { QCOMPARE(editor, static_cast<QWidget *>(Form3)); });
            click(WizardForm->FinishButton);
        });
        const QByteArray saved = TestSite::read(sitePath(QStringLiteral("1toc.htm")));
        QCOMPARE(saved, expectedCode(writers::CodeKind::Toc, pages, titles, sitePath() + '/'));
        QVERIFY(saved.contains("<a href=\"news/2024/old.htm\">Old</a><br>"));
        QVERIFY(!saved.contains("Draft"));

        // Kept for the next showing; off again, the folder alone.
        runWizard([&] {
            QVERIFY(WizardForm->SubfoldersCheckBoxWiz1->isChecked());
            // Switched from the first page, where the box is hidden: the button's own click()
            // works without it being visible, unlike the click() helper above.
            WizardForm->SubfoldersCheckBoxWiz1->click();
            throughToPage4(sitePath(), 0);
            // The saved table of contents is one of the folder's pages now.
            QCOMPARE(Form1->ListBox1->entries(),
                     QStringList{sitePath("1toc.htm")} + pages.mid(0, 3));
            click(WizardForm->BitBtn4);
        });
    }

    // The folder's page with its box: nothing overlaps, leaves the page or
    // clips its caption; the hint says what the box does.
    void theFoldersPageHoldsTheBox()
    {
        runWizard([&] {
            click(WizardForm->StartNextButton);
            click(WizardForm->MenuNextButton);
            QVERIFY(WizardForm->SubfoldersCheckBoxWiz1->isVisible());
            // Checked while the page is on screen, since a page not yet shown may not have its
            // final geometry.
            const QStringList problems = layoutProblems(WizardForm->DirectoryPage);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
            QVERIFY(WizardForm->SubfoldersCheckBoxWiz1->toolTip().contains(
                QLatin1String("every folder below")));
            click(WizardForm->BitBtn3);
        });
    }
};

// Makes the QApplication the widgets need and runs the private slots as tests; the include after
// it brings in the meta-object code that Q_OBJECT needs when the class stands in a source file.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
