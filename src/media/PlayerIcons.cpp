/*
 * Paints the player's button images at run time and collects them in one list, so apart from the
 * shared open glyph no picture is loaded. The order of the add calls is the contract with the
 * playerImage constants: the first image added has index 0.
 */
#include "PlayerIcons.h"

#include "controls/ProgramIcons.h"

#include <QPainter>
#include <QPixmap>

namespace lumeno::media {

namespace {

const QColor kInk(0xE6, 0xE6, 0xE6);

// Drawn on a 64 × 64 grid in the light colour of the program's other glyphs.
template <typename Draw> QIcon drawnIcon(Draw draw) {
    QPixmap pixmap(64, 64);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    return QIcon(pixmap);
}

void speaker(QPainter& p) {
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{8, 24}, {20, 24}, {34, 10}, {34, 54}, {20, 40}, {8, 40}}));
    p.setBrush(Qt::NoBrush);
}

} // namespace

controls::ImageList playerImages() {
    controls::ImageList list({16, 16});
    // Inserting or moving an entry shifts the index of those after it, so the playerImage
    // constants must change with it.
    list.add(controls::glyphIcon(controls::Glyph::Open));
    list.add(drawnIcon([](QPainter& p) {
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({{18, 10}, {18, 54}, {54, 32}}));
    }));
    list.add(drawnIcon([](QPainter& p) {
        p.setBrush(kInk);
        p.drawRect(QRectF(14, 10, 12, 44));
        p.drawRect(QRectF(38, 10, 12, 44));
    }));
    list.add(drawnIcon([](QPainter& p) {
        p.setBrush(kInk);
        p.drawRect(QRectF(12, 12, 40, 40));
    }));
    list.add(drawnIcon([](QPainter& p) {
        speaker(p);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at -60 and spanning 120 degrees gives a wave that opens to the right,
        // symmetrical about the speaker's middle line at y = 32.
        p.drawArc(QRectF(30, 20, 16, 24), -60 * 16, 120 * 16);
        p.drawArc(QRectF(30, 10, 28, 44), -60 * 16, 120 * 16);
    }));
    list.add(drawnIcon([](QPainter& p) {
        speaker(p);
        p.drawLine(QPointF(42, 22), QPointF(60, 42));
        p.drawLine(QPointF(60, 22), QPointF(42, 42));
    }));
    return list;
}

} // namespace lumeno::media
