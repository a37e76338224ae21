#include "app/shellforms.h"

TWizardForm *WizardForm = nullptr;

TWizardForm::TWizardForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WizardForm"));
    setWindowTitle(QStringLiteral("TOC/Menu Wizard"));
}
