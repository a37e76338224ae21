// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/forms.h"
#include "app/startarguments.h"
#include "app/startfolder.h"
#include "app/tform1.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

bool startingUp = true;
QtMessageHandler previousHandler = nullptr;

// While the application object is made, Qt's own complaints about a display it
// cannot reach end in an abort with a page of text; say it in one line instead.
void startUpMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (startingUp && QByteArray(context.category ? context.category : "").startsWith("qt.qpa"))
        return;
    if (startingUp && type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "zephrane: cannot open the display%s%s (is the X server running?)\n",
                     display.isEmpty() ? "" : " ", display.constData());
        std::_Exit(EXIT_FAILURE);
    }
    previousHandler(type, context, message);
}

StartRequest readArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return readStartArguments(arguments);
}

} // namespace

int main(int argc, char *argv[])
{
    // Help and version need no display: they are answered before Qt starts.
    const StartRequest early = readArguments(argc, argv);
    if (early.kind == StartRequest::Kind::Help || early.kind == StartRequest::Kind::Version) {
        const QString text =
            early.kind == StartRequest::Kind::Help ? startHelpText() : startVersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("zephrane: no display found (set DISPLAY, or run it on a desktop)\n", stderr);
        return EXIT_FAILURE;
    }
    previousHandler = qInstallMessageHandler(startUpMessages);
    QApplication application(argc, argv);
    startingUp = false;
    // Qt has taken its own options (-platform, -style ...) out of argv now.
    const StartRequest request = readArguments(argc, argv);
    if (request.kind == StartRequest::Kind::UsageError) {
        std::fprintf(stderr, "zephrane: %s (see zephrane --help)\n",
                     request.usageProblem.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEPHRANE_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(ZEPHRANE_APP_ID)));
    createForms();
    Form1->show();
    if (!request.folder.isEmpty())
        openFolderArgumentWhenShown(request.folder);
    const int result = application.exec();
    destroyForms();
    return result;
}
