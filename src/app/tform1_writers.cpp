// The code writers: table of contents, drop-down menus and arrays. Each one
// builds its body lines in the scratch list, passes them through the
// temporary file in the project directory into the output pane, and wraps
// them in their head and tail.
#include "app/tform1.h"

#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "writers/codelines.h"
#include "writers/linkpaths.h"
#include "writers/tempfile.h"
#include "writers/tform4.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

void showInScratchList(QListWidget *scratch, const QStringList &lines)
{
    scratch->clear();
    scratch->addItems(lines);
}

// The scratch list takes the body; a page without a description ends the
// command before anything is written.
void takeIntoScratchList(QListWidget *scratch, const writers::ScratchList &body)
{
    showInScratchList(scratch, body.lines);
    if (!body.complete())
        throw platform::listIndexOutOfBounds(body.missingDescription);
}

// The scratch list's lines written to the temporary file and read back.
QStringList throughTemporaryFile(const TForm1 &main)
{
    const QString name = writers::tempFileName(main.Label1->text(), writers::hostPathStyle());
    QStringList lines;
    for (int i = 0; i < main.ListBox3->count(); ++i)
        lines << main.ListBox3->item(i)->text();
    writers::writeTempFile(name, lines);
    return writers::readTempFile(name);
}

// A menu entry's full path. On POSIX a full path is one that starts with "/":
// every other entry, one beginning with ":" too (which Qt would take for a
// resource name and leave alone), is made absolute against the current
// directory, with "." and ".." cleaned.
QString fullPathOfEntry(const QString &entry)
{
    const QString full = platform::absoluteAgainstCurrent(entry);
    return full == entry ? entry : QDir::cleanPath(full);
}

void enableAfterWriting(const TForm1 &main)
{
    main.OpenFileForEditingButton->setEnabled(true);
    main.WriteCodeButton->setEnabled(true);
}

void writeMenu(TForm1 &main, const QString &heading, const PageTemplate *head,
               const PageTemplate *tail)
{
    main.Panel1->setText(heading);
    takeIntoScratchList(
        main.ListBox3,
        writers::menuBody(main.ListBox1->entries(), main.ListBox2->entries(), fullPathOfEntry));
    const QStringList body = throughTemporaryFile(main);
    main.RichEdit1->setPlainText(writers::joinedPaneText(head->text(), body, tail->text()));
    enableAfterWriting(main);
}

} // namespace

void TForm1::ListBoxToMemo()
{
    guarded([&] {
        Panel1->setText(QStringLiteral(" Table of Contents"));
        takeIntoScratchList(ListBox3, writers::tocBody(ListBox1->entries(), ListBox2->entries(),
                                                       Edit2->text(), writers::hostPathStyle()));
        const QStringList body = throughTemporaryFile(*this);
        RichEdit1->setPlainText(writers::joinedPaneText(Form4->TOCTopRichEdit->text(), body,
                                                        Form4->TOCBottomRichEdit->text()));
        enableAfterWriting(*this);
    });
}

void TForm1::Button1Click()
{
    guarded([&] {
        writeMenu(*this, QStringLiteral(" Drop-Down Menu With Button"), Form4->MenuTopRichEdit,
                  Form4->MenuBottomRichEdit);
    });
}

void TForm1::Withoutabutton1Click()
{
    guarded([&] {
        writeMenu(*this, QStringLiteral("Drop-Down Menu No Button"), Form4->MenuNoTopRichEdit,
                  Form4->MenuNoBottomRichEdit);
    });
}

void TForm1::Array1Click()
{
    guarded([&] {
        Panel1->setText(QStringLiteral(" Array of files and titles"));
        const QStringList pages = ListBox1->entries();
        const QStringList descriptions = ListBox2->entries();
        showInScratchList(
            ListBox3, writers::arrayAddressBody(pages, Edit2->text(), writers::hostPathStyle()));
        // Element i of one array belongs to element i of the other: a page
        // without a title stops the command before anything is written.
        if (descriptions.size() < pages.size())
            throw platform::listIndexOutOfBounds(descriptions.size());
        const QStringList addresses = throughTemporaryFile(*this);
        RichEdit1->setPlainText(writers::arrayPaneText(addresses, descriptions));
        enableAfterWriting(*this);
    });
}

QString TForm1::RemoveTheBackSlash(const QString &path)
{
    return writers::removeTheBackSlash(path);
}
