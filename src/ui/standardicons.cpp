// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/standardicons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

namespace ui {

namespace {

// Sets the picture at the button's first show event, then goes.
class IconAtFirstShow : public QObject
{
public:
    IconAtFirstShow(QAbstractButton *button, QStyle::StandardPixmap which)
        : QObject(button)
        , which_(which)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            static_cast<QAbstractButton *>(watched)->setIcon(standardIcon(which_));
            watched->removeEventFilter(this);
            // The filter is still running here, so it may not be deleted on the spot.
            deleteLater();
        }
        return false;
    }

private:
    QStyle::StandardPixmap which_;
};

// The pictures read so far, kept by the application and gone with it.
class IconCache : public QObject
{
public:
    explicit IconCache(QStyle *style)
        : QObject(QCoreApplication::instance())
        , style(style)
    {}

    QPointer<QStyle> style;
    QHash<int, QIcon> icons;
};

} // namespace

QIcon standardIcon(QStyle::StandardPixmap which)
{
    static QPointer<IconCache> cache;
    QStyle *style = QApplication::style();
    // The cached icons belong to one style: a changed or destroyed style starts a new cache. The
    // guarded pointer turns null when the application deletes the cache.
    if (!cache || cache->style != style) {
        delete cache;
        cache = new IconCache(style);
    }
    auto found = cache->icons.constFind(which);
    if (found == cache->icons.constEnd())
        found = cache->icons.insert(which, style->standardIcon(which));
    return *found;
}

void setStandardIconWhenShown(QAbstractButton *button, QStyle::StandardPixmap which)
{
    new IconAtFirstShow(button, which);
}

} // namespace ui
