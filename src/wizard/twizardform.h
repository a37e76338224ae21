// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowtools.h"

#include <QDialog>
#include <QList>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
namespace ui {
class NameList;
}

// The wizard: a table of contents or a drop-down menu for one folder of
// pages in three clicks. It runs the main window's own commands in turn,
// saves their code in that folder and opens the file in the editor. Shown
// modally; it keeps its controls' contents from one showing to the next.
class TWizardForm : public QDialog
{
    Q_OBJECT

public:
    explicit TWizardForm(const ui::WindowTools &tools, QWidget *parent = nullptr);
    ~TWizardForm() override;

    // The pages, whose tabs are never shown.
    QStackedWidget *PageControl1 = nullptr;
    QWidget *StartPage = nullptr;
    QWidget *MenuTOCPage = nullptr;
    QWidget *DirectoryPage = nullptr;
    QWidget *CreatePage = nullptr;

    // Welcome.
    QFrame *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *FirstBackButton = nullptr;
    QPushButton *StartNextButton = nullptr;
    QPushButton *CancelBtn = nullptr;

    // Table of contents or menu.
    QLabel *Label4 = nullptr;
    QGroupBox *RadioChoice = nullptr;
    QList<QRadioButton *> RadioChoiceItems; // "Make a TOC", "Make a Drop-down Menu"
    QPushButton *Button1 = nullptr;
    QPushButton *MenuNextButton = nullptr;
    QPushButton *BitBtn2 = nullptr;

    // The folder.
    QLabel *Label3 = nullptr;
    QTreeWidget *DirectoryListBoxWiz1 = nullptr;
    QComboBox *DriveComboBoxWiz1 = nullptr;
    ui::NameList *FileListBoxWiz1 = nullptr;
    QCheckBox *SubfoldersCheckBoxWiz1 = nullptr; // "Include subfolders"
    QLineEdit *Edit2 = nullptr; // the chosen folder, as the folder list last changed
    QPushButton *Button3 = nullptr;
    QPushButton *DirectoryNextBtn = nullptr;
    QPushButton *BitBtn3 = nullptr;

    // The file name.
    QLabel *Label7 = nullptr; // the choice made
    QLabel *HaveAGoodLunch = nullptr;
    QLineEdit *Edit1 = nullptr; // the file name
    QPushButton *Button5 = nullptr;
    QPushButton *FinishButton = nullptr;
    QPushButton *BitBtn4 = nullptr;

    // The chosen item of RadioChoice: 0 a table of contents, 1 a menu.
    int radioChoiceIndex() const;
    void setRadioChoiceIndex(int index);
    // The folder the folder list shows (native separators), and the mask of
    // its file list.
    const QString &folder() const { return folder_; }
    static QString fileMask();
    // The pages visited on the way to the shown one, the shown one last.
    const QList<QWidget *> &pageHistory() const { return history_; }

public Q_SLOTS:
    void FormShow();
    void FormDestroy();
    void StartNextButtonClick();
    void MenuNextButtonClick();
    void DirectoryNextBtnClick();
    void BackButtonClick();
    void CancelBtnClick();
    void FinishButtonClick();
    void DirectoryListBoxWiz1DblClick();
    // Opens a folder in the folder list with every effect of the user's
    // opening it: it becomes current, the lists follow, the folder box shows
    // it. False (after the error box) when it cannot be made current.
    bool openFolder(const QString &path);
    // Escape and the window's close button: the Cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ui::WindowTools tools_;

    void createControls();
    void createStartPage();
    void createMenuTOCPage();
    void createDirectoryPage();
    void createCreatePage();
    QWidget *addPage(const char *name, const QString &caption);
    void addPageButtons(QWidget *page, QPushButton *&back, const char *backName, QPushButton *&next,
                        const char *nextName, const QString &nextCaption, QPushButton *&cancel,
                        const char *cancelName);
    void showPage(QWidget *page);
    void goTo(QWidget *page);
    void rebuildFolderList();
    void fillDrives();
    void readFileList();
    QStringList listedNames() const;
    void driveChosen(int index);
    void directoryStep();
    void takeFolderIntoProject(const QStringList &pages);
    void finish();

    QString folder_;
    QList<QWidget *> history_;
};

extern TWizardForm *WizardForm;
