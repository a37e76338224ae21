// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowtools.h"

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The About box: the program's name and version, the on-line help and the
// feedback mail. Shown modally; closing only hides it.
class TOKRightDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TOKRightDlg(const ui::WindowTools &tools, QWidget *parent = nullptr);

    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;       // the program's name
    QLabel *Label2 = nullptr;       // the rights line
    QLabel *Image1 = nullptr;       // the program's icon
    QLineEdit *Edit1 = nullptr;     // the on-line help address
    QLineEdit *Edit2 = nullptr;     // the feedback address, only shown
    QLabel *Label3 = nullptr;       // the version
    QPushButton *Button1 = nullptr; // "E-mail"
    QPushButton *Button2 = nullptr; // "On-line Help"

public Q_SLOTS:
    void Edit1DblClick(); // opens the on-line help in the default browser
    void Edit2DblClick(); // writes and opens the feedback mail

    QString GetProgramAssociation(const QString &extension);
    void OpenWithDefaultProgram(const QString &extension, const QString &argument);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const ui::WindowTools tools_;
};

extern TOKRightDlg *OKRightDlg;
