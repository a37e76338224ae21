// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/tusefullinksdlg1.h"

#include "help/addresses.h"
#include "help/helpdialogs.h"
#include "ui/controls.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

using ui::named;

TUsefulLinksDlg1 *UsefulLinksDlg1 = nullptr;

TUsefulLinksDlg1::TUsefulLinksDlg1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UsefulLinksDlg1"));
    setWindowTitle(QStringLiteral("Useful Links - Double-click and go ...."));
    // Wider than the box was first drawn, so that the addresses show whole in
    // the fonts of this desktop.
    help::makeFixedDialog(this, {452, 231});

    OKBtn = ui::makeButton(this, "OKBtn", QStringLiteral("OK"));
    OKBtn->setGeometry(369, 196, 75, 25);

    Bevel1 = named(new QFrame(this), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 353, 180);

    // The reference members bind to the dialog's own pointers, so filling in a row in the loop
    // below sets Label1, Edit1, Button1 and so on. The table is const, but the pointers it refers
    // to can still be assigned.
    const struct
    {
        QLabel *&label;
        const char *labelName;
        const char *caption;
        QLineEdit *&box;
        const char *boxName;
        QString address;
        QPushButton *&button;
        const char *buttonName;
        const char *buttonCaption;
    } rows[] = {
        {Label1, "Label1", "Orvel On-line Help", Edit1, "Edit1", help::onlineHelpAddress(), Button1,
         "Button1", "Orvel"},
        {Label2, "Label2", "JavaScript Tutorial", Edit2, "Edit2", help::javaScriptTutorialAddress(),
         Button2, "Button2", "JavaScript"},
        {Label3, "Label3", "HTML Tutorial", Edit3, "Edit3", help::htmlTutorialAddress(), Button3,
         "Button3", "HTML"},
    };
    // Rows start at 18, 74 and 130. The last box spans 148 to 170, inside the frame that ends at
    // 188; a fourth row would start at 186, so it needs a taller frame and dialog.
    int top = 18;
    for (const auto &row : rows) {
        row.label = ui::makeLabel(this, row.labelName, QString::fromLatin1(row.caption), true);
        row.label->setGeometry(18, top, 333, 16);
        row.box = help::makeAddressBox(this, row.boxName, row.address);
        row.box->setGeometry(18, top + 18, 333, 22);
        row.box->installEventFilter(this);
        row.button = ui::makeButton(this, row.buttonName, QString::fromLatin1(row.buttonCaption));
        row.button->setGeometry(369, top + 16, 75, 25);
        top += 56;
    }

    // Enter presses the focused button; with the focus in an address box it presses OK.
    for (QPushButton *button : {OKBtn, Button1, Button2, Button3})
        button->setAutoDefault(true);
    OKBtn->setDefault(true);

    // Keeps the frame beneath the labels and boxes that lie inside it.
    Bevel1->lower();
    // Tab goes through the three addresses first and then their buttons, not row by row; the calls
    // must follow that order.
    setTabOrder(OKBtn, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    OKBtn->setFocus();

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, &TUsefulLinksDlg1::Edit1Change);
    connect(Button2, &QPushButton::clicked, this, &TUsefulLinksDlg1::Edit2Click);
    connect(Button3, &QPushButton::clicked, this, &TUsefulLinksDlg1::Edit3Click);
}

bool TUsefulLinksDlg1::eventFilter(QObject *watched, QEvent *event)
{
    // A click opens the address; the release that ends a double click does
    // not open it a second time.
    const auto *box = qobject_cast<QLineEdit *>(watched);
    // The null check comes first because the cast gives null for an object that is no line edit.
    if (box && (box == Edit1 || box == Edit2 || box == Edit3)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            doubleClicked_ = false;
            break;
        // A double click arrives as press, release, double click, release. The first release opens
        // the address, this sets the flag, and the second release finds it set and only clears it.
        case QEvent::MouseButtonDblClick:
            doubleClicked_ = true;
            break;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The release must also fall inside the box, so a press can be called off by dragging
            // out of it before letting go.
            const bool click = mouse->button() == Qt::LeftButton && !doubleClicked_ &&
                               box->rect().contains(mouse->position().toPoint());
            // Cleared before a slot runs, so the next click starts afresh whatever the slot does.
            doubleClicked_ = false;
            if (click) {
                if (box == Edit1)
                    Edit1Change();
                else if (box == Edit2)
                    Edit2Click();
                else
                    Edit3Click();
            }
            break;
        }
        default:
            break;
        }
    }
    // The mouse events go on to the box, so its text can still be selected and copied.
    return QDialog::eventFilter(watched, event);
}

void TUsefulLinksDlg1::keyPressEvent(QKeyEvent *event)
{
    // No cancel button, so Escape does not close the box.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would reject the dialog on Escape, so its handler is bypassed. Accepting the
        // event also keeps it from moving on to a parent widget. The title bar's close button is
        // not affected.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TUsefulLinksDlg1::showEvent(QShowEvent *event)
{
    // Done at each showing, so a box that was moved and closed comes back centred with the focus
    // on OK.
    help::centreOnScreen(this);
    OKBtn->setFocus();
    QDialog::showEvent(event);
}

void TUsefulLinksDlg1::Edit1Change()
{
    openAddress(Edit1);
}

void TUsefulLinksDlg1::Edit2Click()
{
    openAddress(Edit2);
}

void TUsefulLinksDlg1::Edit3Click()
{
    openAddress(Edit3);
}

void TUsefulLinksDlg1::openAddress(const QLineEdit *box)
{
    // The address is taken from the box at the time of the click, so what opens is what the box
    // shows.
    help::openWithDesktop(QUrl(box->text()));
}
