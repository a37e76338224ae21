#pragma once

#include <QMainWindow>

// The text editor window.
class TForm3 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);
};

extern TForm3 *Form3;
