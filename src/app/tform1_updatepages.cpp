// SPDX-License-Identifier: GPL-3.0-or-later
// "Update Code in Pages...": the code the user pasted into pages, with its
// marker lines, made again from the project as the window holds it.
#include "app/tform1.h"

#include "platform/prompter.h"
#include "ui/breathing.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "writers/pageupdate.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

void TForm1::UpdateCodeinPages1Click()
{
    ui::guarded(tools_.prompter, [&] {
        platform::FileDialogRequest request;
        request.title = QStringLiteral("Update Code in Pages");
        request.filter = QStringLiteral("HTML Files|*.htm*;shtml;*.asp|All Files|*.*");
        request.directory = Label1->text();
        const QStringList pages = tools_.prompter.openFileNames(this, request);
        if (pages.isEmpty())
            return;
        // The page list, the descriptions as typed and the base path box, as
        // the writers take them.
        writers::UpdateProject project;
        project.pages = ListBox1->entries();
        project.descriptions = ListBox2->entries();
        project.basePath = Edit2->text();
        QList<writers::PageResult> results;
        ui::whileRepainting([&] {
            for (const QString &page : pages)
                results.append({page, writers::updatePageFile(page, project, false)});
            return 0;
        });
        // A page the preview pane shows unedited is shown as it is now, so
        // that saving it later does not put the old code back.
        const QString shown = QFileInfo(previewFilePath).canonicalFilePath();
        for (const writers::PageResult &result : results)
            if (result.update.outcome == writers::PageOutcome::Updated && !shown.isEmpty() &&
                QFileInfo(result.path).canonicalFilePath() == shown &&
                !RichEdit2->document()->isModified())
                showPage(previewFilePath);
        tools_.prompter.information(this, writers::updateSummary(results));
    });
}
