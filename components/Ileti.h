#pragma once
// The two message boxes of the programs, behind one replaceable sink:
// - the modal notice: the message and an OK button, titled with the
//   application title; returns when the user closes it;
// - the general error display: error icon, OK, the application title, the
//   error text with a full stop appended when its last character sorts after
//   the full stop.
// Tests install a recording sink instead of the boxes.

#include <QString>

class QWidget;

namespace bilesen {

class IletiGosterici {
public:
    virtual ~IletiGosterici() = default;
    virtual void Bildirim(const QString& metin) = 0;
    virtual void Hata(const QString& metin) = 0; // the raw error text
};

namespace ileti {

// The sink in force; the message-box one unless replaced.
IletiGosterici& Gosterici();
// Replaces the sink (null restores the message boxes); returns the previous one.
IletiGosterici* GostericiAta(IletiGosterici* yeni);

// Shortcuts through the sink in force.
void Bildir(const QString& metin);
void HataGoster(const QString& metin);

// The text the general error display shows for an error text.
QString GenelHataMetni(const QString& metin);

// What a message box shows of a text: a line longer than kEnUzunSatir
// characters (a pasted value quoted by a conversion error, say) keeps its
// beginning and its end around an ellipsis, and a text of more than
// enFazlaSatir lines (a pasted column of numbers) keeps its first and last
// lines around a line holding only an ellipsis; so the box fits on the
// screen and its OK button stays in reach. The box finds how many lines its
// screen has room for; the sink still gets the whole text.
inline constexpr int kEnUzunSatir = 120;
QString KutuMetni(const QString& metin, qsizetype enFazlaSatir = -1);

} // namespace ileti

} // namespace bilesen
