// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the wizard on a folder of pages, headless, as a user would: "TOC/Menu
// Wizard", Next, the table of contents or the menu, the folder, Next, Finish
// with the default name, and the editor closed again. Prints the path of the
// file the wizard saved, for the browser check.
//
//   zephrane_wizard_site --toc|--menu [--recursive] FOLDER
//
// With --recursive, "Include subfolders" is ticked on the folder's page.
//
// Any prompt (an error box, say) is a failure (exit code 1).
#include "app/forms.h"
#include "app/tform1.h"
#include "scriptedprompter.h"
#include "wizard/twizardform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "zephrane_wizard_site: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool recursive = argc == 4 && std::strcmp(argv[2], "--recursive") == 0;
    if (argc != (recursive ? 4 : 3) ||
        (std::strcmp(argv[1], "--toc") != 0 && std::strcmp(argv[1], "--menu") != 0))
        return fail(
            QStringLiteral("usage: zephrane_wizard_site --toc|--menu [--recursive] FOLDER"));
    const bool toc = std::strcmp(argv[1], "--toc") == 0;
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[argc - 1])).absoluteFilePath();

    // The program starts in a folder of its own: the writers' temporary file
    // goes into the project directory, which is where the program started.
    QTemporaryDir start;
    if (!start.isValid() || !QDir::setCurrent(start.path()))
        return fail(QStringLiteral("no folder to start in"));

    ScriptedPrompter prompter;
    createForms({.prompter = &prompter});
    Form1->show();
    QString saved;
    bool opened = false;
    prompter.onModal([&](QWidget *) {
        QTest::mouseClick(WizardForm->StartNextButton, Qt::LeftButton);
        WizardForm->setRadioChoiceIndex(toc ? 0 : 1);
        QTest::mouseClick(WizardForm->MenuNextButton, Qt::LeftButton);
        opened = WizardForm->openFolder(folder);
        if (!opened)
            return;
        if (recursive)
            QTest::mouseClick(WizardForm->SubfoldersCheckBoxWiz1, Qt::LeftButton);
        QTest::mouseClick(WizardForm->DirectoryNextBtn, Qt::LeftButton);
        saved = QDir(folder).filePath(WizardForm->Edit1->text());
        QTest::mouseClick(WizardForm->FinishButton, Qt::LeftButton);
    });
    prompter.onModal(); // the editor on the saved file, closed at once
    Form1->Wizard1->trigger();

    int status = 0;
    if (!opened)
        status = fail(QStringLiteral("cannot open %1").arg(folder));
    for (const QString &prompt : std::as_const(prompter.unexpected))
        status = fail(QStringLiteral("unexpected prompt: %1").arg(prompt));
    if (!prompter.allAnswered())
        status = fail(QStringLiteral("the wizard did not open the editor"));
    if (status == 0 && !QFileInfo(saved).isFile())
        status = fail(QStringLiteral("nothing saved as %1").arg(saved));
    destroyForms();
    if (status == 0)
        std::printf("%s\n", qPrintable(saved));
    return status;
}
