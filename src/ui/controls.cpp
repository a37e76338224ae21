// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include "ui/hints.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace ui {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, bool bold)
{
    auto *label = named(new QLabel(caption, parent), name);
    if (bold) {
        // The label gives out its font as a const reference, so a copy is changed and set back.
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                        const QString &hint)
{
    auto *button = named(new QPushButton(caption, parent), name);
    // Inside a dialog, Enter could otherwise press this button.
    button->setAutoDefault(false);
    setHint(button, hint);
    return button;
}

QAction *makeAction(QObject *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *action = named(new QAction(caption, parent), name);
    setHint(action, hint);
    return action;
}

QAction *addSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

QMenu *makeMenu(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *menu = named(new QMenu(caption, parent), name);
    // A menu's entry in its parent is a separate QAction, so it needs the name too.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    setHint(menu->menuAction(), hint);
    return menu;
}

QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    // A size in points grows with the logical DPI, as AnchorLayout's scale does.
    font.setPointSize(8);
    return font;
}

} // namespace ui
