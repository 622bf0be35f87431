#pragma once
// The start-up sheet's first page kept in the user's cache folder, beside the
// checker's verdicts, so that a start after the first shows the picture
// drawn at an earlier one instead of drawing it again.
//
// One file, one picture, under a key that names everything its pixels
// depend on: the digest of the sheet's bytes, the layout that gives its size,
// the PDF library and Qt. Another key is another picture: the page is drawn
// again and the file written anew. The pixels carry a checksum of their own;
// a file that is damaged, cut short or grown, of another format or not a
// regular file at all is no picture, and the page is drawn as at the first
// start. The checksum guards against damage, not against whoever may write
// the user's own files.

#include "catalogue/OnCizim.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace katalog::ilk_sayfa {

// The cache file: the user's cache folder (XDG_CACHE_HOME, else ~/.cache;
// elsewhere the system's own), empty when there is none.
QString VarsayilanDosya();

// What the picture of the first page of the sheet with this SHA-256, laid
// out so, depends on.
QByteArray Anahtar(const QByteArray& ozet, const SayfaDuzeni& duzen);

// The picture kept at yol under anahtar; a null picture for anything else.
QImage Oku(const QString& yol, const QByteArray& anahtar);

// Keeps resim at yol under anahtar, replacing what was there (beside it,
// then renamed; never through a link or into a pipe). False when nothing
// was written: the old file, if any, stays as it was.
bool Yaz(const QString& yol, const QByteArray& anahtar, const QImage& resim);

} // namespace katalog::ilk_sayfa
