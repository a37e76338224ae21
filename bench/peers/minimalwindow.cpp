// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of start-up: a Qt Widgets window shown and painted, then the
// program ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    window.grab(); // painted, as a window on the screen is
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
