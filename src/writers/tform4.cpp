// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/tform4.h"

#include "writers/templates.h"

TForm4 *Form4 = nullptr;

PageTemplate::PageTemplate(const char *name, QStringList lines, QObject *parent)
    : QObject(parent)
    , lines_(std::move(lines))
{
    setObjectName(QLatin1String(name));
}

QString PageTemplate::text() const
{
    return writers::templateText(lines_);
}

HolderLabel::HolderLabel(const char *name, QString caption, QObject *parent)
    : QObject(parent)
    , caption_(std::move(caption))
{
    setObjectName(QLatin1String(name));
}

TForm4::TForm4(QObject *parent)
    : QObject(parent)
{
    // Object names repeat the member names, so a child can also be found by name. Each child has
    // the holder as parent and is deleted with it, so these pointers must not outlive it.
    setObjectName(QStringLiteral("Form4"));
    MenuTopRichEdit = new PageTemplate("MenuTopRichEdit", writers::menuTopLines(), this);
    MenuBottomRichEdit = new PageTemplate("MenuBottomRichEdit", writers::menuBottomLines(), this);
    TOCTopRichEdit = new PageTemplate("TOCTopRichEdit", writers::tocTopLines(), this);
    TOCBottomRichEdit = new PageTemplate("TOCBottomRichEdit", writers::tocBottomLines(), this);
    Label1 = new HolderLabel("Label1", QStringLiteral("Drop Down Menu with Button"), this);
    Label2 = new HolderLabel("Label2", QStringLiteral("Table of Contents"), this);
    MenuNoTopRichEdit = new PageTemplate("MenuNoTopRichEdit", writers::menuNoTopLines(), this);
    MenuNoBottomRichEdit =
        new PageTemplate("MenuNoBottomRichEdit", writers::menuNoBottomLines(), this);
    Label3 = new HolderLabel("Label3", QStringLiteral("Drop Down Menu Without a Button"), this);
    HTMLCode = new PageTemplate("HTMLCode", writers::htmlPageSkeletonLines(), this);
}
