// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "layoutcheck.h"
#include "movableclock.h"
#include "platform/trash.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "ui/namelist.h"
#include "windowsfixture.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

using platform::Answer;

namespace {

// A trash that takes nothing: it notes what it was asked to take and says
// why not.
class RefusingTrash : public platform::Trash
{
public:
    QString moveToTrash(const QString &path) override
    {
        asked << path;
        return QStringLiteral("The trash is full");
    }

    QStringList asked;
};

} // namespace

class TestChooser : public WindowsTest
{
    Q_OBJECT

    QTemporaryDir dataHome;
    MovableClock clock;
    RefusingTrash refusingTrash; // handed to the windows: lives as long as they do

    // Names in the order of the rows, so comparing with a list checks the sorting too.
    QStringList listed() const { return Form2->FilDlg->names(); }

    // Selects by name, since rows shift as files come and go. QVERIFY returns from this helper
    // alone: a missing name marks the test as failed, but the calling test still runs on.
    void selectFile(const QString &name)
    {
        const int row = Form2->FilDlg->row(name);
        QVERIFY(row >= 0);
        Form2->FilDlg->setCurrentRow(row);
    }

private Q_SLOTS:
    // Set before any window starts, so that deleted files land in a temporary trash instead of the
    // user's own.
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit()); }

    void init()
    {
        makeSite();
        for (const char *name : {"b.html", "a.htm", "c.txt", ".secret.htm"})
            site->write(QLatin1String(name), "<html></html>");
        site->write(QStringLiteral("news/may.htm"), "may");
        clock.reset();
        QVERIFY(startWindows(false, {.clock = clock.clock()}));
        QVERIFY(Form2->openFolder(site->path()));
    }

    void cleanup() { endWindows(); }

    // The designed places at the default size with a 15-pixel border on
    // every side; larger, both lists take the room and the buttons keep
    // their size; down to the minimum nothing overlaps or is clipped.
    void resizing_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("default") << 1.0;
        QTest::newRow("twice") << 2.0;
        // Zero is no scale but a mark: resizing() then takes the window's minimumSizeHint.
        QTest::newRow("minimum") << 0.0;
    }
    void resizing()
    {
        QFETCH(double, factor);
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        // The designed size is checked before anything is resized, because the growth below is
        // measured against it.
        const QSize designed = Form2->size();
        QCOMPARE(designed, QSize(560, 445));
        QCOMPARE(Form2->Label1->geometry().topLeft(), QPoint(15, 15));
        // QRect::right() is the last column inside the rectangle, so a 15-pixel border in a width
        // of 560 puts it at 544.
        QCOMPARE(Form2->BitBtn1->geometry().right(), 560 - 15 - 1);
        QCOMPARE(Form2->Panel1->geometry().bottom() + 1, 445 - 16);
        const QSize filesAtDesign = Form2->FilDlg->size();
        Form2->resize(factor > 0 ? designed * factor : Form2->minimumSizeHint());
        // The layout does its work when events are delivered; measuring before that could still
        // give the old geometry.
        QCoreApplication::processEvents();
        // Growth is expected of the "twice" row alone, where the window becomes 1120 by 890.
        if (factor > 1) {
            QVERIFY(Form2->FilDlg->width() > filesAtDesign.width());
            QVERIFY(Form2->DirectoryListBox1->height() > filesAtDesign.height());
            QCOMPARE(Form2->BitBtn1->size(), QSize(95, 26));
        }
        // Checked at all three sizes; the problems found are joined into the failure message.
        const QStringList problems = layoutProblems(Form2);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        Form2->resize(designed);
        Form2->hide();
    }

    // Different cache keys show that the two buttons do not share one icon.
    void okAndCancelCarryTheirPicturesWhenShown()
    {
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QVERIFY(!Form2->BitBtn1->icon().isNull());
        QVERIFY(!Form2->BitBtn2->icon().isNull());
        QVERIFY(Form2->BitBtn1->icon().cacheKey() != Form2->BitBtn2->icon().cacheKey());
        Form2->hide();
    }

    // The first half reads what init's openFolder left behind; the second half opens the subfolder
    // and checks that the list and labels follow.
    void openingAFolderMovesEverything()
    {
        QCOMPARE(listed(), (QStringList{"a.htm", "b.html"}));
        QCOMPARE(QDir::currentPath(), site->path());
        QCOMPARE(Form1->Label1->text(), site->path());
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("*.htm*;shtml;*.asp"));
        QVERIFY(!Form2->DirectoryListBox1
                     ->findItems(QStringLiteral("news"), Qt::MatchExactly | Qt::MatchRecursive)
                     .isEmpty());

        // The current folder has an icon of its own, unlike the folders above.
        const QTreeWidgetItem *current = Form2->DirectoryListBox1->currentItem();
        // The parent is checked here because its icon is read below.
        QVERIFY(current && current->parent());
        QCOMPARE(current->data(0, Qt::UserRole).toString(), site->path());
        QVERIFY(!current->icon(0).isNull());
        QVERIFY(current->icon(0).cacheKey() != current->parent()->icon(0).cacheKey());

        QVERIFY(Form2->openFolder(site->file(QStringLiteral("news"))));
        QCOMPARE(listed(), QStringList{"may.htm"});
        QCOMPARE(Form1->Label1->text(), site->file(QStringLiteral("news")));
        QVERIFY(Form2->Label3->text().endsWith(QStringLiteral("news")));
    }

    // The error must be the one effect: the folder and its listing stay as init left them.
    void aFolderThatCannotBeOpenedChangesNothing()
    {
        prompter.expectError(QStringLiteral("File not found."));
        QVERIFY(!Form2->openFolder(site->file(QStringLiteral("gone"))));
        QCOMPARE(Form2->folder(), site->path());
        QCOMPARE(listed(), (QStringList{"a.htm", "b.html"}));
    }

    void fileTypeSelectorChangesTheMask()
    {
        QDir::setCurrent(QDir::rootPath()); // reading the list makes the folder current again
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is emitted by hand.
        Form2->FilterComboBox1->setCurrentIndex(1);
        Q_EMIT Form2->FilterComboBox1->activated(1);
        QCOMPARE(listed(), (QStringList{"a.htm", "b.html", "c.txt"}));
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("*.*"));
        QCOMPARE(QDir::currentPath(), site->path());
    }

    void updateWhenTheFolderIsGone()
    {
        const QString news = site->file(QStringLiteral("news"));
        QVERIFY(Form2->openFolder(news));
        // Steps out of the folder before deleting it, as some systems refuse to remove a process's
        // current folder.
        QDir::setCurrent(site->path());
        QVERIFY(QDir(news).removeRecursively());
        prompter.expectError(QStringLiteral("File not found."));
        Form2->Updatefilelist1->trigger();
        // The failed reading keeps the old rows, so may.htm is still listed though it is gone from
        // the disk.
        QCOMPARE(listed(), QStringList{"may.htm"});
        QCOMPARE(Form2->folder(), news);
    }

    // The name is also selected as text, so that typing replaces it whole.
    void selectingAFileFillsTheNameBox()
    {
        selectFile(QStringLiteral("b.html"));
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("b.html"));
        QCOMPARE(Form2->Edit1->selectedText(), QStringLiteral("b.html"));
    }

    // Programs have the computer's icon, other files the document's; every
    // row of a kind shows the same picture.
    void eachKindOfFileHasItsIcon()
    {
        // The upper-case EXE checks that letter case does not matter when programs are told apart.
        const QStringList programs{"setup.EXE", "run.bat", "d.pif", "e.com"};
        for (const QString &name : programs)
            site->write(name, "");
        Form2->FilterComboBox1->setCurrentIndex(1); // All Files
        Q_EMIT Form2->FilterComboBox1->activated(1);
        // Icons are compared by their pixels, since two icons obtained separately can look the
        // same and still have different cache keys.
        const auto picture = [](const QIcon &icon) { return icon.pixmap(16).toImage(); };
        const QImage program = picture(Form2->style()->standardIcon(QStyle::SP_ComputerIcon));
        const QImage document = picture(Form2->style()->standardIcon(QStyle::SP_FileIcon));
        // If the style drew both kinds alike, the comparisons below would prove nothing.
        QVERIFY(program != document);
        QCOMPARE(listed(), (QStringList{"a.htm", "b.html", "c.txt", "d.pif", "e.com", "run.bat",
                                        "setup.EXE"}));
        for (int row = 0; row < Form2->FilDlg->count(); ++row) {
            const QString name = Form2->FilDlg->name(row);
            const bool isProgram = programs.contains(name);
            const QVariant icon = Form2->FilDlg->model()->index(row, 0).data(Qt::DecorationRole);
            QCOMPARE(picture(icon.value<QIcon>()), isProgram ? program : document);
        }
    }

    // The arrow keys, Home and End, and a typed first letter move the
    // selection from the first file, and the name box follows.
    void theKeyboardMovesThroughTheFiles()
    {
        // A third row, so that End and Down lead to different files: a.htm, b.html, c.htm.
        site->write(QStringLiteral("c.htm"), "");
        Form2->Refreshfilelist1Click();
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        Form2->FilDlg->setFocus();
        // The steps form a chain, each starting from the row the last one reached: Up gives b.html
        // only because End went to c.htm before it.
        const struct
        {
            Qt::Key key;
            const char *selected;
        } steps[] = {{Qt::Key_Down, "b.html"},
                     {Qt::Key_End, "c.htm"},
                     {Qt::Key_Up, "b.html"},
                     {Qt::Key_Home, "a.htm"},
                     {Qt::Key_C, "c.htm"}};
        for (const auto &step : steps) {
            QTest::keyClick(Form2->FilDlg, step.key);
            QCOMPARE(Form2->FilDlg->name(Form2->FilDlg->selectedRow()),
                     QLatin1String(step.selected));
            QCOMPARE(Form2->Edit1->text(), QLatin1String(step.selected));
        }
        Form2->hide();
    }

    // Reading the list again, or another mask, leaves nothing selected and
    // the mask in the name box.
    void readingTheListAgainSelectsNothing()
    {
        selectFile(QStringLiteral("b.html"));
        Form2->Updatefilelist1->trigger();
        // The selected row and the current row are separate states in a Qt view, so both are
        // checked.
        QCOMPARE(Form2->FilDlg->selectedRow(), -1);
        QCOMPARE(Form2->FilDlg->currentRow(), -1);
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("*.htm*;shtml;*.asp"));
    }

    // OK takes the folder as it is: a folder changed since it was listed is
    // listed again, also once its listing is old enough to be kept.
    void okTakesTheFolderAsItIsNow()
    {
        clock.moveOn(3); // the folder's last change is now old enough
        QVERIFY(Form2->openFolder(site->path()));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{site->file(QStringLiteral("a.htm")),
                                                          site->file(QStringLiteral("b.html"))}));

        // Opened again, then changed before OK.
        QVERIFY(Form2->openFolder(site->path()));
        site->write(QStringLiteral("added.htm"), "");
        QVERIFY(QFile::remove(site->file(QStringLiteral("b.html"))));
        Form1->Button3Click(); // New Project
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->ListBox1->entries(),
                 (QStringList{site->file(QStringLiteral("a.htm")),
                              site->file(QStringLiteral("added.htm"))}));
        QCOMPARE(listed(), (QStringList{"a.htm", "added.htm"}));
    }

    void rightClickOpensTheMenuOnTheFileUnderTheMouse()
    {
        // Another file is selected first, so the test can see the right click move the selection.
        selectFile(QStringLiteral("a.htm"));
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        const int row = Form2->FilDlg->row(QStringLiteral("b.html"));
        const QPoint at = Form2->FilDlg->rowRect(row).center();
        QWidget *viewport = Form2->FilDlg->viewport();
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        // A simulated right press brings no context menu event with it, so one is sent by hand at
        // the same point.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &menuEvent);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        QVERIFY(Form2->PopupMenu1->isVisible());
        QCOMPARE(Form2->FilDlg->selectedRow(), row);
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("b.html"));
        Form2->PopupMenu1->hide();
    }

    void changeExtension_data()
    {
        QTest::addColumn<QString>("file");
        // An index into ComboBox1: 0 gives .htm and 1 gives .html.
        QTest::addColumn<int>("extension");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("html to htm") << "b.html" << 0 << "b.htm";
        QTest::newRow("htm to html") << "a.htm" << 1 << "a.html";
    }

    void changeExtension()
    {
        QFETCH(QString, file);
        QFETCH(int, extension);
        QFETCH(QString, renamed);
        // Taken before the renaming, to check afterwards that the new name stands in the same row;
        // b.html in row 1 becomes b.htm in row 1.
        const int row = listed().indexOf(file);
        selectFile(file);
        Form2->ComboBox1->setCurrentIndex(extension);
        Form2->ChangeFileExtension1->trigger();
        QVERIFY(QFile::exists(site->file(renamed)));
        QVERIFY(!QFile::exists(site->file(file)));
        QCOMPARE(listed().at(row), renamed); // keeps its place
        QCOMPARE(Form2->FilDlg->name(Form2->FilDlg->currentRow()), renamed);
        QCOMPARE(Form2->Edit1->text(), renamed);
    }

    // The target name is taken beforehand. The renaming must fail with an error, and the old
    // content of a.html shows that nothing was written over it.
    void changeExtensionNeverReplacesAFile()
    {
        site->write(QStringLiteral("a.html"), "other page");
        Form2->Refreshfilelist1Click();
        selectFile(QStringLiteral("a.htm"));
        Form2->ComboBox1->setCurrentIndex(1);
        prompter.expectError(QStringLiteral(
            "Unable to create file. Perhaps a file with this extension already exists."));
        Form2->ChangeFileExtension1->trigger();
        QCOMPARE(TestSite::read(site->file(QStringLiteral("a.html"))), QByteArray("other page"));
        QVERIFY(QFile::exists(site->file(QStringLiteral("a.htm"))));
    }

    // Two different cases: with nothing selected there is no prompt, while a selected file that
    // has vanished from the disk gives a message.
    void changeExtensionWithoutSelectionOrFile()
    {
        Form2->FilDlg->clearSelection();
        Form2->ChangeFileExtension1->trigger(); // says nothing
        selectFile(QStringLiteral("a.htm"));
        QFile::remove(site->file(QStringLiteral("a.htm")));
        prompter.expectPlain(QStringLiteral("Please select a file."));
        Form2->ChangeFileExtension1->trigger();
    }

    // Answers No first, which must leave the file and both rows, then Yes, which moves the file
    // and drops its row.
    void deleteFileToTrash()
    {
        selectFile(QStringLiteral("a.htm"));
        const QString path = site->file(QStringLiteral("a.htm"));
        prompter.answerConfirm(
            Answer::No,
            QStringLiteral("Do you really want to send %1 to the recycle bin?").arg(path));
        Form2->DeleteFile1->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(listed().size(), 2);

        selectFile(QStringLiteral("a.htm"));
        prompter.answerConfirm(Answer::Yes);
        Form2->DeleteFile1->trigger();
        QCOMPARE(prompter.seen.constLast().buttons, platform::ConfirmButtons::YesNo);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(listed(), QStringList{"b.html"});
        QCOMPARE(Form2->FilDlg->selectedRow(), -1); // b.html was not chosen
        // The desktop trash keeps its files in Trash/files below XDG_DATA_HOME, which initTestCase
        // set to dataHome.
        QVERIFY(QFile::exists(dataHome.filePath(QStringLiteral("Trash/files/a.htm"))));
    }

    // Delete File sends the file to the trash the windows were handed, and
    // what that trash answers is what the error box says.
    void deleteFileGoesToTheTrashHandedIn()
    {
        refusingTrash.asked.clear();
        QVERIFY(restartWindows({.trash = &refusingTrash, .clock = clock.clock()}, false));
        QVERIFY(Form2->openFolder(site->path()));
        selectFile(QStringLiteral("a.htm"));
        const QString path = site->file(QStringLiteral("a.htm"));
        prompter.answerConfirm(Answer::Yes).expectError(QStringLiteral("The trash is full."));
        Form2->DeleteFile1->trigger();
        QCOMPARE(refusingTrash.asked, QStringList{path});
        QVERIFY(QFile::exists(path));
    }

    // XDG_DATA_HOME is pointed at a.htm, a regular file, below which no folder can be created.
    void deleteFileLineGoesWhateverTheOutcome()
    {
        // A trash that cannot be made: the move fails and says so, and the
        // line is gone all the same until the list is read again.
        qputenv("XDG_DATA_HOME", site->file(QStringLiteral("a.htm")).toLocal8Bit());
        selectFile(QStringLiteral("b.html"));
        // Two prompts in this order: the question, then the error from the failed move, whose text
        // is left open.
        prompter.answerConfirm(Answer::Yes).expectError();
        Form2->DeleteFile1->trigger();
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // later tests with the unusable path.
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        QCOMPARE(listed(), QStringList{"a.htm"});
        QVERIFY(QFile::exists(site->file(QStringLiteral("b.html"))));
        Form2->Updatefilelist1->trigger();
        QCOMPARE(listed(), (QStringList{"a.htm", "b.html"}));
    }

    void deleteFileNeverSendsAFolder()
    {
        // A folder that took the listed file's name since is no file: nothing
        // is asked and nothing moves.
        selectFile(QStringLiteral("a.htm"));
        QVERIFY(QFile::remove(site->file(QStringLiteral("a.htm"))));
        QVERIFY(QDir(site->path()).mkdir(QStringLiteral("a.htm")));
        // No answer is queued on the prompter, as no question is expected.
        Form2->DeleteFile1->trigger();
        QVERIFY(QFileInfo(site->file(QStringLiteral("a.htm"))).isDir());
        QCOMPARE(listed(), (QStringList{"a.htm", "b.html"}));
    }

    void deleteFileWithoutSelection()
    {
        Form2->FilDlg->clearSelection();
        // This text has no full stop, unlike the one ChangeFileExtension1 shows.
        prompter.expectPlain(QStringLiteral("Please select a file"));
        Form2->DeleteFile1->trigger();
    }

    void chooserHintsReachTheStatusPanel()
    {
        Form1->selectFilesbuttonClick();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QTest::mouseMove(Form2->BitBtn1, Form2->BitBtn1->rect().center());
        // The hint arrives through events, so the comparison is retried until it holds or times
        // out.
        QTRY_COMPARE(Form1->Panel2->text(), QStringLiteral("Click to use this directory."));
        QTest::mouseMove(Form2->ComboBox1, Form2->ComboBox1->rect().center()); // inside Panel1
        QTRY_COMPARE(
            Form1->Panel2->text(),
            QStringLiteral("Choose a file extension and then right click the file above."));
        // Moving to a control without a hint has to clear the panel, not leave the last hint
        // standing.
        QTest::mouseMove(Form2->Edit1, Form2->Edit1->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(), QString());
    }

    // Choosing the drive that is already current must not jump to its root folder.
    void choosingTheCurrentDriveKeepsTheFolder()
    {
        const int current = Form2->DriveComboBox1->currentIndex();
        QVERIFY(current >= 0);
        Q_EMIT Form2->DriveComboBox1->activated(current);
        QCOMPARE(Form2->folder(), site->path());
    }

    // Return in an editable combo box can add the typed text as a new entry. The count of 2 shows
    // that it did not, and the renaming still uses .html from index 1.
    void typedExtensionIsNeverUsed()
    {
        selectFile(QStringLiteral("a.htm"));
        Form2->ComboBox1->setCurrentIndex(1);
        Form2->ComboBox1->setFocus();
        Form2->ComboBox1->lineEdit()->setText(QStringLiteral("/../x"));
        QTest::keyClick(Form2->ComboBox1->lineEdit(), Qt::Key_Return);
        QCOMPARE(Form2->ComboBox1->count(), 2);
        Form2->ChangeFileExtension1->trigger();
        QVERIFY(QFile::exists(site->file(QStringLiteral("a.html"))));
    }

    // Cancel closes the window but undoes nothing: the main window's label and the process's
    // current folder stay at the subfolder opened meanwhile.
    void cancelHidesAndKeepsTheFolder()
    {
        Form1->selectFilesbuttonClick();
        QVERIFY(Form2->isVisible());
        QVERIFY(Form2->openFolder(site->file(QStringLiteral("news"))));
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form1->Label1->text(), site->file(QStringLiteral("news")));
        QCOMPARE(QDir::currentPath(), site->file(QStringLiteral("news")));
    }
};

// The class with Q_OBJECT is declared in this source file, not in a header, so moc's output has to
// be included below it.
QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
