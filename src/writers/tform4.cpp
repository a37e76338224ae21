#include "writers/tform4.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("Form4")); }
