// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startfolder.h"

#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "platform/prompter.h"
#include "project/projectfiles.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/savedindicator.h"
#include "ui/windowtools.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

// Why the path cannot be opened as a folder, or empty when it can.
QString folderProblem(const QString &path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (info.exists() && !info.isDir())
        return QStringLiteral("%1 is not a folder").arg(shown);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return QStringLiteral("Cannot open folder %1").arg(shown);
    return {};
}

bool holdsProject(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(project::pageListFile)).isFile() &&
           QFileInfo(dir.filePath(project::descriptionListFile)).isFile();
}

// Opens the folder in the chooser, as the user's opening it there does;
// false (after the error box) when it cannot be opened.
bool openInChooser(const QString &path)
{
    const QString problem = folderProblem(path);
    if (!problem.isEmpty()) {
        ui::showErrorBox(formTools().prompter, problem);
        return false;
    }
    return Form2->openFolder(QFileInfo(path).absoluteFilePath());
}

} // namespace

void takeFolderIntoProject(const QString &path)
{
    if (openInChooser(path))
        Form2->BitBtn1Click();
}

void openFolderArgument(const QString &path)
{
    if (!holdsProject(path)) {
        takeFolderIntoProject(path);
        return;
    }
    if (openInChooser(path))
        Form1->LoadProjectButtonClick();
}

void openFolderArgumentWhenShown(const QString &path)
{
    QMetaObject::invokeMethod(
        Form1, [path] { openFolderArgument(path); }, Qt::QueuedConnection);
}

void takeDroppedFolder(const QString &path)
{
    // The directory load makes every description its page's path again: an
    // unsaved project with pages would lose the descriptions typed since.
    const bool unsaved = Form1->ListBox1->count() > 0 && ui::showsProjectNotSaved(Form1->Label7);
    if (unsaved &&
        formTools().prompter.confirm(Form1,
                                     QStringLiteral("The project is not saved. Take the pages "
                                                    "of %1 into it all the same?")
                                         .arg(QDir::toNativeSeparators(path)),
                                     platform::ConfirmButtons::YesNo) != platform::Answer::Yes)
        return;
    takeFolderIntoProject(path);
}
