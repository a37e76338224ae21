// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/findreplacedialog.h"

#include "ui/controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace panes {

namespace {

using ui::named;

QLineEdit *makeTextBox(QWidget *parent, const char *name)
{
    auto *box = named(new QLineEdit(parent), name);
    box->setMaxLength(FindReplaceDialog::maxTextLength);
    box->setMinimumWidth(210);
    return box;
}

QPushButton *makePushButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = named(new QPushButton(caption, parent), name);
    // A push button in a dialog is auto-default unless told otherwise and becomes the default
    // while it has the focus. With that off, Return stays with the one button made default below.
    button->setAutoDefault(false);
    button->setMinimumWidth(88);
    return button;
}

} // namespace

FindReplaceDialog::FindReplaceDialog(Kind kind, QWidget *window, const char *name, bool matchCase)
    : QDialog(window)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(kind == Kind::Find ? QStringLiteral("Find") : QStringLiteral("Replace"));
    setModal(false);
    // A dialog is a window of its own, which takes no font from its parent
    // unless told to.
    setAttribute(Qt::WA_WindowPropagation);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    FindText = makeTextBox(this, "FindText");
    auto *findLabel = named(new QLabel(QStringLiteral("Fi&nd what:"), this), "FindLabel");
    findLabel->setBuddy(FindText);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(FindText, 0, 1);
    int row = 1;
    if (kind == Kind::Replace) {
        ReplaceText = makeTextBox(this, "ReplaceText");
        auto *replaceLabel =
            named(new QLabel(QStringLiteral("Re&place with:"), this), "ReplaceLabel");
        replaceLabel->setBuddy(ReplaceText);
        grid->addWidget(replaceLabel, row, 0);
        grid->addWidget(ReplaceText, row, 1);
        ++row;
    }
    WholeWord = named(new QCheckBox(QStringLiteral("Match &whole word only"), this), "WholeWord");
    MatchCase = named(new QCheckBox(QStringLiteral("Match &case"), this), "MatchCase");
    MatchCase->setChecked(matchCase);
    grid->setRowMinimumHeight(row++, 4);
    grid->addWidget(WholeWord, row++, 0, 1, 2);
    grid->addWidget(MatchCase, row++, 0, 1, 2);
    Progress = named(new QProgressBar(this), "Progress");
    Progress->setRange(0, 100);
    Progress->hide();
    grid->addWidget(Progress, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(5);
    FindNextButton = makePushButton(this, "FindNextButton", QStringLiteral("&Find Next"));
    // Return in the dialog presses Find Next, as long as it is enabled.
    FindNextButton->setDefault(true);
    buttons->addWidget(FindNextButton);
    if (kind == Kind::Replace) {
        ReplaceButton = makePushButton(this, "ReplaceButton", QStringLiteral("&Replace"));
        ReplaceAllButton = makePushButton(this, "ReplaceAllButton", QStringLiteral("Replace &All"));
        buttons->addWidget(ReplaceButton);
        buttons->addWidget(ReplaceAllButton);
    }
    CancelButton = makePushButton(this, "CancelButton", QStringLiteral("Cancel"));
    buttons->addWidget(CancelButton);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 2, row + 1, 1);

    connect(FindText, &QLineEdit::textChanged, this, &FindReplaceDialog::enableSearchButtons);
    connect(FindNextButton, &QPushButton::clicked, this, [this] { press(Button::FindNext); });
    if (kind == Kind::Replace) {
        connect(ReplaceButton, &QPushButton::clicked, this, [this] { press(Button::Replace); });
        connect(ReplaceAllButton, &QPushButton::clicked, this,
                [this] { press(Button::ReplaceAll); });
    }
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    enableSearchButtons();

    // Closing the window closes its dialogs: nothing is left to search in.
    if (window)
        window->installEventFilter(this);
}

QString FindReplaceDialog::findText() const
{
    return FindText->text();
}

QString FindReplaceDialog::replaceText() const
{
    return ReplaceText ? ReplaceText->text() : QString();
}

FindOptions FindReplaceDialog::options() const
{
    // The values go in by position: the order must stay that of the fields in FindOptions.
    return {MatchCase->isChecked(), WholeWord->isChecked()};
}

void FindReplaceDialog::openDialog()
{
    if (!isVisible()) {
        if (!placed_ && parentWidget()) {
            // Over the upper part of its window the first time; afterwards
            // wherever the user left it.
            placed_ = true;
            // The size must be settled before the move, which centres the dialog by its width.
            // With the window's centre at x 600 and a dialog 400 wide, the left edge goes to 400;
            // a window with top 100 and height 800 puts the top at 300.
            adjustSize();
            const QRect window = parentWidget()->window()->frameGeometry();
            move(window.center().x() - frameGeometry().width() / 2,
                 window.top() + window.height() / 4);
        }
        show();
    }
    raise();
    activateWindow();
    // Ready to type over what was looked for last.
    FindText->setFocus(Qt::ActiveWindowFocusReason);
    FindText->selectAll();
}

void FindReplaceDialog::press(Button button)
{
    if (findText().isEmpty())
        return;
    // Set before the signal goes out, because replaceInPane() reads lastPressed() to tell Replace
    // from Replace All.
    lastPressed_ = button;
    if (button == Button::FindNext)
        Q_EMIT findRequested(this);
    else
        Q_EMIT replaceRequested(this);
}

void FindReplaceDialog::startLongWork()
{
    for (QWidget *control : findChildren<QWidget *>())
        if (control != Progress)
            control->setEnabled(false);
    Progress->setValue(0);
    Progress->show();
}

void FindReplaceDialog::showProgress(qsizetype done, qsizetype total)
{
    Progress->setValue(total > 0 ? int(done * 100 / total) : 0);
}

void FindReplaceDialog::endLongWork()
{
    Progress->hide();
    for (QWidget *control : findChildren<QWidget *>())
        control->setEnabled(true);
    enableSearchButtons();
}

void FindReplaceDialog::enableSearchButtons()
{
    const bool canSearch = !findText().isEmpty();
    // The two replace buttons are null in a find dialog and are passed over.
    for (QPushButton *button : {FindNextButton, ReplaceButton, ReplaceAllButton})
        if (button)
            button->setEnabled(canSearch);
}

bool FindReplaceDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised, and does
    // not close the dialog; only a hide by the program itself does.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    return QDialog::eventFilter(watched, event);
}

} // namespace panes
