#include "app/forms.h"
#include "app/tform1.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Without a display Qt would abort with a long message; say it in one line.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("zephrane: no display found (set DISPLAY, or run it on a desktop)\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    createForms();
    Form1->show();
    const int result = application.exec();
    destroyForms();
    return result;
}
