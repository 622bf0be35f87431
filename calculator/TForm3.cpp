#include "TForm3.h"

TForm3::TForm3(QWidget* ebeveyn) : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("Form3"));
    hide();
}
