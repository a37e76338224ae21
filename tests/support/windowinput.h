// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/tform3.h"
#include "ui/listbox.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

// How the tests reach the windows as a user does.

// A click on the middle of a row of the list, which selects it.
inline void clickRow(ui::ListBox *list, int row)
{
    QVERIFY(row >= 0 && row < list->count());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
}

// The text of the pane from `from` to `to` selected, the caret at `to`.
inline void selectText(QPlainTextEdit *pane, int from, int to)
{
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
}

// The editor shown and the active window.
inline void showEditor()
{
    Form3->show();
    QApplication::setActiveWindow(Form3);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
}
