#pragma once
// The viewer's toolbar: previous and next page, the page number box "n / N",
// zoom out and in, fit to width, whole page, print. It only commands: its
// buttons and box ask for an operation by a signal, and what it shows (the
// page, the page count, the scale, which buttons are on) is handed to it by
// the view through Goster.

#include "components/Tema.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace katalog {

class PdfAracCubugu : public QWidget {
    Q_OBJECT
public:
    // What the toolbar shows: without a document every command but the
    // fitting modes' state is off and the boxes are empty.
    struct Durum {
        bool belgeVar = false;
        int sayfa = -1; // from 0
        int sayfaSayisi = 0;
        bool genislikSigdirildi = false;
        bool sayfaSigdirildi = false;
        double olcek = 1.0; // 1 = 100 %
    };

    explicit PdfAracCubugu(const bilesen::Tema& tema, QWidget* ebeveyn = nullptr);
    ~PdfAracCubugu() override;

    void Goster(const Durum& durum);
    // Paging from elsewhere overrides a number half typed in the page box.
    void SayfaYazisiniBirak();

    static constexpr int kYukseklik = 30;

signals:
    void oncekiSayfa();
    void sonrakiSayfa();
    void sayfayaGit(int sayfa); // from 0
    void uzaklastir();
    void yakinlastir();
    void genisligeSigdir();
    void sayfayaSigdir();
    void yazdir();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    Durum durum_;
    QToolButton* oncekiDugmesi_ = nullptr;
    QToolButton* sonrakiDugmesi_ = nullptr;
    QLineEdit* sayfaKutusu_ = nullptr;
    QLabel* sayfaSayisiYazisi_ = nullptr;
    QToolButton* uzaklastirDugmesi_ = nullptr;
    QLabel* olcekYazisi_ = nullptr;
    QToolButton* yakinlastirDugmesi_ = nullptr;
    QToolButton* genislikDugmesi_ = nullptr;
    QToolButton* tumSayfaDugmesi_ = nullptr;
    QToolButton* yazdirDugmesi_ = nullptr;
};

} // namespace katalog
