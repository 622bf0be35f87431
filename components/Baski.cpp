#include "components/Baski.h"

#include "components/BaskiMetinleri.h"
#include "components/Utf8.h"

#include <QElapsedTimer>
#include <QPageLayout>
#include <QPrinter>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <utility>

#if defined(ORVA_CUPS)
#include "components/Kitaplik.h"

#include <cups/cups.h>
#endif

namespace bilesen::baski {

QString Ileti(Sonuc sonuc, const QString& yazici, const QString& ayrinti)
{
    const char* metin = nullptr;
    switch (sonuc) {
    case Sonuc::Basildi: return {};
    case Sonuc::YaziciYok: metin = metin::kYaziciYok; break;
    case Sonuc::Durmus: metin = metin::kYaziciDurmus; break;
    case Sonuc::IsAlmiyor: metin = metin::kYaziciIsAlmiyor; break;
    case Sonuc::SunucuYok: metin = metin::kYaziciSunucusuYok; break;
    case Sonuc::Reddedildi: metin = metin::kBaskiReddedildi; break;
    case Sonuc::IptalEdildi: metin = metin::kBaskiIptalEdildi; break;
    case Sonuc::Kesildi: metin = metin::kBaskiKesildi; break;
    case Sonuc::KuyrukDurdu: metin = metin::kYaziciDurdu; break;
    case Sonuc::SunucuGitti: metin = metin::kYaziciSunucusuGitti; break;
    }
    QString ileti = U(metin) + QLatin1Char(' ') + yazici;
    if (!ayrinti.trimmed().isEmpty())
        ileti += QLatin1Char('\n') + ayrinti.trimmed();
    return ileti;
}

Is IsHazirla(const QPrinter& yazici, QByteArray pdf)
{
    Is is;
    is.yazici = yazici.printerName();
    is.baslik = yazici.docName();
    is.pdf = std::move(pdf);
    is.kopya = std::max(1, yazici.copyCount());
    is.harmanla = yazici.collateCopies();
    switch (yazici.duplex()) {
    case QPrinter::DuplexNone: is.kenarlar = QStringLiteral("one-sided"); break;
    case QPrinter::DuplexLongSide: is.kenarlar = QStringLiteral("two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: is.kenarlar = QStringLiteral("two-sided-short-edge"); break;
    case QPrinter::DuplexAuto: break;
    }
    is.siyahBeyaz = yazici.colorMode() == QPrinter::GrayScale;
    is.kagit = yazici.pageLayout().pageSize().key();
    return is;
}

#if defined(ORVA_CUPS)

namespace {

// The CUPS library, opened on the first print (components/Kitaplik.h): the
// functions used here, each a pointer of its declared type.
// clang-format off
#define ORVA_CUPS_ISLEVLERI(X) \
    X(cupsAddOption) \
    X(cupsCancelJob2) \
    X(cupsCreateJob) \
    X(cupsDoRequest) \
    X(cupsEncryption) \
    X(cupsFinishDocument) \
    X(cupsFreeDests) \
    X(cupsFreeOptions) \
    X(cupsGetNamedDest) \
    X(cupsGetOption) \
    X(cupsLastError) \
    X(cupsLastErrorString) \
    X(cupsServer) \
    X(cupsStartDocument) \
    X(cupsUser) \
    X(cupsWriteRequestData) \
    X(httpAssembleURIf) \
    X(httpClose) \
    X(httpConnect2) \
    X(httpSetTimeout) \
    X(ippAddString) \
    X(ippAddStrings) \
    X(ippDelete) \
    X(ippFindAttribute) \
    X(ippGetBoolean) \
    X(ippGetInteger) \
    X(ippGetStatusCode) \
    X(ippGetString) \
    X(ippNewRequest) \
    X(ippPort)
// clang-format on

struct Cups {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name to declare, not an expression
#define ORVA_ISLEV(ad) decltype(&::ad) ad = nullptr;
    ORVA_CUPS_ISLEVLERI(ORVA_ISLEV)
#undef ORVA_ISLEV
    bool acik = false; // every one of them found
};

// Opened once, from whichever thread asks first; a library that cannot be
// opened, or lacks a function, leaves the programs printing through Qt.
const Cups& cups()
{
    static const Cups kitaplik = [] {
        Cups c;
        QLibrary k;
        QString neden;
        const bool tamam = kitaplik::Ac(k, QStringLiteral(ORVA_CUPS_KITAPLIGI), neden)
#define ORVA_COZ(ad) &&kitaplik::Coz(k, c.ad, #ad, neden)
            ORVA_CUPS_ISLEVLERI(ORVA_COZ);
#undef ORVA_COZ
        if (tamam)
            c.acik = true;
        else
            qWarning("printing through Qt: %s", qUtf8Printable(neden));
        return c;
    }();
    return kitaplik;
}

} // namespace

bool CupsIle() { return cups().acik; }

namespace {

// A request that has waited this long for the scheduler is given up: the
// scheduler is taken to be gone.
constexpr int kEnFazlaBeklemeSn = 15;
// The job is looked at twice a second at first, then every two seconds.
constexpr int kSikBakmaMs = 500;
constexpr int kSeyrekBakmaMs = 2000;
constexpr int kSikBakmaSuresiMs = 10000;
// The scheduler may be restarted under a job (new settings): failures to
// reach it count only once they have lasted this long.
constexpr int kSunucuSabriMs = 3000;

QString Son() { return QString::fromUtf8(cups().cupsLastErrorString()); }

struct Baglanti {
    http_t* http = nullptr;
    ~Baglanti()
    {
        if (http)
            cups().httpClose(http);
    }
};

struct Hedef {
    cups_dest_t* hedef = nullptr;
    ~Hedef()
    {
        if (hedef)
            cups().cupsFreeDests(1, hedef);
    }
};

struct Cevap {
    ipp_t* ipp = nullptr;
    explicit Cevap(ipp_t* c) : ipp(c) {}
    ~Cevap()
    {
        if (ipp)
            cups().ippDelete(ipp);
    }
    Cevap(const Cevap&) = delete;
    Cevap& operator=(const Cevap&) = delete;
    bool tamam() const { return ipp && cups().ippGetStatusCode(ipp) < IPP_STATUS_ERROR_BAD_REQUEST; }
    int tamsayi(const char* ad) const
    {
        ipp_attribute_t* a = cups().ippFindAttribute(ipp, ad, IPP_TAG_ZERO);
        return a ? cups().ippGetInteger(a, 0) : 0;
    }
    bool mantiksal(const char* ad, bool yoksa) const
    {
        ipp_attribute_t* a = cups().ippFindAttribute(ipp, ad, IPP_TAG_BOOLEAN);
        return a ? cups().ippGetBoolean(a, 0) != 0 : yoksa;
    }
    QString metin(const char* ad) const
    {
        ipp_attribute_t* a = cups().ippFindAttribute(ipp, ad, IPP_TAG_ZERO);
        const char* m = a ? cups().ippGetString(a, 0, nullptr) : nullptr;
        return m ? QString::fromUtf8(m) : QString();
    }
};

// What a failed request says about the scheduler or the queue.
Sonuc Basarisizlik(Sonuc yoksa)
{
    switch (cups().cupsLastError()) {
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return Sonuc::SunucuYok;
    case IPP_STATUS_ERROR_NOT_FOUND: return Sonuc::YaziciYok;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return Sonuc::IsAlmiyor;
    default: return yoksa;
    }
}

class Takipci : public QThread {
public:
    Takipci(Is is, QObject* bekci, Bitince sonunda)
        : QThread(bekci), is_(std::move(is)), sonunda_(std::move(sonunda))
    {
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }
    ~Takipci() override
    {
        // The window goes: the scheduler is left alone within a second.
        durdur_ = true;
        wait();
    }
    Takipci(const Takipci&) = delete;
    Takipci& operator=(const Takipci&) = delete;

protected:
    void run() override
    {
        const auto [sonuc, ayrinti] = Calis();
        if (durdur_)
            return;
        // On the window's thread; dropped should the window go first.
        QMetaObject::invokeMethod(
            this,
            [this, sonuc = sonuc, ayrinti = ayrinti] {
                if (sonunda_) {
                    const Bitince sonunda = std::exchange(sonunda_, nullptr);
                    sonunda(sonuc, ayrinti);
                }
            },
            Qt::QueuedConnection);
    }

private:
    static int ZamanAsimi(http_t*, void* veri)
    {
        auto* ben = static_cast<Takipci*>(veri);
        return !ben->durdur_ && ++ben->bekleme_ < kEnFazlaBeklemeSn;
    }

    ipp_t* Sor(ipp_t* istek)
    {
        bekleme_ = 0;
        return cups().cupsDoRequest(baglanti_.http, istek, "/");
    }

    // Sleeps ms, a little at a time; false when the following is to stop.
    bool Uyu(int ms)
    {
        for (int kalan = ms; kalan > 0 && !durdur_; kalan -= 100)
            msleep(static_cast<unsigned long>(std::min(kalan, 100)));
        return !durdur_;
    }

    std::pair<Sonuc, QString> Calis()
    {
        baglanti_.http = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                             cups().cupsEncryption(), 1, kEnFazlaBeklemeSn * 1000, nullptr);
        if (baglanti_.http == nullptr)
            return {Sonuc::SunucuYok, Son()};
        cups().httpSetTimeout(baglanti_.http, 1.0, &Takipci::ZamanAsimi, this);

        const QByteArray tam = is_.yazici.toUtf8();
        const qsizetype bolu = tam.indexOf('/');
        const QByteArray ad = bolu < 0 ? tam : tam.left(bolu);
        const QByteArray ornek = bolu < 0 ? QByteArray() : tam.mid(bolu + 1);
        Hedef hedef;
        hedef.hedef = cups().cupsGetNamedDest(baglanti_.http, ad.constData(),
                                              ornek.isEmpty() ? nullptr : ornek.constData());
        if (hedef.hedef == nullptr) {
            const Sonuc s = Basarisizlik(Sonuc::YaziciYok);
            return {s, s == Sonuc::SunucuYok ? Son() : QString()};
        }
        const char* uri =
            cups().cupsGetOption("printer-uri-supported", hedef.hedef->num_options, hedef.hedef->options);
        char kendi[HTTP_MAX_URI];
        if (uri == nullptr) {
            cups().httpAssembleURIf(HTTP_URI_CODING_ALL, kendi, sizeof kendi, "ipp", nullptr, "localhost",
                                    cups().ippPort(), "/printers/%s", ad.constData());
            uri = kendi;
        }
        yaziciUri_ = uri;

        // The queue as it stands now: a job for a queue that rejects jobs or
        // is stopped is not sent.
        {
            const Cevap yazici(YaziciyaSor());
            if (!yazici.tamam()) {
                const Sonuc s = Basarisizlik(Sonuc::YaziciYok);
                return {s, s == Sonuc::SunucuYok ? Son() : QString()};
            }
            if (!yazici.mantiksal("printer-is-accepting-jobs", true))
                return {Sonuc::IsAlmiyor, {}};
            if (yazici.tamsayi("printer-state") == IPP_PSTATE_STOPPED)
                return {Sonuc::Durmus, {}};
        }

        // The job, with the queue's own settings (lpoptions) under the
        // dialog's choices.
        int sayi = 0;
        cups_option_t* secenekler = nullptr;
        auto ekle = [&](const char* ad, const QByteArray& deger) {
            sayi = cups().cupsAddOption(ad, deger.constData(), sayi, &secenekler);
        };
        for (int i = 0; i < hedef.hedef->num_options; ++i) {
            const QByteArray ad = hedef.hedef->options[i].name;
            // What describes the printer is no setting of the job.
            if (!ad.startsWith("printer-") && !ad.startsWith("marker-") && ad != "device-uri")
                ekle(ad.constData(), hedef.hedef->options[i].value);
        }
        ekle("copies", QByteArray::number(is_.kopya));
        if (is_.kopya > 1)
            ekle("collate", is_.harmanla ? "true" : "false");
        if (!is_.kenarlar.isEmpty())
            ekle("sides", is_.kenarlar.toUtf8());
        if (is_.siyahBeyaz)
            ekle("print-color-mode", "monochrome");
        if (!is_.kagit.isEmpty())
            ekle("media", is_.kagit.toUtf8());
        const QByteArray baslik = is_.baslik.toUtf8();
        bekleme_ = 0;
        id_ = cups().cupsCreateJob(baglanti_.http, ad.constData(), baslik.constData(), sayi, secenekler);
        cups().cupsFreeOptions(sayi, secenekler);
        if (id_ == 0) {
            const QString neden = Son();
            return {Basarisizlik(Sonuc::Reddedildi), neden};
        }
        bekleme_ = 0;
        bool gitti = cups().cupsStartDocument(baglanti_.http, ad.constData(), id_, baslik.constData(),
                                              CUPS_FORMAT_PDF, 1)
                     == HTTP_STATUS_CONTINUE;
        for (qsizetype i = 0; gitti && i < is_.pdf.size(); i += 65536) {
            bekleme_ = 0;
            gitti = cups().cupsWriteRequestData(
                        baglanti_.http, is_.pdf.constData() + i,
                        static_cast<size_t>(std::min<qsizetype>(65536, is_.pdf.size() - i)))
                    == HTTP_STATUS_CONTINUE;
        }
        bekleme_ = 0;
        const ipp_status_t durum = cups().cupsFinishDocument(baglanti_.http, ad.constData());
        if (!gitti || durum >= IPP_STATUS_ERROR_BAD_REQUEST) {
            const QString neden = Son();
            Sonuc s = Basarisizlik(Sonuc::Reddedildi);
            // A scheduler that no longer answers went away under the job;
            // else nothing of a job that did not arrive whole is left waiting.
            if (s == Sonuc::SunucuYok || Cevap(YaziciyaSor()).ipp == nullptr)
                s = Sonuc::SunucuGitti;
            else
                cups().cupsCancelJob2(baglanti_.http, ad.constData(), id_, 0);
            return {s, neden};
        }
        is_.pdf.clear();
        return Izle();
    }

    ipp_t* YaziciyaSor()
    {
        ipp_t* istek = cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        cups().ippAddString(istek, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                            yaziciUri_.constData());
        static const char* const istenen[] = {"printer-state", "printer-state-message",
                                              "printer-is-accepting-jobs"};
        cups().ippAddStrings(istek, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                             istenen);
        return Sor(istek);
    }

    // Follows the job until it has ended or cannot end by itself.
    std::pair<Sonuc, QString> Izle()
    {
        char isUri[HTTP_MAX_URI];
        cups().httpAssembleURIf(HTTP_URI_CODING_ALL, isUri, sizeof isUri, "ipp", nullptr, "localhost",
                                cups().ippPort(), "/jobs/%d", id_);
        QElapsedTimer sure;
        sure.start();
        ipp_jstate_t son = IPP_JSTATE_PROCESSING; // the job's state when last seen
        QElapsedTimer sessiz;                     // since the scheduler last answered
        sessiz.start();
        while (Uyu(sure.elapsed() < kSikBakmaSuresiMs ? kSikBakmaMs : kSeyrekBakmaMs)) {
            // By the job's own address: the queue may be gone while its
            // job is still known.
            ipp_t* istek = cups().ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
            cups().ippAddString(istek, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, isUri);
            cups().ippAddString(istek, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                                cups().cupsUser());
            static const char* const istenen[] = {"job-state", "job-state-message"};
            cups().ippAddStrings(istek, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                                 nullptr, istenen);
            const Cevap is(Sor(istek));
            if (is.ipp == nullptr) {
                if (sessiz.elapsed() >= kSunucuSabriMs)
                    return {Sonuc::SunucuGitti, Son()};
                continue;
            }
            sessiz.restart();
            // A job the scheduler no longer keeps: dropped with its queue,
            // or taken out of the queue before it printed; else it printed
            // and was not kept.
            if (cups().ippGetStatusCode(is.ipp) == IPP_STATUS_ERROR_NOT_FOUND) {
                const Cevap yazici(YaziciyaSor());
                if (yazici.ipp && cups().ippGetStatusCode(yazici.ipp) == IPP_STATUS_ERROR_NOT_FOUND)
                    return {Sonuc::IptalEdildi, {}};
                if (son == IPP_JSTATE_PENDING || son == IPP_JSTATE_HELD)
                    return {Sonuc::IptalEdildi, {}};
                return {Sonuc::Basildi, {}};
            }
            if (!is.tamam())
                continue;
            son = static_cast<ipp_jstate_t>(is.tamsayi("job-state"));
            switch (son) {
            case IPP_JSTATE_COMPLETED: return {Sonuc::Basildi, {}};
            case IPP_JSTATE_CANCELED: return {Sonuc::IptalEdildi, is.metin("job-state-message")};
            case IPP_JSTATE_ABORTED: return {Sonuc::Kesildi, is.metin("job-state-message")};
            case IPP_JSTATE_STOPPED: return {Sonuc::KuyrukDurdu, is.metin("job-state-message")};
            case IPP_JSTATE_PENDING:
            case IPP_JSTATE_HELD: {
                // A stopped queue keeps its jobs until someone starts it
                // again: the user hears of it now.
                const Cevap yazici(YaziciyaSor());
                if (yazici.tamam() && yazici.tamsayi("printer-state") == IPP_PSTATE_STOPPED)
                    return {Sonuc::KuyrukDurdu, yazici.metin("printer-state-message")};
                break;
            }
            case IPP_JSTATE_PROCESSING: break;
            }
        }
        return {Sonuc::Basildi, {}};
    }

    Is is_;
    Bitince sonunda_;
    Baglanti baglanti_;
    QByteArray yaziciUri_;
    int id_ = 0;
    std::atomic<bool> durdur_ = false;
    std::atomic<int> bekleme_ = 0; // seconds the present request has waited
};

} // namespace

void Gonder(Is is, QObject* bekci, Bitince sonunda)
{
    auto* takipci = new Takipci(std::move(is), bekci, std::move(sonunda));
    takipci->start();
}

#else

bool CupsIle() { return false; }

void Gonder(Is is, QObject* bekci, Bitince sonunda)
{
    // Not reached: without CUPS the programs print through Qt.
    Q_UNUSED(is);
    Q_UNUSED(bekci);
    if (sonunda)
        sonunda(Sonuc::SunucuYok, {});
}

#endif

} // namespace bilesen::baski
