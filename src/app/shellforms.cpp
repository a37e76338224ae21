/*
 * Holds the global pointers to three forms, null until they are created elsewhere, and
 * constructors that set little more than a name and title.
 */
#include "app/shellforms.h"

#include "writers/templates.h"
#include "writers/tform4.h"

TOKRightDlg *OKRightDlg = nullptr;
TForm5 *Form5 = nullptr;
TUsefulLinksDlg1 *UsefulLinksDlg1 = nullptr;

TOKRightDlg::TOKRightDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(QStringLiteral("About"));
}

// A plain QObject: it holds a template and has nothing to show.
TForm5::TForm5(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Form5"));
    RichEdit1 = new PageTemplate("RichEdit1", writers::htmlPageSkeletonLines(), this);
}

TUsefulLinksDlg1::TUsefulLinksDlg1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UsefulLinksDlg1"));
    setWindowTitle(QStringLiteral("Useful Links"));
}
