// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Useful Links: three web pages, each opened by a click in its address or
// on the button beside it. Shown modally; it has no cancel button, so
// Escape leaves it open.
class TUsefulLinksDlg1 : public QDialog
{
    Q_OBJECT
public:
    explicit TUsefulLinksDlg1(QWidget *parent = nullptr);

    QPushButton *OKBtn = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr; // the on-line help
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr; // the JavaScript tutorial
    QLabel *Label3 = nullptr;
    QLineEdit *Edit3 = nullptr; // the HTML tutorial
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

public Q_SLOTS:
    void Edit1Change(); // opens the address of Edit1 (it runs on a click)
    void Edit2Click();
    void Edit3Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openAddress(const QLineEdit *box);
    bool doubleClicked_ = false;
};

extern TUsefulLinksDlg1 *UsefulLinksDlg1;
