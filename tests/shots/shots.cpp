// Puts the program's windows into the states worth looking at and saves a
// picture of each: the main window empty, the chooser on a site, the main
// window after taking every page's title, after writing the table of
// contents, the editor on generated code and on a page, the find and
// replace dialogs over the preview pane and over the editor, the About box
// and Useful Links.
//
//   zephrane_shots <output folder>
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "editor/tform3.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "panes/findreplacedialog.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QWidget>

namespace {

QString outputFolder;

void save(QWidget *window, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    QTextStream(stdout) << "saved " << path << '\n';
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
    createForms(&prompter);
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

    prompter.onModal([](QWidget *box) { save(box, QStringLiteral("about")); });
    Form1->About1Click();
    prompter.onModal([](QWidget *box) { save(box, QStringLiteral("useful-links")); });
    Form1->UsefulLinks1Click();

    for (const QString &text : prompter.unexpected)
        QTextStream(stderr) << "unexpected prompt: " << text << '\n';
    destroyForms();
    return 0;
}
