#include "SayiFiltresi.h"

QChar SayiFiltresi(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= '0' && u <= '9') || u == 8 || u == 13 || u == ',' || u == '-')
        return c;
    return QChar(0);
}
