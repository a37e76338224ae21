// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's line and column display on a large text: the first jump to
// the end (every line above laid out once), then typing there, where each
// key updates the display. Prints its figures.
//
//   bench_editorstatus [LINES]    (ZEPHRANE_NO_STATUS=1: without the display)
#include "editor/tform3.h"
#include "help/desktopassociations.h"
#include "platform/programstart.h"
#include "platform/trash.h"
#include "ui/hints.h"
#include "ui/qtprompter.h"
#include "ui/windowtools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << (i % 10 == 0 ? QStringLiteral("A long line of the page that the pane has to wrap "
                                              "at its width, with words enough for three or four "
                                              "shown lines of the editor, number %1")
                                   .arg(i)
                             : QStringLiteral("<p>Line %1 of the page</p>").arg(i));
    ui::HintTracker hints;
    const help::DesktopClassesRoot classesRoot;
    const ui::WindowTools tools{ui::defaultPrompter(),
                                hints,
                                classesRoot,
                                platform::detachedProgramStarter(),
                                platform::desktopTrash(),
                                platform::secondsSinceEpoch};
    TForm3 editor(tools);
    editor.setNewText(text.join(QLatin1Char('\n')));
    editor.show();
    QApplication::setActiveWindow(&editor);
    (void)QTest::qWaitForWindowExposed(&editor);
    QPlainTextEdit *pane = editor.RichEdit1;
    // Without the display, for comparison.
    if (qEnvironmentVariableIsSet("ZEPHRANE_NO_STATUS"))
        QObject::disconnect(pane, nullptr, &editor, nullptr);

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    const double jump = double(timer.nsecsElapsed()) / 1e6;

    const int keys = 200;
    timer.restart();
    for (int i = 0; i < keys; ++i)
        QTest::keyClick(pane, Qt::Key_X);
    const double perKey = double(timer.nsecsElapsed()) / 1e6 / keys;

    timer.restart();
    for (int i = 0; i < keys; ++i)
        QTest::keyClick(pane, Qt::Key_Left);
    const double perMove = double(timer.nsecsElapsed()) / 1e6 / keys;

    std::printf("build: %s\n", ZEPHRANE_BUILD_CONFIG);
    std::printf("text: %d lines, %lld characters\n", lines,
                static_cast<long long>(editor.text().size()));
    std::printf("  Ctrl+End: %.1f ms (%s %s)\n", jump,
                qPrintable(editor.StatusBar1Panels[0]->text()),
                qPrintable(editor.StatusBar1Panels[1]->text()));
    std::printf("  typing at the end: %.2f ms a key\n", perKey);
    std::printf("  moving the caret at the end: %.2f ms a key\n", perMove);
    return 0;
}
