/*
 * Draws an SVG file into a QImage through Qt's SVG renderer, on a grey ground of a given size or
 * on a transparent one. Both functions parse the document and throw before allocating a picture,
 * then scale the view box into the picture and centre it, so the ground shows in the margins.
 */
#include "SvgRenderer.h"

#include "DecodeError.h"
#include "PictureLimits.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::SvgRenderer)
};

} // namespace

QImage renderSvgFile(const QString& fileName, int width, int height) {
    QSvgRenderer renderer(fileName);
    if (!renderer.isValid()) {
        throw DecodeError(Texts::tr("The SVG document \"%1\" cannot be read.").arg(fileName));
    }
    QImage picture = allocatePicture(width, height, "SVG");
    picture.fill(QColor(192, 192, 192));
    QSizeF doc = renderer.viewBoxF().size();
    // Without a usable view box the default size gives the proportions; when that is empty too,
    // the plain ground is returned.
    if (doc.isEmpty()) {
        doc = renderer.defaultSize();
    }
    if (!doc.isEmpty()) {
        // A 200 × 100 document in a 400 × 400 picture is drawn 400 × 200 at (0, 100).
        const QSizeF fitted = doc.scaled(QSizeF(width, height), Qt::KeepAspectRatio);
        const QRectF target((width - fitted.width()) / 2.0, (height - fitted.height()) / 2.0, fitted.width(),
                            fitted.height());
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    return picture;
}

QImage renderSvgOnTransparent(const QString& fileName, QSize size) {
    QSvgRenderer renderer(fileName);
    if (!renderer.isValid()) {
        throw DecodeError(Texts::tr("The SVG document \"%1\" cannot be read.").arg(fileName));
    }
    const QSize own = renderer.defaultSize();
    // A default QSize is -1 × -1 and so invalid; 0 × 0 counts as valid and is refused by the check
    // below.
    const QSize box = size.isValid() ? size : own;
    if (box.isEmpty()) {
        throw DecodeError(Texts::tr("The SVG document \"%1\" has no size of its own.").arg(fileName));
    }
    QImage picture = allocatePicture(box.width(), box.height(), "SVG");
    picture.fill(Qt::transparent);
    QSizeF doc = renderer.viewBoxF().size();
    if (doc.isEmpty()) {
        doc = own;
    }
    if (!doc.isEmpty()) {
        const QSizeF fitted = doc.scaled(QSizeF(box), Qt::KeepAspectRatio);
        const QRectF target((box.width() - fitted.width()) / 2.0, (box.height() - fitted.height()) / 2.0,
                            fitted.width(), fitted.height());
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    return picture;
}

} // namespace lumeno::imaging
