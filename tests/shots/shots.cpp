// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the program's windows into the states worth looking at and saves a
// picture of each: the main window empty, the chooser on a site, the main
// window after taking every page's title, after writing the table of
// contents, the editor on generated code and on a page, the find and
// replace dialogs over the preview pane and over the editor, the editor's
// menus and its status bar on a new page, the font and print dialogs, the
// new page as printed (printed.pdf), the About box, Useful Links and the
// wizard's four pages.
//
//   zephrane_shots <output folder>
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "panes/findreplacedialog.h"
#include "platform/prompter.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "ui/qtprompter.h"
#include "wizard/twizardform.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace {

QString outputFolder;

void save(QWidget *window, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
    if (window->grab().save(path))
        QTextStream(stdout) << "saved " << path << '\n';
    else
        QTextStream(stderr) << "could not save " << path << '\n';
}

// A window with one of its dialogs over it, where the dialog stands.
void saveWithDialog(QWidget *window, QWidget *dialog, const QString &name)
{
    QApplication::processEvents();
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    painter.drawPixmap(dialog->geometry().topLeft() - window->geometry().topLeft(), dialog->grab());
    painter.setPen(Qt::darkGray);
    painter.drawRect(QRect(dialog->geometry().topLeft() - window->geometry().topLeft(),
                           dialog->size() - QSize(1, 1)));
    painter.end();
    const QString path = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
    picture.save(path);
    QTextStream(stdout) << "saved " << path << '\n';
}

// Opens a find or replace dialog, fills it in and presses Find Next.
void findIn(panes::FindReplaceDialog *dialog, const QString &what, const QString &replacement)
{
    dialog->openDialog();
    dialog->FindText->setText(what);
    if (dialog->ReplaceText)
        dialog->ReplaceText->setText(replacement);
    dialog->WholeWord->setChecked(true);
    dialog->FindNextButton->click();
}

void writeSite(const TestSite &site)
{
    site.write(QStringLiteral("index.htm"),
               "<html>\r\n<head>\r\n<title>Welcome to our club</title>\r\n</head>\r\n"
               "<body>\r\n<h1>Welcome</h1>\r\n<p>News and dates.</p>\r\n</body>\r\n</html>\r\n");
    site.write(QStringLiteral("about us.htm"),
               "<HTML><HEAD><TITLE>  About us  </TITLE></HEAD><BODY>Who we are</BODY></HTML>\n");
    site.write(QStringLiteral("contact.html"),
               "<html><head><title>Contact &amp; directions</title></head><body></body></html>\n");
    site.write(QStringLiteral("gallery.htm"), "<html><body>No title here</body></html>\n");
    site.write(QStringLiteral("notes.txt"), "not a page");
}

// A menu as it drops down.
void saveMenu(QMenu *menu, const QPoint &at, const QString &name)
{
    menu->popup(at);
    save(menu, name);
    menu->hide();
}

// A real dialog of the program, pictured once it is up and then cancelled.
void saveDialog(const QString &name, const std::function<void()> &show)
{
    QTimer::singleShot(300, [name] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            save(dialog, name);
            dialog->close();
        }
    });
    show();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: zephrane_shots <output folder>\n";
        return 2;
    }
    outputFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outputFolder);

    TestSite site;
    writeSite(site);
    ScriptedPrompter prompter;
    createForms({.prompter = &prompter});
    Form1->show();
    save(Form1, QStringLiteral("main-start"));

    Form2->openFolder(site.path());
    Form1->selectFilesbuttonClick();
    save(Form2, QStringLiteral("chooser"));
    QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    save(Form1, QStringLiteral("main-loaded"));

    Form1->FindandAddTitlestoAll1Click();
    save(Form1, QStringLiteral("main-titles"));

    Form1->ListBoxToMemo();
    save(Form1, QStringLiteral("main-toc"));
    const QSize designed = Form1->size();
    Form1->resize(designed * 1.5);
    save(Form1, QStringLiteral("main-large"));
    Form1->resize(Form1->minimumSizeHint());
    save(Form1, QStringLiteral("main-small"));
    Form1->resize(designed);

    prompter.onModal([](QWidget *editor) { save(editor, QStringLiteral("editor-code")); });
    Form1->OpenFileForEditingButtonClick();

    Form1->ListBox1->selectRow(0);
    Form1->ListBox1Click();
    prompter.onModal([](QWidget *editor) {
        save(editor, QStringLiteral("editor-page"));
        findIn(Form3->FindDialog1, QStringLiteral("About"), {});
        saveWithDialog(editor, Form3->FindDialog1, QStringLiteral("editor-find"));
        Form3->FindDialog1->close();
        findIn(Form3->ReplaceDialog1, QStringLiteral("Who"), QStringLiteral("Whom"));
        saveWithDialog(editor, Form3->ReplaceDialog1, QStringLiteral("editor-replace"));
    });
    Form1->richedit2DblClick();

    // The page is in the preview pane again after the editor closed.
    findIn(Form1->FindDialog1, QStringLiteral("title"), {});
    saveWithDialog(Form1, Form1->FindDialog1, QStringLiteral("main-find"));
    Form1->FindDialog1->close();
    findIn(Form1->ReplaceDialog1, QStringLiteral("us"), QStringLiteral("them"));
    saveWithDialog(Form1, Form1->ReplaceDialog1, QStringLiteral("main-replace"));
    Form1->ReplaceDialog1->close();

    prompter.onModal([&prompter](QWidget *editor) {
        Form3->NewHTMLFile1Click();
        QTextCursor cursor = Form3->RichEdit1->textCursor();
        cursor.setPosition(Form3->text().indexOf(QStringLiteral("My Heading")));
        Form3->RichEdit1->setTextCursor(cursor);
        save(editor, QStringLiteral("editor-newpage"));
        const QPoint corner = editor->mapToGlobal(QPoint(0, 0));
        saveMenu(Form3->File1, corner, QStringLiteral("editor-menu-file"));
        saveMenu(Form3->Edit1, corner, QStringLiteral("editor-menu-edit"));
        saveMenu(Form3->PopupMenu1, corner, QStringLiteral("editor-popup"));
        prompter.answerPrint(QDir(outputFolder).filePath(QStringLiteral("printed.pdf")));
        Form3->Button6Click();
        Form3->setModified(false);
    });
    Form1->OpenFileForEditingButtonClick();

    platform::Prompter &real = ui::defaultPrompter();
    saveDialog(QStringLiteral("font-dialog"), [&] {
        QFont font = Form3->RichEdit1->font();
        QColor color(Qt::black);
        real.chooseFont(Form3, font, color);
    });
    saveDialog(QStringLiteral("print-dialog"),
               [&] { real.choosePrinter(Form3, Form3->printer()); });
    saveDialog(QStringLiteral("print-setup-dialog"),
               [&] { real.setUpPrinter(Form3, Form3->printer()); });

    prompter.onModal([](QWidget *box) { save(box, QStringLiteral("about")); });
    Form1->About1Click();
    prompter.onModal([](QWidget *box) { save(box, QStringLiteral("useful-links")); });
    Form1->UsefulLinks1Click();

    prompter.onModal([&](QWidget *) {
        save(WizardForm, QStringLiteral("wizard-1-start"));
        QTest::mouseClick(WizardForm->StartNextButton, Qt::LeftButton);
        save(WizardForm, QStringLiteral("wizard-2-choice"));
        QTest::mouseClick(WizardForm->MenuNextButton, Qt::LeftButton);
        WizardForm->openFolder(site.path());
        save(WizardForm, QStringLiteral("wizard-3-directory"));
        QTest::mouseClick(WizardForm->DirectoryNextBtn, Qt::LeftButton);
        save(WizardForm, QStringLiteral("wizard-4-create"));
    });
    Form1->Wizard1->trigger();

    for (const QString &text : prompter.unexpected)
        QTextStream(stderr) << "unexpected prompt: " << text << '\n';
    destroyForms();
    return 0;
}
