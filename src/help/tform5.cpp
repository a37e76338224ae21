// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/tform5.h"

#include "help/addresses.h"
#include "help/feedbackmail.h"
#include "writers/templates.h"
#include "writers/tform4.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Form5"));
    RichEdit1 = new PageTemplate("RichEdit1", writers::htmlPageSkeletonLines(), this);
    RichEdit2 = new PageTemplate(
        "RichEdit2", help::feedbackMailLines(help::feedbackAddress(), help::feedbackSubject()),
        this);
}
