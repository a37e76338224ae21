#include "app/forms.h"
#include "app/hints.h"
#include "app/listbox.h"
#include "app/shellforms.h"
#include "app/spinbutton.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "scriptedprompter.h"
#include "writers/tform4.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using platform::Answer;

class TestMainWindow : public QObject
{
    Q_OBJECT

    ScriptedPrompter prompter;

private Q_SLOTS:
    void init()
    {
        prompter.reset();
        createForms(&prompter);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup()
    {
        destroyForms();
        QVERIFY2(prompter.unexpected.isEmpty(),
                 qPrintable(prompter.unexpected.join(QLatin1Char('\n'))));
        QVERIFY(prompter.allAnswered());
    }

    void onlyTheMainWindowIsShown()
    {
        QVERIFY(Form2 && OKRightDlg && Form4 && Form3 && Form5 && UsefulLinksDlg1 && WizardForm);
        for (QWidget *window : QApplication::topLevelWidgets())
            QCOMPARE(window->isVisible(), window == Form1);
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Orvel ... Zephrane"));
        QCOMPARE(Form1->Panel1->text(), QStringLiteral("Zephrane"));
        QCOMPARE(Form1->Panel2->text(), QString());
        QCOMPARE(Form1->RichEdit1->toPlainText(),
                 QStringLiteral("Your TOC or menu \nwill appear here"));
        QCOMPARE(Form1->Label1->text(), QDir::toNativeSeparators(QDir::currentPath()));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Button3") << "Button3"
                                 << "New Project"
                                 << "" << true;
        QTest::newRow("Button1") << "Button1"
                                 << "Write Drop-down Menu"
                                 << "After selecting the directory, create a menu." << false;
        QTest::newRow("WriteCodeButton") << "WriteCodeButton"
                                         << "Write TOC Code"
                                         << "After selecting the files, create a TOC." << false;
        QTest::newRow("selectFilesbutton")
            << "selectFilesbutton"
            << "Select Directory"
            << "Load the names of the files to be included in the project." << true;
        QTest::newRow("LoadProjectButton")
            << "LoadProjectButton"
            << "Load Project"
            << "If you have saved a previous project, you can reload it by pressing this button"
            << true;
        QTest::newRow("SaveProjectButton")
            << "SaveProjectButton"
            << "SaveProjectButton"
            << "Press this button to save the current project. " << true;
        QTest::newRow("Button2") << "Button2"
                                 << "Enter"
                                 << "Press this button or press return to enter the description "
                                    "you have entered in the box on the left."
                                 << false;
        QTest::newRow("DeleteSelectedItemButton")
            << "DeleteSelectedItemButton"
            << "Delete Selected Item"
            << "Select an item in the list above and press here to delete it. " << false;
        QTest::newRow("InsertTitleButton2")
            << "InsertTitleButton2"
            << "Add Title from Fiile"
            << "Replace the current description with the title from the selected file. Use Tools "
               "Menu to Add Titles to All descriptions"
            << true;
        QTest::newRow("Button4") << "Button4"
                                 << "Add New Title to File"
                                 << "" << true;
        QTest::newRow("OpenFileForEditingButton")
            << "OpenFileForEditingButton"
            << "Open Text Editor"
            << "Open the text editor to save or edit your TOC or menu file. " << true;
        QTest::newRow("Edit2") << "Edit2"
                               << ""
                               << "Enter the full path of your main page here." << true;
        QTest::newRow("Edit1") << "Edit1"
                               << ""
                               << "You can edit the descriptions below using this box. Press "
                                  "return when you have finished. "
                               << true;
        QTest::newRow("SpinButton1")
            << "SpinButton1"
            << ""
            << "Move Files in the list up or down. Use the scroll bars to view files!" << false;
        QTest::newRow("ListBox1") << "ListBox1"
                                  << ""
                                  << "List of filenames to include in the project. The selected "
                                     "file will appear below. Right click the mouse to delete."
                                  << true;
        QTest::newRow("ListBox2") << "ListBox2"
                                  << ""
                                  << "Descriptions: you can edit these using the box above. "
                                  << true;
        QTest::newRow("RichEdit1")
            << "RichEdit1"
            << ""
            << "Click the button below to open this file in the editor - for saving, etc" << true;
        QTest::newRow("RichEdit2")
            << "RichEdit2"
            << ""
            << "Right click the mouse to open this page in the editor." << true;
        QTest::newRow("Label6") << "Label6"
                                << ""
                                << "This message shows when the file below is not saved." << true;
        QTest::newRow("Label8") << "Label8"
                                << "Title:"
                                << "" << true;
        QTest::newRow("Label9") << "Label9"
                                << "Title"
                                << "" << true;
        QTest::newRow("Label4") << "Label4"
                                << "File:"
                                << "" << true;
        QTest::newRow("Label5") << "Label5"
                                << "Filename"
                                << "" << true;
        QTest::newRow("Label10") << "Label10"
                                 << "Base Dir->"
                                 << "" << true;
        QTest::newRow("Label3") << "Label3"
                                << "Edit Descriptions:"
                                << "" << true;
        QTest::newRow("Panel2") << "Panel2"
                                << ""
                                << "Status bar" << true;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, enabled);
        auto *widget = Form1->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), caption);
        else if (auto *label = qobject_cast<QLabel *>(widget); label && !caption.isEmpty())
            QCOMPARE(label->text(), caption);
        QCOMPARE(hintOf(widget), hint);
        QCOMPARE(widget->isEnabled(), enabled);
        QVERIFY(widget->isVisible());
    }

    void menus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("OpenFiles1") << "OpenFiles1"
                                    << "&Open Files ..."
                                    << "" << true;
        QTest::newRow("OpenProjectMenu1") << "OpenProjectMenu1"
                                          << "Select Directory for Project"
                                          << "" << true;
        QTest::newRow("OpenSelectedMenu1") << "OpenSelectedMenu1"
                                           << "Open Selected File"
                                           << "" << false;
        QTest::newRow("OpenTOCMenu1") << "OpenTOCMenu1"
                                      << "Open TOC or DD Menu File"
                                      << "" << false;
        QTest::newRow("Exit1") << "Exit1"
                               << "E&xit"
                               << "" << true;
        QTest::newRow("TOC1") << "TOC1"
                              << "TOC"
                              << "" << false;
        QTest::newRow("Menu1") << "Menu1"
                               << "Menu ..."
                               << "" << false;
        QTest::newRow("Array1") << "Array1"
                                << "Array"
                                << "" << false;
        QTest::newRow("FindandAddTitlestoAll1") << "FindandAddTitlestoAll1"
                                                << "Add Titles to All Descriptions"
                                                << "" << true;
        QTest::newRow("About1") << "About1"
                                << "&About..."
                                << "" << true;
        QTest::newRow("Cut1") << "Cut1"
                              << "Cu&t"
                              << "Ctrl+X" << true;
        QTest::newRow("Find1") << "Find1"
                               << "Find"
                               << "F3" << true;
        QTest::newRow("Save1") << "Save1"
                               << "&Save"
                               << "Ctrl+S" << false;
        QTest::newRow("CreateaMenuWthoutaButton1") << "CreateaMenuWthoutaButton1"
                                                   << "Create a Menu Wthout a Button"
                                                   << "" << true;
    }

    void menus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        auto *action = Form1->findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
    }

    void menuBarOrder()
    {
        QStringList captions;
        for (QAction *action : Form1->menuBar()->actions())
            captions << action->text();
        QCOMPARE(captions, (QStringList{"&File", "Build", "Tools", "&Help"}));
        QStringList file;
        for (QAction *action : Form1->File1->actions())
            file << action->objectName();
        QCOMPARE(file, (QStringList{"OpenFiles1", "N1", "LoadPreviouslySavedProject1",
                                    "SaveCurrentProject1", "N5", "Wizard1", "N10", "Exit1"}));
    }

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
        QTest::newRow("arrow inside the spin button")
            << "SpinButton1Up"
            << "Move Files in the list up or down. Use the scroll bars to view files!";
    }

    void statusPanelFollowsTheMouse()
    {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        // Start from a control with a hint, so that an empty result is seen.
        auto *start = Form1->findChild<QWidget *>(QStringLiteral("Edit2"));
        QTest::mouseMove(start, start->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(),
                     QStringLiteral("Enter the full path of your main page here."));
        auto *widget = Form1->findChild<QWidget *>(control);
        QVERIFY(widget);
        QTest::mouseMove(widget, widget->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(), shown);
    }

    void highlightedMenuEntryGivesTheHint()
    {
        Q_EMIT Form1->menuBar()->hovered(Form1->Build1->menuAction());
        QCOMPARE(Form1->Panel2->text(),
                 QStringLiteral("Build your project. Initially, these menus are disabled, until "
                                "you load the filenames!"));
        Q_EMIT Form1->PopupMenu2->hovered(Form1->Cut1);
        QCOMPARE(Form1->Panel2->text(), QString());
        Q_EMIT Form1->Build1->hovered(Form1->TOC1);
        QCOMPARE(Form1->Panel2->text(), QStringLiteral("Create a table of contents. "));
    }

    void openMenusGiveTheirEntriesHints()
    {
        auto *start = Form1->Edit2;
        QTest::mouseMove(start, start->rect().center());
        QTRY_COMPARE(Form1->Panel2->text(),
                     QStringLiteral("Enter the full path of your main page here."));
        Form1->Tools1->popup(Form1->mapToGlobal(QPoint(100, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(Form1->Tools1));
        const QRect entry = Form1->Tools1->actionGeometry(Form1->FindandAddTitlestoAll1);
        QTest::mouseMove(Form1->Tools1, entry.center());
        QTRY_COMPARE(
            Form1->Panel2->text(),
            QStringLiteral("This adds the TITLES from the files as descriptions for all items."));
        Form1->Tools1->hide();
        QTRY_VERIFY(
            Form1->Panel2->text() !=
            QStringLiteral("This adds the TITLES from the files as descriptions for all items."));
    }

    void spinButtonKeys()
    {
        Form1->ListBox1->setEntries({"a", "b"});
        Form1->ListBox2->setEntries({"A", "B"});
        Form1->ListBox1->selectRow(0);
        Form1->SpinButton1->setEnabled(true);
        QTest::keyClick(Form1->SpinButton1, Qt::Key_Down);
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"b", "a"}));
        QTest::keyClick(Form1->SpinButton1, Qt::Key_Up);
        QCOMPARE(Form1->ListBox1->entries(), (QStringList{"a", "b"}));
    }

    void exitQuestion()
    {
        prompter.answerConfirm(Answer::No, QStringLiteral("Exit Program?"));
        Form1->Exit1->trigger();
        QVERIFY(Form1->isVisible());
        QCOMPARE(prompter.seen.constLast().buttons, platform::ConfirmButtons::YesNo);
        prompter.answerConfirm(Answer::Yes, QStringLiteral("Exit Program?"));
        Form1->Exit1->trigger();
        QVERIFY(!Form1->isVisible());
    }

    void wizardStartsANewProjectEvenWhenCancelled()
    {
        Form1->ListBox1->addItem(QStringLiteral("a.htm"));
        Form1->ListBox2->addItem(QStringLiteral("A"));
        Form1->RichEdit2->setPlainText(QStringLiteral("page"));
        prompter.onModal(
            [](QWidget *window) { QCOMPARE(window, static_cast<QWidget *>(WizardForm)); });
        Form1->Wizard1->trigger();
        QCOMPARE(Form1->ListBox1->count(), 0);
        QCOMPARE(Form1->ListBox2->count(), 0);
        QCOMPARE(Form1->RichEdit1->toPlainText(), QString());
        QCOMPARE(Form1->RichEdit2->toPlainText(), QString());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
