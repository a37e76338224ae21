// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/readernames.h"

#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "ui/readernames.h"
#include "ui/spinbutton.h"
#include "wizard/twizardform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "ui/listbox.h"
#include "ui/namelist.h"

namespace {

// Captions on the screen that stand beside their control rather than being
// its buddy.
void nameAfterTheirLabels()
{
    ui::nameAfterLabel(Form1->Edit2, Form1->Label10);
    ui::nameAfterLabel(Form1->Edit1, Form1->Label3);
    ui::nameAfterLabel(Form2->Edit1, Form2->Label1);
    ui::nameAfterLabel(Form2->ComboBox1, Form2->Label6);
    ui::nameAfterLabel(Form2->DriveComboBox1, Form2->Label4);
    ui::nameAfterLabel(UsefulLinksDlg1->Edit1, UsefulLinksDlg1->Label1);
    ui::nameAfterLabel(UsefulLinksDlg1->Edit2, UsefulLinksDlg1->Label2);
    ui::nameAfterLabel(UsefulLinksDlg1->Edit3, UsefulLinksDlg1->Label3);
    ui::nameAfterLabel(WizardForm->DirectoryListBoxWiz1, WizardForm->Label3);
}

// Controls that the screen shows without any caption; their hints, where
// they have one, say more and become their descriptions.
void nameTheUncaptioned()
{
    const QList<std::pair<QWidget *, QString>> names = {
        {Form1->ListBox1, QStringLiteral("Pages")},
        {Form1->ListBox2, QStringLiteral("Descriptions")},
        {Form1->SpinButton1, QStringLiteral("Move the selected page")},
        {Form1->RichEdit1, QStringLiteral("Code")},
        {Form1->RichEdit2, QStringLiteral("Page")},
        {Form2->FilDlg, QStringLiteral("Files")},
        {OKRightDlg->Edit1, QStringLiteral("On-line help address")},
        {OKRightDlg->Edit2, QStringLiteral("Feedback address")},
        {Form3->RichEdit1, QStringLiteral("Text")},
        {WizardForm->DriveComboBoxWiz1, QStringLiteral("Volume")},
        {WizardForm->FileListBoxWiz1, QStringLiteral("Files")},
        {WizardForm->Edit2, QStringLiteral("Directory")},
        {WizardForm->Edit1, QStringLiteral("File name")},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(name);
}

} // namespace

void nameWindowsForReaders()
{
    nameAfterTheirLabels();
    nameTheUncaptioned();
    for (QWidget *window :
         QList<QWidget *>{Form1, Form2, OKRightDlg, Form3, UsefulLinksDlg1, WizardForm})
        ui::nameControlsForReaders(window);
}
