#include "catalogue/BelgeYoklayici.h"

#include "catalogue/yoklama/Platform.h"
#include "catalogue/yoklama/Yoklama.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <utility>

namespace katalog {

namespace {

// Lets a dropped process end on its own time and takes it away then: its
// destructor would wait for it.
void Sal(QProcess* surec)
{
    QObject::disconnect(surec, nullptr, nullptr, nullptr);
    if (surec->state() == QProcess::NotRunning) {
        surec->deleteLater();
        return;
    }
    QObject::connect(surec, &QProcess::finished, surec, &QObject::deleteLater);
    surec->kill();
}

} // namespace

BelgeYoklayici::BelgeYoklayici(QObject* ebeveyn)
    : QObject(ebeveyn),
      program_(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(yoklama::kProgram)))
{
    setObjectName(QStringLiteral("belgeYoklayici"));
    saat_ = new QTimer(this);
    saat_->setSingleShot(true);
    saat_->setInterval(yoklama::kSureSiniriMs);
    connect(saat_, &QTimer::timeout, this, [this] { Bitti(Sonuc::CokUzun); });
}

BelgeYoklayici::~BelgeYoklayici()
{
    // Killed first, the process's own destructor has nothing to wait for.
    Birak();
}

void BelgeYoklayici::Yokla(const QByteArray& veri, int genislik)
{
    Birak();
    surec_ = new QProcess(this);
    surec_->setProcessChannelMode(QProcess::SeparateChannels);
    surec_->setStandardErrorFile(QProcess::nullDevice());
    if (katalog::platform::AdresDenetimli()) {
        // No address-space limit fits the sanitizer's shadow memory; its
        // allocator keeps to the same limit instead, and says nothing of the
        // library's own leaks.
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        const QString eski = ortam.value(QStringLiteral("ASAN_OPTIONS"));
        ortam.insert(QStringLiteral("ASAN_OPTIONS"),
                     (eski.isEmpty() ? QString() : eski + QLatin1Char(':'))
                         + QStringLiteral("malloc_limit_mb=%1:allocator_may_return_null=1:detect_leaks=0")
                               .arg(yoklama::kBellekSiniri >> 20));
        surec_->setProcessEnvironment(ortam);
    }
    QProcess* surec = surec_;
    // Queued: a program that is not there fails inside start().
    connect(
        surec, &QProcess::errorOccurred, this,
        [this, surec](QProcess::ProcessError hata) {
            if (surec == surec_ && hata == QProcess::FailedToStart)
                Bitti(Sonuc::Baslatilamadi);
        },
        Qt::QueuedConnection);
    connect(surec, &QProcess::finished, this, [this, surec](int kod, QProcess::ExitStatus durum) {
        if (surec != surec_)
            return;
        if (durum == QProcess::CrashExit) {
            // Where the exit code is the signal: the processor-time limit
            // is time, the rest is memory or a fault in the library.
#if defined(SIGXCPU)
            Bitti(kod == SIGXCPU || kod == SIGKILL ? Sonuc::CokUzun : Sonuc::CokBuyuk);
#else
            Bitti(Sonuc::CokBuyuk);
#endif
            return;
        }
        switch (kod) {
        case yoklama::kTamam:
            Bitti(surec->readAllStandardOutput().startsWith("tamam ") ? Sonuc::Tamam : Sonuc::Bozuk);
            return;
        case yoklama::kParola: Bitti(Sonuc::Parola); return;
        case yoklama::kGuvenlik: Bitti(Sonuc::Guvenlik); return;
        case yoklama::kSayfaYok: Bitti(Sonuc::SayfaYok); return;
        case yoklama::kCokBuyuk: Bitti(Sonuc::CokBuyuk); return;
        case yoklama::kCokUzun: Bitti(Sonuc::CokUzun); return;
        default: Bitti(Sonuc::Bozuk); return;
        }
    });
    saat_->start();
    surec->start(program_, {QString::number(genislik)});
    // Written as the pipe takes it; the checker reads to the end.
    surec->write(veri);
    surec->closeWriteChannel();
}

void BelgeYoklayici::setSureSiniri(int ms)
{
    saat_->setInterval(ms); // restarts a running clock
}

void BelgeYoklayici::Birak()
{
    saat_->stop();
    if (QProcess* surec = std::exchange(surec_, nullptr))
        Sal(surec);
}

void BelgeYoklayici::Bitti(Sonuc sonuc)
{
    Birak();
    emit bitti(sonuc);
}

bool BelgeYoklayici::Kalici(Sonuc sonuc) { return sonuc != Sonuc::CokUzun && sonuc != Sonuc::Baslatilamadi; }

} // namespace katalog
