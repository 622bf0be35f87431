#pragma once
// Printing a data sheet: the pages of the printer's range (all, from-to or
// the page being read), each rendered at the printer's resolution (at most
// 300 dpi) and fitted to the printable area. Into a file, the file is
// written whole or not at all; to a queue, a missing or stopped queue is
// named before anything is sent.

class QPdfDocument;
class QPrinter;
class QString;

namespace katalog {

// False when the range holds no page, the queue cannot take the job or the
// file cannot be written; neden then holds the message to show (empty for
// an empty range). okunan: the page being read, from 0.
bool BelgeyiBas(QPdfDocument& belge, int okunan, QPrinter& yazici, QString* neden = nullptr);

} // namespace katalog
