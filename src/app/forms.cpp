// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"

#include "app/readernames.h"
#include "app/startfolder.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "help/tform5.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "ui/filedrops.h"
#include "ui/frameedges.h"
#include "ui/prompting.h"
#include "wizard/twizardform.h"
#include "writers/tform4.h"

namespace {

template <typename Window> void destroy(Window *&window)
{
    delete window;
    window = nullptr;
}
} // namespace

void createForms(platform::Prompter *prompter)
{
    ui::usePrompter(prompter);
    Form1 = new TForm1;
    Form2 = new TForm2;
    OKRightDlg = new TOKRightDlg;
    Form4 = new TForm4;
    Form3 = new TForm3;
    Form5 = new TForm5;
    UsefulLinksDlg1 = new TUsefulLinksDlg1;
    WizardForm = new TWizardForm;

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
    ui::usePrompter(nullptr);
}
