// SPDX-License-Identifier: GPL-3.0-or-later
// The code writers: table of contents, drop-down menus and arrays. Each one
// shows its heading, leaves its body lines in the scratch list, and puts the
// code into the output pane.
#include "app/tform1.h"

#include "panes/textpane.h"

#include "ui/breathing.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "writers/linkpaths.h"
#include "writers/projectcode.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void TForm1::writeCode(writers::CodeKind kind)
{
    Panel1->setText(writers::codeHeading(kind));
    writers::CodeInput input;
    input.pages = ListBox1->entries();
    input.descriptions = ListBox2->entries();
    input.basePath = Edit2->text();
    input.projectDirectory = Label1->text();
    input.head = writers::standardHead(kind);
    input.tail = writers::standardTail(kind);
    QStringList scratch;
    const auto showScratch = [&] {
        ListBox3->setEntries(scratch);
        scratch.clear(); // the list holds the lines now
    };
    QString code;
    try {
        // Long for a large project: the window repaints meanwhile.
        code = ui::whileRepainting([&] { return writers::writeProjectCode(kind, input, scratch); });
    } catch (...) {
        showScratch();
        throw;
    }
    showScratch();
    panes::setTextInPieces(RichEdit1, code);
    applyCommandStates(app::CommandEvent::CodeWritten);
}

void TForm1::ListBoxToMemo()
{
    ui::guarded(tools_.prompter, [&] { writeCode(writers::CodeKind::Toc); });
}

void TForm1::Button1Click()
{
    ui::guarded(tools_.prompter, [&] { writeCode(writers::CodeKind::MenuWithButton); });
}

void TForm1::Withoutabutton1Click()
{
    ui::guarded(tools_.prompter, [&] { writeCode(writers::CodeKind::MenuWithoutButton); });
}

void TForm1::Array1Click()
{
    ui::guarded(tools_.prompter, [&] { writeCode(writers::CodeKind::Arrays); });
}

// Passes the path straight to the writers' own function and touches no state of the window.
QString TForm1::RemoveTheBackSlash(const QString &path)
{
    return writers::removeTheBackSlash(path);
}
