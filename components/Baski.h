#pragma once
// Printing through the CUPS library, where the build has it: a page goes to
// the queue as a PDF document, the scheduler's answer to the job is checked,
// and the job is followed until it has printed or failed, so that no failure
// ends in silence. Qt's printer hands its job over without telling what
// became of it; where CUPS is absent (Windows) the programs print through it.
//
// The work with the scheduler runs on a thread of its own: a scheduler that
// hangs or goes away never holds the window up.

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class QPrinter;

namespace bilesen::baski {

// Whether this build prints through CUPS.
bool CupsIle();

// How a print ended.
enum class Sonuc {
    Basildi, // the job completed
    // Nothing was sent:
    YaziciYok,  // no such queue
    Durmus,     // the queue is stopped
    IsAlmiyor,  // the queue rejects jobs
    SunucuYok,  // the scheduler cannot be reached
    Reddedildi, // the scheduler refused the job
    // The job was taken but did not print:
    IptalEdildi, // cancelled
    Kesildi,     // aborted
    KuyrukDurdu, // the queue stopped while the job waited in it
    SunucuGitti, // the scheduler went away while the job was followed
};

// What to show for a print that ended so (components/BaskiMetinleri.h): the
// text, the printer's name and, on the next line, the scheduler's own words
// where it gave any. Empty for Basildi.
QString Ileti(Sonuc sonuc, const QString& yazici, const QString& ayrinti);

// One job: a PDF document and the choices of the print dialog.
struct Is {
    QString yazici; // the queue as Qt names it: "name" or "name/instance"
    QString baslik;
    QByteArray pdf;
    int kopya = 1;
    bool harmanla = true;
    QString kenarlar; // "sides": one-sided, two-sided-long-edge, ...; empty: the queue's own
    bool siyahBeyaz = false;
    QString kagit; // "media" (a page size key such as "A4"); empty: the queue's own
};
// The job for pdf with what the print dialog set on yazici.
Is IsHazirla(const QPrinter& yazici, QByteArray pdf);

// Hands the job to the scheduler and follows it. sonunda runs once, on
// bekci's thread, with how the job ended; it does not run once bekci is gone
// (the following stops with it).
using Bitince = std::function<void(Sonuc sonuc, const QString& ayrinti)>;
void Gonder(Is is, QObject* bekci, Bitince sonunda);

} // namespace bilesen::baski
