// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/tokrightdlg.h"

#include "help/addresses.h"
#include "help/defaultprogram.h"
#include "help/feedbackmail.h"
#include "help/helpdialogs.h"
#include "help/programassociation.h"
#include "help/tform5.h"
#include "help/version.h"
#include "ui/controls.h"
#include "ui/errorbox.h"
#include "writers/tform4.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

using ui::named;

TOKRightDlg *OKRightDlg = nullptr;

TOKRightDlg::TOKRightDlg(const ui::WindowTools &tools, QWidget *parent)
    : QDialog(parent)
    , tools_(tools)
{
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(QStringLiteral("About ..."));
    // Wider than the box was first drawn, so that the help address shows
    // whole in the fonts of this desktop.
    help::makeFixedDialog(this, {440, 179});

    OKBtn = ui::makeButton(this, "OKBtn", QStringLiteral("OK"));
    OKBtn->setGeometry(356, 8, 75, 25);
    CancelBtn = ui::makeButton(this, "CancelBtn", QStringLiteral("Cancel"));
    CancelBtn->setGeometry(356, 38, 75, 25);

    Bevel1 = named(new QFrame(this), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 337, 163);

    Label1 = ui::makeLabel(this, "Label1", QStringLiteral("Zephrane"), true);
    QFont nameFont = Label1->font();
    nameFont.setPixelSize(13);
    Label1->setFont(nameFont);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(16, 14, 281, 34);

    Label2 = ui::makeLabel(this, "Label2", help::rightsLine());
    Label2->setGeometry(16, 72, 321, 16);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(help::programIcon());
    Image1->setScaledContents(true);
    Image1->setGeometry(305, 131, 32, 32);

    // Both addresses read like labels, their text level with the labels';
    // they answer a double click.
    Edit1 = help::makeAddressBox(this, "Edit1", help::onlineHelpAddress());
    Edit1->setFrame(false);
    QPalette labelColours = Edit1->palette();
    labelColours.setColor(QPalette::Base, labelColours.color(QPalette::Window));
    Edit1->setPalette(labelColours);
    Edit1->setGeometry(13, 96, 330, 18);

    Edit2 = help::makeAddressBox(this, "Edit2", help::feedbackAddress());
    Edit2->setFrame(false);
    QPalette menuColours = Edit2->palette();
    menuColours.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    Edit2->setPalette(menuColours);
    Edit2->setGeometry(13, 118, 284, 18);

    Label3 = ui::makeLabel(this, "Label3", QLatin1String("Version ") + help::programVersion());
    Label3->setGeometry(16, 50, 281, 16);

    Button1 = ui::makeButton(this, "Button1", QStringLiteral("E-mail"));
    Button1->setGeometry(356, 115, 75, 25);
    Button2 = ui::makeButton(this, "Button2", QStringLiteral("On-line Help"));
    Button2->setGeometry(356, 146, 75, 25);

    // Enter presses the button that has the focus, else OK.
    for (QPushButton *button : {OKBtn, CancelBtn, Button1, Button2})
        button->setAutoDefault(true);
    OKBtn->setDefault(true);

    Bevel1->lower();
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, Button2);
    OKBtn->setFocus();

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TOKRightDlg::Edit2DblClick);
    connect(Button2, &QPushButton::clicked, this, &TOKRightDlg::Edit1DblClick);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
}

bool TOKRightDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Edit1)
            Edit1DblClick();
        else if (watched == Edit2)
            Edit2DblClick();
    }
    // The event is not swallowed after the slot has run, so the box still gets its double click
    // and selects text as usual.
    return QDialog::eventFilter(watched, event);
}

void TOKRightDlg::showEvent(QShowEvent *event)
{
    help::centreOnScreen(this);
    // The same dialog is shown again after closing, so the focus is put back on OK each time
    // instead of staying where the user left it.
    OKBtn->setFocus();
    QDialog::showEvent(event);
}

void TOKRightDlg::Edit1DblClick()
{
    // The extension picks the program and the address is its argument: the program for "htm" files
    // is looked up, though no such file is involved.
    OpenWithDefaultProgram(QStringLiteral("htm"), Edit1->text());
}

void TOKRightDlg::Edit2DblClick()
{
    ui::guarded(tools_.prompter, [&] {
        // The recipient is the template's, whatever the box shows.
        const QString path = help::writeFeedbackMail(Form5->RichEdit2->lines());
        help::openWithDesktop(QUrl::fromLocalFile(path));
    });
}

QString TOKRightDlg::GetProgramAssociation(const QString &extension)
{
    QString path;
    ui::guarded(tools_.prompter,
                [&] { path = help::getProgramAssociation(tools_.classesRoot, extension); });
    return path;
}

void TOKRightDlg::OpenWithDefaultProgram(const QString &extension, const QString &argument)
{
    ui::guarded(tools_.prompter, [&] {
        help::openWithDefaultProgram(tools_.classesRoot, tools_.programStarter, extension,
                                     argument);
    });
}
