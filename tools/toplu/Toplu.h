#pragma once
// orva-hesap, the batch front end of the engine: reading the input lines
// "product;T;Q;V;D", running each one as the calculator's window would, and
// writing one result line per calculation. main.cpp only wires these to the
// standard streams.

#include "tools/toplu/GirdiCikti.h"
#include "tools/toplu/Metinler.h"
#include "engine/HesapMotoru.h"
#include "engine/HesapSonucu.h"
#include "engine/Urunler.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::toplu {

inline const char* const kProgramAdi = "orva-hesap";

// Fields of an input line: the product, then T, Q, V and D; with installed
// conditions for the run, optionally the line's own compression and altitude.
constexpr int kGirdiAlanSayisi = 5;
constexpr int kKosulluGirdiAlanSayisi = 7;
// Fields of a result line: code, the four inputs, the 27 cells, notice, error, memo.
constexpr int kCiktiAlanSayisi = 5 + kHucreSayisi + 3;

// An input line is five short fields; a longer one than this, LF not counted,
// is a bad line, read no further than this so memory stays bounded.
constexpr std::size_t kEnUzunSatir = 65536;

// Exit statuses.
constexpr int kDurumTamam = 0;       // every line was run
constexpr int kDurumHataliSatir = 1; // some line was bad, the others were run
constexpr int kDurumKomutSatiri = 2; // wrong command line
constexpr int kDurumGirdiCikti = 3;  // the input could not be read or the results not written

// How product numbers are read and written: by the window's buttons, top to
// bottom (1 ZEDAZIR .. 7 DAREROR .. 12 VOVOREZI), or by the old codes, the
// engine's UrunKodu (DAREROR 5), for files written for them.
enum class Numaralama { Dugme, Eski };

// The product's number in that numbering.
int UrunNumarasi(const Urun& urun, Numaralama numaralama);

// A product by its number 1..12 (digits only) or by its name; blanks around
// it are ignored, and case by Turkish and English rules alike (ZEDAZİR,
// zedazır, zedazir). Null when it is neither.
const Urun* UrunBul(std::string_view metin, Numaralama numaralama = Numaralama::Dugme);

// One input line, a trailing CR already removed or not.
struct Satir {
    enum class Tur { Atla, Hesap, Hatali };
    Tur tur = Tur::Atla;
    const Urun* urun = nullptr; // Hesap
    Girdiler girdiler{};        // Hesap, and Hatali with five fields: as typed
    // The sixth and seventh fields as typed (compression %, altitude m),
    // empty when the line has none.
    std::array<std::string, 2> kosullar{};
    std::string hata;  // Hatali: why, without the line number
    std::string metin; // the line without its CR, for messages
    // Hatali: it may be a header row naming the columns (no product, no field
    // that looks like a number).
    bool baslikOlabilir = false;
    // Hesap: the product came by a number that meant another product in the
    // old codes.
    bool kodAnlamiDegisti = false;
};
// `kosullu`: the run has installed conditions (--sikisma, --rakim), so a
// line may carry its own in a sixth and seventh field. Without them a line
// has five fields, as it always had; one that carries conditions of its own is
// refused with a reason that names the options.
Satir SatirCoz(std::string_view satir, Numaralama numaralama = Numaralama::Dugme, bool kosullu = false);

// The fields of one CSV record with ';' between them (RFC 4180): a field
// that begins with '"' is quoted, "" standing for a quote in it. False when a
// quote is left open or a closing quote is not followed by ';' or the end;
// `hata` then says which.
bool AlanlaraBol(std::string_view kayit, std::vector<std::string>& alanlar, std::string& hata);

// Appends a field as CSV writes it: quoted when it holds ';', '"', CR or LF,
// else as it is.
void AlanYaz(std::string& satir, std::string_view alan);

// "kod;Sicaklik;HavaDebisi;HavaHizi;KanalCapi;Te1;...;Uu9;bildirim;hata;Sonuc";
// with installed conditions the columns kKosulSutunlari come before Sonuc.
std::string BaslikSatiri(bool kosullu = false);

// The columns a run with installed conditions adds before Sonuc: the
// compression and altitude the line was sized for, and the compression each
// diameter column's section tolerates before it leaves the band.
inline constexpr std::array<const char*, 5> kKosulSutunlari = {"Sikisma", "Rakim", "SikismaSiniri",
                                                               "SikismaSiniriUa", "SikismaSiniriUu"};
using KosulAlanlari = std::array<std::string, kKosulSutunlari.size()>;

// The result line from the product's number (empty for none), the texts a
// window would show after the run, the message that stopped it (or empty)
// and `hata` as the general error display shows it (or empty); `kosul`, in a
// run with installed conditions, the fields of kKosulSutunlari.
std::string SonucSatiri(std::string_view kod, const Gorunum& gorunum, const std::string& bildirim,
                        const std::string& hata, const KosulAlanlari* kosul = nullptr);
// The result line of a line that could not run: its four fields as typed
// (when it had five), its reason in hata, nothing else; in a run with
// installed conditions the line's own conditions as typed.
std::string HataliSonucSatiri(const Satir& satir, bool kosullu = false);

// Installed conditions given for the whole run, each one or not.
struct KosulSecenekleri {
    std::optional<long double> sikisma; // %
    std::optional<long double> rakim;   // m
    bool Var() const { return sikisma || rakim; }
};

// One calculator window for a whole batch: one engine, started as the window
// is at start-up, so that everything it keeps between runs (HesapKaydi, the
// flags) carries from line to line.
class TopluHesap {
public:
    explicit TopluHesap(char ayirici, Numaralama numaralama = Numaralama::Dugme,
                        const KosulSecenekleri& kosullar = {});
    TopluHesap(const TopluHesap&) = delete;
    TopluHesap& operator=(const TopluHesap&) = delete;

    // A click on the product's button, the four texts typed, HESAPLA pressed.
    // Returns the result line; an error of the run is part of it. An empty
    // temperature is refused as the window refuses it, before any run.
    // With installed conditions the run is sized for `kurulum`, and the
    // warnings for figures beyond the measurements are added to `uyarilar`.
    std::string Hesapla(const Urun& urun, const Girdiler& girdiler,
                        const std::optional<KurulumKosullari>& kurulum = std::nullopt,
                        std::vector<std::string>* uyarilar = nullptr);

    // The conditions a line is sized for: the run's, each replaced by the
    // line's own field when that is not empty, read with the run's separator.
    // None in a run without conditions. A value that is no number or out of
    // range leaves the engine's message in `hata`.
    std::optional<KurulumKosullari> KosulBul(const std::array<std::string, 2>& alanlar,
                                             std::string& hata) const;
    bool kosullu() const { return kosullar_.Var(); }

    // New input was read: the air table is looked at again before the next
    // calculation, once for all the lines that came with it.
    void GirdiOkundu() { motor_.HavaDisaridanYenile(); }

    const HesapMotoru& motor() const { return motor_; }
    Numaralama numaralama() const { return numaralama_; }

private:
    char ayirici_;
    Numaralama numaralama_;
    KosulSecenekleri kosullar_;
    HesapMotoru motor_;
};

// How a batch talks to the person at the terminal.
struct Calistirma {
    // Standard error is a terminal: a long run shows a line counting the
    // lines done, rewritten in place and taken away at the end.
    bool ilerleme = false;
    // How long a run goes before that line shows, and between updates.
    std::chrono::milliseconds ilerlemeAraligi{1000};
};

// The whole batch: the header, then a result line for every line of `girdi`
// that is not empty, a comment or the header row, in order. A bad line gets
// its reason in `hata`, is reported on `hatalar` with its number and text,
// and the rest still run. A failed read of `girdi` or write of `cikti` is
// reported on `hatalar` and ends the batch there. The results go out in
// blocks of whole lines, and before every read that may wait for input; the
// output never ends inside a line where it can be cut back (a regular file).
// Returns the exit status.
int Calistir(Kaynak& girdi, Hedef& cikti, std::ostream& hatalar, TopluHesap& hesap,
             const Calistirma& ayar = {});
// The same over C++ streams (the tests, the benchmark).
int Calistir(std::istream& girdi, std::ostream& cikti, std::ostream& hatalar, TopluHesap& hesap,
             const Calistirma& ayar = {});

// The command line.
struct Secenekler {
    enum class Is { Hesapla, Yardim, Surum, Hatali };
    Is is = Is::Hesapla;
    std::optional<char> ayirici; // not given: the locale's
    Numaralama numaralama = Numaralama::Dugme;
    // --sikisma, --rakim as given: read once the separator is known.
    std::optional<std::string> sikisma, rakim;
    std::string hata; // Hatali: what was wrong
};
Secenekler SecenekleriCoz(const std::vector<std::string>& argumanlar);
// The values of --sikisma and --rakim, read with the run's separator. False,
// with the message in `hata`, when one is no number or out of range.
bool KosulSecenekleriniOku(const Secenekler& secenekler, char ayirici, KosulSecenekleri& kosullar,
                           std::string& hata);

// The decimal separator of the user's locale, when it is ',' or '.', and
// '.' for any other (Konsol.cpp).
char YerelAyirici();
// The separator a locale gives, taken whole: ',' or '.', else '.'.
char AyiriciSec(std::string_view yerel);
// The user's language (Konsol.cpp).
Dil YerelDil();
// Whether standard input, standard error is a terminal (Konsol.cpp).
bool GirdiUcbirim();
bool HataUcbirim();

extern const char* const kSurum; // --version: the project's version

} // namespace orva::toplu
