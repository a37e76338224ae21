// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commandstates.h"
#include "platform/textencoding.h"
#include "project/projectlists.h"
#include "ui/windowtools.h"
#include "writers/projectcode.h"

#include <QChar>
#include <QMainWindow>
#include <QString>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
namespace ui {
class ListBox;
class SpinButton;
} // namespace ui
namespace panes {
class FindReplaceDialog;
}

// The main window: the project, its lists and panes, and every command.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(const ui::WindowTools &tools, QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls, named as the program knows them.
    QLabel *Panel1 = nullptr; // heading panel
    QLabel *Panel2 = nullptr; // status panel
    QFrame *Panel3 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *WriteCodeButton = nullptr;
    QPushButton *selectFilesbutton = nullptr;
    QPushButton *LoadProjectButton = nullptr;
    QPushButton *SaveProjectButton = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Edit2 = nullptr; // base path box
    QLabel *Label7 = nullptr;   // saved-state indicator
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr; // description box
    QPushButton *Button2 = nullptr;
    ui::SpinButton *SpinButton1 = nullptr;
    ui::ListBox *ListBox1 = nullptr;     // page list
    ui::ListBox *ListBox2 = nullptr;     // description list
    QPlainTextEdit *RichEdit1 = nullptr; // output pane
    QPushButton *DeleteSelectedItemButton = nullptr;
    QPushButton *InsertTitleButton2 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *OpenFileForEditingButton = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr; // project directory
    QLabel *Label6 = nullptr; // unsaved-file message
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;            // preview pane's file label
    QPlainTextEdit *RichEdit2 = nullptr; // preview pane
    ui::ListBox *ListBox3 = nullptr;     // scratch list of the writers

    // Main menu.
    QMenu *File1 = nullptr;
    QMenu *OpenFiles1 = nullptr;
    QAction *OpenProjectMenu1 = nullptr;
    QAction *OpenSelectedMenu1 = nullptr;
    QAction *OpenTOCMenu1 = nullptr;
    QAction *N1 = nullptr;
    QAction *LoadPreviouslySavedProject1 = nullptr;
    QAction *SaveCurrentProject1 = nullptr;
    QAction *N5 = nullptr;
    QAction *Wizard1 = nullptr;
    QAction *N10 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Build1 = nullptr;
    QAction *TOC1 = nullptr;
    QMenu *Menu1 = nullptr;
    QAction *Withabutton1 = nullptr;
    QAction *Withoutabutton1 = nullptr;
    QAction *N11 = nullptr;
    QAction *Array1 = nullptr;
    QMenu *Tools1 = nullptr;
    QAction *AddTitlefromFile1 = nullptr;
    QAction *FindandAddTitlestoAll1 = nullptr;
    QAction *N8 = nullptr;
    QAction *DeleteSelectedItem1 = nullptr;
    QAction *N12 = nullptr;
    QAction *UpdateCodeinPages1 = nullptr;
    QMenu *Help2 = nullptr;
    QAction *UsefulLinks1 = nullptr;
    QAction *About1 = nullptr;

    // Pop-up menus: both lists, the preview pane, the output pane.
    QMenu *PopupMenu1 = nullptr;
    QAction *N3 = nullptr;
    QAction *Delete1 = nullptr;
    QAction *InsertTitle1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *N4 = nullptr;
    QAction *Openthisfileinthetexteditor1 = nullptr;
    QAction *N6 = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *Undo1 = nullptr;
    QAction *N9 = nullptr;
    QAction *SellectAll1 = nullptr;
    QAction *N7 = nullptr;
    QAction *Find1 = nullptr;
    QAction *Replace1 = nullptr;
    QAction *Save1 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *CreateTOC1 = nullptr;
    QAction *CreateMenuwithButton1 = nullptr;
    QAction *CreateaMenuWthoutaButton1 = nullptr;
    QAction *N2 = nullptr;
    QAction *OpenFileinEditor1 = nullptr;

    // Find and replace in the preview pane (tform1_find.cpp).
    panes::FindReplaceDialog *FindDialog1 = nullptr;
    panes::FindReplaceDialog *ReplaceDialog1 = nullptr;

    // The project as the two lists hold it now, and its selected entry.
    project::ProjectLists projectLists() const;
    int selectedEntry() const;
    // The directory load: appends the pages to the project, makes every
    // description its page's path again, fills an empty base path box and
    // makes the base path current. Throws the I/O error where it cannot.
    void takePagesIntoProject(const QStringList &pages);
    // Loads the page an entry names (resolved against the current directory)
    // into the preview pane. Throws when it cannot be read; the pane is then
    // unchanged.
    void showPage(const QString &entry);
    // Whether the preview pane holds changes that are not saved yet.
    bool hasUnsavedPaneChanges() const;
    // The all-pages title command and the writers as another command runs
    // them in turn: they do what their slots do, but a failure is thrown to
    // the caller, whose own steps stop there.
    void takeTitlesOfAllPages();
    void writeCode(writers::CodeKind kind);

    // What the other windows have the main window do.
    // The wizard's directory step: the pages replace the page list (the
    // descriptions past them are dropped), the pages' titles are taken as
    // Add Titles to All Descriptions takes them, the folder becomes the base
    // path and the writer's code fills the output pane. Throws where a step
    // fails; the steps after it are not taken.
    void takeWizardFolder(const QStringList &pages, const QString &folder, writers::CodeKind kind);
    // The code the output pane holds, as the wizard's Finish saves it.
    QString outputPaneCode() const;
    // The wizard's Finish, once its editor is closed: the commands of a
    // taken project are enabled.
    void wizardFinished();
    // The editor's closing: the selected entry's page is read into the
    // preview pane again, for what the editor may have saved; unsaved changes
    // in the pane are kept instead. Throws when the page cannot be read.
    void showSelectedPageAgain();
    // The folder the directory chooser shows becomes the project directory
    // of the label under the lists.
    void showProjectDirectoryOf(const QString &folder);

public Q_SLOTS:
    // Start-up, hints, exit and the window's own commands (tform1.cpp).
    void FormCreate();
    void doshowhint();
    bool FormCloseQuery();
    void Exit1Click();
    void About1Click();
    void UsefulLinks1Click();
    void Wizard1Click();

    // The project page list (tform1_project.cpp).
    void ListBox1Click();
    void ListBox2Click();
    void Edit1KeyPress(QChar key);
    void Button2Click();
    void Edit1DblClick();
    void Edit2DblClick();
    void SpinbuttonUpClick();
    void SpinbuttonDownClick();
    void DeleteSelectedItemButtonClick();
    void Button3Click();
    void selectFilesbuttonClick();
    void ShowSelectedPage(const QString &pagePath);

    // Project files (tform1_projectfiles.cpp).
    void LoadProjectButtonClick();
    void SaveProjectButtonClick();

    // Code writers (tform1_writers.cpp).
    void ListBoxToMemo();
    void Button1Click();
    void Withoutabutton1Click();
    void Array1Click();
    QString RemoveTheBackSlash(const QString &path);

    // Page titles (tform1_titles.cpp).
    void InsertTitleButton2Click();
    void FindandAddTitlestoAll1Click();
    void Button4Click();

    // The code inside existing pages made again (tform1_updatepages.cpp).
    void UpdateCodeinPages1Click();

    // The preview pane (tform1_preview.cpp).
    void RichEdit2Change();
    void Save1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Undo1Click();
    void SellectAll1Click();
    void richedit2DblClick();
    void OpenFileForEditingButtonClick();

    // Find and replace (tform1_find.cpp).
    void Find1Click();
    void Replace1Click();
    bool ReplaceDialog1Find(panes::FindReplaceDialog *dialog);
    void ReplaceDialog1Replace(panes::FindReplaceDialog *dialog);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ui::WindowTools tools_;

    void createControls();
    void createMainMenu();
    void createPopupMenus();
    void createFindDialogs();
    void setFocusOrder();
    void layOutControls(int clientHeight);
    void replaceSelectedDescription();
    void highlightShownEntry(int row);
    void moveSelectedEntry(int step);
    // The enabled states an event gives the commands (tform1_commands.cpp).
    void applyCommandStates(app::CommandEvent event);
    void setCommandEnabled(app::Command command, bool enabled);

    QWidget *client_ = nullptr;

    // State of the preview pane (tform1_preview.cpp) ------------------------
public:
    // The file whose text the preview pane holds, and how it was read.
    QString previewFilePath;
    platform::TextEncoding previewEncoding = platform::TextEncoding::Utf8;
    // -----------------------------------------------------------------------
};

extern TForm1 *Form1;
