#pragma once
// The two sheets that are not a product's: the installation fittings
// (MONTAJ ELEMANLARI) and the connectors (ORVACONNECTOR), two pages each.

#include <QPainter>
#include <QPdfWriter>

namespace varlik::sayfa {

void MontajSayfalari(QPdfWriter& yazici, QPainter& p);
void ConnectorSayfalari(QPdfWriter& yazici, QPainter& p);

} // namespace varlik::sayfa
