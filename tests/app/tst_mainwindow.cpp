// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "help/tform5.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "layoutcheck.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/hints.h"
#include "ui/listbox.h"
#include "ui/spinbutton.h"
#include "windowsfixture.h"
#include "wizard/twizardform.h"
#include "writers/tform4.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::Answer;

class TestMainWindow : public WindowsTest
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(startWindows()); }

    void cleanup() { endWindows(); }

    // Checks the state straight after start: each window object exists under its expected class
    // and object name, Form1 is the one window on screen, and its texts have their first values.
    void onlyTheMainWindowIsShown()
    {
        // The pointers are held as QObject so that windows of different classes fit in one list;
        // the text beside each is both the expected class name and the message if the pointer is
        // null.
        const QList<std::pair<QObject *, const char *>> windows = {
            {Form1, "TForm1"},
            {Form2, "TForm2"},
            {OKRightDlg, "TOKRightDlg"},
            {Form4, "TForm4"},
            {Form3, "TForm3"},
            {Form5, "TForm5"},
            {UsefulLinksDlg1, "TUsefulLinksDlg1"},
            {WizardForm, "TWizardForm"}};
        for (const auto &[window, className] : windows) {
            // Must come before the two comparisons below, which go through the pointer.
            QVERIFY2(window, className);
            QCOMPARE(window->metaObject()->className(), className);
            // The object name is the class name without its first letter: className + 1 skips the
            // T, so "TForm1" gives "Form1" and "TOKRightDlg" gives "OKRightDlg".
            QCOMPARE(window->objectName(), QLatin1String(className + 1));
        }
        // Goes over the top-level widgets of the whole application, not just the eight listed
        // above, so a stray dialog or menu left open at start fails here too.
        for (QWidget *window : QApplication::topLevelWidgets())
            QCOMPARE(window->isVisible(), window == Form1);
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Orvel ... Zephrane"));
        QCOMPARE(Form1->Panel1->text(), QStringLiteral("Zephrane"));
        QCOMPARE(Form1->Panel2->text(), QString());
        // The output pane opens with this text and not empty, which is why the wizard test at the
        // end can use an empty pane as a sign that it was cleared.
        QCOMPARE(Form1->RichEdit1->toPlainText(),
                 QStringLiteral("Your TOC or menu \nwill appear here"));
        // The path depends on where the test is run, so it is worked out at run time. Qt keeps
        // paths with forward slashes; the label is expected to show them with the platform's own
        // separators.
        QCOMPARE(Form1->Label1->text(), QDir::toNativeSeparators(QDir::currentPath()));
    }

    // One row for each control: object name, caption, hint, and whether it is enabled and visible
    // at start. Texts are compared character for character, so the trailing spaces in some hints
    // belong to the expected value. An empty hint means that the control must have none, while an
    // empty caption on a label means that its text is not checked.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Button3") << "Button3"
                                 << "New Project"
                                 << "" << true << true;
        // Five rows expect a disabled control at start: this one, WriteCodeButton, Button2,
        // DeleteSelectedItemButton and SpinButton1. headingAndEnabledStateAcrossCommands() shows
        // which of them a directory enables; Button2 is still disabled after that.
        QTest::newRow("Button1") << "Button1"
                                 << "Write Drop-down Menu"
                                 << "After selecting the directory, create a menu." << false
                                 << true;
        QTest::newRow("WriteCodeButton")
            << "WriteCodeButton"
            << "Write TOC Code"
            << "After selecting the files, create a TOC." << false << true;
        QTest::newRow("selectFilesbutton")
            << "selectFilesbutton"
            << "Select Directory"
            << "Load the names of the files to be included in the project." << true << true;
        QTest::newRow("LoadProjectButton")
            << "LoadProjectButton"
            << "Load Project"
            << "If you have saved a previous project, you can reload it by pressing this button"
            << true << true;
        QTest::newRow("SaveProjectButton")
            << "SaveProjectButton"
            << "SaveProjectButton"
            << "Press this button to save the current project. " << true << true;
        QTest::newRow("Button2") << "Button2"
                                 << "Enter"
                                 << "Press this button or press return to enter the description "
                                    "you have entered in the box on the left."
                                 << false << true;
        QTest::newRow("DeleteSelectedItemButton")
            << "DeleteSelectedItemButton"
            << "Delete Selected Item"
            << "Select an item in the list above and press here to delete it. " << false << true;
        QTest::newRow("InsertTitleButton2")
            << "InsertTitleButton2"
            << "Add Title from Fiile"
            << "Replace the current description with the title from the selected file. Use Tools "
               "Menu to Add Titles to All descriptions"
            << true << true;
        QTest::newRow("Button4") << "Button4"
                                 << "Add New Title to File"
                                 << "" << true << true;
        QTest::newRow("OpenFileForEditingButton")
            << "OpenFileForEditingButton"
            << "Open Text Editor"
            << "Open the text editor to save or edit your TOC or menu file. " << true << true;
        QTest::newRow("Edit2") << "Edit2"
                               << ""
                               << "Enter the full path of your main page here." << true << true;
        QTest::newRow("Edit1") << "Edit1"
                               << ""
                               << "You can edit the descriptions below using this box. Press "
                                  "return when you have finished. "
                               << true << true;
        QTest::newRow("SpinButton1")
            << "SpinButton1"
            << ""
            << "Move Files in the list up or down. Use the scroll bars to view files!" << false
            << true;
        QTest::newRow("ListBox1") << "ListBox1"
                                  << ""
                                  << "List of filenames to include in the project. The selected "
                                     "file will appear below. Right click the mouse to delete."
                                  << true << true;
        QTest::newRow("ListBox2") << "ListBox2"
                                  << ""
                                  << "Descriptions: you can edit these using the box above. "
                                  << true << true;
        QTest::newRow("RichEdit1")
            << "RichEdit1"
            << ""
            << "Click the button below to open this file in the editor - for saving, etc" << true
            << true;
        QTest::newRow("RichEdit2")
            << "RichEdit2"
            << ""
            << "Right click the mouse to open this page in the editor." << true << true;
        QTest::newRow("Label6") << "Label6"
                                << ""
                                << "This message shows when the file below is not saved." << true
                                << true;
        QTest::newRow("Label8") << "Label8"
                                << "Title:"
                                << "" << true << true;
        QTest::newRow("Label9") << "Label9"
                                << "Title"
                                << "" << true << true;
        QTest::newRow("Label4") << "Label4"
                                << "File:"
                                << "" << true << true;
        QTest::newRow("Label5") << "Label5"
                                << "Filename"
                                << "" << true << true;
        QTest::newRow("Label10") << "Label10"
                                 << "Base Dir->"
                                 << "" << true << true;
        QTest::newRow("Label3") << "Label3"
                                << "Edit Descriptions:"
                                << "" << true << true;
        QTest::newRow("Panel2") << "Panel2"
                                << ""
                                << "Status bar" << true << true;
        QTest::newRow("Panel1") << "Panel1"
                                << "Zephrane"
                                << "" << true << true;
        QTest::newRow("Panel3") << "Panel3"
                                << ""
                                << "" << true << true;
        QTest::newRow("Label7") << "Label7"
                                << ""
                                << "" << true << true;
        // This row and the three after it expect a control that exists but is hidden while its
        // window is shown.
        QTest::newRow("Gauge1") << "Gauge1"
                                << ""
                                << "" << true << false;
        QTest::newRow("Label2") << "Label2"
                                << "Directory:"
                                << "" << true << false;
        // The caption is left empty because this label holds the current directory, which no fixed
        // row can give; onlyTheMainWindowIsShown() compares that text instead.
        QTest::newRow("Label1") << "Label1"
                                << ""
                                << "" << true << false;
        QTest::newRow("ListBox3") << "ListBox3"
                                  << ""
                                  << "" << true << false;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        auto *widget = Form1->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), caption);
        else if (auto *label = qobject_cast<QLabel *>(widget); label && !caption.isEmpty())
            QCOMPARE(label->text(), caption);
        QCOMPARE(ui::hintOf(widget), hint);
        QCOMPARE(widget->isEnabled(), enabled);
        QCOMPARE(widget->isVisible(), visible);
    }

    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("File1") << "File1"
                               << "&File"
                               << ""
                               << "" << true;
        QTest::newRow("OpenFiles1") << "OpenFiles1"
                                    << "&Open Files ..."
                                    << "Open the list of files for your project. "
                                    << "" << true;
        QTest::newRow("OpenProjectMenu1") << "OpenProjectMenu1"
                                          << "Select Directory for Project"
                                          << ""
                                          << "" << true;
        QTest::newRow("OpenSelectedMenu1") << "OpenSelectedMenu1"
                                           << "Open Selected File"
                                           << ""
                                           << "" << false;
        QTest::newRow("OpenTOCMenu1") << "OpenTOCMenu1"
                                      << "Open TOC or DD Menu File"
                                      << ""
                                      << "" << false;
        QTest::newRow("LoadPreviouslySavedProject1") << "LoadPreviouslySavedProject1"
                                                     << "Load Project"
                                                     << ""
                                                     << "" << true;
        QTest::newRow("SaveCurrentProject1") << "SaveCurrentProject1"
                                             << "Save Project"
                                             << ""
                                             << "" << true;
        QTest::newRow("Wizard1") << "Wizard1"
                                 << "TOC/Menu Wizard"
                                 << ""
                                 << "" << true;
        QTest::newRow("Exit1") << "Exit1"
                               << "E&xit"
                               << ""
                               << "" << true;
        QTest::newRow("Build1") << "Build1"
                                << "Build"
                                << "Build your project. Initially, these menus are disabled, until "
                                   "you load the filenames!"
                                << "" << true;
        QTest::newRow("TOC1") << "TOC1"
                              << "TOC"
                              << "Create a table of contents. "
                              << "" << false;
        QTest::newRow("Menu1") << "Menu1"
                               << "Menu ..."
                               << "Create a JavaScript drop-down menu. "
                               << "" << false;
        QTest::newRow("Withabutton1") << "Withabutton1"
                                      << "With a button"
                                      << "This makes a menu with a button"
                                      << "" << true;
        QTest::newRow("Withoutabutton1") << "Withoutabutton1"
                                         << "Without a button"
                                         << "This makes a menu without a button."
                                         << "" << true;
        QTest::newRow("Array1") << "Array1"
                                << "Array"
                                << ""
                                << "" << false;
        QTest::newRow("Tools1") << "Tools1"
                                << "Tools"
                                << ""
                                << "" << true;
        QTest::newRow("AddTitlefromFile1")
            << "AddTitlefromFile1"
            << "Add Title from File"
            << "This adds the TITLE from the file as a description for the selected item."
            << "" << true;
        QTest::newRow("FindandAddTitlestoAll1")
            << "FindandAddTitlestoAll1"
            << "Add Titles to All Descriptions"
            << "This adds the TITLES from the files as descriptions for all items."
            << "" << true;
        QTest::newRow("DeleteSelectedItem1") << "DeleteSelectedItem1"
                                             << "Delete Selected Item"
                                             << "The selected item is removed from the list. "
                                             << "" << true;
        QTest::newRow("UpdateCodeinPages1")
            << "UpdateCodeinPages1"
            << "Update Code in Pages..."
            << "Make the code pasted into pages you choose again, between its marker lines, from "
               "this project."
            << "" << true;
        QTest::newRow("Help2") << "Help2"
                               << "&Help"
                               << ""
                               << "" << true;
        QTest::newRow("UsefulLinks1") << "UsefulLinks1"
                                      << "Useful Links"
                                      << ""
                                      << "" << true;
        QTest::newRow("About1") << "About1"
                                << "&About..."
                                << ""
                                << "" << true;
        QTest::newRow("Delete1") << "Delete1"
                                 << "&Delete"
                                 << ""
                                 << "" << true;
        QTest::newRow("InsertTitle1") << "InsertTitle1"
                                      << "Insert Title"
                                      << ""
                                      << "" << true;
        QTest::newRow("Openthisfileinthetexteditor1") << "Openthisfileinthetexteditor1"
                                                      << "&Open this file in the text editor"
                                                      << ""
                                                      << "" << true;
        QTest::newRow("Cut1") << "Cut1"
                              << "Cu&t"
                              << ""
                              << "Ctrl+X" << true;
        QTest::newRow("Copy1") << "Copy1"
                               << "&Copy"
                               << ""
                               << "Ctrl+C" << true;
        QTest::newRow("Paste1") << "Paste1"
                                << "&Paste"
                                << ""
                                << "Ctrl+V" << true;
        QTest::newRow("Undo1") << "Undo1"
                               << "&Undo"
                               << ""
                               << "Ctrl+Z" << true;
        QTest::newRow("SellectAll1") << "SellectAll1"
                                     << "Select All"
                                     << ""
                                     << "" << true;
        QTest::newRow("Find1") << "Find1"
                               << "Find"
                               << ""
                               << "F3" << true;
        QTest::newRow("Replace1") << "Replace1"
                                  << "Replace"
                                  << ""
                                  << "" << true;
        QTest::newRow("Save1") << "Save1"
                               << "&Save"
                               << ""
                               << "Ctrl+S" << false;
        QTest::newRow("CreateTOC1") << "CreateTOC1"
                                    << "Create TOC"
                                    << ""
                                    << "" << true;
        QTest::newRow("CreateMenuwithButton1") << "CreateMenuwithButton1"
                                               << "Create Menu With Button"
                                               << ""
                                               << "" << true;
        QTest::newRow("CreateaMenuWthoutaButton1") << "CreateaMenuWthoutaButton1"
                                                   << "Create a Menu Wthout a Button"
                                                   << ""
                                                   << "" << true;
        QTest::newRow("OpenFileinEditor1") << "OpenFileinEditor1"
                                           << "Open File in Editor"
                                           << ""
                                           << "" << true;
    }

    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        const QList<QAction *> found = Form1->findChildren<QAction *>(name);
        QCOMPARE(found.size(), 1);
        QAction *action = found.constFirst();
        QCOMPARE(action->text(), caption);
        QCOMPARE(ui::hintOf(action), hint);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
    }

    void menuOrder_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("MainMenu1")
            << "MainMenu1" << QStringList{"File1", "Build1", "Tools1", "Help2"};
        QTest::newRow("File1") << "File1" << QStringList{"OpenFiles1",
                                                         "N1",
                                                         "LoadPreviouslySavedProject1",
                                                         "SaveCurrentProject1",
                                                         "N5",
                                                         "Wizard1",
                                                         "N10",
                                                         "Exit1"};
        QTest::newRow("OpenFiles1")
            << "OpenFiles1" << QStringList{"OpenProjectMenu1", "OpenSelectedMenu1", "OpenTOCMenu1"};
        QTest::newRow("Build1") << "Build1" << QStringList{"TOC1", "Menu1", "N11", "Array1"};
        QTest::newRow("Menu1") << "Menu1" << QStringList{"Withabutton1", "Withoutabutton1"};
        QTest::newRow("Tools1") << "Tools1" << QStringList{"AddTitlefromFile1",
                                                           "FindandAddTitlestoAll1",
                                                           "N8",
                                                           "DeleteSelectedItem1",
                                                           "N12",
                                                           "UpdateCodeinPages1"};
        QTest::newRow("Help2") << "Help2" << QStringList{"UsefulLinks1", "About1"};
        QTest::newRow("PopupMenu1") << "PopupMenu1" << QStringList{"N3", "Delete1", "InsertTitle1"};
        QTest::newRow("PopupMenu2")
            << "PopupMenu2" << QStringList{"N4",          "Openthisfileinthetexteditor1",
                                           "N6",          "Cut1",
                                           "Copy1",       "Paste1",
                                           "Undo1",       "N9",
                                           "SellectAll1", "N7",
                                           "Find1",       "Replace1",
                                           "Save1"};
        QTest::newRow("PopupMenu3")
            << "PopupMenu3"
            << QStringList{"CreateTOC1", "CreateMenuwithButton1", "CreateaMenuWthoutaButton1", "N2",
                           "OpenFileinEditor1"};
    }

    void menuOrder()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        // Searching for a QWidget covers both the menu bar and the menus, since QMenuBar and QMenu
        // each derive from it and actions() belongs to QWidget.
        auto *widget = Form1->findChild<QWidget *>(menu);
        QVERIFY(widget);
        QStringList names;
        for (QAction *action : widget->actions())
            names << action->objectName();
        QCOMPARE(names, entries);
        // A separator at the top of a pop-up menu is drawn too.
        if (auto *popup = qobject_cast<QMenu *>(widget); popup && menu.startsWith("PopupMenu")) {
            // By default QMenu leaves out a separator at the beginning or end of a menu, and an
            // entry left out has an empty rectangle. popup() shows the menu without blocking,
            // unlike exec(), so the rectangles can be read while it is on screen.
            popup->popup(Form1->mapToGlobal(QPoint(50, 50)));
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            for (QAction *action : popup->actions())
                QVERIFY2(!popup->actionGeometry(action).isEmpty(),
                         qPrintable(action->objectName()));
            popup->hide();
        }
    }

    // Walks once round the window with the Tab key and records the control that has the focus at
    // each stop.
    void tabFollowsTheFocusOrder()
    {
        // With every command enabled, as after taking a directory and
        // clicking a list.
        for (QWidget *control : Form1->findChildren<QWidget *>())
            control->setEnabled(true);
        // The focus widget of the application is null while none of its windows is active, so the
        // window has to become active before the walk starts.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->ListBox1->setFocus();
        // ListBox1 stands at both ends: the list holds 18 different controls and one more stop,
        // which checks that Tab wraps round from Button4 to the start.
        const QStringList order = {"ListBox1",
                                   "ListBox2",
                                   "Edit1",
                                   "selectFilesbutton",
                                   "SpinButton1",
                                   "DeleteSelectedItemButton",
                                   "RichEdit2",
                                   "LoadProjectButton",
                                   "SaveProjectButton",
                                   "InsertTitleButton2",
                                   "RichEdit1",
                                   "OpenFileForEditingButton",
                                   "Button1",
                                   "WriteCodeButton",
                                   "Button3",
                                   "Button2",
                                   "Edit2",
                                   "Button4",
                                   "ListBox1"};
        QStringList seen;
        // Each round notes the focus first and presses Tab afterwards, so the first name seen is
        // ListBox1 itself and 19 rounds give the 19 names. The key goes to the control that has
        // the focus, as it would from the keyboard.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            seen << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(seen, order);
        // Tab in a pane moves on; it types nothing.
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
    }

    // Each row gives a control to point at and the text the status panel must then show. The
    // disabled row matters because Qt does not deliver mouse moves to a disabled widget in the
    // usual way, yet its hint is still expected.
    void statusPanelFollowsTheMouse_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("enabled control")
            << "selectFilesbutton"
            << "Load the names of the files to be included in the project.";
        QTest::newRow("disabled control") << "Button1"
                                          << "After selecting the directory, create a menu.";
        QTest::newRow("control without a hint") << "Button3"
                                                << "";
        QTest::newRow("status panel") << "Panel2"
                                      << "Status bar";
        // The arrow is a child widget inside the spin button, and the expected text is the hint
        // that controls_data() gives for SpinButton1.
        QTest::newRow("arrow inside the spin button")
            << "SpinButton1Up"
            << "Move Files in the list up or down. Use the scroll bars to view files!";
    }

    // Points first at one control and then at another, waiting after each move, since the panel
    // may change only once the event loop has run.
    void statusPanelFollowsTheMouse()
    {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        // Start from a control with a hint, so that an empty result is seen.
        auto *start = Form1->findChild<QWidget *>(QStringLiteral("Edit2"));
        // Without this step the row that expects an empty text would pass at once, because Panel2
        // is empty when the window opens.
        QTest::mouseMove(start, start->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(),
                     QStringLiteral("Enter the full path of your main page here."));
        auto *widget = Form1->findChild<QWidget *>(control);
        QVERIFY(widget);
        QTest::mouseMove(widget, widget->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(), shown);
    }

    // Emits the menus' hovered() signals directly, so what is tested is the window's answer to the
    // signal and not the handling of the pointer; openMenusGiveTheirEntriesHints() does the same
    // with real mouse moves.
    void highlightedMenuEntryGivesTheHint()
    {
        Q_EMIT Form1->menuBar()->hovered(Form1->Build1->menuAction());
        QCOMPARE(Form1->Panel2->text(),
                 QStringLiteral("Build your project. Initially, these menus are disabled, until "
                                "you load the filenames!"));
        // An entry without a hint has to clear the panel. The hint of the Build menu is still
        // there from the step before, so a signal that was ignored would show.
        Q_EMIT Form1->PopupMenu2->hovered(Form1->Cut1);
        QCOMPARE(Form1->Panel2->text(), QString());
        // TOC1 is disabled at this point, and its hint is expected all the same.
        Q_EMIT Form1->Build1->hovered(Form1->TOC1);
        QCOMPARE(Form1->Panel2->text(), QStringLiteral("Create a table of contents. "));
        // Beside the titles the menu bar is plain window again.
        QMenuBar *bar = Form1->menuBar();
        // Puts the pointer on the empty right end of the bar before the hint is set again, so the
        // next move happens within the bar and is not an entry into it. On a bar 600 wide the
        // pointer goes from x = 580 to x = 595.
        QTest::mouseMove(bar, QPoint(bar->width() - 20, bar->height() / 2));
        Q_EMIT bar->hovered(Form1->Build1->menuAction());
        QTest::mouseMove(bar, QPoint(bar->width() - 5, bar->height() / 2));
        QTRY_COMPARE(Form1->Panel2->text(), QString());
    }

    // The rows cover the entries that differ in kind: enabled, disabled, a disabled sub-menu
    // title, a separator and an entry without a hint. The last two expect the panel to be emptied.
    void openMenusGiveTheirEntriesHints_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("enabled entry")
            << "Tools1"
            << "FindandAddTitlestoAll1"
            << "This adds the TITLES from the files as descriptions for all items.";
        QTest::newRow("disabled entry") << "Build1"
                                        << "TOC1"
                                        << "Create a table of contents. ";
        QTest::newRow("disabled sub-menu") << "Build1"
                                           << "Menu1"
                                           << "Create a JavaScript drop-down menu. ";
        QTest::newRow("separator") << "Build1"
                                   << "N11"
                                   << "";
        QTest::newRow("pop-up entry") << "PopupMenu2"
                                      << "Cut1"
                                      << "";
    }

    void openMenusGiveTheirEntriesHints()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        auto *start = Form1->Edit2;
        const QString startHint = QStringLiteral("Enter the full path of your main page here.");
        QTest::mouseMove(start, start->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(), startHint);
        auto *popup = Form1->findChild<QMenu *>(menu);
        QVERIFY(popup);
        popup->popup(Form1->mapToGlobal(QPoint(100, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        auto *action = Form1->findChild<QAction *>(entry);
        QVERIFY(action);
        QTest::mouseMove(popup, popup->actionGeometry(action).center());
        QTRY_COMPARE(Form1->Panel2->text(), shown);
        popup->hide();
        // Back to the control under the pointer.
        QTRY_COMPARE(Form1->Panel2->text(),
                     ui::effectiveHint(QApplication::widgetAt(QCursor::pos())));
    }

    // Pairs a command with the object name of the window it must open. Three different commands
    // lead to the editor, Form3.
    void entriesShowTheirWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("About1") << "About1"
                                << "OKRightDlg";
        QTest::newRow("UsefulLinks1") << "UsefulLinks1"
                                      << "UsefulLinksDlg1";
        QTest::newRow("Wizard1") << "Wizard1"
                                 << "WizardForm";
        QTest::newRow("OpenTOCMenu1") << "OpenTOCMenu1"
                                      << "Form3";
        QTest::newRow("OpenFileinEditor1") << "OpenFileinEditor1"
                                           << "Form3";
        QTest::newRow("OpenFileForEditingButton") << "OpenFileForEditingButton"
                                                  << "Form3";
    }

    // Starts the command and checks which modal window came up. The name is taken inside the
    // prompter's callback and compared once the command has returned; if no window was opened, it
    // is still empty and the comparison fails.
    void entriesShowTheirWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        // The editor's return from the output pane makes the base path current.
        Form1->Edit2->setText(QDir::currentPath());
        QString shown;
        prompter.onModal([&](QWidget *modal) { shown = modal->objectName(); });
        // The object name alone does not say whether the row means a button or a menu entry. Only
        // OpenFileForEditingButton is found as a push button; the five other rows fall through to
        // the actions.
        if (auto *button = Form1->findChild<QPushButton *>(entry)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto *action = Form1->findChild<QAction *>(entry);
            QVERIFY(action);
            // trigger() does nothing on a disabled action, and OpenTOCMenu1 starts disabled, so
            // without this line its row would see no window.
            action->setEnabled(true); // as after taking a directory
            action->trigger();
        }
        QCOMPARE(shown, window);
        QVERIFY(Form1->isVisible());
    }

    // Runs three commands in a row on the same windows and checks after each what it did to the
    // enabled states, and after the first and last also the heading in Panel1. The order matters,
    // since each stage starts from the state the one before it left.
    void headingAndEnabledStateAcrossCommands()
    {
        TestSite site;
        Form1->Label1->setText(site.path()); // where the writers put their temporary file
        // Widgets and actions are mixed, so the list holds their common base QObject.
        // WriteCodeButton is left out because it is enabled on its own, by writing output, before
        // these are.
        const QList<QObject *> build = {Form1->Button1,
                                        Form1->TOC1,
                                        Form1->Menu1->menuAction(),
                                        Form1->Array1,
                                        Form1->SpinButton1,
                                        Form1->DeleteSelectedItemButton,
                                        Form1->OpenSelectedMenu1,
                                        Form1->OpenTOCMenu1};
        // Reads the state through Qt's property system, as QObject has no isEnabled() of its own
        // while QWidget and QAction both have a property named "enabled".
        const auto enabled = [](QObject *o) { return o->property("enabled").toBool(); };

        // The output pane's pop-up writes before any directory was taken.
        Form1->CreateTOC1->trigger();
        QCOMPARE(Form1->Panel1->text(), QStringLiteral(" Table of Contents"));
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        for (QObject *o : build)
            QVERIFY2(!enabled(o), qPrintable(o->objectName()));

        // New Project changes no enabled state.
        Form1->WriteCodeButton->setEnabled(false);
        // WriteCodeButton was enabled by the step above and is disabled by hand just before this
        // click, so that a command which switched it on again would be noticed.
        // OpenFileForEditingButton is the opposite case: enabled, and expected to stay so.
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
        QVERIFY(!Form1->WriteCodeButton->isEnabled());
        QVERIFY(Form1->OpenFileForEditingButton->isEnabled());
        for (QObject *o : build)
            QVERIFY2(!enabled(o), qPrintable(o->objectName()));

        // Taking a directory enables the Build commands and names the program again.
        QVERIFY(Form2->openFolder(site.path()));
        // The folder is opened in Form2 first and then accepted with its button; the checks below
        // read what that does to Form1.
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QCOMPARE(Form1->Panel1->text(), QStringLiteral("Zephrane"));
        QVERIFY(Form1->WriteCodeButton->isEnabled());
        for (QObject *o : build)
            QVERIFY2(enabled(o), qPrintable(o->objectName()));
        // These two do not depend on the directory: both start disabled and must still be so after
        // it is taken.
        QVERIFY(!Form1->Button2->isEnabled());
        QVERIFY(!Form1->Save1->isEnabled());
    }

    // The arrow keys on the spin button move the selected file. Down turns a, b into b, a, and Up
    // turns it back. The second step works on the same file only if the selection went along with
    // "a" to row 1, so it checks that as well.
    void spinButtonKeys()
    {
        Form1->ListBox1->setEntries({"a", "b"});
        Form1->ListBox2->setEntries({"A", "B"});
        // A row must be selected to say which file moves, and the button, disabled at start, must
        // be enabled by hand, because a disabled widget ignores key presses.
        Form1->ListBox1->selectRow(0);
        Form1->SpinButton1->setEnabled(true);
        QTest::keyClick(Form1->SpinButton1, Qt::Key_Down);
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"b", "a"}));
        QTest::keyClick(Form1->SpinButton1, Qt::Key_Up);
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"a", "b"}));
    }

    // Asks to exit twice, answering No and then Yes. The No comes first because the Yes hides the
    // window and would leave nothing to check.
    void exitQuestion()
    {
        prompter.answerConfirm(Answer::No, QStringLiteral("Exit Program?"));
        Form1->Exit1->trigger();
        QVERIFY(Form1->isVisible());
        // The prompter keeps what it was asked in `seen`; the last record shows that the question
        // offered Yes and No and no third choice.
        QCOMPARE(prompter.seen.constLast().buttons, platform::ConfirmButtons::YesNo);
        prompter.answerConfirm(Answer::Yes, QStringLiteral("Exit Program?"));
        Form1->Exit1->trigger();
        QVERIFY(!Form1->isVisible());
    }

    // The key is stored as an int and turned back into a Qt::Key where it is pressed.
    void exitQuestionBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape answers No") << int(Qt::Key_Escape) << false;
        QTest::newRow("Return takes the default Yes") << int(Qt::Key_Return) << true;
    }

    void exitQuestionBox()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        // The real message box this time.
        destroyForms();
        createForms();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool yesIsDefault = false;
        // Looks for the box until it shows; a box that never becomes the
        // active modal window is closed after a few seconds, so that the
        // test fails instead of waiting for ever.
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, Form1, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                if (waited.elapsed() > 5000) {
                    poll.stop();
                    for (QWidget *window : QApplication::topLevelWidgets())
                        if (auto *stray = qobject_cast<QMessageBox *>(window))
                            stray->reject();
                }
                return;
            }
            poll.stop();
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            QTest::keyClick(box, Qt::Key(key));
        });
        poll.start();
        Form1->Exit1->trigger();
        QCOMPARE(text, QStringLiteral("Exit Program?"));
        QCOMPARE(title, QStringLiteral("Confirm"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(yesIsDefault);
        QCOMPARE(Form1->isVisible(), !closes);
        destroyForms();
        createForms({.prompter = &prompter});
    }

    // The window at its default size keeps the design's places; larger, the
    // lists and panes take the room and the buttons keep their size; at every
    // size down to its minimum no two visible controls overlap, each stays
    // inside the window, and every button's caption fits.
    void resizing_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("default") << 1.0;
        QTest::newRow("twice") << 2.0;
        QTest::newRow("minimum") << 0.0;
    }
    void resizing()
    {
        QFETCH(double, factor);
        const QSize defaultSize = Form1->size();
        QCOMPARE(defaultSize, QSize(600, 510));
        const QRect listAtDefault = Form1->ListBox1->geometry();
        const QRect previewAtDefault = Form1->RichEdit2->geometry();
        // At a fractional scale a framed list may be kept up to two pixels
        // narrower and lower, so that its frame's edges are painted.
        QCOMPARE(listAtDefault.topLeft(), QPoint(26, 138));
        QVERIFY(QSize(170, 150).width() - listAtDefault.width() <= 2 &&
                QSize(170, 150).height() - listAtDefault.height() <= 2);
        if (Form1->devicePixelRatioF() == 1.0)
            QCOMPARE(listAtDefault, QRect(26, 138, 170, 150));
        QCOMPARE(Form1->OpenFileForEditingButton->geometry(), QRect(374, 292, 221, 25));
        Form1->resize(factor > 0 ? defaultSize * factor : Form1->minimumSizeHint());
        QCoreApplication::processEvents();
        if (factor == 0)
            QVERIFY(Form1->width() < defaultSize.width());
        if (factor > 1) {
            QVERIFY(Form1->ListBox1->width() > listAtDefault.width());
            QVERIFY(Form1->ListBox1->height() > listAtDefault.height());
            QVERIFY(Form1->RichEdit2->height() > previewAtDefault.height());
            QCOMPARE(Form1->OpenFileForEditingButton->size(), QSize(221, 25));
        }
        const QStringList problems = layoutProblems(Form1->centralWidget());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        Form1->resize(defaultSize);
    }

    // Fills both lists and the page pane, opens the wizard, lets it close without touching it, and
    // expects an empty project.
    void wizardStartsANewProjectEvenWhenCancelled()
    {
        Form1->ListBox1->addItem(QStringLiteral("a.htm"));
        Form1->ListBox2->addItem(QStringLiteral("A"));
        Form1->RichEdit2->setPlainText(QStringLiteral("page"));
        // The callback only checks that the right window came up and returns, so nothing is chosen
        // in the wizard. The cast is needed because QCOMPARE wants both sides to have the same
        // type.
        prompter.onModal(
            [](QWidget *window) { QCOMPARE(window, static_cast<QWidget *>(WizardForm)); });
        Form1->Wizard1->trigger();
        QCOMPARE(Form1->ListBox1->count(), 0);
        QCOMPARE(Form1->ListBox2->count(), 0);
        // This pane was not filled above; it has to lose the text it shows at start.
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
