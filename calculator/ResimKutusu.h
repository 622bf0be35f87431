#pragma once
// The product picture in the window: a label that scales its picture to fill
// it. It keeps the bytes of the picture file and, as its pixmap, only the
// picture scaled to its size (exactly what a QLabel with scaled contents
// paints from the full picture); the full picture, which the report prints,
// is decoded from the kept bytes when it is asked for. The box thus holds no
// more pixels than it shows, and the report prints the picture that was
// shown, whatever has become of the file since.

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QSize>

namespace hesap {

class ResimKutusu : public QLabel {
    Q_OBJECT
public:
    explicit ResimKutusu(QWidget* ebeveyn = nullptr);

    // A picture file as read: its bytes, the suffix of its name (the format
    // tried first, as QImageReader does for a file) and, when asked for, the
    // picture scaled to a given size in device pixels.
    struct Dosya {
        QByteArray veri;
        QByteArray bicim;
        QImage olcekli;
    };
    // Reads a file (on any thread). With a size, the picture is also decoded
    // and scaled to it, and the full picture let go at once. A file that
    // cannot be read, or is larger than any picture Qt decodes, has no bytes.
    static Dosya Oku(const QString& yol, QSize olcekliBoyut = {});

    // Shows the picture of a file read; false, and an empty box, when its
    // bytes hold no picture. A scaled picture of the box's olcekliBoyut() is
    // taken as it is.
    bool Goster(Dosya dosya);
    void Bosalt();

    // The full picture, in the format in which this display's pixmaps hold
    // it; null when the box is empty.
    QImage resim() const;
    // The size in device pixels to which QLabel scales the picture: the
    // contents less the margin, times the device pixel ratio.
    QSize olcekliBoyut() const;

protected:
    // When the box's size in device pixels has changed (a screen of another
    // pixel ratio, a new size), the picture is scaled anew from the full
    // picture, not from the smaller one shown so far.
    void paintEvent(QPaintEvent* olay) override;

private:
    // The full picture decoded from the kept bytes.
    QImage TamResim() const;
    // Shows the full picture scaled to the box; false, and an empty box,
    // when the bytes hold no picture.
    bool Olcekle();

    QByteArray veri_;
    QByteArray bicim_;
};

} // namespace hesap
