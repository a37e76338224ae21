#pragma once

#include <QObject>

// The template holder: the fixed texts the code writers wrap their lines in.
class TForm4 : public QObject
{
    Q_OBJECT
public:
    explicit TForm4(QObject *parent = nullptr);
};

extern TForm4 *Form4;
