#pragma once
// A number text too long for its place is shortened so that it cannot read
// as another number: the ellipsis takes the end of the mantissa, while the
// sign, the leading digits and the exponent stay ("1,1105…E35"). Cutting at
// the edge, or eliding the end, would drop the exponent and leave a
// plausible, different value.

#include <QString>

#include <functional>

class QFontMetricsF;
class QHelpEvent;
class QLineEdit;

namespace hesap {

// metin as it fits in `yer` by the width function `genislik`: itself when it
// fits, else shortened as above, down to the sign, one digit, the ellipsis
// and the exponent (which may then still be wider than `yer`).
QString SayiKisalt(const QString& metin, double yer, const std::function<double(const QString&)>& genislik);
QString SayiKisalt(const QString& metin, double yer, const QFontMetricsF& olcu);

// A number field while the focus is elsewhere: its text shortened as above
// when it is wider than the field, painted on it; false (nothing painted)
// when the field shows its text itself (it fits, or the field is being edited).
bool KisaltilmisCiz(QLineEdit& satir);
// The whole text in the tool tip while the field shows it shortened; false
// when it does not.
bool KisaltilmisIpucu(QLineEdit& satir, const QHelpEvent& olay);

} // namespace hesap
