// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of a window that shows text: a Qt Widgets window with one line of
// text, shown and painted, then the program ends. Its text costs what any
// window with text pays at first: the system's fonts listed and one loaded.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Zephrane"));
    window.resize(640, 480);
    window.show();
    window.grab(); // painted, as a window on the screen is
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
