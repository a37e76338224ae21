// Writes the table of contents, both menus and the arrays of a project, as
// the main window's writers make them, into files for the browser check.
//
//   zephrane_write_site --project-dir DIR --base BASE --toc FILE --menu FILE
//       --menu-without-button FILE --arrays FILE [PAGE DESCRIPTION]...
//
// Each file holds the output pane's text as the editor would save it. Any
// message the program shows is a failure (exit code 1).
#include "app/forms.h"
#include "app/tform1.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "scriptedprompter.h"
#include "ui/listbox.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "zephrane_write_site: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    const QList<QCommandLineOption> options{
        {QStringLiteral("project-dir"), QStringLiteral("Project directory."),
         QStringLiteral("dir")},
        {QStringLiteral("base"), QStringLiteral("Base path."), QStringLiteral("path")},
        {QStringLiteral("toc"), QStringLiteral("Table of contents file."), QStringLiteral("file")},
        {QStringLiteral("menu"), QStringLiteral("Menu with a button."), QStringLiteral("file")},
        {QStringLiteral("menu-without-button"), QStringLiteral("Menu without a button."),
         QStringLiteral("file")},
        {QStringLiteral("arrays"), QStringLiteral("Arrays file."), QStringLiteral("file")},
    };
    parser.addOptions(options);
    parser.addPositionalArgument(QStringLiteral("pages"),
                                 QStringLiteral("PAGE DESCRIPTION pairs."));
    parser.process(app);
    for (const QCommandLineOption &option : options)
        if (!parser.isSet(option))
            return fail(QStringLiteral("--%1 is missing").arg(option.names().first()));
    const QStringList pairs = parser.positionalArguments();
    if (pairs.size() % 2 != 0)
        return fail(QStringLiteral("every page needs a description"));

    ScriptedPrompter prompter;
    createForms(&prompter);
    QStringList pages;
    QStringList descriptions;
    for (qsizetype i = 0; i < pairs.size(); i += 2) {
        pages << pairs[i];
        descriptions << pairs[i + 1];
    }
    Form1->ListBox1->setEntries(pages);
    Form1->ListBox2->setEntries(descriptions);
    Form1->Edit2->setText(parser.value(QStringLiteral("base")));
    Form1->Label1->setText(parser.value(QStringLiteral("project-dir")));
    Form1->Array1->setEnabled(true);

    const std::pair<QAction *, QString> runs[] = {
        {Form1->CreateTOC1, QStringLiteral("toc")},
        {Form1->CreateMenuwithButton1, QStringLiteral("menu")},
        {Form1->CreateaMenuWthoutaButton1, QStringLiteral("menu-without-button")},
        {Form1->Array1, QStringLiteral("arrays")},
    };
    int status = 0;
    for (const auto &[entry, option] : runs) {
        Form1->RichEdit1->clear();
        entry->trigger();
        if (!prompter.unexpected.isEmpty()) {
            status = fail(prompter.unexpected.join(QLatin1Char('\n')));
            break;
        }
        try {
            platform::writePaneTextFile(parser.value(option), Form1->RichEdit1->toPlainText(),
                                        platform::TextEncoding::Utf8);
        } catch (const platform::PlatformError &error) {
            status = fail(error.message());
            break;
        }
    }
    destroyForms();
    return status;
}
