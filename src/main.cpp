#include "app/forms.h"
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("zephrane: no display found (set DISPLAY, or run it on a desktop)\n", stderr);
        return EXIT_FAILURE;
    }
    previousHandler = qInstallMessageHandler(startUpMessages);
    QApplication application(argc, argv);
    startingUp = false;
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEPHRANE_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(ZEPHRANE_APP_ID)));
    createForms();
    Form1->show();
    const int result = application.exec();
    destroyForms();
    return result;
}
