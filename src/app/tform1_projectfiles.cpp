// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading the project as the files l1 and l2 of the current
// directory.
#include "app/tform1.h"

#include "platform/prompter.h"
#include "project/projectfiles.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/savedindicator.h"

#include <QLabel>

void TForm1::LoadProjectButtonClick()
{
    ui::guarded(tools_.prompter, [&] {
        if (!project::savedProjectExists()) {
            tools_.prompter.information(this,
                                        QStringLiteral("A previous saved project does not exist."));
            return;
        }
        project::refuseLinkedProject();
        // Each list is replaced as soon as its file is read: a failure on l2
        // leaves the new page list with the old descriptions.
        ListBox1->setEntries(project::readProjectFile(project::pageListFile));
        // Neither list keeps a selection, even when l2 then cannot be read.
        ListBox1->selectRow(-1);
        ListBox2->selectRow(-1);
        ListBox2->setEntries(project::readProjectFile(project::descriptionListFile));
        applyCommandStates(app::CommandEvent::ProjectLoaded);
    });
}

void TForm1::SaveProjectButtonClick()
{
    ui::guarded(tools_.prompter, [&] {
        if (project::projectFileExists(project::pageListFile) &&
            tools_.prompter.confirm(
                this, QStringLiteral("A previous project file exists. Do you want to replace it?"),
                platform::ConfirmButtons::YesNoCancel) != platform::Answer::Yes)
            return;
        project::writeProject(ListBox1->entries(), ListBox2->entries());
        ui::showProjectSaved(Label7);
    });
}
