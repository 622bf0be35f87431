#pragma once
// orva-hesap's input and output: the input read in blocks and handed out line
// by line, the results gathered and written in whole lines only. The batch
// (Calistir) writes out what it has before every read that may wait for more
// input, so that a program that feeds lines one by one and waits for each
// result gets it, while a file is read and written in large blocks.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace orva::toplu {

// Where the input comes from.
class Kaynak {
public:
    virtual ~Kaynak() = default;
    // Up to n bytes into `hedef`, waiting until there are some: how many, 0
    // at the end of the input, -1 when the read failed (errno says why).
    virtual long Oku(char* hedef, std::size_t n) = 0;
};

// Where the results go.
class Hedef {
public:
    virtual ~Hedef() = default;
    // Writes some of the n bytes: how many (at least one), or -1 when the
    // write failed (errno says why).
    virtual long Yaz(const char* veri, std::size_t n) = 0;
    // Takes back the last n bytes written where the output allows it (a
    // regular file is cut to its length before them). False where it does
    // not: a pipe, a terminal, or the cut failed.
    virtual bool GeriAl(std::size_t n) = 0;
};

// A file descriptor: standard input and output, a pipe, a file. Waits when a
// non-blocking descriptor has nothing to give or no room, and goes on after a
// signal interrupted the call.
class DosyaKaynagi final : public Kaynak {
public:
    explicit DosyaKaynagi(int fd) : fd_(fd) {}
    long Oku(char* hedef, std::size_t n) override;

private:
    int fd_;
};

class DosyaHedefi final : public Hedef {
public:
    explicit DosyaHedefi(int fd) : fd_(fd) {}
    long Yaz(const char* veri, std::size_t n) override;
    bool GeriAl(std::size_t n) override;

private:
    int fd_;
};

// Before the batch writes to standard output: a file grown past the size limit
// (ulimit -f) then fails the write, as a full disk does, instead of ending the
// process by a signal in the middle of a line. A closed pipe keeps ending it
// by SIGPIPE, as other filters are ended.
void StandartAkislariHazirla();

// The same for C++ streams, which the tests and the benchmark use. A stream
// cannot take anything back.
class AkisKaynagi final : public Kaynak {
public:
    explicit AkisKaynagi(std::istream& akis) : akis_(akis) {}
    long Oku(char* hedef, std::size_t n) override;

private:
    std::istream& akis_;
};

class AkisHedefi final : public Hedef {
public:
    explicit AkisHedefi(std::ostream& akis) : akis_(akis) {}
    long Yaz(const char* veri, std::size_t n) override;
    bool GeriAl(std::size_t) override { return false; }

private:
    std::ostream& akis_;
};

// The input's lines. A line longer than `enUzun` bytes (its LF not counted)
// is kept only that far and the rest of it is read past, so memory stays
// bounded whatever comes.
class SatirOkuyucu {
public:
    enum class Sonuc {
        Satir,     // a line
        UzunSatir, // a line longer than enUzun, its first enUzun bytes
        Bekle,     // no whole line at hand: Doldur reads more
        Son,       // the end of the input
        Hata,      // the input could not be read (hataNo says why)
    };
    SatirOkuyucu(Kaynak& kaynak, std::size_t enUzun);

    // The next line, without its LF (a CR before it stays). Never reads: the
    // line is valid until the next call of either.
    Sonuc Sonraki(std::string_view& satir);
    // Reads once from the source, which may wait for it.
    void Doldur();
    int hataNo() const { return hataNo_; }

private:
    Kaynak& kaynak_;
    std::size_t enUzun_;
    std::string tampon_;
    std::size_t bas_ = 0;    // the first byte not handed out
    std::size_t son_ = 0;    // the end of what was read
    std::size_t aranan_ = 0; // [bas_, aranan_) holds no LF
    bool uzun_ = false;      // reading past the rest of a long line
    std::string uzunBasi_;   // the kept start of that line
    bool bitti_ = false;
    bool hatali_ = false;
    int hataNo_ = 0;
};

// The results, written in whole lines only: gathered into blocks, and where a
// write fails part of the way through a line, that part is taken back
// (Hedef::GeriAl), so that the output ends with the last whole line.
class SatirYazici {
public:
    explicit SatirYazici(Hedef& hedef) : hedef_(hedef) {}
    // Adds a line and its LF; writes a full block out. False once a write failed.
    bool Ekle(std::string_view satir);
    // Writes out everything gathered. False once a write failed.
    bool Bosalt();

    int hataNo() const { return hataNo_; }
    // After a failed write: part of a line stayed in the output.
    bool yarimSatirKaldi() const { return yarimKaldi_; }

private:
    static constexpr std::size_t kBlok = std::size_t{64} * 1024;
    Hedef& hedef_;
    std::string tampon_;
    bool hatali_ = false;
    int hataNo_ = 0;
    bool yarimKaldi_ = false;
};

} // namespace orva::toplu
