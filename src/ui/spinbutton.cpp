// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spinbutton.h"

#include <QKeyEvent>
#include <QToolButton>

namespace ui {

SpinButton::SpinButton(QWidget *parent)
    : QWidget(parent)
{
    UpButton = new QToolButton(this);
    UpButton->setObjectName(QStringLiteral("SpinButton1Up"));
    UpButton->setArrowType(Qt::UpArrow);
    UpButton->setFocusPolicy(Qt::NoFocus);
    DownButton = new QToolButton(this);
    DownButton->setObjectName(QStringLiteral("SpinButton1Down"));
    DownButton->setArrowType(Qt::DownArrow);
    DownButton->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::TabFocus);
    connect(UpButton, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(DownButton, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        Q_EMIT upClicked();
    else if (event->key() == Qt::Key_Down)
        Q_EMIT downClicked();
    else
        QWidget::keyPressEvent(event);
}

void SpinButton::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    UpButton->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 25 gives 12 above and 13 below.
    DownButton->setGeometry(0, half, width(), height() - half);
}

} // namespace ui
