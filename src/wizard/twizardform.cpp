// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/twizardform.h"

#include "app/tform1.h"
#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "chooser/tform2.h"
#include "editor/filedialogs.h"
#include "editor/tform3.h"
#include "platform/currentdirectory.h"
#include "platform/prompter.h"
#include "platform/textfile.h"
#include "project/pagelisting.h"
#include "ui/breathing.h"
#include "ui/controls.h"
#include "ui/errorbox.h"
#include "ui/folderviews.h"
#include "ui/hints.h"
#include "ui/namelist.h"
#include "ui/standardicons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

// The constructor does not set this pointer; whoever creates the wizard has to.
TWizardForm *WizardForm = nullptr;

using ui::makeButton;
using ui::makeLabel;
using ui::named;

namespace {

const int kWidth = 500;
const int kHeight = 340;

// The welcome picture, 93 x 87: a page with a column of links and, over it,
// a drop-down menu opened on one entry — the two things the wizard makes.
QPixmap welcomePicture()
{
    QPixmap picture(93, 87);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 87);
    sky.setColorAt(0, QColor(0x2f, 0x5f, 0x9f));
    sky.setColorAt(1, QColor(0x9f, 0xc8, 0xef));
    // A new pixmap starts with undefined pixels, so the sky has to cover the whole picture before
    // the rest is drawn.
    painter.fillRect(picture.rect(), sky);

    // The page, its corner folded.
    QPainterPath page;
    page.moveTo(10, 8);
    page.lineTo(54, 8);
    page.lineTo(64, 18);
    page.lineTo(64, 80);
    page.lineTo(10, 80);
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.setBrush(QColor(0xd8, 0xd8, 0xd8));
    painter.drawPolygon(QPolygonF({QPointF(54, 8), QPointF(54, 18), QPointF(64, 18)}));

    // The table of contents: a bullet and an underlined link on each line.
    painter.setPen(Qt::NoPen);
    for (int line = 0; line < 6; ++line) {
        const int y = 24 + line * 9;
        painter.setBrush(QColor(0xc0, 0x30, 0x30));
        painter.drawEllipse(QPointF(17, y), 2, 2);
        painter.setBrush(QColor(0x20, 0x40, 0xc0));
        // The widths come out as 24, 31, 26, 33, 28 and 35, which gives a ragged edge; the longest
        // link ends at x = 57, inside the page's edge at 64.
        painter.drawRect(QRectF(22, y - 1.5, 24 + (line * 7) % 12, 3));
    }

    // The drop-down menu over the page's right half.
    const QRectF box(40, 44, 46, 11);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(QColor(0xf4, 0xf4, 0xf4));
    painter.drawRect(box);
    painter.setBrush(QColor(0xd0, 0xd0, 0xd0));
    painter.drawRect(QRectF(box.right() - 10, box.top(), 10, box.height()));
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawPolygon(
        QPolygonF({QPointF(box.right() - 8, box.top() + 4), QPointF(box.right() - 2, box.top() + 4),
                   QPointF(box.right() - 5, box.top() + 8)}));
    // The list starts at y = 55, the lower edge of the box (44 + 11), so the two read as one
    // opened control.
    const QRectF list(40, 55, 46, 27);
    painter.setBrush(Qt::white);
    painter.drawRect(list);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x40, 0xc0));
    // The highlight spans y = 64 to 73 and must be drawn before the entries. The middle entry, at
    // 67.5 and 2 high, sits at its centre and is white to stand out from the blue.
    painter.drawRect(QRectF(41, 64, 44, 9));
    for (int entry = 0; entry < 3; ++entry) {
        painter.setBrush(entry == 1 ? QColor(Qt::white) : QColor(0x60, 0x60, 0x60));
        painter.drawRect(QRectF(44, 58.5 + entry * 9, 26 - entry * 4, 2));
    }
    return picture;
}

QLabel *wrappedLabel(QWidget *parent, const char *name, const QString &caption)
{
    QLabel *label = makeLabel(parent, name, caption);
    // Without this the label would guess from the caption whether it is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TWizardForm::TWizardForm(const ui::WindowTools &tools, QWidget *parent)
    : QDialog(parent)
    , tools_(tools)
{
    setObjectName(QStringLiteral("WizardForm"));
    setWindowTitle(QStringLiteral("ZAZ Udevu Wizard"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    createControls();
    setFixedSize(kWidth, kHeight);
    folder_ = QDir::toNativeSeparators(platform::currentDirectory());
    rebuildFolderList();
    fillDrives();
    readFileList();
    history_ = {StartPage};
    showPage(StartPage);
}

TWizardForm::~TWizardForm()
{
    // The history only borrows its pages; they are children of the stacked widget and are deleted
    // with it.
    FormDestroy();
}

void TWizardForm::createControls()
{
    PageControl1 = named(new QStackedWidget(this), "PageControl1");
    PageControl1->setGeometry(0, 0, kWidth, kHeight);
    // The order of these calls fixes the page indexes: StartNextButtonClick() moves on by index,
    // so the menu page has to follow the start page.
    createStartPage();
    createMenuTOCPage();
    createDirectoryPage();
    createCreatePage();

    connect(StartNextButton, &QPushButton::clicked, this, &TWizardForm::StartNextButtonClick);
    connect(MenuNextButton, &QPushButton::clicked, this, &TWizardForm::MenuNextButtonClick);
    connect(DirectoryNextBtn, &QPushButton::clicked, this, &TWizardForm::DirectoryNextBtnClick);
    connect(FinishButton, &QPushButton::clicked, this, &TWizardForm::FinishButtonClick);
    // FirstBackButton is left unconnected: it stays disabled, since nothing lies before the first
    // page.
    for (QPushButton *back : {Button1, Button3, Button5})
        connect(back, &QPushButton::clicked, this, &TWizardForm::BackButtonClick);
    for (QPushButton *cancel : {CancelBtn, BitBtn2, BitBtn3, BitBtn4})
        connect(cancel, &QPushButton::clicked, this, &TWizardForm::CancelBtnClick);
    connect(DirectoryListBoxWiz1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) {
                openFolder(item->data(0, ui::folderPathRole).toString());
            });
    // The activated signal comes from the user's choice alone, not from a selection made in code,
    // so refilling the drives in openFolder() does not open a folder again.
    connect(DriveComboBoxWiz1, &QComboBox::activated, this, &TWizardForm::driveChosen);
    // The filter sees the list's keys before the list does, which lets eventFilter() claim Return.
    DirectoryListBoxWiz1->installEventFilter(this);
}

QWidget *TWizardForm::addPage(const char *name, const QString &caption)
{
    auto *page = named(new QWidget(PageControl1), name);
    // The tab's caption, which no tab ever shows.
    page->setWindowTitle(caption);
    PageControl1->addWidget(page);
    return page;
}

// Creates a page's bottom row and stores the three buttons in the caller's members through the
// reference parameters. The caller's members are valid only after this call, so connections to
// them are made once the pages are built.
void TWizardForm::addPageButtons(QWidget *page, QPushButton *&back, const char *backName,
                                 QPushButton *&next, const char *nextName,
                                 const QString &nextCaption, QPushButton *&cancel,
                                 const char *cancelName)
{
    // With a height of 340 the row starts at y = 300. Back covers x from 210 to 295, Next from 300
    // to 385 and Cancel from 400 to 485, and the dividing line lies 12 pixels above them.
    const int y = kHeight - 40;
    back = makeButton(page, backName, QStringLiteral("<< &Back"));
    back->setGeometry(kWidth - 290, y, 85, 27);
    next = makeButton(page, nextName, nextCaption);
    next->setGeometry(kWidth - 200, y, 85, 27);
    cancel = makeButton(page, cancelName, QStringLiteral("Cancel"));
    // The picture is read when the page is first shown.
    ui::setStandardIconWhenShown(cancel, QStyle::SP_DialogCancelButton);
    cancel->setGeometry(kWidth - 100, y, 85, 27);
    auto *bevel = new QFrame(page);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(10, y - 12, kWidth - 20, 2);
}

void TWizardForm::createStartPage()
{
    StartPage = addPage("StartPage", QStringLiteral("StartPage"));
    Panel1 = named(new QFrame(StartPage), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(20, 20, 97, 91);
    Image1 = named(new QLabel(Panel1), "Image1");
    Image1->setPixmap(welcomePicture());
    // The frame is 97 x 91, so the 93 x 87 picture placed at (2, 2) leaves two pixels on each side
    // for the sunken border.
    Image1->setGeometry(2, 2, 93, 87);

    Label1 = wrappedLabel(StartPage, "Label1",
                          QStringLiteral("Welcome to Orvel's 3 click TOC or Menu Maker"));
    // Starting from the label's own font keeps its family; only weight and size change, so 10
    // points become 14.
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    Label1->setFont(heading);
    Label1->setGeometry(140, 24, kWidth - 160, 60);
    Label2 = wrappedLabel(
        StartPage, "Label2",
        QStringLiteral("This wizard will guide you to make a TOC or a JavaScript Drop-down Menu"));
    Label2->setGeometry(140, 96, kWidth - 160, 60);

    addPageButtons(StartPage, FirstBackButton, "FirstBackButton", StartNextButton,
                   "StartNextButton", QStringLiteral("&Next >>"), CancelBtn, "CancelBtn");
    FirstBackButton->setEnabled(false);
}

void TWizardForm::createMenuTOCPage()
{
    MenuTOCPage = addPage("MenuTOCPage", QStringLiteral("Menu or TOC"));
    Label4 = wrappedLabel(
        MenuTOCPage, "Label4",
        QStringLiteral("First you can choose whether you wish to create a Table of Contents or a "
                       "Drop-down Menu. Select an option on the right and press the 'next' "
                       "button."));
    Label4->setGeometry(20, 24, 210, 140);

    RadioChoice = named(new QGroupBox(QStringLiteral("Choose your preferred index"), MenuTOCPage),
                        "RadioChoice");
    RadioChoice->setGeometry(250, 20, kWidth - 270, 84);
    auto *items = new QButtonGroup(RadioChoice);
    auto *layout = new QVBoxLayout(RadioChoice);
    const char *names[] = {"RadioChoiceItem0", "RadioChoiceItem1"};
    const QString captions[] = {QStringLiteral("Make a TOC"),
                                QStringLiteral("Make a Drop-down Menu")};
    // An item's place in RadioChoiceItems is its index, which radioChoiceIndex() returns and
    // takeFolderIntoProject() acts on. Reordering the captions would swap the meaning of the
    // choices.
    for (int i = 0; i < 2; ++i) {
        auto *item = named(new QRadioButton(captions[i], RadioChoice), names[i]);
        items->addButton(item, i);
        layout->addWidget(item);
        RadioChoiceItems << item;
    }
    layout->addStretch();
    // The menu is preselected here and not in FormShow(), so a later showing keeps the user's last
    // choice.
    setRadioChoiceIndex(1);

    addPageButtons(MenuTOCPage, Button1, "Button1", MenuNextButton, "MenuNextButton",
                   QStringLiteral("&Next >>"), BitBtn2, "BitBtn2");
}

void TWizardForm::createDirectoryPage()
{
    DirectoryPage = addPage("DirectoryPage", QStringLiteral("Directory"));
    Label3 =
        makeLabel(DirectoryPage, "Label3", QStringLiteral("Double-click to choose a directory."));
    Label3->setGeometry(20, 12, 225, 16);

    DirectoryListBoxWiz1 = ui::makeFolderList(DirectoryPage, "DirectoryListBoxWiz1");
    DirectoryListBoxWiz1->setGeometry(20, 32, 225, 176);

    DriveComboBoxWiz1 = named(new QComboBox(DirectoryPage), "DriveComboBoxWiz1");
    DriveComboBoxWiz1->setEditable(false);
    DriveComboBoxWiz1->setGeometry(20, 214, 225, 24);

    FileListBoxWiz1 = named(new ui::NameList(DirectoryPage), "FileListBoxWiz1");
    // The picture is read when a row is first shown.
    FileListBoxWiz1->setIconRule(
        [](const QString &) { return ui::standardIcon(QStyle::SP_FileIcon); });
    FileListBoxWiz1->setGeometry(260, 32, kWidth - 280, 176);

    // Off, the wizard takes the folder alone, as the chooser does.
    SubfoldersCheckBoxWiz1 = ui::makeSubfoldersCheckBox(DirectoryPage, "SubfoldersCheckBoxWiz1");
    SubfoldersCheckBoxWiz1->setGeometry(260, 214, kWidth - 280, 24);

    // The box starts empty although folder_ is already set; openFolder() fills it. finish() reads
    // an empty box as no folder to pass on to the chooser.
    Edit2 = named(new QLineEdit(DirectoryPage), "Edit2");
    Edit2->setGeometry(20, 248, kWidth - 40, 24);

    addPageButtons(DirectoryPage, Button3, "Button3", DirectoryNextBtn, "DirectoryNextBtn",
                   QStringLiteral("&Next >>"), BitBtn3, "BitBtn3");
}

void TWizardForm::createCreatePage()
{
    CreatePage = addPage("CreatePage", QStringLiteral("Create!"));
    // The caption stays blank until takeFolderIntoProject() states the choice made, and the same
    // step puts the default name into Edit1.
    Label7 = makeLabel(CreatePage, "Label7", QString(), true);
    Label7->setTextFormat(Qt::PlainText);
    Label7->setGeometry(20, 24, kWidth - 40, 20);
    HaveAGoodLunch = wrappedLabel(
        CreatePage, "HaveAGoodLunch",
        QStringLiteral("Select a file name for your TOC or Menu - otherwise use the default. When "
                       "you press the 'Finish' button your file will open up in a text editor. "
                       "And this wizard will close."));
    HaveAGoodLunch->setGeometry(20, 56, kWidth - 40, 80);
    Edit1 = named(new QLineEdit(CreatePage), "Edit1");
    Edit1->setGeometry(20, 150, 300, 24);

    addPageButtons(CreatePage, Button5, "Button5", FinishButton, "FinishButton",
                   QStringLiteral("&Finish"), BitBtn4, "BitBtn4");
}

// Gives the position of the checked item, or -1 when none is checked.
int TWizardForm::radioChoiceIndex() const
{
    for (int i = 0; i < RadioChoiceItems.size(); ++i)
        if (RadioChoiceItems[i]->isChecked())
            return i;
    return -1;
}

void TWizardForm::setRadioChoiceIndex(int index)
{
    // The index must be 0 or 1: value() gives a null pointer outside the list, and it is used at
    // once. Checking one item unchecks the other.
    RadioChoiceItems.value(index)->setChecked(true);
}

QString TWizardForm::fileMask()
{
    // The two patterns are separated by a semicolon. The first takes page.htm and page.html;
    // page.shtml needs its own, because ".htm" does not occur in it.
    return QStringLiteral("*.htm*;*.shtml");
}

void TWizardForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimized window
    // is restored. Acting on it would throw the user back to the first page in the middle of the
    // work.
    if (!event->spontaneous())
        FormShow();
}

void TWizardForm::FormShow()
{
    // Only the route is reset. The folder, the choice and the typed texts remain from the last
    // showing.
    history_ = {StartPage};
    // The pages have no tabs to hide: only the buttons move between them.
    showPage(StartPage);
    FirstBackButton->setEnabled(false);
}

void TWizardForm::FormDestroy()
{
    history_.clear();
}

// Switches the page and its default button but leaves history_ alone: goTo() adds to it,
// BackButtonClick() takes from it and FormShow() resets it, each around a call of this method.
void TWizardForm::showPage(QWidget *page)
{
    PageControl1->setCurrentWidget(page);
    // Enter presses the page's Next or Finish button.
    QPushButton *next = page == StartPage       ? StartNextButton
                        : page == MenuTOCPage   ? MenuNextButton
                        : page == DirectoryPage ? DirectoryNextBtn
                                                : FinishButton;
    next->setDefault(true);
    // The constructor calls this while the window is still hidden; focus is moved only once there
    // is a window on screen to hold it.
    if (isVisible())
        next->setFocus();
}

void TWizardForm::goTo(QWidget *page)
{
    showPage(page);
    // The last entry must be the page on show, because BackButtonClick() drops it and shows the
    // one before.
    history_.append(page);
}

void TWizardForm::StartNextButtonClick()
{
    // The start page has index 0, so this leads to the menu page at 1. The count check makes the
    // call do nothing on the last page.
    const int next = PageControl1->currentIndex() + 1;
    if (next < PageControl1->count())
        goTo(PageControl1->widget(next));
}

void TWizardForm::MenuNextButtonClick()
{
    goTo(DirectoryPage);
}

void TWizardForm::BackButtonClick()
{
    // One entry means the start page is showing. From start, menu and directory, one step back
    // removes the directory page and shows the menu page.
    if (history_.size() < 2)
        return;
    history_.removeLast();
    showPage(history_.constLast());
}

void TWizardForm::CancelBtnClick()
{
    // The call names QDialog on purpose: the overriding reject() leads back to this method, and an
    // unqualified call would never end.
    QDialog::reject();
}

void TWizardForm::reject()
{
    CancelBtnClick();
}

bool TWizardForm::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the folder list opens the highlighted folder, as in the
    // directory chooser; on the folder that is open already it goes on to
    // the next page, as a double click and Return would have a user expect.
    if (watched == DirectoryListBoxWiz1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        QTreeWidgetItem *item = DirectoryListBoxWiz1->currentItem();
        // With no current item, or with the open folder highlighted, the key goes on its normal
        // way. The paths are compared as text, so the spelling counts, separators included.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item &&
            item->data(0, ui::folderPathRole).toString() != folder_) {
            openFolder(item->data(0, ui::folderPathRole).toString());
            // Returning true swallows the key; otherwise it would travel on and press the page's
            // default button as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The folder list ------------------------------------------------------------

void TWizardForm::rebuildFolderList()
{
    ui::showFolderTree(DirectoryListBoxWiz1, folder_);
}

void TWizardForm::fillDrives()
{
    ui::showVolumes(DriveComboBoxWiz1, folder_);
}

void TWizardForm::readFileList()
{
    // Reads the folder from disk at each call, so the names are as fresh as the last call;
    // listedNames() gives back this result without reading again.
    FileListBoxWiz1->setNames(chooser::listFolderFiles(folder_, fileMask()));
}

QStringList TWizardForm::listedNames() const
{
    return FileListBoxWiz1->names();
}

bool TWizardForm::openFolder(const QString &path)
{
    bool opened = false;
    ui::guarded(tools_.prompter, [&] {
        platform::changeCurrentDirectory(path);
        folder_ = QDir::toNativeSeparators(platform::currentDirectory());
        rebuildFolderList();
        readFileList();
        fillDrives();
        DirectoryListBoxWiz1DblClick();
        opened = true;
    });
    return opened;
}

void TWizardForm::driveChosen(int index)
{
    // The choice runs through openFolder(), so a drive gets the same updates as a folder opened in
    // the tree.
    ui::openChosenDrive(DriveComboBoxWiz1, index, folder_,
                        [this](const QString &root) { return openFolder(root); });
}

void TWizardForm::DirectoryListBoxWiz1DblClick()
{
    // Shows the current directory, not the clicked item, so it has to run after the directory was
    // changed, as openFolder() does.
    Edit2->setText(QDir::toNativeSeparators(platform::currentDirectory()));
}

// The directory step and Finish ------------------------------------------------

void TWizardForm::DirectoryNextBtnClick()
{
    ui::guarded(tools_.prompter, [&] { directoryStep(); });
}

void TWizardForm::directoryStep()
{
    // The chosen folder is the one the folder list shows, whatever another
    // window has made current since; it is made current for the main
    // window's commands. Its files are listed as they are now. A folder gone
    // meanwhile stops here, on this page.
    platform::changeCurrentDirectory(folder_);
    readFileList();

    goTo(CreatePage);
    if (!SubfoldersCheckBoxWiz1->isChecked()) {
        takeFolderIntoProject(project::pagesOfNames(folder_, listedNames()));
        return;
    }
    // Long for a large tree: the window repaints meanwhile. The folders it
    // could not read, and the files it left out, are told once, at the end,
    // however the step ends.
    const project::FolderPages taken = ui::whileRepainting(
        [folder = folder_, mask = fileMask()] { return project::folderTreePages(folder, mask); });
    ui::runThenTell(tools_.prompter,
                    taken.leftOut.any() ? project::leftOutMessage(taken.leftOut) : QString(),
                    [&] { takeFolderIntoProject(taken.pages); });
}

void TWizardForm::takeFolderIntoProject(const QStringList &pages)
{
    const bool toc = radioChoiceIndex() == 0;
    Form1->takeWizardFolder(pages, folder_,
                            toc ? writers::CodeKind::Toc : writers::CodeKind::MenuWithButton);
    if (toc) {
        Label7->setText(QStringLiteral("You have chosen to create a table of contents"));
        Edit1->setText(QStringLiteral("1toc.htm"));
    } else {
        Label7->setText(QStringLiteral("You have chosen to create a menu."));
        Edit1->setText(QStringLiteral("1menu.htm"));
    }
}

void TWizardForm::FinishButtonClick()
{
    ui::guarded(tools_.prompter, [&] { finish(); });
}

void TWizardForm::finish()
{
    // No name would save a hidden ".htm" that no list of pages shows, and
    // blanks alone a "   .htm" that looks like no name: the wizard asks for
    // one and stays on its last page.
    if (Edit1->text().trimmed().isEmpty()) {
        tools_.prompter.plain(this, QStringLiteral("Please enter a file name."));
        Edit1->setFocus();
        return;
    }
    platform::changeCurrentDirectory(folder_);
    const QString folder = QDir::fromNativeSeparators(folder_);

    // The name in the chosen folder. A full path into that folder is the
    // name a run before put into the box, taken as it stands.
    const QString typed = Edit1->text();
    QString path = typed;
    if (!(typed.startsWith(QLatin1Char('/')) && QFileInfo(typed).path() == folder))
        path = chooser::withTrailingSeparator(folder) + typed;
    if (const QString named = editor::withDefaultExtension(path); named != path) {
        path = named;
        Edit1->setText(QDir::toNativeSeparators(path));
    }
    platform::writePaneTextFile(path, Form1->outputPaneCode(), platform::TextEncoding::Utf8);

    // The editor opens the very file just saved.
    Form3->loadFile(path);
    Form3->setModified(false);
    Form3->Label1->setText(path);
    Form3->setRememberedFileName(path);

    setResult(QDialog::Rejected);
    tools_.prompter.showModal(Form3);

    Form1->wizardFinished();

    const QString chosen = Edit2->text();
    if (!chosen.isEmpty() && QDir::cleanPath(QDir::fromNativeSeparators(chosen)) !=
                                 QDir::cleanPath(QDir::fromNativeSeparators(Form2->folder())))
        Form2->openFolder(chosen);
    done(QDialog::Rejected);
}
