#pragma once
// The window's side of the checker: hands a document's bytes to
// katalog-yokla, in a process of its own, and reports what it found. The
// window never waits for it; a checker that has not answered within the
// time limit is killed and the document counts as too slow to open.

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

namespace katalog {

class BelgeYoklayici : public QObject {
    Q_OBJECT
public:
    enum class Sonuc {
        Tamam,
        Bozuk,
        Parola,
        Guvenlik,
        SayfaYok,
        CokBuyuk,      // too many pages, pages too large, out of memory, crashed
        CokUzun,       // the time limit
        Baslatilamadi, // the checker itself could not be started
    };
    Q_ENUM(Sonuc)

    // The checker beside the running program.
    explicit BelgeYoklayici(QObject* ebeveyn = nullptr);
    ~BelgeYoklayici() override;

    void setProgram(const QString& yol) { program_ = yol; }
    QString program() const { return program_; }
    // The wall-clock limit (milliseconds); a check under way keeps to the new
    // one from now. Tests on a busy machine give good sheets more time: the
    // limits of memory and processor time still hold.
    void setSureSiniri(int ms);

    // Starts checking veri, rendered genislik pixels wide; a check still
    // running is dropped first. bitti follows, never from within this call.
    void Yokla(const QByteArray& veri, int genislik);
    // Drops the running check: its process is killed, no bitti follows.
    void Birak();
    bool calisiyor() const { return surec_ != nullptr; }

    // Whether the same bytes would give the same answer again (the limits of
    // time and memory depend on the machine's load as well).
    static bool Kalici(Sonuc sonuc);

signals:
    void bitti(BelgeYoklayici::Sonuc sonuc);

private:
    void Bitti(Sonuc sonuc);

    QString program_;
    QProcess* surec_ = nullptr;
    QTimer* saat_ = nullptr;
};

} // namespace katalog
