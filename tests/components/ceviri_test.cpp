// Qt's own texts follow the desktop's language once its translation is
// loaded: a field's context menu and a message box's button read Turkish.

#include "components/Ceviri.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace bilesen;

namespace {

QStringList Eylemler(QMenu& menu)
{
    QStringList l;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            l << a->text().section(u'\t', 0, 0); // without the shortcut
    return l;
}

struct CeviriTemizle {
    ~CeviriTemizle() { ceviri::QtCevirileriniKaldir(); }
};

} // namespace

TEST(Ceviri, TurkishQtTextsInTheContextMenuAndTheMessageBox)
{
    CeviriTemizle temizle;
    ASSERT_TRUE(ceviri::QtCevirileriniYukle(QLocale(QLocale::Turkish, QLocale::Turkey)))
        << "Qt's Turkish translation is missing (qt6-translations-l10n)";

    QLineEdit alan;
    alan.setText("20");
    std::unique_ptr<QMenu> menu(alan.createStandardContextMenu());
    const QStringList eylemler = Eylemler(*menu);
    EXPECT_TRUE(eylemler.contains(QString::fromUtf8("&Geri al"))) << eylemler.join('|').toStdString();
    EXPECT_TRUE(eylemler.contains(QString::fromUtf8("Tümünü Seç"))) << eylemler.join('|').toStdString();

    QMessageBox kutu(QMessageBox::NoIcon, "ORVA", "metin", QMessageBox::Ok);
    EXPECT_EQ(kutu.button(QMessageBox::Ok)->text().remove(u'&'), "Tamam");

    // The file dialog's type column: Qt 6 asks under a name the translation
    // does not know yet.
    QFileIconProvider simgeler;
    EXPECT_EQ(simgeler.type(QFileInfo(QDir::tempPath())), QString::fromUtf8("Klasör"));

    // Taken away again, Qt speaks its own English.
    ceviri::QtCevirileriniKaldir();
    std::unique_ptr<QMenu> ingilizce(alan.createStandardContextMenu());
    EXPECT_TRUE(Eylemler(*ingilizce).contains("&Undo"));
    EXPECT_EQ(simgeler.type(QFileInfo(QDir::tempPath())), "Folder");
}

TEST(Ceviri, ALanguageWithoutATranslationLeavesQtInEnglish)
{
    CeviriTemizle temizle;
    EXPECT_FALSE(ceviri::QtCevirileriniYukle(QLocale::c()));
    QLineEdit alan;
    std::unique_ptr<QMenu> menu(alan.createStandardContextMenu());
    EXPECT_TRUE(Eylemler(*menu).contains("&Undo"));
}
