// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class PageTemplate;

// The mail template holder; never shown. It carries the feedback mail and a
// copy of the new page skeleton, which nothing reads.
class TForm5 : public QObject
{
    Q_OBJECT
public:
    explicit TForm5(QObject *parent = nullptr);

    PageTemplate *RichEdit1 = nullptr; // the new page skeleton
    PageTemplate *RichEdit2 = nullptr; // the feedback mail, line by line
};

extern TForm5 *Form5;
