#pragma once
// TPdf: the catalogue's document view. A toolbar (PdfAracCubugu: previous and
// next page, the page number box "n / N", zoom out and in, fit to width, whole
// page, print) over a continuously scrolling view of every page of one PDF
// document; printing itself is BelgeBaskisi's.
//
// The window uses one operation of it, Ac: open the document at a path and
// show it in place of the one shown. The path is handed to the file system
// as it is, so a relative one is resolved against the working directory.
// When the document cannot be opened (missing, damaged, not a PDF) the view
// says so in place of the pages, naming the path and the reason; the next Ac
// works as usual.
//
// The PDF library can hang or exhaust memory on a hostile document, so no
// document reaches it here but through its gate (BelgeKapisi), which lets
// bytes through once a checker process has opened and rendered them under
// limits of time and memory, or once it knows them. Until it answers, the
// view is empty and the window goes on.

#include "catalogue/PdfAracCubugu.h"
#include "catalogue/SayfaGorunumu.h"
#include "components/Tema.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QBuffer;
class QLabel;
class QPdfDocument;
class QPrinter;
class QStackedWidget;

namespace katalog {

class BelgeKapisi;
class OnCizim;

class TPdf : public QWidget {
    Q_OBJECT
public:
    // belge: the document object the view shows its documents in, taken
    // over; made here when none is given. One made before the view lets a
    // first page be drawn while the view is being made: the PDF library has
    // one lock, and making a document waits for a drawing under way.
    explicit TPdf(const bilesen::Tema& tema, QWidget* ebeveyn = nullptr, QPdfDocument* belge = nullptr);

    // The layout a view of boyut will have at its first showing, before any
    // zoom, on a screen of pixel ratio oran: for drawing its first page
    // before the view exists (OnCizim).
    static SayfaDuzeni IlkDuzen(QSize boyut, double oran);
    ~TPdf() override;

    // Opens the document at yol in place of the one shown and shows its first
    // page, at once or when the checker has passed it. False when it is known
    // at once that it cannot be opened; the view then shows why, as it does
    // when the checker refuses it.
    bool Ac(const QString& yol);
    // Starts making the document at yol ready without showing it (OnCizim),
    // so that an Ac of the same bytes soon after finds their check under way
    // or done and, for a sheet this build wrote, the first page drawn for the
    // view at its present size.
    void Hazirla(const QString& yol);
    // The same, for a start made before the view was (the window's, at the
    // beginning of its constructor). Gives it the view's layout at the
    // view's present size, unless it has one; the first document shown after
    // it takes the page drawn ahead only when its bytes and the size the
    // view draws its first page at are exactly those it was drawn for.
    void Hazirla(std::unique_ptr<OnCizim> onCizim);
    // Whether the document asked for last is still being checked.
    bool aciliyor() const;

    // The path of the last request, exactly as it was handed over.
    QString sonIstenen() const { return sonIstenen_; }
    // What the view says instead of a document ("Belge açılamadı: <path>",
    // newline, the reason); empty while a document is shown.
    QString iletiMetni() const { return ileti_; }

    QPdfDocument* belge() const { return belge_; }
    // The pages, scrolled, zoomed and drawn.
    SayfaGorunumu* gorunum() const { return gorunum_; }

    // Pages count from 0; -1 and 0 without a document.
    int sayfa() const;
    int sayfaSayisi() const;
    void SayfayaGit(int sayfa); // held to the document's pages
    void OncekiSayfa();
    void SonrakiSayfa();

    // The scale the pages are drawn at, 1 = 100 % (the fitting modes too).
    double olcek() const;
    void Yakinlastir();
    void Uzaklastir();
    void GenisligeSigdir();
    void SayfayaSigdir();

    // The print dialog, then Bas.
    void Yazdir();
    // Prints the pages of the printer's range (all, from-to or the current
    // page), each fitted to the printable area; into a file whole or not at
    // all. False without a document, when the queue cannot take the job or
    // the file cannot be written; neden then holds the message to show.
    bool Bas(QPrinter& yazici, QString* neden = nullptr);

    static constexpr int kAracYuksekligi = PdfAracCubugu::kYukseklik;

signals:
    // At the start of every Ac, with the path as it was handed over.
    void acilmasiIstendi(const QString& yol);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool Reddet(const char* neden);
    bool Yukle(const QByteArray& veri);
    double EnBuyukOlcek() const;
    void Guncelle();
    // Zooms to olcek keeping the document's point under cipa (viewport
    // coordinates) where it is.
    void OlcekAta(double olcek, QPointF cipa);
    void OlcekAdimi(bool yakinlastir, QPointF cipa);
    QPointF GorunumOrtasi() const;
    // The size changed: the scale shown follows.
    void DuzenDegisti();
    bool belgeVar() const;
    // Page 1 of veri drawn ahead, handed to the view when it is the picture
    // the view would draw now.
    void OnCizimiVer(OnCizim& onCizim, const QByteArray& veri);

    QPdfDocument* belge_ = nullptr;
    SayfaGorunumu* gorunum_ = nullptr;
    QLabel* iletiKutusu_ = nullptr;
    QStackedWidget* yigin_ = nullptr;
    PdfAracCubugu* arac_ = nullptr;
    QString sonIstenen_;
    QString ileti_;
    BelgeKapisi* kapi_ = nullptr;
    QBuffer* tampon_ = nullptr;        // the bytes of the document shown
    std::unique_ptr<OnCizim> onCizim_; // until the next request
};

} // namespace katalog
