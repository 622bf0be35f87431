#pragma once
// Data sheets made to break a viewer, written by the tests themselves: each
// is a few lines of PDF that ask the library for the impossible.

#include <QByteArray>
#include <QList>

#include <zlib.h>

namespace dusmanca {

// A PDF with these objects (numbered from 1, the first the catalogue) and a
// correct cross-reference table.
inline QByteArray Pdf(const QList<QByteArray>& nesneler)
{
    QByteArray pdf("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n");
    QList<qsizetype> yerler;
    for (qsizetype i = 0; i < nesneler.size(); ++i) {
        yerler << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(nesneler.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype yer : yerler)
        pdf += QByteArray::number(yer).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(nesneler.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

inline QByteArray Akis(const QByteArray& veri, const QByteArray& ek = {})
{
    return "<< /Length " + QByteArray::number(veri.size()) + " " + ek + ">>\nstream\n" + veri + "\nendstream";
}

inline const QByteArray kKatalog = "<< /Type /Catalog /Pages 2 0 R >>";

// One page of the given box whose content is object 4 and whose resources are kaynak.
inline QByteArray Sayfa(const QByteArray& kutu = "[0 0 595 842]", const QByteArray& kaynak = "<< >>")
{
    return "<< /Type /Page /Parent 2 0 R /MediaBox " + kutu + " /Contents 4 0 R /Resources " + kaynak + " >>";
}

// A zlib stream of n zero bytes (n a multiple of 1 MiB), made in
// milliseconds: after a full flush the compressor starts afresh, so every
// further mebibyte compresses to the same bytes.
inline QByteArray SifirAkisi(qint64 n)
{
    constexpr int kParca = 1 << 20;
    const QByteArray sifirlar(kParca, '\0');
    z_stream z{};
    deflateInit(&z, 9);
    auto sikistir = [&](int kip) {
        QByteArray cikti(kParca, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sifirlar.constData()));
        z.avail_in = kParca;
        z.next_out = reinterpret_cast<Bytef*>(cikti.data());
        z.avail_out = kParca;
        deflate(&z, kip);
        cikti.resize(kParca - qsizetype(z.avail_out));
        return cikti;
    };
    QByteArray akis = sikistir(Z_FULL_FLUSH); // with the zlib header
    const QByteArray tekrar = sikistir(Z_FULL_FLUSH);
    for (qint64 i = 2; i < n / kParca; ++i)
        akis += tekrar;
    akis += QByteArray("\x03\x00", 2); // an empty last block
    deflateEnd(&z);
    // The check sum of n zeros: a stays 1, b adds it n times.
    const quint32 toplam = (quint32(n % 65521) << 16) | 1u;
    for (int kayma : {24, 16, 8, 0})
        akis += char((toplam >> kayma) & 0xff);
    return akis;
}

// The page tree lists itself among its kids.
inline QByteArray KendiniIcerenAgac()
{
    return Pdf({kKatalog, "<< /Type /Pages /Kids [3 0 R] /Count 5 >>",
                "<< /Type /Pages /Parent 2 0 R /Kids [2 0 R] /Count 5 >>"});
}

// A form that draws itself twice, at half size, into itself.
inline QByteArray KendiniCizenForm()
{
    return Pdf(
        {kKatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         Sayfa("[0 0 595 842]", "<< /XObject << /F 5 0 R >> >>"), Akis("/F Do"),
         Akis(
             "q .5 0 0 .5 0 0 cm /F Do Q q .5 0 0 .5 297 421 cm /F Do Q",
             "/Type /XObject /Subtype /Form /BBox [0 0 595 842] /Resources << /XObject << /F 5 0 R >> >> ")});
}

inline QByteArray SayfasizBelge() { return Pdf({kKatalog, "<< /Type /Pages /Kids [] /Count 0 >>"}); }

// A page whose content stream inflates from about 1 MB to 1 GiB.
inline QByteArray IcerikBombasi()
{
    return Pdf({kKatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", Sayfa(),
                Akis(SifirAkisi(qint64(1) << 30), "/Filter /FlateDecode ")});
}

// A page with a 32768 x 32768 grey picture that inflates from 1 MB to 1 GiB.
inline QByteArray ResimBombasi()
{
    return Pdf({kKatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                Sayfa("[0 0 595 842]", "<< /XObject << /I 5 0 R >> >>"), Akis("q 595 0 0 842 0 0 cm /I Do Q"),
                Akis(SifirAkisi(qint64(1) << 30),
                     "/Type /XObject /Subtype /Image /Width 32768 /Height 32768"
                     " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode ")});
}

// n pages, all alike.
inline QByteArray CokSayfali(int n)
{
    QByteArray cocuklar;
    cocuklar.reserve(static_cast<qsizetype>(n) * 10);
    for (int i = 0; i < n; ++i)
        cocuklar += QByteArray::number(i + 3) + " 0 R ";
    QList<QByteArray> nesneler{kKatalog, "<< /Type /Pages /Kids [" + cocuklar + "] /Count "
                                             + QByteArray::number(n) + " >>"};
    const QByteArray sayfa = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>";
    for (int i = 0; i < n; ++i)
        nesneler << sayfa;
    return Pdf(nesneler);
}

// One page of the given box and nothing on it.
inline QByteArray BosSayfa(const QByteArray& kutu)
{
    return Pdf({kKatalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", Sayfa(kutu), Akis("")});
}

} // namespace dusmanca
