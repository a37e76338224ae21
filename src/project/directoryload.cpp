/*
 * Moves the files listed in the chooser into the main window's page list, enables the controls
 * that work on a project and gives every page its own path as description. The order matters: the
 * mask is settled before the list is read, Edit2 is filled before it is made current, and rows are
 * selected once both lists hold the same entries.
 */
#include "project/directoryload.h"

#include "app/tform1.h"
#include "chooser/folderpaths.h"
#include "chooser/tform2.h"
#include "platform/currentdirectory.h"
#include "ui/listbox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/spinbutton.h"

namespace project {

void loadDirectoryIntoProject(TForm1 &main, TForm2 &chooser)
{
    const QString typed = chooser.Edit1->text();
    // A typed wildcard such as *.htm becomes the mask first; a plain name leaves the mask alone.
    if (typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('?')))
        chooser.setMask(typed);
    chooser.hide();
    // Comes ahead of any change to the main window, so an error thrown here leaves the project as
    // it was.
    chooser.readFileList();

    QStringList pages;
    pages.reserve(chooser.FilDlg->count());
    for (int i = 0; i < chooser.FilDlg->count(); ++i)
        pages << chooser::fileInFolder(chooser.folder(), chooser.FilDlg->item(i)->text());
    main.ListBox1->setUpdatesEnabled(false);
    main.ListBox1->addItems(pages);
    main.ListBox1->setUpdatesEnabled(true);

    main.SpinButton1->setEnabled(true);
    main.Button1->setEnabled(true);
    main.TOC1->setEnabled(true);
    main.Menu1->menuAction()->setEnabled(true);
    main.RichEdit2->setEnabled(true);
    main.Panel1->setText(QStringLiteral("Zephrane"));
    // An empty base path falls back to the current directory; one already there is kept.
    if (main.Edit2->text().isEmpty())
        main.Edit2->setText(chooser::withTrailingSeparator(platform::currentDirectory()));
    main.DeleteSelectedItemButton->setEnabled(true);
    main.OpenFiles1->menuAction()->setEnabled(true);
    main.OpenSelectedMenu1->setEnabled(true);
    main.OpenTOCMenu1->setEnabled(true);
    main.Array1->setEnabled(true);
    main.Edit1->clear();
    main.Label7->setText(QStringLiteral("Project Not Saved .."));

    // Every description becomes its page's path again. Neither list keeps a
    // selection, so that a failure below leaves the two alike.
    main.ListBox1->selectRow(-1);
    main.ListBox2->setUpdatesEnabled(false);
    main.ListBox2->setEntries(main.ListBox1->entries());
    main.ListBox2->setUpdatesEnabled(true);

    main.WriteCodeButton->setEnabled(true);
    main.RichEdit1->clear();
    platform::changeCurrentDirectory(main.Edit2->text());
    main.ListBox1->selectRow(0);
    main.ListBox2->selectRow(0);
}

} // namespace project
