#pragma once
// The catalogue's documents: one PDF data sheet per document that the
// catalogue's table names, written under <output folder>/pdf/.
//
// A product sheet (A4, two pages) gives the product's name and caption, its
// picture, a description, its construction, the technical values (temperature
// range, loss multiplier, diameter series) and, on the second page, the
// pressure-loss chart of every diameter of its series at 20 °C worked out by
// the calculator's engine, with the airflow range of each diameter that keeps
// the loss within 0.6 to 2.0 Pa/m. Products that share a document in the
// table (the insulated variants) share the sheet, which names both.
// The installation fittings and the connectors have sheets of their own.
//
// The product pictures are read from <output folder>/imaj/ when they are
// there, else drawn again; the air table "havatur.csv" is read from the
// working directory.

#include <QString>
#include <QStringList>

namespace varlik {

// The documents' paths relative to the output folder ("pdf/zedazir.pdf"),
// in the order of the catalogue's table, each once.
QStringList VeriSayfasiYollari();

// Writes every document. On failure returns false with the reason in hata.
bool VeriSayfalariniYaz(const QString& kok, QString& hata);

} // namespace varlik
