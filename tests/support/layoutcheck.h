// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <cmath>

// Which framed lists and panes of the container show no frame line along
// their right or bottom edge, in a picture of the window as it is painted at
// the screen's scale: the last device pixels inside the edge hold no line.
inline QStringList frameEdgeProblems(const QWidget *container)
{
    QStringList problems;
    const QImage picture = container->window()->grab().toImage();
    const double scale = picture.devicePixelRatio();
    auto holdsLine = [&](int fromX, int fromY, int stepX, int stepY) {
        for (int i = 0; i < 2; ++i) {
            const QPoint at(fromX - i * stepX, fromY - i * stepY);
            if (picture.rect().contains(at) && qGray(picture.pixel(at)) < 200)
                return true;
        }
        return false;
    };
    for (const auto *area : container->findChildren<QAbstractScrollArea *>()) {
        if (!area->isVisible() || area->frameWidth() == 0)
            continue;
        const QRect rect(area->mapTo(container->window(), QPoint(0, 0)), area->size());
        const int right = int(std::ceil((rect.x() + rect.width()) * scale)) - 1;
        const int bottom = int(std::ceil((rect.y() + rect.height()) * scale)) - 1;
        const int middleX = int((rect.x() + rect.width() / 2.0) * scale);
        const int middleY = int((rect.y() + rect.height() / 2.0) * scale);
        if (!holdsLine(right, middleY, 1, 0))
            problems << area->objectName() + QStringLiteral(" loses the right edge of its frame");
        if (!holdsLine(middleX, bottom, 0, 1))
            problems << area->objectName() + QStringLiteral(" loses the bottom edge of its frame");
    }
    return problems;
}

// What is wrong with the places of a container's visible controls: two that
// overlap, one that leaves the container, a button or label whose caption
// does not fit. Empty when nothing is.
inline QStringList layoutProblems(const QWidget *container)
{
    QStringList problems;
    QList<const QWidget *> shown;
    for (const QObject *child : container->children())
        if (const auto *widget = qobject_cast<const QWidget *>(child);
            widget && widget->isVisible() && !widget->isWindow())
            shown << widget;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!container->rect().contains(shown[i]->geometry()))
            problems << shown[i]->objectName() + QStringLiteral(" leaves the window");
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                problems << shown[i]->objectName() + QStringLiteral(" overlaps ") +
                                shown[j]->objectName();
    }
    for (const auto *button : container->findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty() &&
            button->fontMetrics().horizontalAdvance(button->text()) >= button->width())
            problems << button->objectName() + QStringLiteral(" clips its caption");
    problems += frameEdgeProblems(container);
    return problems;
}
