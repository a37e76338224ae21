// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QObject;
class QPushButton;
class QWidget;

// The builders every window makes its controls and menus with: each control
// carries its name as its objectName, so that it can be found by name.
namespace ui {

template <typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, bool bold = false);
// A push button that is never the window's default on its own.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QString &hint = {});
QAction *makeAction(QObject *parent, const char *name, const QString &caption,
                    const QString &hint = {});
// A separator named as the menu's other entries are.
QAction *addSeparator(QMenu *menu, const char *name);
// A menu whose own entry in its parent menu carries the same name.
QMenu *makeMenu(QWidget *parent, const char *name, const QString &caption,
                const QString &hint = {});

// The windows' font: MS Sans Serif at 8 points, or the sans-serif face
// nearest to it where that is not installed.
QFont windowFont();

} // namespace ui
