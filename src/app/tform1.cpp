// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"

#include "chooser/folderpaths.h"
#include "help/tokrightdlg.h"
#include "help/tusefullinksdlg1.h"
#include "panes/popupshortcuts.h"
#include "panes/showablepane.h"
#include "panes/textpane.h"
#include "platform/currentdirectory.h"
#include "platform/prompter.h"
#include "platform/textfile.h"
#include "ui/anchorlayout.h"
#include "ui/controls.h"
#include "ui/elidedlabel.h"
#include "ui/errorbox.h"
#include "ui/hints.h"
#include "ui/listbox.h"
#include "ui/spinbutton.h"
#include "wizard/twizardform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

// createForms assigns it after the constructor has returned and destroyForms sets it back to null,
// so code that runs during construction has to use this and not Form1.
TForm1 *Form1 = nullptr;

using ui::addSeparator;
using ui::makeAction;
using ui::makeButton;
using ui::makeLabel;
using ui::makeMenu;
using ui::named;

namespace {

const QString kOutputPanePlaceholder = QStringLiteral("Your TOC or menu \nwill appear here");

} // namespace

TForm1::TForm1(const ui::WindowTools &tools, QWidget *parent)
    : QMainWindow(parent)
    , tools_(tools)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvel ... Zephrane"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(ui::windowFont());

    client_ = named(new QWidget(this), "Form1Client");
    setCentralWidget(client_);
    createControls();
    createMainMenu();
    createPopupMenus();
    applyCommandStates(app::CommandEvent::WindowMade);
    createFindDialogs();
    setFocusOrder();
    FormCreate();

    // The design is for a window of 600 by 510 with its menu bar; larger
    // text scales it.
    layOutControls(510 - menuBar()->sizeHint().height());
    resize(QSize(600, 510) * static_cast<ui::AnchorLayout *>(client_->layout())->scale());
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    QWidget *c = client_;

    Panel1 = makeLabel(c, "Panel1", QStringLiteral("Zephrane"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    QFont headingFont(QStringLiteral("Bookman Old Style"));
    headingFont.setFamilies({QStringLiteral("Bookman Old Style"), QStringLiteral("DejaVu Serif"),
                             QStringLiteral("Serif")});
    headingFont.setPixelSize(19);
    headingFont.setBold(true);
    Panel1->setFont(headingFont);

    // Elided where too long for its place.
    Panel2 = named(new ui::ElidedLabel(QString(), c), "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::setHint(Panel2, QStringLiteral("Status bar"));

    selectFilesbutton =
        makeButton(c, "selectFilesbutton", QStringLiteral("Select Directory"),
                   QStringLiteral("Load the names of the files to be included in the project."));
    LoadProjectButton = makeButton(
        c, "LoadProjectButton", QStringLiteral("Load Project"),
        QStringLiteral(
            "If you have saved a previous project, you can reload it by pressing this button"));
    SaveProjectButton =
        makeButton(c, "SaveProjectButton", QStringLiteral("SaveProjectButton"),
                   QStringLiteral("Press this button to save the current project. "));

    Label10 = makeLabel(c, "Label10", QStringLiteral("Base Dir->"), true);
    Edit2 = named(new QLineEdit(c), "Edit2");
    ui::setHint(Edit2, QStringLiteral("Enter the full path of your main page here."));
    Label7 = makeLabel(c, "Label7", QString());

    Label3 = makeLabel(c, "Label3", QStringLiteral("Edit Descriptions:"), true);
    Edit1 = named(new QLineEdit(c), "Edit1");
    ui::setHint(Edit1, QStringLiteral("You can edit the descriptions below using this box. Press "
                                      "return when you have finished. "));
    Button2 = makeButton(c, "Button2", QStringLiteral("Enter"),
                         QStringLiteral("Press this button or press return to enter the "
                                        "description you have entered in the box on the left."));
    QFont tiny = Button2->font();
    tiny.setPointSize(7);
    Button2->setFont(tiny);

    Panel3 = named(new QFrame(c), "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Button3 = makeButton(Panel3, "Button3", QStringLiteral("New Project"));
    Button3->setGeometry(5, 3, 157, 25);
    Button1 = makeButton(Panel3, "Button1", QStringLiteral("Write Drop-down Menu"),
                         QStringLiteral("After selecting the directory, create a menu."));
    Button1->setGeometry(5, 31, 157, 25);
    WriteCodeButton = makeButton(Panel3, "WriteCodeButton", QStringLiteral("Write TOC Code"),
                                 QStringLiteral("After selecting the files, create a TOC."));
    WriteCodeButton->setGeometry(5, 59, 157, 25);

    SpinButton1 = named(new ui::SpinButton(c), "SpinButton1");
    ui::setHint(
        SpinButton1,
        QStringLiteral("Move Files in the list up or down. Use the scroll bars to view files!"));
    ListBox1 = named(new ui::ListBox(c), "ListBox1");
    ui::setHint(ListBox1,
                QStringLiteral("List of filenames to include in the project. The selected "
                               "file will appear below. Right click the mouse to delete."));
    ListBox2 = named(new ui::ListBox(c), "ListBox2");
    ui::setHint(ListBox2, QStringLiteral("Descriptions: you can edit these using the box above. "));
    RichEdit1 = named(new panes::ShowablePane(tools_.prompter, c), "RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setTabChangesFocus(true);
    RichEdit1->setPlainText(kOutputPanePlaceholder);
    ui::setHint(
        RichEdit1,
        QStringLiteral("Click the button below to open this file in the editor - for saving, etc"));

    DeleteSelectedItemButton = makeButton(
        c, "DeleteSelectedItemButton", QStringLiteral("Delete Selected Item"),
        QStringLiteral("Select an item in the list above and press here to delete it. "));
    InsertTitleButton2 = makeButton(
        c, "InsertTitleButton2", QStringLiteral("Add Title from Fiile"),
        QStringLiteral("Replace the current description with the title from the selected file. Use "
                       "Tools Menu to Add Titles to All descriptions"));
    Button4 = makeButton(c, "Button4", QStringLiteral("Add New Title to File"));
    OpenFileForEditingButton =
        makeButton(c, "OpenFileForEditingButton", QStringLiteral("Open Text Editor"),
                   QStringLiteral("Open the text editor to save or edit your TOC or menu file. "));
    Gauge1 = named(new QProgressBar(c), "Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setStyleSheet(
        QStringLiteral("QProgressBar { background: yellow; border: 1px solid gray; color: black; }"
                       "QProgressBar::chunk { background: blue; }"));
    Gauge1->hide();

    Label2 = makeLabel(c, "Label2", QStringLiteral("Directory:"), true);
    Label2->hide();
    // Elided where too long for its place.
    Label1 = named(new ui::ElidedLabel(QString(), c), "Label1");
    Label1->setFont(tiny);
    Label1->hide();

    Label8 = makeLabel(c, "Label8", QStringLiteral("Title:"));
    // Elided where too long for its place.
    Label9 = named(new ui::ElidedLabel(QStringLiteral("Title"), c), "Label9");
    Label4 = makeLabel(c, "Label4", QStringLiteral("File:"));
    // Elided where too long for its place.
    Label5 = named(new ui::ElidedLabel(QStringLiteral("Filename"), c), "Label5");
    Label6 = makeLabel(c, "Label6", QString());
    ui::setHint(Label6, QStringLiteral("This message shows when the file below is not saved."));
    for (QLabel *red : {Label6, Label7})
        red->setStyleSheet(QStringLiteral("color: red;"));

    RichEdit2 = named(new panes::ShowablePane(tools_.prompter, c), "RichEdit2");
    RichEdit2->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab goes on to the next control, as in every other box of the window.
    RichEdit2->setTabChangesFocus(true);
    panes::keepPlainLineBreaks(RichEdit2);
    ui::setHint(RichEdit2,
                QStringLiteral("Right click the mouse to open this page in the editor."));

    ListBox3 = named(new ui::ListBox(c), "ListBox3");
    ListBox3->hide();

    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(WriteCodeButton, &QPushButton::clicked, this, &TForm1::ListBoxToMemo);
    connect(selectFilesbutton, &QPushButton::clicked, this, &TForm1::selectFilesbuttonClick);
    connect(LoadProjectButton, &QPushButton::clicked, this, &TForm1::LoadProjectButtonClick);
    connect(SaveProjectButton, &QPushButton::clicked, this, &TForm1::SaveProjectButtonClick);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(QLatin1Char('\r')); });
    // A description is one line: a pasted line break becomes a space.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString line = platform::flattenedToOneLine(text);
        if (line == text)
            return;
        const int cursor = Edit1->cursorPosition();
        Edit1->setText(line);
        Edit1->setCursorPosition(std::min(cursor, int(line.size())));
    });
    connect(SpinButton1, &ui::SpinButton::upClicked, this, &TForm1::SpinbuttonUpClick);
    connect(SpinButton1, &ui::SpinButton::downClicked, this, &TForm1::SpinbuttonDownClick);
    connect(ListBox1, &ui::ListBox::userSelected, this, &TForm1::ListBox1Click);
    connect(ListBox2, &ui::ListBox::userSelected, this, &TForm1::ListBox2Click);
    connect(DeleteSelectedItemButton, &QPushButton::clicked, this,
            &TForm1::DeleteSelectedItemButtonClick);
    connect(InsertTitleButton2, &QPushButton::clicked, this, &TForm1::InsertTitleButton2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(OpenFileForEditingButton, &QPushButton::clicked, this,
            &TForm1::OpenFileForEditingButtonClick);
    connect(RichEdit2, &QPlainTextEdit::textChanged, this, &TForm1::RichEdit2Change);
    for (QWidget *box : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2)})
        box->installEventFilter(this);
}

// Gives each control its rectangle in a design 600 wide and clientHeight high, with one anchor for
// the width and one for the height. An anchor's first number is the share of the extra room by
// which a control moves, the second the share by which it grows. Shares along a row have to agree,
// or controls overlap or drift apart as the window grows.
void TForm1::layOutControls(int clientHeight)
{
    using ui::Anchor;
    // Along the width, the three list columns share the extra room; the
    // buttons under them keep their size and move with their column, and
    // shrink with it only where the window is smaller than designed.
    constexpr Anchor kFixed{0, 0};
    constexpr Anchor kStretch{0, 1};
    constexpr Anchor kRight{1, 0};
    // With 300 pixels of extra width each column grows by 100: ListBox1 then spans 26 to 296,
    // ListBox2 moves by 100 and spans 300 to 570, and RichEdit1 moves by 200 and spans 574 to 895.
    // The gaps of 4 stay.
    constexpr Anchor kColumn1{0, 1.0 / 3};
    constexpr Anchor kColumn2{1.0 / 3, 1.0 / 3};
    constexpr Anchor kColumn3{2.0 / 3, 1.0 / 3};
    // The third number is the share of missing width a control gives up. In a window 60 narrower
    // than designed, ListBox1 and the button under it both go from 170 to 150, so they stay flush.
    constexpr Anchor kUnderColumn1{0, 0, 1.0 / 3};
    constexpr Anchor kUnderColumn2{1.0 / 3, 0, 1.0 / 3};
    constexpr Anchor kUnderColumn3{2.0 / 3, 0, 1.0 / 3};
    constexpr Anchor kCaptionOfColumn2{1.0 / 3, 0, 0};
    // Down the height, the lists and the preview pane share it.
    constexpr Anchor kLists{0, 0.5};
    // With 100 pixels of extra height the lists grow by 50, the controls under them move down by
    // 50, the preview moves by 50 and grows by 50, and Panel2 at the bottom moves by the full 100.
    constexpr Anchor kUnderLists{0.5, 0};
    constexpr Anchor kPreview{0.5, 0.5};
    constexpr Anchor kBottom{1, 0};

    const QSize base(600, clientHeight);
    auto *layout = new ui::AnchorLayout(client_, base, base - QSize(80, 90));
    // Panel2 is the one control whose rectangle depends on clientHeight. With a menu bar 24 high
    // the client area is 486 high, and Panel2 runs from 461 to 481, leaving the margin of 5 that
    // the other edges have.
    layout->place({
        {Panel1, {5, 5, 590, 34}, kStretch, kFixed},
        {selectFilesbutton, {5, 45, 120, 25}, kFixed, kFixed},
        {LoadProjectButton, {5, 74, 120, 25}, kFixed, kFixed},
        {SaveProjectButton, {5, 103, 120, 25}, kFixed, kFixed},
        {Label10, {133, 47, 66, 20}, kFixed, kFixed},
        {Edit2, {200, 46, 220, 22}, kStretch, kFixed},
        {Label7, {200, 69, 220, 16}, kStretch, kFixed},
        {Label3, {133, 87, 200, 18}, kFixed, kFixed},
        {Edit1, {133, 106, 244, 22}, kStretch, kFixed},
        {Button2, {380, 106, 40, 22}, kRight, kFixed},
        {Panel3, {428, 43, 167, 87}, kRight, kFixed},
        {SpinButton1, {5, 138, 18, 44}, kFixed, kFixed},
        {ListBox1, {26, 138, 170, 150}, kColumn1, kLists},
        {ListBox2, {200, 138, 170, 150}, kColumn2, kLists},
        {RichEdit1, {374, 138, 221, 150}, kColumn3, kLists},
        {DeleteSelectedItemButton, {26, 292, 170, 25}, kUnderColumn1, kUnderLists},
        {InsertTitleButton2, {200, 292, 170, 25}, kUnderColumn2, kUnderLists},
        {Button4, {200, 320, 170, 25}, kUnderColumn2, kUnderLists},
        {OpenFileForEditingButton, {374, 292, 221, 25}, kUnderColumn3, kUnderLists},
        {Gauge1, {374, 322, 221, 20}, kUnderColumn3, kUnderLists},
        {Label2, {5, 322, 60, 16}, kFixed, kUnderLists},
        {Label1, {5, 338, 180, 14}, kColumn1, kUnderLists},
        {Label8, {5, 350, 30, 16}, kFixed, kUnderLists},
        {Label9, {36, 350, 160, 16}, kColumn1, kUnderLists},
        {Label4, {200, 350, 26, 16}, kCaptionOfColumn2, kUnderLists},
        {Label5, {228, 350, 200, 16}, kColumn2, kUnderLists},
        {Label6, {430, 350, 165, 16}, kColumn3, kUnderLists},
        {RichEdit2, {5, 368, 590, 86}, kStretch, kPreview},
        {Panel2, {5, clientHeight - 25, 590, 20}, kStretch, kBottom},
    });
}

void TForm1::createMainMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = makeMenu(this, "File1", QStringLiteral("&File"));
    OpenFiles1 = makeMenu(this, "OpenFiles1", QStringLiteral("&Open Files ..."),
                          QStringLiteral("Open the list of files for your project. "));
    OpenProjectMenu1 =
        makeAction(this, "OpenProjectMenu1", QStringLiteral("Select Directory for Project"));
    OpenSelectedMenu1 = makeAction(this, "OpenSelectedMenu1", QStringLiteral("Open Selected File"));
    OpenTOCMenu1 = makeAction(this, "OpenTOCMenu1", QStringLiteral("Open TOC or DD Menu File"));
    OpenFiles1->addActions({OpenProjectMenu1, OpenSelectedMenu1, OpenTOCMenu1});
    File1->addMenu(OpenFiles1);
    N1 = addSeparator(File1, "N1");
    LoadPreviouslySavedProject1 =
        makeAction(this, "LoadPreviouslySavedProject1", QStringLiteral("Load Project"));
    SaveCurrentProject1 = makeAction(this, "SaveCurrentProject1", QStringLiteral("Save Project"));
    File1->addActions({LoadPreviouslySavedProject1, SaveCurrentProject1});
    N5 = addSeparator(File1, "N5");
    Wizard1 = makeAction(this, "Wizard1", QStringLiteral("TOC/Menu Wizard"));
    File1->addAction(Wizard1);
    N10 = addSeparator(File1, "N10");
    Exit1 = makeAction(this, "Exit1", QStringLiteral("E&xit"));
    File1->addAction(Exit1);

    Build1 = makeMenu(this, "Build1", QStringLiteral("Build"),
                      QStringLiteral("Build your project. Initially, these menus are disabled, "
                                     "until you load the filenames!"));
    TOC1 = makeAction(this, "TOC1", QStringLiteral("TOC"),
                      QStringLiteral("Create a table of contents. "));
    Build1->addAction(TOC1);
    Menu1 = makeMenu(this, "Menu1", QStringLiteral("Menu ..."),
                     QStringLiteral("Create a JavaScript drop-down menu. "));
    Withabutton1 = makeAction(this, "Withabutton1", QStringLiteral("With a button"),
                              QStringLiteral("This makes a menu with a button"));
    Withoutabutton1 = makeAction(this, "Withoutabutton1", QStringLiteral("Without a button"),
                                 QStringLiteral("This makes a menu without a button."));
    Menu1->addActions({Withabutton1, Withoutabutton1});
    Build1->addMenu(Menu1);
    N11 = addSeparator(Build1, "N11");
    Array1 = makeAction(this, "Array1", QStringLiteral("Array"));
    Build1->addAction(Array1);

    Tools1 = makeMenu(this, "Tools1", QStringLiteral("Tools"));
    AddTitlefromFile1 = makeAction(
        this, "AddTitlefromFile1", QStringLiteral("Add Title from File"),
        QStringLiteral(
            "This adds the TITLE from the file as a description for the selected item."));
    FindandAddTitlestoAll1 = makeAction(
        this, "FindandAddTitlestoAll1", QStringLiteral("Add Titles to All Descriptions"),
        QStringLiteral("This adds the TITLES from the files as descriptions for all items."));
    Tools1->addActions({AddTitlefromFile1, FindandAddTitlestoAll1});
    N8 = addSeparator(Tools1, "N8");
    DeleteSelectedItem1 =
        makeAction(this, "DeleteSelectedItem1", QStringLiteral("Delete Selected Item"),
                   QStringLiteral("The selected item is removed from the list. "));
    Tools1->addAction(DeleteSelectedItem1);
    N12 = addSeparator(Tools1, "N12");
    UpdateCodeinPages1 = makeAction(
        this, "UpdateCodeinPages1", QStringLiteral("Update Code in Pages..."),
        QStringLiteral("Make the code pasted into pages you choose again, between its marker "
                       "lines, from this project."));
    Tools1->addAction(UpdateCodeinPages1);

    Help2 = makeMenu(this, "Help2", QStringLiteral("&Help"));
    UsefulLinks1 = makeAction(this, "UsefulLinks1", QStringLiteral("Useful Links"));
    About1 = makeAction(this, "About1", QStringLiteral("&About..."));
    Help2->addActions({UsefulLinks1, About1});

    for (QMenu *menu : {File1, Build1, Tools1, Help2})
        bar->addMenu(menu);

    connect(OpenProjectMenu1, &QAction::triggered, this, &TForm1::selectFilesbuttonClick);
    connect(OpenSelectedMenu1, &QAction::triggered, this, &TForm1::richedit2DblClick);
    connect(OpenTOCMenu1, &QAction::triggered, this, &TForm1::OpenFileForEditingButtonClick);
    connect(LoadPreviouslySavedProject1, &QAction::triggered, this,
            &TForm1::LoadProjectButtonClick);
    connect(SaveCurrentProject1, &QAction::triggered, this, &TForm1::SaveProjectButtonClick);
    connect(Wizard1, &QAction::triggered, this, &TForm1::Wizard1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(TOC1, &QAction::triggered, this, &TForm1::ListBoxToMemo);
    connect(Withabutton1, &QAction::triggered, this, &TForm1::Button1Click);
    connect(Withoutabutton1, &QAction::triggered, this, &TForm1::Withoutabutton1Click);
    connect(Array1, &QAction::triggered, this, &TForm1::Array1Click);
    connect(AddTitlefromFile1, &QAction::triggered, this, &TForm1::InsertTitleButton2Click);
    connect(FindandAddTitlestoAll1, &QAction::triggered, this,
            &TForm1::FindandAddTitlestoAll1Click);
    connect(DeleteSelectedItem1, &QAction::triggered, this, &TForm1::DeleteSelectedItemButtonClick);
    connect(UpdateCodeinPages1, &QAction::triggered, this, &TForm1::UpdateCodeinPages1Click);
    connect(UsefulLinks1, &QAction::triggered, this, &TForm1::UsefulLinks1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::createPopupMenus()
{
    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    N3 = addSeparator(PopupMenu1, "N3");
    Delete1 = makeAction(PopupMenu1, "Delete1", QStringLiteral("&Delete"));
    InsertTitle1 = makeAction(PopupMenu1, "InsertTitle1", QStringLiteral("Insert Title"));
    PopupMenu1->addActions({Delete1, InsertTitle1});
    connect(Delete1, &QAction::triggered, this, &TForm1::DeleteSelectedItemButtonClick);
    connect(InsertTitle1, &QAction::triggered, this, &TForm1::InsertTitleButton2Click);

    PopupMenu2 = named(new QMenu(this), "PopupMenu2");
    N4 = addSeparator(PopupMenu2, "N4");
    Openthisfileinthetexteditor1 = makeAction(PopupMenu2, "Openthisfileinthetexteditor1",
                                              QStringLiteral("&Open this file in the text editor"));
    PopupMenu2->addAction(Openthisfileinthetexteditor1);
    N6 = addSeparator(PopupMenu2, "N6");
    Cut1 = makeAction(PopupMenu2, "Cut1", QStringLiteral("Cu&t"));
    Cut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = makeAction(PopupMenu2, "Copy1", QStringLiteral("&Copy"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = makeAction(PopupMenu2, "Paste1", QStringLiteral("&Paste"));
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Undo1 = makeAction(PopupMenu2, "Undo1", QStringLiteral("&Undo"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu2->addActions({Cut1, Copy1, Paste1, Undo1});
    N9 = addSeparator(PopupMenu2, "N9");
    SellectAll1 = makeAction(PopupMenu2, "SellectAll1", QStringLiteral("Select All"));
    PopupMenu2->addAction(SellectAll1);
    N7 = addSeparator(PopupMenu2, "N7");
    Find1 = makeAction(PopupMenu2, "Find1", QStringLiteral("Find"));
    Find1->setShortcut(QKeySequence(Qt::Key_F3));
    Replace1 = makeAction(PopupMenu2, "Replace1", QStringLiteral("Replace"));
    Save1 = makeAction(PopupMenu2, "Save1", QStringLiteral("&Save"));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu2->addActions({Find1, Replace1, Save1});
    connect(Openthisfileinthetexteditor1, &QAction::triggered, this, &TForm1::richedit2DblClick);
    connect(Cut1, &QAction::triggered, this, &TForm1::Cut1Click);
    connect(Copy1, &QAction::triggered, this, &TForm1::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TForm1::Paste1Click);
    connect(Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
    connect(SellectAll1, &QAction::triggered, this, &TForm1::SellectAll1Click);
    connect(Find1, &QAction::triggered, this, &TForm1::Find1Click);
    connect(Replace1, &QAction::triggered, this, &TForm1::Replace1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    // The pop-up's keys work while the focus is in the preview pane, and run
    // the pop-up's own commands (Ctrl+Z too, which the pane would otherwise
    // take for its built-in undo).
    panes::routePopupShortcuts(RichEdit2, PopupMenu2);

    PopupMenu3 = named(new QMenu(this), "PopupMenu3");
    CreateTOC1 = makeAction(PopupMenu3, "CreateTOC1", QStringLiteral("Create TOC"));
    CreateMenuwithButton1 =
        makeAction(PopupMenu3, "CreateMenuwithButton1", QStringLiteral("Create Menu With Button"));
    CreateaMenuWthoutaButton1 = makeAction(PopupMenu3, "CreateaMenuWthoutaButton1",
                                           QStringLiteral("Create a Menu Wthout a Button"));
    PopupMenu3->addActions({CreateTOC1, CreateMenuwithButton1, CreateaMenuWthoutaButton1});
    N2 = addSeparator(PopupMenu3, "N2");
    OpenFileinEditor1 =
        makeAction(PopupMenu3, "OpenFileinEditor1", QStringLiteral("Open File in Editor"));
    PopupMenu3->addAction(OpenFileinEditor1);
    connect(CreateTOC1, &QAction::triggered, this, &TForm1::ListBoxToMemo);
    connect(CreateMenuwithButton1, &QAction::triggered, this, &TForm1::Button1Click);
    connect(CreateaMenuWthoutaButton1, &QAction::triggered, this, &TForm1::Withoutabutton1Click);
    connect(OpenFileinEditor1, &QAction::triggered, this, &TForm1::OpenFileForEditingButtonClick);

    // Their first line is a separator, drawn as such.
    for (QMenu *menu : {PopupMenu1, PopupMenu2})
        menu->setSeparatorsCollapsible(false);

    const auto popUpOn = [this](QWidget *control, QMenu *menu) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, menu,
                [control, menu](const QPoint &pos) { menu->popup(control->mapToGlobal(pos)); });
    };
    popUpOn(ListBox1, PopupMenu1);
    popUpOn(ListBox2, PopupMenu1);
    popUpOn(RichEdit2, PopupMenu2);
    popUpOn(RichEdit1, PopupMenu3);
}

// Sets the order in which Tab visits the controls. Without it Tab would follow the order of
// creation and begin with Select Directory instead of ListBox1. Controls that are disabled, as
// Button1 is at the start, are passed over.
void TForm1::setFocusOrder()
{
    const QList<QWidget *> order = {ListBox1,
                                    ListBox2,
                                    Edit1,
                                    selectFilesbutton,
                                    SpinButton1,
                                    DeleteSelectedItemButton,
                                    RichEdit2,
                                    LoadProjectButton,
                                    SaveProjectButton,
                                    InsertTitleButton2,
                                    RichEdit1,
                                    OpenFileForEditingButton,
                                    Button1,
                                    WriteCodeButton,
                                    Button3,
                                    Button2,
                                    Edit2,
                                    Button4};
    // setTabOrder puts the second control right behind the first, so the pairs have to run from
    // the front: 18 controls take 17 calls, and i + 1 stops the loop before the end.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void TForm1::FormCreate()
{
    connect(&tools_.hints, &ui::HintTracker::hintChanged, this, &TForm1::doshowhint);
    tools_.hints.watchMenuBar(menuBar());
    for (QMenu *menu :
         {File1, OpenFiles1, Build1, Menu1, Tools1, Help2, PopupMenu1, PopupMenu2, PopupMenu3})
        tools_.hints.watchMenu(menu);
    Label1->setText(chooser::projectDirectoryOf(platform::currentDirectory()));
}

void TForm1::doshowhint()
{
    Panel2->setText(tools_.hints.currentHint());
}

bool TForm1::FormCloseQuery()
{
    return tools_.prompter.confirm(this, QStringLiteral("Exit Program?"),
                                   platform::ConfirmButtons::YesNo) != platform::Answer::No;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // The other windows are hidden and not deleted, since destroyForms still deletes the program's
    // forms through their globals. One left visible could keep the application running, as by
    // default Qt ends the event loop only after the last window has closed.
    event->accept();
    // The program ends with its main window.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
}

void TForm1::Exit1Click()
{
    // close() leads to closeEvent, so this entry asks the same question as the title bar's close
    // button.
    close();
}

void TForm1::About1Click()
{
    tools_.prompter.showModal(OKRightDlg);
}

void TForm1::UsefulLinks1Click()
{
    tools_.prompter.showModal(UsefulLinksDlg1);
}

void TForm1::Wizard1Click()
{
    Button3Click();
    tools_.prompter.showModal(WizardForm);
}

// Sees the events of Edit1 and Edit2 before the boxes do. A double click runs the box's own
// method, and returning true keeps it from the QLineEdit, which would select a word. All else goes
// on to the base class.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A double click is preceded by an ordinary press and release, which are not filtered, so the
    // first click still places the cursor and gives the box the focus.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Edit1) {
            Edit1DblClick();
            return true;
        }
        if (watched == Edit2) {
            Edit2DblClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
