// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompter.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "ui/windowtools.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QStatusBar;
class QToolButton;
namespace panes {
class FindReplaceDialog;
}

// The text editor: one plain text file at a time, shown modally by the
// windows that fill it.
class TForm3 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm3(const ui::WindowTools &tools, QWidget *parent = nullptr);
    ~TForm3() override;

    // Tool strip.
    QFrame *Panel2 = nullptr;
    QToolButton *SpeedButton1 = nullptr; // open
    QToolButton *SpeedButton2 = nullptr; // save
    QToolButton *SpeedButton9 = nullptr; // open in the default browser
    QLabel *Label1 = nullptr;            // file name label: where Save writes
    // The text pane with the status bar under it.
    QWidget *Panel1 = nullptr;
    QPlainTextEdit *RichEdit1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QList<QLabel *> StatusBar1Panels; // "Line:", "Col:", " "
    // Push buttons under the tool strip, never seen.
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;

    // Main menu.
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr;
    QAction *NewHTMLFile1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveAs1 = nullptr;
    QAction *Close1 = nullptr;
    QAction *Font1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Print1 = nullptr;
    QAction *PrintSetup1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Edit1 = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QAction *SellectAll1 = nullptr;
    QAction *N2 = nullptr;
    QAction *AddJavaScriptTags2 = nullptr;
    QAction *N5 = nullptr;
    QAction *Undo1 = nullptr;
    QMenu *Find1 = nullptr;
    QAction *Find3 = nullptr;
    QAction *Find2 = nullptr;

    // Pop-up menu of the text pane.
    QMenu *PopupMenu1 = nullptr;
    QAction *Cut2 = nullptr;
    QAction *Copy2 = nullptr;
    QAction *Paste2 = nullptr;
    QAction *SelectAll1 = nullptr;
    QAction *N3 = nullptr;
    QAction *AddJavaScriptTags1 = nullptr;
    QAction *N4 = nullptr;
    QAction *Find4 = nullptr;
    QAction *Replace1 = nullptr;
    QAction *Undo2 = nullptr;

    // Find and replace in the text pane (tform3_find.cpp).
    panes::FindReplaceDialog *FindDialog1 = nullptr;
    panes::FindReplaceDialog *ReplaceDialog1 = nullptr;

    // The open and save dialogs. The save dialog's file name is the
    // remembered file name: empty while the text has no file, and Save then
    // asks for one.
    platform::FileDialogRequest OpenDialog1;
    platform::FileDialogRequest SaveDialog1;
    // How the pane's text goes to disk: as its file was read, UTF-8 for a
    // text that came without a file.
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;

    // For the windows that fill the editor.
    QString text() const;
    // Replaces the text with the file's (pane text form) and takes its
    // encoding; the modified flag is clear. Throws when the file cannot be
    // read; the editor is then unchanged.
    void loadFile(const QString &path);
    // Replaces the text with a file's text, read already, and takes its
    // encoding; the modified flag is clear.
    void setFileText(const platform::PaneText &file);
    // Replaces the text with one that has no file of its own yet.
    void setNewText(const QString &text);
    bool isModified() const;
    void setModified(bool modified);
    QString rememberedFileName() const { return SaveDialog1.fileName; }
    void setRememberedFileName(const QString &path) { SaveDialog1.fileName = path; }
    // The printer of the print and printer setup dialogs, kept with their
    // settings for the run.
    QPrinter &printer();

public Q_SLOTS:
    // File commands and the window's events (tform3_files.cpp).
    void New1Click();
    void Button1Click(); // Open
    // Opens a file dropped on the window, as Open opens a chosen one.
    void openDroppedFile(const QString &path);
    void Button2Click(); // Save
    void Button3Click(); // Save As
    void Close1Click();
    void Button4Click(); // Exit
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();

    // Editing tools (tform3_tools.cpp).
    void NewHTMLFile1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void SellectAll1Click();
    void Undo1Click();
    void Font1Click();
    void Button6Click(); // Print
    void Button7Click(); // Print setup
    void AddJavaScriptTags1Click();
    void AddJavaScriptTags2Click();
    void Button5Click(); // open in the default browser
    QString GetProgramAssociation(const QString &extension);
    void OpenWithDefaultProgram(const QString &extension, const QString &argument);
    void RichEdit1SelectionChange();

    // Find and replace (tform3_find.cpp).
    void Button8Click();
    void Button9Click();
    bool FindDialog1Find(panes::FindReplaceDialog *dialog);
    void ReplaceDialog1Replace(panes::FindReplaceDialog *dialog);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const ui::WindowTools tools_;

    void createControls();
    void createMainMenu();
    void createPaneMenu();
    void createFindDialogs();

    // The modified-file prompt: false when the user cancelled, in the
    // question or in the save dialog that Yes opened. A failed save throws,
    // which stops the command that asked.
    bool askToSave(const QString &question);
    void save();
    void saveAs();
    // False when the user chose not to write the text in another encoding.
    bool writeText(const QString &path);
    void clearText();
    void startWithoutFile();
    void openChosenFile(const QString &fullPath);
    void reloadPreviewPane();

    bool placed_ = false;
    std::unique_ptr<QPrinter> printer_;
};

extern TForm3 *Form3;
