// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>
#include <initializer_list>

namespace ui {

// How a control follows its window along one axis when the window is larger
// (or smaller) than its base size: it moves by `move` and grows by `grow`
// times the extra room; where the window is smaller, it shrinks by `shrink`
// (negative: as it grows) times the missing room.
struct Anchor
{
    double move = 0;
    double grow = 0;
    double shrink = -1;
};

// A layout that puts every control at the place its window was designed
// with, at the base size, and shares out any extra room by the controls'
// anchors: lists and panes take the new room, buttons keep their size and
// move along with their neighbours. The whole design is scaled by the
// screen's text size (logical DPI over 96), so that captions in a larger
// font still fit. Hidden controls are placed too, so they stand in their
// place when shown.
class AnchorLayout : public QLayout
{
    Q_OBJECT
public:
    // `baseSize` is the size of the parent widget the places are given for;
    // `minimumBaseSize` the smallest it may become, at the same scale.
    AnchorLayout(QWidget *parent, QSize baseSize, QSize minimumBaseSize);
    ~AnchorLayout() override;

    void place(QWidget *control, const QRect &base, Anchor horizontal = {}, Anchor vertical = {});
    struct Placement
    {
        QWidget *control;
        QRect base;
        Anchor horizontal;
        Anchor vertical;
    };
    void place(std::initializer_list<Placement> placements);
    // The text scale of the parent's screen: 1 at 96 DPI.
    double scale() const;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Placed
    {
        QLayoutItem *item;
        QRect base;
        Anchor horizontal;
        Anchor vertical;
    };
    QSize scaled(QSize size) const;
    QList<Placed> placed_;
    QSize baseSize_;
    QSize minimumBaseSize_;
};

} // namespace ui
