#pragma once

#include <QDialog>
#include <QObject>

// Windows whose contents come later; they take their places in the order of
// creation already.

class TWizardForm : public QDialog
{
    Q_OBJECT
public:
    explicit TWizardForm(QWidget *parent = nullptr);
};

extern TWizardForm *WizardForm;
