#include "catalogue/SayfaOnbellegi.h"

#include "catalogue/yoklama/Platform.h"
#include "components/DosyaOku.h"
#include "components/GuvenliKayit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QStandardPaths>

#include <bit>
#include <cstring>
#include <memory>

using namespace bilesen;

namespace katalog::ilk_sayfa {

namespace {

// The file: a header of kBasBoyu bytes, lines of text padded with spaces,
//   orva katalog ilk sayfa 1
//   <the key, hex>
//   <width> <height> <QImage::Format> <bytes a line>
//   <the checksum of the pixels, hex>
// then the pixels, exactly bytes a line times the height.
// The first line is part of the key too: a change in how the page is
// rendered or kept takes a new number, and every older file is then none.
constexpr const char* kBasi = "orva katalog ilk sayfa 1";
constexpr qsizetype kBasBoyu = 256;
// A page of the largest view on the largest screens fits; a file beyond it
// is no picture this program wrote.
constexpr qint64 kEnBuyukDosya = qint64(64) * 1024 * 1024;
// No side of a page the view draws is longer (the drawing ahead stops at
// 8192); a header that says more says nothing this program wrote, and the
// size it would give is not even reckoned.
constexpr int kEnBuyukKenar = 16384;

// Only the formats a renderer hands over: four bytes a pixel.
bool Bicim(int b)
{
    return b == QImage::Format_ARGB32_Premultiplied || b == QImage::Format_ARGB32
           || b == QImage::Format_RGB32;
}

// 64 bits over the bytes: four lanes of eight-byte words, each multiplied
// and rotated, then folded together with the length and the tail. Damage
// anywhere changes it; it is no digest against a forger.
quint64 Saglama(const uchar* p, qsizetype n)
{
    constexpr quint64 k1 = 0x9E3779B185EBCA87ULL;
    constexpr quint64 k2 = 0xC2B2AE3D27D4EB4FULL;
    quint64 h[4] = {k1, k2, ~k1, ~k2};
    qsizetype i = 0;
    for (; i + 32 <= n; i += 32) {
        for (int s = 0; s < 4; ++s) {
            quint64 w = 0;
            std::memcpy(&w, p + i + qsizetype(8) * s, sizeof w);
            h[s] = std::rotl(h[s] + w * k2, 31) * k1;
        }
    }
    quint64 t = quint64(n);
    for (const quint64 x : h)
        t = std::rotl(t ^ (x * k2), 27) * k1 + k2;
    for (; i < n; ++i)
        t = (t ^ p[i]) * k1;
    t ^= t >> 33;
    t *= k2;
    t ^= t >> 29;
    return t;
}

QByteArray Bas(const QByteArray& anahtar, const QImage& resim, quint64 saglama)
{
    QByteArray bas = QByteArray(kBasi) + '\n' + anahtar + '\n' + QByteArray::number(resim.width()) + ' '
                     + QByteArray::number(resim.height()) + ' ' + QByteArray::number(int(resim.format()))
                     + ' ' + QByteArray::number(resim.bytesPerLine()) + '\n'
                     + QByteArray::number(saglama, 16).rightJustified(16, '0') + '\n';
    if (bas.size() > kBasBoyu)
        return {};
    bas.append(QByteArray(kBasBoyu - bas.size(), ' '));
    return bas;
}

} // namespace

QString VarsayilanDosya()
{
    const QString klasor = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return klasor.isEmpty() ? QString() : klasor + QStringLiteral("/orva/katalog-ilk-sayfa");
}

QByteArray Anahtar(const QByteArray& ozet, const SayfaDuzeni& duzen)
{
    const auto sayi = [](double d) { return QByteArray::number(d, 'g', 17); };
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArray(kBasi) + '\n');
    h.addData(ozet.toHex() + '\n');
    h.addData(QByteArray::number(int(duzen.kip)) + ' ' + sayi(duzen.olcek) + ' '
              + QByteArray::number(duzen.alan.width()) + ' ' + QByteArray::number(duzen.alan.height()) + ' '
              + QByteArray::number(duzen.kenar.left()) + ' ' + QByteArray::number(duzen.kenar.top()) + ' '
              + QByteArray::number(duzen.kenar.right()) + ' ' + QByteArray::number(duzen.kenar.bottom()) + ' '
              + QByteArray::number(duzen.aralik) + ' ' + sayi(duzen.piksel) + ' ' + sayi(duzen.oran) + '\n');
    h.addData(QByteArray(qVersion()) + '\n');
    h.addData(platform::KutuphaneKimligi(&QPdfDocument::staticMetaObject));
    return h.result().toHex();
}

QImage Oku(const QString& yol, const QByteArray& anahtar)
{
    if (yol.isEmpty() || anahtar.isEmpty())
        return {};
    // Read as any file from the user's folders is: a pipe, a device or a
    // file grown beyond any picture is none.
    auto veri = std::make_unique<QByteArray>();
    if (dosya::Oku(yol, kEnBuyukDosya, *veri) != dosya::Okuma::Tamam || veri->size() < kBasBoyu)
        return {};
    const QList<QByteArray> satirlar = veri->left(kBasBoyu).trimmed().split('\n');
    if (satirlar.size() != 4 || satirlar[0] != kBasi || satirlar[1] != anahtar)
        return {};
    const QList<QByteArray> olcu = satirlar[2].split(' ');
    bool tamam = olcu.size() == 4;
    const int genislik = tamam ? olcu[0].toInt(&tamam) : 0;
    const int yukseklik = tamam ? olcu[1].toInt(&tamam) : 0;
    const int bicim = tamam ? olcu[2].toInt(&tamam) : 0;
    const qsizetype satir = tamam ? olcu[3].toLongLong(&tamam) : 0;
    quint64 saglama = 0;
    if (tamam)
        saglama = satirlar[3].toULongLong(&tamam, 16);
    if (!tamam || genislik <= 0 || yukseklik <= 0 || genislik > kEnBuyukKenar || yukseklik > kEnBuyukKenar
        || !Bicim(bicim) || satir != qsizetype(genislik) * 4 || veri->size() != kBasBoyu + satir * yukseklik)
        return {};
    uchar* const piksel = reinterpret_cast<uchar*>(veri->data()) + kBasBoyu;
    if (Saglama(piksel, veri->size() - kBasBoyu) != saglama || reinterpret_cast<quintptr>(piksel) % 4 != 0)
        return {};
    // The picture over the bytes read, not a copy of them: it frees them
    // when the last copy of it goes.
    QByteArray* const tutan = veri.release();
    return QImage(
        piksel, genislik, yukseklik, satir, QImage::Format(bicim),
        [](void* t) { delete static_cast<QByteArray*>(t); }, tutan);
}

bool Yaz(const QString& yol, const QByteArray& anahtar, const QImage& resim)
{
    if (yol.isEmpty() || anahtar.isEmpty() || resim.isNull() || !Bicim(int(resim.format()))
        || resim.bytesPerLine() != qsizetype(resim.width()) * 4
        || resim.sizeInBytes() > kEnBuyukDosya - kBasBoyu)
        return false;
    const QByteArrayView piksel(reinterpret_cast<const char*>(resim.constBits()), resim.sizeInBytes());
    const QByteArray bas = Bas(anahtar, resim, Saglama(resim.constBits(), resim.sizeInBytes()));
    if (bas.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(yol).absolutePath());
    bilesen::kayit::GuvenliDosya dosya(yol);
    return dosya.Ac() && dosya.write(bas) == bas.size()
           && dosya.write(piksel.data(), piksel.size()) == piksel.size() && dosya.Bitir();
}

} // namespace katalog::ilk_sayfa
