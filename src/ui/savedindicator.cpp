// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/savedindicator.h"

#include <QFont>
#include <QLabel>

namespace ui {

namespace {

void setLook(QLabel *indicator, const QString &text, const QString &styleSheet)
{
    indicator->setText(text);
    if (indicator->styleSheet() == styleSheet)
        return;
    // Setting a style sheet on a shown label would give it the application's
    // font in place of the window's.
    const QFont font = indicator->font();
    indicator->setStyleSheet(styleSheet);
    indicator->setFont(font);
}

} // namespace

namespace {
const QString notSavedLook = QStringLiteral("color: red;");
}

void showProjectNotSaved(QLabel *indicator)
{
    setLook(indicator, QStringLiteral("Project Not Saved .."), notSavedLook);
}

bool showsProjectNotSaved(const QLabel *indicator)
{
    return indicator->text() == QLatin1String("Project Not Saved ..") &&
           indicator->styleSheet() == notSavedLook;
}

void showProjectSaved(QLabel *indicator)
{
    setLook(indicator, QStringLiteral("Project Saved"), QStringLiteral("color: palette(window);"));
}

} // namespace ui
