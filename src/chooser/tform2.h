// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chooser/folderlisting.h"
#include "platform/offthread.h"
#include "ui/windowtools.h"

#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace ui {
class NameList;
}

// The directory chooser: the site's folder, the mask of its pages, and small
// file operations on the listed files. Modeless; closing it only hides it.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(const ui::WindowTools &tools, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;     // name box
    ui::NameList *FilDlg = nullptr; // file list
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr; // folder label
    QTreeWidget *DirectoryListBox1 = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *DriveComboBox1 = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *FilterComboBox1 = nullptr;
    QCheckBox *SubfoldersCheckBox = nullptr; // "Include subfolders"
    QFrame *Panel1 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *ComboBox1 = nullptr; // extension box
    QPushButton *BitBtn1 = nullptr; // OK
    QPushButton *BitBtn2 = nullptr; // Cancel
    QMenu *PopupMenu1 = nullptr;
    QAction *Updatefilelist1 = nullptr;
    QAction *ChangeFileExtension1 = nullptr;
    QAction *DeleteFile1 = nullptr;

    // The chooser's folder (native separators) and the file list's mask.
    const QString &folder() const { return folder_; }
    const QString &mask() const { return mask_; }
    void setMask(const QString &mask) { mask_ = mask; }
    // Reads the file list again; makes the folder current. Throws the I/O
    // error when the folder cannot be made current.
    void readFileList();

public Q_SLOTS:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void DirectoryListBox1Change();
    void Refreshfilelist1Click();
    void ChangeFileExtension1Click();
    void DeleteFile1Click();
    bool SendToRecycleBin(const QString &path);
    // Opens a folder with every effect of the user's opening it; false (after
    // the error box) when it cannot be made current.
    bool openFolder(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const ui::WindowTools tools_;

    void createControls();
    void layOutControls();
    void rebuildFolderList();
    // Shows the files of a listing under way, and keeps what it listed.
    using FolderListing = platform::Aside<chooser::FolderFiles>;
    void showListing(FolderListing &listing);
    void fillDrives();
    void showFolderLabel();
    void fileSelected();
    void driveChosen(int index);
    void filterChosen(int index);
    QString selectedFileName() const;
    bool listStillCurrent() const;

    QString folder_;
    QString mask_;
    // What the file list was last read from, to tell whether reading it again
    // would list the same.
    QString listedFolder_;
    QString listedMask_;
    chooser::FolderFiles listed_;
};

extern TForm2 *Form2;
