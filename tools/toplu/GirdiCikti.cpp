#include "tools/toplu/GirdiCikti.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <istream>
#include <ostream>

namespace orva::toplu {

namespace {

// One read asks for this much; a file is read in blocks of it.
constexpr std::size_t kOkumaBlogu = std::size_t{64} * 1024;

} // namespace

long AkisKaynagi::Oku(char* hedef, std::size_t n)
{
    std::streambuf* tampon = akis_.rdbuf();
    try {
        for (;;) {
            // Only what the stream already holds, so that what it handed out
            // before a failed read is not lost with the failure.
            const std::streamsize var = tampon->in_avail();
            if (var > 0)
                return static_cast<long>(
                    tampon->sgetn(hedef, std::min(var, static_cast<std::streamsize>(n))));
            if (var < 0
                || std::streambuf::traits_type::eq_int_type(tampon->sgetc(),
                                                            std::streambuf::traits_type::eof()))
                return 0;
        }
    } catch (const std::exception&) {
        if (errno == 0)
            errno = EIO;
        return -1;
    }
}

long AkisHedefi::Yaz(const char* veri, std::size_t n)
{
    // A stream takes all or says that it failed, not how much it took.
    errno = 0;
    akis_.write(veri, static_cast<std::streamsize>(n));
    akis_.flush();
    return akis_ ? static_cast<long>(n) : -1;
}

SatirOkuyucu::SatirOkuyucu(Kaynak& kaynak, std::size_t enUzun)
    : kaynak_(kaynak), enUzun_(enUzun), tampon_(enUzun + 1 + kOkumaBlogu, '\0')
{
}

SatirOkuyucu::Sonuc SatirOkuyucu::Sonraki(std::string_view& satir)
{
    const char* veri = tampon_.data();
    const void* lf = std::memchr(veri + aranan_, '\n', son_ - aranan_);
    if (uzun_) {
        // The rest of a long line: dropped up to its LF.
        if (lf || bitti_) {
            bas_ = aranan_ = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - veri) + 1 : son_;
            uzun_ = false;
            satir = uzunBasi_;
            return Sonuc::UzunSatir;
        }
        bas_ = aranan_ = son_ = 0;
        return hatali_ ? Sonuc::Hata : Sonuc::Bekle;
    }
    if (lf || (bitti_ && bas_ < son_)) {
        // A line, or the last one without an LF.
        const std::size_t sonu = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - veri) : son_;
        const std::size_t uzunluk = sonu - bas_;
        satir = std::string_view(veri + bas_, std::min(uzunluk, enUzun_));
        bas_ = aranan_ = lf ? sonu + 1 : son_;
        return uzunluk > enUzun_ ? Sonuc::UzunSatir : Sonuc::Satir;
    }
    aranan_ = son_;
    if (bitti_)
        return Sonuc::Son;
    if (hatali_)
        return Sonuc::Hata; // a line begun before the failure is not run
    if (son_ - bas_ > enUzun_) {
        // Too long already: keep its start, drop the rest as it comes.
        uzunBasi_.assign(veri + bas_, enUzun_);
        uzun_ = true;
        bas_ = aranan_ = son_ = 0;
    }
    return Sonuc::Bekle;
}

void SatirOkuyucu::Doldur()
{
    if (bitti_ || hatali_)
        return;
    if (tampon_.size() - son_ < kOkumaBlogu) {
        // Room for a whole block: the start of the line being read moves to the front.
        std::memmove(tampon_.data(), tampon_.data() + bas_, son_ - bas_);
        son_ -= bas_;
        aranan_ -= bas_;
        bas_ = 0;
    }
    errno = 0;
    const long n = kaynak_.Oku(tampon_.data() + son_, tampon_.size() - son_);
    if (n > 0) {
        son_ += static_cast<std::size_t>(n);
    } else if (n == 0) {
        bitti_ = true;
    } else {
        hatali_ = true;
        hataNo_ = errno;
    }
}

bool SatirYazici::Ekle(std::string_view satir)
{
    if (hatali_)
        return false;
    tampon_.append(satir);
    tampon_.push_back('\n');
    return tampon_.size() < kBlok || Bosalt();
}

bool SatirYazici::Bosalt()
{
    if (hatali_)
        return false;
    std::size_t yazilan = 0;
    while (yazilan < tampon_.size()) {
        errno = 0;
        const long n = hedef_.Yaz(tampon_.data() + yazilan, tampon_.size() - yazilan);
        if (n <= 0) {
            hatali_ = true;
            hataNo_ = errno;
            // The block began with a line; what was written of the line the
            // failure cut is taken back where the output allows it.
            const std::string_view yazildi(tampon_.data(), yazilan);
            const std::size_t sonSatirSonu = yazildi.rfind('\n');
            const std::size_t yarim =
                sonSatirSonu == std::string_view::npos ? yazilan : yazilan - sonSatirSonu - 1;
            yarimKaldi_ = yarim > 0 && !hedef_.GeriAl(yarim);
            tampon_.clear();
            return false;
        }
        yazilan += static_cast<std::size_t>(n);
    }
    tampon_.clear();
    return true;
}

} // namespace orva::toplu
