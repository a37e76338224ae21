// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readernames.h"

#include "ui/hints.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

bool takesFocusOrShowsContent(const QWidget *widget)
{
    return widget->focusPolicy() != Qt::NoFocus ||
           qobject_cast<const QAbstractScrollArea *>(widget);
}

QString captionOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return {};
}

QString buddyCaption(const QWidget *window, const QWidget *widget)
{
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == widget)
            return label->text();
    return {};
}

} // namespace

QString readerText(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a lone "&", a single one marks the next letter.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size() &&
            caption[i + 1] != QLatin1Char(' ')) {
            ++i;
        }
        text += caption[i];
    }
    static const QRegularExpression closing(QStringLiteral("\\s*(:|->|\\.\\.\\.|\\.\\.)\\s*$"));
    return text.remove(closing).trimmed();
}

void nameAfterLabel(QWidget *control, QLabel *label)
{
    control->setAccessibleName(readerText(label->text()));
    // Readers on this desktop name some controls (combo boxes) only by the
    // label that is their buddy. A label with a "&" keeps none: it would
    // gain a shortcut key.
    if (!label->buddy() && !label->text().contains(QLatin1Char('&')))
        label->setBuddy(control);
}

void nameControlsForReaders(QWidget *window)
{
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    // A combo box before its text box, which is named after it.
    std::stable_partition(controls.begin(), controls.end(),
                          [](const QWidget *w) { return qobject_cast<const QComboBox *>(w); });
    for (QWidget *control : controls) {
        if (qobject_cast<QLabel *>(control) || !takesFocusOrShowsContent(control))
            continue;
        // Only the part after a first "|" is the hint.
        QString hint = hintOf(control);
        hint = hint.mid(hint.indexOf(QLatin1Char('|')) + 1);
        bool namedByHint = false;
        if (control->accessibleName().isEmpty() && captionOf(control).isEmpty()) {
            QString name = readerText(buddyCaption(window, control));
            if (name.isEmpty())
                if (const auto *combo = qobject_cast<const QComboBox *>(control->parentWidget()))
                    name = combo->accessibleName();
            if (name.isEmpty()) {
                name = hint.trimmed();
                namedByHint = !name.isEmpty();
            }
            control->setAccessibleName(name);
        }
        if (!namedByHint && control->accessibleDescription().isEmpty() && !hint.trimmed().isEmpty())
            control->setAccessibleDescription(hint.trimmed());
    }
}

} // namespace ui
