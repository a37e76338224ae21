// Puts the program's windows into the states worth looking at and saves a
// picture of each: the main window empty, the chooser on a site, the main
// window after taking every page's title, after writing the table of
// contents, the editor on generated code and on a page, and the wizard's
// four pages.
//
//   zephrane_shots <output folder>
#include "app/forms.h"
#include "app/tform1.h"
#include "chooser/tform2.h"
#include "scriptedprompter.h"
#include "testsite.h"
#include "ui/listbox.h"
#include "wizard/twizardform.h"

#include <QApplication>
#include <QDir>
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

    prompter.onModal([](QWidget *editor) { save(editor, QStringLiteral("editor-code")); });
    Form1->OpenFileForEditingButtonClick();

    Form1->ListBox1->selectRow(0);
    Form1->ListBox1Click();
    prompter.onModal([](QWidget *editor) { save(editor, QStringLiteral("editor-page")); });
    Form1->richedit2DblClick();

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
