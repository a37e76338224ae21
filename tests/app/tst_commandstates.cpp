// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandstates.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "windowinput.h"
#include "windowsfixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>

using app::Command;
using app::CommandEvent;

Q_DECLARE_METATYPE(CommandEvent)

namespace {

// Each command's control or menu entry in the main window, by its name.
const std::map<Command, const char *> kControlNames = {
    {Command::MoveEntry, "SpinButton1"},
    {Command::WriteMenuWithButton, "Button1"},
    {Command::WriteToc, "WriteCodeButton"},
    {Command::ReplaceDescription, "Button2"},
    {Command::DeleteEntry, "DeleteSelectedItemButton"},
    {Command::OpenCodeInEditor, "OpenFileForEditingButton"},
    {Command::PreviewPane, "RichEdit2"},
    {Command::OpenFilesMenu, "OpenFiles1"},
    {Command::OpenSelectedPage, "OpenSelectedMenu1"},
    {Command::OpenCodeFile, "OpenTOCMenu1"},
    {Command::BuildToc, "TOC1"},
    {Command::BuildMenu, "Menu1"},
    {Command::BuildArrays, "Array1"},
    {Command::SavePreview, "Save1"},
};

// What a user reaches: a widget, a menu entry, or a submenu's entry.
QObject *commandObject(Command command)
{
    QObject *found = Form1->findChild<QObject *>(QLatin1String(kControlNames.at(command)));
    if (auto *menu = qobject_cast<QMenu *>(found))
        return menu->menuAction();
    return found;
}

bool isEnabled(Command command)
{
    return commandObject(command)->property("enabled").toBool();
}

void setEnabled(Command command, bool enabled)
{
    commandObject(command)->setProperty("enabled", enabled);
}

std::optional<bool> tableState(CommandEvent event, Command command)
{
    for (const app::CommandState &state : app::commandStatesAfter(event))
        if (state.command == command)
            return state.enabled;
    return std::nullopt;
}

} // namespace

// The enabled-state table held against the main window: after each event a
// user brings about, the commands the table names have its state, and every
// other one the state it had.
class TestCommandStates : public WindowsTest
{
    Q_OBJECT

    void loadSite()
    {
        QVERIFY(Form2->openFolder(site->path()));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        makeSite();
        site->write(QStringLiteral("a.htm"), "<title>Alpha</title>\n");
        site->write(QStringLiteral("b.htm"), "<title>Beta</title>\n");
        QVERIFY(startWindows());
    }

    void cleanup() { endWindows(); }

    void everyCommandHasItsControl()
    {
        for (const auto &[command, name] : kControlNames)
            QVERIFY2(commandObject(command), name);
    }

    void aNewWindowHasTheTablesStates()
    {
        for (const app::CommandState &state : app::commandStatesAfter(CommandEvent::WindowMade))
            QVERIFY2(isEnabled(state.command) == state.enabled, kControlNames.at(state.command));
    }

    void eachEventGivesTheTablesStates_data()
    {
        QTest::addColumn<CommandEvent>("event");
        QTest::addColumn<bool>("withProject"); // the site's pages taken in first
        QTest::addColumn<std::function<void()>>("bringAbout");
        QTest::newRow("directory load") << CommandEvent::DirectoryLoaded << false
                                        << std::function<void()>([this] { loadSite(); });
        QTest::newRow("project load")
            << CommandEvent::ProjectLoaded << true << std::function<void()>([] {
                   QTest::mouseClick(Form1->SaveProjectButton, Qt::LeftButton);
                   QTest::mouseClick(Form1->LoadProjectButton, Qt::LeftButton);
               });
        QTest::newRow("new project")
            << CommandEvent::NewProject << true
            << std::function<void()>([] { QTest::mouseClick(Form1->Button3, Qt::LeftButton); });
        QTest::newRow("entry clicked")
            << CommandEvent::EntrySelected << true
            << std::function<void()>([] { clickRow(Form1->ListBox2, 1); });
        QTest::newRow("all titles")
            << CommandEvent::EntryHighlighted << true
            << std::function<void()>([] { Form1->FindandAddTitlestoAll1->trigger(); });
        QTest::newRow("page shown")
            << CommandEvent::PageShown << true
            << std::function<void()>([this] { Form1->ShowSelectedPage(site->file("a.htm")); });
        QTest::newRow("chooser opened")
            << CommandEvent::ChooserOpened << true << std::function<void()>([] {
                   QTest::mouseClick(Form1->selectFilesbutton, Qt::LeftButton);
               });
        QTest::newRow("code written")
            << CommandEvent::CodeWritten << true
            << std::function<void()>([] { Form1->CreateTOC1->trigger(); });
        QTest::newRow("entry deleted") << CommandEvent::EntryDeleted << true
                                       << std::function<void()>([] { Form1->Delete1->trigger(); });
    }

    void eachEventGivesTheTablesStates()
    {
        QFETCH(CommandEvent, event);
        QFETCH(bool, withProject);
        QFETCH(std::function<void()>, bringAbout);
        if (withProject)
            loadSite();
        // Each command the table names starts in the other state; the rest
        // in both states by turns, to show that the event leaves them be.
        std::map<Command, bool> before;
        bool alternate = false;
        for (const auto &[command, name] : kControlNames) {
            const std::optional<bool> state = tableState(event, command);
            before[command] = state ? !*state : (alternate = !alternate);
            setEnabled(command, before[command]);
        }
        bringAbout();
        for (const auto &[command, name] : kControlNames)
            QVERIFY2(isEnabled(command) == tableState(event, command).value_or(before[command]),
                     name);
    }
};

QTEST_MAIN(TestCommandStates)
#include "tst_commandstates.moc"
