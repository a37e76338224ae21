// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/anchorlayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <cmath>

namespace ui {

AnchorLayout::AnchorLayout(QWidget *parent, QSize baseSize, QSize minimumBaseSize)
    : QLayout(parent)
    , baseSize_(baseSize)
    , minimumBaseSize_(minimumBaseSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetDefaultConstraint);
}

// The layout owns the items, not the widgets in them: deleting a QWidgetItem leaves its control to
// the parent widget.
AnchorLayout::~AnchorLayout()
{
    for (const Placed &placed : std::as_const(placed_))
        delete placed.item;
}

void AnchorLayout::place(QWidget *control, const QRect &base, Anchor horizontal, Anchor vertical)
{
    addChildWidget(control);
    placed_.append({new QWidgetItem(control), base, horizontal, vertical});
    invalidate();
}

void AnchorLayout::place(std::initializer_list<Placement> placements)
{
    for (const Placement &placement : placements)
        place(placement.control, placement.base, placement.horizontal, placement.vertical);
}

double AnchorLayout::scale() const
{
    const QWidget *widget = parentWidget();
    const double dpi = widget ? widget->logicalDpiY() : 96.0;
    // Never below 1: 120 DPI gives 1.25, while 72 DPI keeps the design size.
    return std::max(1.0, dpi / 96.0);
}

QSize AnchorLayout::scaled(QSize size) const
{
    const double factor = scale();
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    // Controls come through place(); anything else stands where it is.
    placed_.append({item, item->geometry(), {}, {}});
}

int AnchorLayout::count() const
{
    return int(placed_.size());
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < placed_.size() ? placed_[index].item : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= placed_.size())
        return nullptr;
    // The item passes to the caller, who must delete it; its rectangle and anchors are dropped
    // here.
    return placed_.takeAt(index).item;
}

QSize AnchorLayout::sizeHint() const
{
    return scaled(baseSize_);
}

QSize AnchorLayout::minimumSize() const
{
    return scaled(minimumBaseSize_);
}

void AnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const double factor = scale();
    const double extraWidth = rect.width() - baseSize_.width() * factor;
    const double extraHeight = rect.height() - baseSize_.height() * factor;
    for (const Placed &placed : std::as_const(placed_)) {
        const auto along = [](double start, double length, double extra, Anchor anchor) {
            // Start 10, length 100, move 0.5 and grow 0.5 with 50 extra give edges 35 and 160, so
            // a length of 125. With 20 missing and shrink 0 the edges are 0 and 100, and the
            // length stays 100.
            const long from = std::lround(start + anchor.move * extra);
            const double grow = extra < 0 && anchor.shrink >= 0 ? anchor.shrink : anchor.grow;
            const long to = std::lround(start + length + (anchor.move + grow) * extra);
            // The length is the difference of the rounded edges, held at 0 or more where the
            // missing room exceeds what the control can give up.
            return std::pair<int, int>(int(from), int(std::max(from, to) - from));
        };
        const auto [x, width] = along(placed.base.x() * factor, placed.base.width() * factor,
                                      extraWidth, placed.horizontal);
        const auto [y, height] = along(placed.base.y() * factor, placed.base.height() * factor,
                                       extraHeight, placed.vertical);
        const QRect target(rect.x() + x, rect.y() + y, width, height);
        // Straight to the widget: a hidden one keeps its place for when it
        // is shown.
        if (QWidget *widget = placed.item->widget())
            widget->setGeometry(target);
        else
            placed.item->setGeometry(target);
    }
}

} // namespace ui
