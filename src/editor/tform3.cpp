// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window: its controls, menus and placement.
#include "editor/tform3.h"

#include "app/tform1.h"
#include "editor/captions.h"
#include "editor/filedialogs.h"
#include "editor/panetools.h"
#include "panes/popupshortcuts.h"
#include "panes/showablepane.h"
#include "panes/textpane.h"
#include "ui/controls.h"
#include "ui/hints.h"
#include "ui/standardicons.h"

#include <QAction>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the editor in a fixed sequence: the constructor fills the open and save dialog requests,
// then makes the controls, the main menu, the pane's pop-up menu and the find dialogs. The text
// pane has to exist before its pop-up is made, because that step hooks keys and mouse requests to
// it. Tool strip, main menu and pop-up are separate sets of buttons and actions that mostly lead
// to the same slots, so a command behaves alike from wherever it is given. The modified flag lives
// in the pane's document, while the encoding and remembered file name live in the window. Form1 is
// consulted for hint tracking and for the first placement, and both are skipped when it is null.
TForm3 *Form3 = nullptr;

using ui::addSeparator;
using ui::named;

namespace {

// The editor shows hints as tooltips (and, as every window, in the main
// window's status panel).
void setTooltipHint(QObject *object, const QString &hint)
{
    ui::setHint(object, hint);
    if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setToolTip(hint);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setToolTip(hint);
}

QAction *makeAction(QObject *parent, const char *name, const QString &caption,
                    const QKeySequence &shortcut = {}, const QString &hint = {})
{
    QAction *action = ui::makeAction(parent, name, caption);
    action->setShortcut(shortcut);
    // Without a hint the tooltip is left unset, and Qt then derives one from the caption.
    if (!hint.isEmpty())
        setTooltipHint(action, hint);
    return action;
}

QMenu *makeMenu(QWidget *parent, const char *name, const QString &caption)
{
    QMenu *menu = ui::makeMenu(parent, name, caption);
    // QMenu ignores the tooltips of its actions unless this is switched on, so hints set by
    // makeAction would not appear in the menu.
    menu->setToolTipsVisible(true);
    return menu;
}

// The one place for the family name, so that the check for the font and the font given to the
// buttons cannot drift apart.
QString symbolFont()
{
    return QStringLiteral("Wingdings");
}

// A flat tool button whose picture is a character of the symbol font; where
// that font is missing, the style's picture for the same command, read when
// the window is first shown. hasSymbolFont says whether the font is there.
QToolButton *makeToolButton(QWidget *parent, const char *name, const QString &symbol, int pixelSize,
                            QStyle::StandardPixmap fallback, const QString &hint,
                            bool hasSymbolFont)
{
    auto *button = named(new QToolButton(parent), name);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus in the text pane, so the user can go on typing after using
    // the strip.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(33, 33);
    button->setText(symbol);
    setTooltipHint(button, hint);
    if (hasSymbolFont) {
        // The size is in pixels because the button is a fixed 33 by 33; each symbol brings its own
        // size, 16 or 19.
        QFont font(symbolFont());
        font.setPixelSize(pixelSize);
        button->setFont(font);
        button->setStyleSheet(QStringLiteral("color: navy;"));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        ui::setStandardIconWhenShown(button, fallback);
        button->setIconSize(QSize(20, 20));
        // The text is set in both cases, so without the symbol font this style keeps a bare "1" or
        // "=" from showing on the button.
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return button;
}

} // namespace

TForm3::TForm3(const ui::WindowTools &tools, QWidget *parent)
    : QMainWindow(parent)
    , tools_(tools)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Orvel Editor"));
    setFont(ui::windowFont());

    OpenDialog1 = editor::openDialogRequest();
    SaveDialog1 = editor::saveDialogRequest();

    createControls();
    createMainMenu();
    createPaneMenu();
    createFindDialogs();
    resize(546, 406);
}

// Defined here and not in the header because printer_ is a unique_ptr to QPrinter, which the
// header merely forward-declares; deleting it needs the complete type included above.
TForm3::~TForm3() = default;

void TForm3::createControls()
{
    auto *client = named(new QWidget(this), "Form3Client");
    setCentralWidget(client);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);

    // The push buttons sit under the tool strip, which covers them.
    Button1 = named(new QPushButton(QStringLiteral("&Open ..."), client), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("&Save"), client), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("Save &As ..."), client), "Button3");
    Button4 = named(new QPushButton(QStringLiteral("E&xit"), client), "Button4");
    for (QPushButton *button : {Button1, Button2, Button3, Button4}) {
        button->setAutoDefault(false);
        button->hide();
    }

    Panel2 = named(new QFrame(client), "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setFixedHeight(41);
    auto *strip = new QHBoxLayout(Panel2);
    strip->setContentsMargins(4, 2, 4, 2);
    strip->setSpacing(2);
    // Asked once: each question searches the font configuration.
    const bool hasSymbolFont = QFontDatabase::hasFamily(symbolFont());
    SpeedButton1 =
        makeToolButton(Panel2, "SpeedButton1", QStringLiteral("1"), 16, QStyle::SP_DialogOpenButton,
                       QStringLiteral("Open a File"), hasSymbolFont);
    SpeedButton2 =
        makeToolButton(Panel2, "SpeedButton2", QStringLiteral("="), 19, QStyle::SP_DialogSaveButton,
                       QStringLiteral("Save the file"), hasSymbolFont);
    SpeedButton9 =
        makeToolButton(Panel2, "SpeedButton9", QStringLiteral("("), 19, QStyle::SP_ArrowForward,
                       QStringLiteral("Open File in the Default Browser."), hasSymbolFont);
    Label1 = named(new QLabel(QStringLiteral("Filename"), Panel2), "Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setMinimumWidth(1);
    strip->addWidget(SpeedButton1);
    strip->addWidget(SpeedButton2);
    strip->addWidget(SpeedButton9);
    strip->addSpacing(8);
    strip->addWidget(Label1, 1);
    layout->addWidget(Panel2);

    Panel1 = named(new QWidget(client), "Panel1");
    auto *body = new QVBoxLayout(Panel1);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    RichEdit1 = named(new panes::ShowablePane(tools_.prompter, Panel1), "RichEdit1");
    RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont paneFont = ui::windowFont();
    paneFont.setPixelSize(13);
    RichEdit1->setFont(paneFont);
    // A change of the margin is a change of the document's format: keep it
    // out of the undo history and the modified flag.
    QTextDocument *document = RichEdit1->document();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(5);
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    panes::keepPlainLineBreaks(RichEdit1);
    StatusBar1 = named(new QStatusBar(Panel1), "StatusBar1");
    for (const QString &caption :
         {QStringLiteral("Line:"), QStringLiteral("Col:"), QStringLiteral(" ")}) {
        auto *panel = new QLabel(caption, StatusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(StatusBar1Panels.size() + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFixedWidth(editor::statusPanelWidth(panel->fontMetrics(), panel->margin()));
        StatusBar1->addWidget(panel);
        StatusBar1Panels << panel;
    }
    body->addWidget(RichEdit1, 1);
    body->addWidget(StatusBar1);
    layout->addWidget(Panel1, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm3::Button1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm3::Button2Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm3::Button5Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
    connect(RichEdit1, &QPlainTextEdit::cursorPositionChanged, this,
            &TForm3::RichEdit1SelectionChange);
    connect(RichEdit1, &QPlainTextEdit::selectionChanged, this, &TForm3::RichEdit1SelectionChange);
}

void TForm3::createMainMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = makeMenu(this, "File1", QStringLiteral("&File"));
    New1 = makeAction(this, "New1", QStringLiteral("&New"));
    NewHTMLFile1 = makeAction(this, "NewHTMLFile1", QStringLiteral("New HTML File"), {},
                              QStringLiteral("HTML file with basic tags"));
    Open1 = makeAction(this, "Open1", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = makeAction(this, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = makeAction(this, "SaveAs1", QStringLiteral("Save &As ..."),
                         QKeySequence(Qt::CTRL | Qt::Key_A));
    Close1 = makeAction(this, "Close1", QStringLiteral("&Close"));
    Font1 = makeAction(this, "Font1", QStringLiteral("&Font"), {},
                       QStringLiteral("Select the text and then the font."));
    File1->addActions({New1, NewHTMLFile1, Open1, Save1, SaveAs1, Close1, Font1});
    N1 = addSeparator(File1, "N1");
    Print1 =
        makeAction(this, "Print1", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintSetup1 = makeAction(this, "PrintSetup1", QStringLiteral("P&rint Setup..."),
                             QKeySequence(Qt::CTRL | Qt::Key_R));
    Exit1 = makeAction(this, "Exit1", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
    File1->addActions({Print1, PrintSetup1, Exit1});

    Edit1 = makeMenu(this, "Edit1", QStringLiteral("&Edit"));
    Cut1 = makeAction(this, "Cut1", QStringLiteral("Cu&t"));
    Copy1 = makeAction(this, "Copy1", QStringLiteral("&Copy"));
    Paste1 = makeAction(this, "Paste1", QStringLiteral("&Paste"));
    SellectAll1 = makeAction(this, "SellectAll1", QStringLiteral("Sellect All"));
    Edit1->addActions({Cut1, Copy1, Paste1, SellectAll1});
    N2 = addSeparator(Edit1, "N2");
    AddJavaScriptTags2 =
        makeAction(this, "AddJavaScriptTags2", QStringLiteral("Add JavaScript Tags"));
    Edit1->addAction(AddJavaScriptTags2);
    N5 = addSeparator(Edit1, "N5");
    Undo1 = makeAction(this, "Undo1", QStringLiteral("Undo"));
    Edit1->addAction(Undo1);

    Find1 = makeMenu(this, "Find1", QStringLiteral("Fi&nd"));
    Find3 = makeAction(this, "Find3", QStringLiteral("Fi&nd"));
    Find2 = makeAction(this, "Find2", QStringLiteral("&Replace"));
    Find1->addActions({Find3, Find2});

    for (QMenu *menu : {File1, Edit1, Find1})
        bar->addMenu(menu);
    tools_.hints.watchMenuBar(bar);
    for (QMenu *menu : {File1, Edit1, Find1})
        tools_.hints.watchMenu(menu);

    connect(New1, &QAction::triggered, this, &TForm3::New1Click);
    connect(NewHTMLFile1, &QAction::triggered, this, &TForm3::NewHTMLFile1Click);
    connect(Open1, &QAction::triggered, this, &TForm3::Button1Click);
    connect(Save1, &QAction::triggered, this, &TForm3::Button2Click);
    connect(SaveAs1, &QAction::triggered, this, &TForm3::Button3Click);
    connect(Close1, &QAction::triggered, this, &TForm3::Close1Click);
    connect(Font1, &QAction::triggered, this, &TForm3::Font1Click);
    connect(Print1, &QAction::triggered, this, &TForm3::Button6Click);
    connect(PrintSetup1, &QAction::triggered, this, &TForm3::Button7Click);
    connect(Exit1, &QAction::triggered, this, &TForm3::Button4Click);
    connect(Cut1, &QAction::triggered, this, &TForm3::Cut1Click);
    connect(Copy1, &QAction::triggered, this, &TForm3::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TForm3::Paste1Click);
    connect(SellectAll1, &QAction::triggered, this, &TForm3::SellectAll1Click);
    connect(AddJavaScriptTags2, &QAction::triggered, this, &TForm3::AddJavaScriptTags2Click);
    connect(Undo1, &QAction::triggered, this, &TForm3::Undo1Click);
    connect(Find3, &QAction::triggered, this, &TForm3::Button8Click);
    connect(Find2, &QAction::triggered, this, &TForm3::Button9Click);
}

void TForm3::createPaneMenu()
{
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Cut2 =
        makeAction(PopupMenu1, "Cut2", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy2 = makeAction(PopupMenu1, "Copy2", QStringLiteral("&Copy"),
                       QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste2 = makeAction(PopupMenu1, "Paste2", QStringLiteral("&Paste"),
                        QKeySequence(Qt::CTRL | Qt::Key_V));
    SelectAll1 = makeAction(PopupMenu1, "SelectAll1", QStringLiteral("Select All"));
    PopupMenu1->addActions({Cut2, Copy2, Paste2, SelectAll1});
    N3 = addSeparator(PopupMenu1, "N3");
    AddJavaScriptTags1 =
        makeAction(PopupMenu1, "AddJavaScriptTags1", QStringLiteral("Add JavaScript Tags"));
    PopupMenu1->addAction(AddJavaScriptTags1);
    N4 = addSeparator(PopupMenu1, "N4");
    Find4 = makeAction(PopupMenu1, "Find4", QStringLiteral("Find"), QKeySequence(Qt::Key_F3));
    Replace1 = makeAction(PopupMenu1, "Replace1", QStringLiteral("Replace"));
    Undo2 =
        makeAction(PopupMenu1, "Undo2", QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addActions({Find4, Replace1, Undo2});
    tools_.hints.watchMenu(PopupMenu1);

    connect(Cut2, &QAction::triggered, this, &TForm3::Cut1Click);
    connect(Copy2, &QAction::triggered, this, &TForm3::Copy1Click);
    connect(Paste2, &QAction::triggered, this, &TForm3::Paste1Click);
    connect(SelectAll1, &QAction::triggered, this, &TForm3::SellectAll1Click);
    connect(AddJavaScriptTags1, &QAction::triggered, this, &TForm3::AddJavaScriptTags1Click);
    connect(Find4, &QAction::triggered, this, &TForm3::Button8Click);
    connect(Replace1, &QAction::triggered, this, &TForm3::Button9Click);
    connect(Undo2, &QAction::triggered, this, &TForm3::Undo1Click);

    // The pop-up's keys win while the focus is in the pane (Ctrl+X cuts
    // there and exits elsewhere).
    panes::routePopupShortcuts(RichEdit1, PopupMenu1);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(pos));
    });
}

QString TForm3::text() const
{
    return panes::paneText(RichEdit1);
}

// Resets the encoding as well, or the next save would write the new text in that of the previous
// file. The remembered file name and the title stay as they are; startWithoutFile is the method
// that clears those too.
void TForm3::setNewText(const QString &text)
{
    panes::setPaneText(RichEdit1, text);
    encoding = platform::TextEncoding::Utf8;
}

bool TForm3::isModified() const
{
    // Qt sets the flag on edits and clears it again when undo returns to the last unmodified
    // state, so undoing every change also stops the save question.
    return RichEdit1->document()->isModified();
}

void TForm3::setModified(bool modified)
{
    RichEdit1->document()->setModified(modified);
}

void TForm3::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // lets through just the gain. Coming back from a dialog therefore puts the focus in the pane
    // again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm3::showEvent(QShowEvent *event)
{
    // Centred over the main window the first time; later where it was left.
    if (!placed_) {
        // Set even when there is no main window, so a later show never moves the editor.
        placed_ = true;
        if (Form1) {
            // The frame is used for both windows because move() places the outer corner, title bar
            // included. With a main frame of 800 by 600 at (100, 100), the centre is (499, 399),
            // and an editor frame of 546 by 406 goes to (227, 197).
            QRect frame = frameGeometry();
            frame.moveCenter(Form1->frameGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}
