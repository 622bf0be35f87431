/*
 * Filters typed characters for the number fields and opens a field's standard context menu with
 * its shortcut hints removed; SuzgecliMenuAc finds the text line through SuzgecliSatir before it
 * builds the menu.
 */
#include "calculator/SayiFiltresi.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace hesap {

QChar SayiFiltresi(QChar c, QChar ayirici)
{
    const char16_t u = c.unicode();
    if (u == '.')
        return ayirici;
    if ((u >= '0' && u <= '9') || u == 8 || u == 13 || u == ',' || u == '-')
        return c;
    return QChar(0);
}

QLineEdit* SuzgecliSatir(QObject* alan)
{
    if (auto* liste = qobject_cast<QComboBox*>(alan))
        return liste->lineEdit();
    return qobject_cast<QLineEdit*>(alan);
}

bool SuzgecliMenuAc(QObject* alan, QContextMenuEvent* olay)
{
    QLineEdit* satir = SuzgecliSatir(alan);
    // A plain line edit whose context-menu policy is not the default keeps its own handling, so
    // false leaves the event to Qt; a drop-down's edit goes on whatever its policy.
    if (satir == nullptr || (satir == alan && satir->contextMenuPolicy() != Qt::DefaultContextMenu))
        return false;
    QMenu* menu = satir->createStandardContextMenu();
    if (menu == nullptr)
        return false;
    // Qt writes a hint as a tab and the keys after the entry's name.
    for (QAction* eylem : menu->actions())
        eylem->setText(eylem->text().section(u'\t', 0, 0));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(olay->globalPos());
    olay->accept();
    return true;
}

} // namespace hesap
