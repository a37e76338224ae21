// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"

#include "app/readernames.h"
#include "app/startfolder.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "help/desktopassociations.h"
#include "help/tform5.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "platform/programstart.h"
#include "platform/trash.h"
#include "ui/filedrops.h"
#include "ui/frameedges.h"
#include "ui/hints.h"
#include "ui/qtprompter.h"
#include "ui/windowtools.h"
#include "wizard/twizardform.h"
#include "writers/tform4.h"

namespace {

template <typename Object> void destroy(Object *&object)
{
    delete object;
    object = nullptr;
}

// The tools of one run of the windows: the hint tracker lives as long as
// they do, the rest are the handed ones or the real ones.
struct FormTools
{
    explicit FormTools(const HandedTools &handed)
        : tools{handed.prompter ? *handed.prompter : ui::defaultPrompter(),
                hints,
                handed.classesRoot ? *handed.classesRoot : desktopClassesRoot,
                handed.programStarter ? *handed.programStarter : platform::detachedProgramStarter(),
                handed.trash ? *handed.trash : platform::desktopTrash(),
                handed.clock ? handed.clock : platform::secondsSinceEpoch}
    {}
    ui::HintTracker hints;
    const help::DesktopClassesRoot desktopClassesRoot;
    const ui::WindowTools tools;
};

// Made and ended with the windows, and like them left standing by a run that
// ends without destroyForms(): the hint tracker must not outlive the
// application object, as a static would.
FormTools *formTools_ = nullptr;

} // namespace

void createForms(const HandedTools &handed)
{
    formTools_ = new FormTools(handed);
    const ui::WindowTools &tools = formTools_->tools;
    Form1 = new TForm1(tools);
    Form2 = new TForm2(tools);
    OKRightDlg = new TOKRightDlg(tools);
    Form4 = new TForm4;
    Form3 = new TForm3(tools);
    Form5 = new TForm5;
    UsefulLinksDlg1 = new TUsefulLinksDlg1;
    WizardForm = new TWizardForm(tools);

    nameWindowsForReaders();
    for (QWidget *window :
         QList<QWidget *>{Form1, Form2, OKRightDlg, Form3, UsefulLinksDlg1, WizardForm})
        ui::keepFrameEdgesWhole(window);
    // Folders dropped on the main window go into the project, files dropped
    // on the editor open in it.
    ui::takeDroppedPaths(Form1, ui::isOneFolder,
                         [](const QStringList &paths) { takeDroppedFolder(paths.first()); });
    ui::takeDroppedPaths(Form3, ui::isOneFile,
                         [](const QStringList &paths) { Form3->openDroppedFile(paths.first()); });
}

void destroyForms()
{
    destroy(WizardForm);
    destroy(UsefulLinksDlg1);
    destroy(Form5);
    destroy(Form3);
    destroy(Form4);
    destroy(OKRightDlg);
    destroy(Form2);
    destroy(Form1);
    destroy(formTools_);
}

const ui::WindowTools &formTools()
{
    return formTools_->tools;
}
