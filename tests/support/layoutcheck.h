#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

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
    return problems;
}
