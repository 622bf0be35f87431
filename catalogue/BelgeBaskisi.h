#pragma once
// Printing a data sheet: the sheet's own PDF pages of the printer's range
// (all, from-to or the page being read), cut from its bytes as they are, so
// that text and drawings reach the paper as sharp as the printer can make
// them. Into a file, those pages are written whole or not at all; to a CUPS
// queue, they go as a PDF job that is followed until it has printed, and
// whatever else becomes of it is told. Without CUPS (Windows), each page is
// rendered at the printer's resolution (at most 300 dpi) through Qt's
// printer, a missing or stopped queue named before anything is sent.

class QByteArray;
class QPdfDocument;
class QPrinter;
class QString;

namespace katalog {

// veri: the bytes belge was loaded from. False when the range holds no page,
// the pages cannot be cut, the queue cannot take the job or the file cannot
// be written; neden then holds the message to show (empty for an empty
// range). A job handed to a CUPS queue returns true; should it not print,
// the message comes when that is known. okunan: the page being read, from 0.
bool BelgeyiBas(QPdfDocument& belge, const QByteArray& veri, int okunan, QPrinter& yazici,
                QString* neden = nullptr);

// The pages ilk to son (from 0) of the PDF document veri as a PDF document
// of their own, the pages' contents copied as they are; veri itself when
// that is every page. Empty, with the PDF library's reason in neden, when
// the document cannot be read or cut.
QByteArray SayfalariKes(const QByteArray& veri, int ilk, int son, QString* neden = nullptr);

} // namespace katalog
