// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frameedges.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

class FrameEdgeKeeper : public QObject
{
public:
    explicit FrameEdgeKeeper(QObject *parent)
        : QObject(parent)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!adjusting_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                            event->type() == QEvent::Show))
            keepWhole(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void keepWhole(QWidget *area)
    {
        const double scale = area->devicePixelRatioF();
        if (scale == std::floor(scale) || !area->parentWidget())
            return;
        const QPoint origin = area->mapTo(area->window(), QPoint(0, 0));
        QRect rect = area->geometry();
        // A pixel or two at most: the edge then falls where it is painted.
        for (int step = 0; step < 3 && !frameEdgeShows(origin.x() + rect.width(), scale); ++step)
            rect.setWidth(rect.width() - 1);
        for (int step = 0; step < 3 && !frameEdgeShows(origin.y() + rect.height(), scale); ++step)
            rect.setHeight(rect.height() - 1);
        if (rect == area->geometry())
            return;
        adjusting_ = true;
        area->setGeometry(rect);
        adjusting_ = false;
    }

    bool adjusting_ = false;
};

} // namespace

bool frameEdgeShows(int edge, double scale)
{
    const double device = edge * scale;
    const double fraction = device - std::floor(device);
    return scale == std::floor(scale) || (fraction > 0 && fraction <= 0.5);
}

void keepFrameEdgesWhole(QWidget *window)
{
    auto *keeper = new FrameEdgeKeeper(window);
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>())
        if (area->frameWidth() > 0)
            area->installEventFilter(keeper);
}

} // namespace ui
