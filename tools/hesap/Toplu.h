#pragma once
// orva-hesap, the batch front end of the engine: reading the input lines
// "product;T;Q;V;D", running each one as the calculator's window would, and
// writing one result line per calculation. main.cpp only wires these to the
// standard streams.

#include "tools/hesap/GirdiCikti.h"
#include "engine/HesapMotoru.h"
#include "engine/HesapSonucu.h"
#include "engine/Urunler.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::toplu {

inline const char* const kProgramAdi = "orva-hesap";

// Fields of an input line: the product, then T, Q, V and D.
constexpr int kGirdiAlanSayisi = 5;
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

// A product by its code 1..12 (digits only) or by its name; case and trailing
// blanks are ignored. Null when it is neither.
const Urun* UrunBul(std::string_view metin);

// One input line, a trailing CR already removed or not.
struct Satir {
    enum class Tur { Atla, Hesap, Hatali };
    Tur tur = Tur::Atla;
    const Urun* urun = nullptr; // Hesap
    Girdiler girdiler{};        // Hesap
    std::string hata;           // Hatali: why, without the line number
    std::string metin;          // the line without its CR, for messages
};
Satir SatirCoz(std::string_view satir);

// "kod;Sicaklik;HavaDebisi;HavaHizi;KanalCapi;Te1;...;Uu9;bildirim;hata;Sonuc"
std::string BaslikSatiri();

// The result line from the texts a window would show after the run, the
// message that stopped it (or empty) and `hata` as the general error display
// shows it (or empty).
std::string SonucSatiri(int urunKodu, const Gorunum& gorunum, const std::string& bildirim,
                        const std::string& hata);

// One calculator window for a whole batch: one engine, started as the window
// is at start-up, so that everything it keeps between runs (HesapKaydi, the
// flags) carries from line to line.
class TopluHesap {
public:
    explicit TopluHesap(char ayirici);
    TopluHesap(const TopluHesap&) = delete;
    TopluHesap& operator=(const TopluHesap&) = delete;

    // A click on the product's button, the four texts typed, HESAPLA pressed.
    // Returns the result line; an error of the run is part of it.
    std::string Hesapla(const Urun& urun, const Girdiler& girdiler);

    // New input was read: the air table is looked at again before the next
    // calculation, once for all the lines that came with it.
    void GirdiOkundu() { motor_.HavaDisaridanYenile(); }

    const HesapMotoru& motor() const { return motor_; }

private:
    char ayirici_;
    HesapMotoru motor_;
};

// The whole batch: the header, then a result line for every calculation line
// of `girdi`. A bad line is reported on `hatalar` with its number and text and
// the rest still run. A failed read of `girdi` or write of `cikti` is
// reported on `hatalar` and ends the batch there. The results go out in
// blocks of whole lines, and before every read that may wait for input; the
// output never ends inside a line where it can be cut back (a regular file).
// Returns the exit status.
int Calistir(Kaynak& girdi, Hedef& cikti, std::ostream& hatalar, TopluHesap& hesap);
// The same over C++ streams (the tests, the benchmark).
int Calistir(std::istream& girdi, std::ostream& cikti, std::ostream& hatalar, TopluHesap& hesap);

// The command line.
struct Secenekler {
    enum class Is { Hesapla, Yardim, Surum, Hatali };
    Is is = Is::Hesapla;
    std::optional<char> ayirici; // not given: the locale's
    std::string hata;            // Hatali: what was wrong
};
Secenekler SecenekleriCoz(const std::vector<std::string>& argumanlar);

// The decimal separator of the user's locale (Konsol.cpp).
char YerelAyirici();

extern const char* const kKullanim;     // --help
extern const char* const kSurum;        // --version: the project's version
extern const char* const kKisaKullanim; // after a wrong option

} // namespace orva::toplu
