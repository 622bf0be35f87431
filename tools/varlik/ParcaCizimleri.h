#pragma once
// The drawings of the installation fittings and the connectors on their
// sheets: each draws its part in silver and grey into the given box.

#include <QPainter>
#include <QRectF>

#include <functional>

namespace varlik::sayfa {

using Piktogram = std::function<void(QPainter&, const QRectF&)>;

void Kelepce(QPainter& p, const QRectF& k);
void Manson(QPainter& p, const QRectF& k);
void Bant(QPainter& p, const QRectF& k);
void Aski(QPainter& p, const QRectF& k);
void TBaglanti(QPainter& p, const QRectF& k);
void Reduksiyon(QPainter& p, const QRectF& k);
void YBaglanti(QPainter& p, const QRectF& k);
void Tapa(QPainter& p, const QRectF& k);
void Plenum(QPainter& p, const QRectF& k);

} // namespace varlik::sayfa
