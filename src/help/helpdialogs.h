// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>

class QDialog;
class QLineEdit;
class QUrl;
class QWidget;

namespace help {

// A box of fixed size with a dialog border and no minimise or maximise
// boxes, in the program's small dialog font.
void makeFixedDialog(QDialog *dialog, QSize clientSize);
void centreOnScreen(QWidget *window);
// A read-only address box.
QLineEdit *makeAddressBox(QWidget *parent, const char *name, const QString &text);

// The program's icon, 32 by 32.
QPixmap programIcon();

// Hands a file or address to the desktop, which opens it with the program
// it associates with it. Whether that worked is not known, nor reported.
void openWithDesktop(const QUrl &url);

} // namespace help
