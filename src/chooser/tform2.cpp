// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/tform2.h"

#include "app/tform1.h"
#include "chooser/folderlisting.h"
#include "chooser/folderpaths.h"
#include "platform/currentdirectory.h"
#include "platform/prompter.h"
#include "platform/trash.h"
#include "project/pagelisting.h"
#include "ui/anchorlayout.h"
#include "ui/breathing.h"
#include "ui/controls.h"
#include "ui/errorbox.h"
#include "ui/folderviews.h"
#include "ui/hints.h"
#include "ui/namelist.h"
#include "ui/standardicons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

TForm2 *Form2 = nullptr;

using ui::named;

namespace {

using chooser::kDefaultMask;

// Goes by the end of the name alone and does not open the file: "SETUP.EXE" counts,
// "setup.exe.txt" does not. The answer only picks the row's picture.
bool isProgramName(const QString &name)
{
    const QString lower = name.toLower();
    for (const char *extension : {".exe", ".com", ".bat", ".pif"})
        if (lower.endsWith(QLatin1String(extension)))
            return true;
    return false;
}

// Lists a folder's files on another thread, from now on; the listing is
// taken when it is shown.
platform::Aside<chooser::FolderFiles> startListing(const QString &folder, const QString &mask,
                                                   const platform::WallClock &clock)
{
    return platform::Aside<chooser::FolderFiles>(
        [folder, mask, clock] { return chooser::listFolder(folder, mask, clock); });
}

} // namespace

TForm2::TForm2(const ui::WindowTools &tools, QWidget *parent)
    : QDialog(parent)
    , tools_(tools)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Select the Directory Containing Your Files."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    QFont font = ui::windowFont();
    font.setBold(true);
    setFont(font);
    createControls();
    layOutControls();
    FormCreate();
}

void TForm2::createControls()
{
    Label1 = named(new QLabel(QStringLiteral("File & Name"), this), "Label1");
    Label1->setTextFormat(Qt::PlainText);
    Edit1 = named(new QLineEdit(this), "Edit1");

    FilDlg = named(new ui::NameList(this), "FilDlg");
    ui::setHint(FilDlg, QStringLiteral("List of Files in Your Selected Directory. "));
    // One picture for each kind of file, shared by all its rows, read when
    // a row is first shown.
    FilDlg->setIconRule([](const QString &name) {
        return ui::standardIcon(isProgramName(name) ? QStyle::SP_ComputerIcon
                                                    : QStyle::SP_FileIcon);
    });

    Label2 = named(new QLabel(QStringLiteral("&Directories"), this), "Label2");
    Label3 = named(new QLabel(this), "Label3");
    QFont small = font();
    small.setBold(false);
    small.setPixelSize(8);
    Label3->setFont(small);
    Label3->setTextFormat(Qt::PlainText);
    DirectoryListBox1 = ui::makeFolderList(this, "DirectoryListBox1");
    ui::setHint(DirectoryListBox1, QStringLiteral("Double click to open branches! "));
    DirectoryListBox1->setToolTip(ui::hintOf(DirectoryListBox1));
    Label2->setBuddy(DirectoryListBox1);

    Label5 = named(new QLabel(QStringLiteral("List Files of &Type"), this), "Label5");
    FilterComboBox1 = named(new QComboBox(this), "FilterComboBox1");
    FilterComboBox1->setEditable(false);
    FilterComboBox1->addItem(QStringLiteral("HTML Files"), kDefaultMask);
    FilterComboBox1->addItem(QStringLiteral("All Files"), QStringLiteral("*.*"));
    Label5->setBuddy(FilterComboBox1);
    // Off, the load takes the folder alone.
    SubfoldersCheckBox = ui::makeSubfoldersCheckBox(this, "SubfoldersCheckBox");

    Label4 = named(new QLabel(QStringLiteral("Volume"), this), "Label4");
    DriveComboBox1 = named(new QComboBox(this), "DriveComboBox1");
    ui::setHint(DriveComboBox1, QStringLiteral("Select your drive."));
    DriveComboBox1->setToolTip(ui::hintOf(DriveComboBox1));

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setHint(Panel1,
                QStringLiteral("Choose a file extension and then right click the file above."));
    Label6 = named(new QLabel(QStringLiteral("Change Extension to ..."), Panel1), "Label6");
    Label6->setGeometry(8, 6, 234, 16);
    ComboBox1 = named(new QComboBox(Panel1), "ComboBox1");
    ComboBox1->setEditable(true);
    // Typing selects no entry: the new extension is always one of the two.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral(".htm"), QStringLiteral(".html")});
    ComboBox1->setGeometry(8, 26, 140, 24);

    // Their pictures are read when the chooser is first shown.
    BitBtn2 = named(new QPushButton(QStringLiteral("Cancel"), this), "BitBtn2");
    ui::setStandardIconWhenShown(BitBtn2, QStyle::SP_DialogCancelButton);
    BitBtn2->setAutoDefault(false);
    BitBtn1 = named(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    ui::setStandardIconWhenShown(BitBtn1, QStyle::SP_DialogOkButton);
    ui::setHint(BitBtn1, QStringLiteral("Click to use this directory."));
    BitBtn1->setToolTip(ui::hintOf(BitBtn1));
    BitBtn1->setDefault(true);

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    Updatefilelist1 =
        named(PopupMenu1->addAction(QStringLiteral("Update file list")), "Updatefilelist1");
    ChangeFileExtension1 = named(PopupMenu1->addAction(QStringLiteral("Change File Extension")),
                                 "ChangeFileExtension1");
    DeleteFile1 = named(PopupMenu1->addAction(QStringLiteral("Delete File")), "DeleteFile1");
    FilDlg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FilDlg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(FilDlg->viewport()->mapToGlobal(pos)); });
    tools_.hints.watchMenu(PopupMenu1);

    connect(Updatefilelist1, &QAction::triggered, this, &TForm2::Refreshfilelist1Click);
    connect(ChangeFileExtension1, &QAction::triggered, this, &TForm2::ChangeFileExtension1Click);
    connect(DeleteFile1, &QAction::triggered, this, &TForm2::DeleteFile1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(FilDlg, &ui::NameList::rowDoubleClicked, this, &TForm2::BitBtn1Click);
    connect(FilDlg, &ui::NameList::rowSelectionChanged, this, &TForm2::fileSelected);
    connect(DirectoryListBox1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) {
                openFolder(item->data(0, ui::folderPathRole).toString());
            });
    connect(DriveComboBox1, &QComboBox::activated, this, &TForm2::driveChosen);
    connect(FilterComboBox1, &QComboBox::activated, this, &TForm2::filterChosen);
    DirectoryListBox1->installEventFilter(this);
}

void TForm2::layOutControls()
{
    using ui::Anchor;
    // The file list's column and the folder list's column share the extra
    // room; the buttons keep their size at the right.
    constexpr Anchor kFixed{0, 0};
    constexpr Anchor kRight{1, 0};
    // The first number is the share of the extra room by which a control moves, the second the
    // share by which it grows. With the window 100 pixels wider, the left column grows from 250 to
    // 300, and the right one starts at 330 instead of 280 and grows from 265 to 315, so the gap of
    // 15 between them stays.
    constexpr Anchor kLeftColumn{0, 0.5};
    constexpr Anchor kRightColumn{0.5, 0.5};
    constexpr Anchor kRightColumnStart{0.5, 0};
    constexpr Anchor kLists{0, 1};
    constexpr Anchor kBottom{1, 0};
    const QSize base(560, 445);
    auto *layout = new ui::AnchorLayout(this, base, base - QSize(100, 100));
    // A 15-pixel border on every side.
    layout->place({
        {Label1, {15, 15, 250, 16}, kLeftColumn, kFixed},
        {Edit1, {15, 33, 250, 22}, kLeftColumn, kFixed},
        {FilDlg, {15, 61, 250, 226}, kLeftColumn, kLists},
        {Label2, {280, 61, 120, 16}, kRightColumnStart, kFixed},
        {Label3, {280, 15, 265, 12}, kRightColumn, kFixed},
        {DirectoryListBox1, {280, 79, 265, 208}, kRightColumn, kLists},
        {Label5, {15, 293, 250, 16}, kLeftColumn, kBottom},
        {FilterComboBox1, {15, 311, 250, 24}, kLeftColumn, kBottom},
        {SubfoldersCheckBox, {15, 341, 250, 20}, kLeftColumn, kBottom},
        {Label4, {280, 293, 265, 16}, kRightColumn, kBottom},
        {DriveComboBox1, {280, 311, 265, 24}, kRightColumn, kBottom},
        {Panel1, {15, 367, 250, 62}, kFixed, kBottom},
        {BitBtn2, {340, 31, 95, 26}, kRight, kFixed},
        {BitBtn1, {450, 31, 95, 26}, kRight, kFixed},
    });
    resize(layout->sizeHint());
}

void TForm2::FormCreate()
{
    ComboBox1->setCurrentIndex(0);
    folder_ = QDir::toNativeSeparators(platform::currentDirectory());
    mask_ = kDefaultMask;
    fillDrives();
    rebuildFolderList();
    ui::guarded(tools_.prompter, [&] { readFileList(); });
    showFolderLabel();
}

void TForm2::fillDrives()
{
    ui::showVolumes(DriveComboBox1, folder_);
}

void TForm2::rebuildFolderList()
{
    ui::showFolderTree(DirectoryListBox1, folder_);
}

void TForm2::showFolderLabel()
{
    const QFontMetrics metrics(Label3->font());
    // The label and the folder list have the same width in the layout, so the list's width serves
    // as the limit. Where "/srv/www/site" is too wide, "/.../www/site" is tried, then "/.../site",
    // which is used even if it does not fit.
    const int width = DirectoryListBox1->width();
    Label3->setText(chooser::shortenFolderPath(
        folder_, [&](const QString &text) { return metrics.horizontalAdvance(text) <= width; }));
}

void TForm2::readFileList()
{
    platform::changeCurrentDirectory(folder_);
    FolderListing listing = startListing(folder_, mask_, tools_.clock);
    showListing(listing);
}

void TForm2::showListing(FolderListing &listing)
{
    FilDlg->setNames({});
    listed_ = {};
    // A large folder takes a while to list: the window repaints meanwhile.
    const chooser::FolderFiles files = listing.take(ui::repaintWhileWaiting);
    // The list shows the listing's own names, shared, not copied.
    FilDlg->setNames(files.names);
    listedFolder_ = folder_;
    listedMask_ = mask_;
    listed_ = files;
    Edit1->setText(mask_);
    Edit1->selectAll();
}

bool TForm2::listStillCurrent() const
{
    // The tests run in this order so that the folder's status is read from disk only when the
    // record is usable and belongs to the present folder and mask.
    if (!listed_.stamp.valid || listedFolder_ != folder_ || listedMask_ != mask_ ||
        chooser::folderStamp(folder_) != listed_.stamp)
        return false;
    // Nothing taken out of the list or renamed in it since: unedited, the
    // list still shares the listing's names, and they compare at once.
    return FilDlg->names() == listed_.names;
}

bool TForm2::openFolder(const QString &path)
{
    bool opened = false;
    ui::guarded(tools_.prompter, [&] {
        platform::changeCurrentDirectory(path);
        folder_ = QDir::toNativeSeparators(platform::currentDirectory());
        // Both lists read the whole folder: the files are listed on another
        // thread while the folder list is filled.
        FolderListing listing = startListing(folder_, mask_, tools_.clock);
        rebuildFolderList();
        showListing(listing);
        showFolderLabel();
        fillDrives();
        DirectoryListBox1Change();
        opened = true;
    });
    return opened;
}

void TForm2::driveChosen(int index)
{
    ui::openChosenDrive(DriveComboBox1, index, folder_,
                        [this](const QString &root) { return openFolder(root); });
}

void TForm2::filterChosen(int index)
{
    mask_ = FilterComboBox1->itemData(index).toString();
    ui::guarded(tools_.prompter, [&] { readFileList(); });
}

void TForm2::fileSelected()
{
    const QString name = selectedFileName();
    // Without a name the box keeps its text, such as the mask that showListing put there.
    if (name.isEmpty())
        return;
    Edit1->setText(name);
    Edit1->selectAll();
}

QString TForm2::selectedFileName() const
{
    return FilDlg->name(FilDlg->selectedRow());
}

void TForm2::BitBtn1Click()
{
    ui::guarded(tools_.prompter, [&] {
        const QString typed = Edit1->text();
        if (typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('?')))
            setMask(typed);
        hide();
        // A large folder takes long to list: listed already and unchanged
        // since, the list is only shown afresh.
        if (listStillCurrent()) {
            platform::changeCurrentDirectory(folder_);
            FilDlg->setCurrentRow(-1);
            FilDlg->clearSelection();
            FilDlg->scrollToTop();
            Edit1->setText(mask_);
            Edit1->selectAll();
        } else {
            readFileList();
        }
        // Long for a large folder: the window repaints meanwhile.
        const bool withSubfolders = SubfoldersCheckBox->isChecked();
        const project::FolderPages taken =
            ui::whileRepainting([folder = folder_, mask = mask_, withSubfolders, listed = listed_] {
                return withSubfolders ? project::folderTreePages(folder, mask)
                                      : project::pagesOfListing(folder, listed);
            });
        // The files left out are told once, at the end, however the load ends.
        ui::runThenTell(tools_.prompter,
                        taken.leftOut.any() ? project::leftOutMessage(taken.leftOut) : QString(),
                        [&] { Form1->takePagesIntoProject(taken.pages); });
    });
}

void TForm2::BitBtn2Click()
{
    // Hiding undoes nothing: a folder opened before Cancel stays the current directory, and the
    // main window's label goes on showing it.
    hide();
}

void TForm2::DirectoryListBox1Change()
{
    if (Form1)
        Form1->showProjectDirectoryOf(folder_);
}

void TForm2::Refreshfilelist1Click()
{
    ui::guarded(tools_.prompter, [&] { readFileList(); });
}

void TForm2::ChangeFileExtension1Click()
{
    ui::guarded(tools_.prompter, [&] {
        const int row = FilDlg->selectedRow();
        if (row < 0)
            return;
        const QString path = chooser::fileInFolder(folder_, FilDlg->name(row));
        if (!QFileInfo(path).isFile()) {
            tools_.prompter.plain(this, QStringLiteral("Please select a file."));
            return;
        }
        const QString extension = ComboBox1->itemText(ComboBox1->currentIndex());
        const QString renamed = chooser::withExtension(path, extension);
        if (renamed != path && !chooser::renameWithoutReplacing(path, renamed))
            throw platform::PlatformError(QStringLiteral(
                "Unable to create file. Perhaps a file with this extension already exists"));
        FilDlg->setName(row, QFileInfo(renamed).fileName());
        fileSelected(); // the name box names the file as it is now
    });
}

void TForm2::DeleteFile1Click()
{
    const int row = FilDlg->selectedRow();
    if (row < 0) {
        tools_.prompter.plain(this, QStringLiteral("Please select a file"));
        return;
    }
    const QString path = chooser::fileInFolder(folder_, FilDlg->name(row));
    // A folder that has taken the file's name since is never sent away.
    if (!QFileInfo(path).isFile())
        return;
    const auto answer = tools_.prompter.confirm(
        this, QStringLiteral("Do you really want to send %1 to the recycle bin?").arg(path),
        platform::ConfirmButtons::YesNo);
    if (answer != platform::Answer::Yes)
        return;
    SendToRecycleBin(path);
    // Nothing is selected afterwards: the list would otherwise move on to the
    // next file, which a second Delete File would then send away unchosen.
    FilDlg->setCurrentRow(-1);
    FilDlg->clearSelection();
    FilDlg->removeRow(row);
}

bool TForm2::SendToRecycleBin(const QString &path)
{
    const QString problem = tools_.trash.moveToTrash(path);
    if (!problem.isEmpty())
        ui::showErrorBox(tools_.prompter, problem);
    return problem.isEmpty();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the folder list opens the highlighted folder, not OK.
    if (watched == DirectoryListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QTreeWidgetItem *item = DirectoryListBox1->currentItem())
                openFolder(item->data(0, ui::folderPathRole).toString());
            // The key is used up even when no folder is highlighted; passed on, it would reach the
            // dialog and press OK.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The text is shortened again from the full folder_ at each size, so a wider window brings
    // hidden folder names back.
    showFolderLabel();
}
