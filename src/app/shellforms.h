#pragma once

#include <QDialog>
#include <QObject>

// Windows whose contents come later; they take their places in the order of
// creation already.

class TOKRightDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TOKRightDlg(QWidget *parent = nullptr);
};

class PageTemplate;

// The mail template holder; never shown. It also keeps a copy of the new page
// skeleton, which nothing reads.
class TForm5 : public QObject
{
    Q_OBJECT
public:
    explicit TForm5(QObject *parent = nullptr);
    PageTemplate *RichEdit1 = nullptr;
};

class TUsefulLinksDlg1 : public QDialog
{
    Q_OBJECT
public:
    explicit TUsefulLinksDlg1(QWidget *parent = nullptr);
};

extern TOKRightDlg *OKRightDlg;
extern TForm5 *Form5;
extern TUsefulLinksDlg1 *UsefulLinksDlg1;
