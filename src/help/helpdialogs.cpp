// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpdialogs.h"

#include "ui/controls.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QUrl>

namespace help {

void makeFixedDialog(QDialog *dialog, QSize clientSize)
{
    // CustomizeWindowHint turns off the default title bar hints, so just those listed here remain.
    // Setting the flags hides a visible window, so call this before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFont(ui::windowFont());
    dialog->setFixedSize(clientSize);
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        // The frame is centred, not the client area, because move() places the frame's corner.
        // Without a screen the window stays where it is.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

QLineEdit *makeAddressBox(QWidget *parent, const char *name, const QString &text)
{
    auto *box = ui::named(new QLineEdit(text, parent), name);
    box->setReadOnly(true);
    // Shows an address too long for the box from its start, not its end.
    box->setCursorPosition(0);
    return box;
}

QPixmap programIcon()
{
    // A page with a folded corner and the program's initial.
    QPixmap icon(32, 32);
    // A new pixmap holds undefined pixels, so it is cleared before painting.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    // The half coordinates put the 1 pixel pen on pixel centres: a line at x = 5.5 fills the
    // column from 5 to 6 instead of smearing over two.
    page.moveTo(5.5, 1.5);
    page.lineTo(20.5, 1.5);
    page.lineTo(27.5, 8.5);
    page.lineTo(27.5, 30.5);
    page.lineTo(5.5, 30.5);
    page.closeSubpath();
    painter.setPen(QPen(QColor(40, 40, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.setBrush(QColor(210, 215, 235));
    painter.drawPolygon(QPolygonF({{20.5, 1.5}, {20.5, 8.5}, {27.5, 8.5}}));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(QColor(20, 70, 170));
    painter.drawText(QRect(5, 8, 23, 22), Qt::AlignCenter, QStringLiteral("Z"));
    return icon;
}

void openWithDesktop(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

} // namespace help
