/*
 * Draws the program's icons in code, as strokes and fills on a 64-unit grid, and collects them
 * into image lists. A list builder asks glyphIcon for each glyph, which renders it at several
 * sizes; each rendering sets up a scaled painter and a common pen, then a table picks the family
 * function that draws the shape. Those functions rely on that pen and on an empty brush being set
 * beforehand. The order in which icons enter a list matters, because windows address them by
 * position.
 */
#include "ProgramIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <array>
#include <cmath>
#include <utility>

namespace lumeno::controls {

namespace {

constexpr int kArt = 64; // drawn on a 64 × 64 grid, scaled by QIcon

// `dir` must have length 1, or the head changes size with it. The base lies 10 units behind the
// tip and 7 to each side: tip (60, 52) with direction (1, 0) gives the corners (50, 59) and (50,
// 45). The fill takes the pen's colour, and restore() brings the empty brush back for shapes drawn
// afterwards.
void arrowHead(QPainter& p, QPointF tip, QPointF dir) {
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * 10 + n * 7 << tip - dir * 10 - n * 7;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// The image view's tool bar.
void drawToolGlyph(QPainter& p, Glyph glyph, const QColor& c) {
    switch (glyph) {
    case Glyph::Open:
        p.drawPolyline(QPolygonF({{6, 52}, {6, 14}, {24, 14}, {30, 20}, {52, 20}, {52, 28}}));
        p.drawPolygon(QPolygonF({{6, 52}, {16, 28}, {60, 28}, {50, 52}}));
        break;
    case Glyph::Save:
        p.drawRoundedRect(QRectF(8, 8, 48, 48), 4, 4);
        p.drawRect(QRectF(18, 8, 26, 16));
        p.drawRect(QRectF(16, 36, 32, 20));
        break;
    case Glyph::ScrollBars:
        p.drawRect(QRectF(6, 6, 52, 52));
        p.drawLine(QPointF(46, 6), QPointF(46, 58));
        p.drawLine(QPointF(6, 46), QPointF(58, 46));
        // fillRect ignores the pen, so the colour has to be passed on explicitly.
        p.fillRect(QRectF(48, 14, 8, 16), c);
        p.fillRect(QRectF(14, 48, 16, 8), c);
        break;
    case Glyph::Scan:
        p.drawRoundedRect(QRectF(6, 28, 52, 22), 4, 4);
        p.drawLine(QPointF(14, 38), QPointF(50, 38));
        p.drawLine(QPointF(10, 22), QPointF(54, 12));
        break;
    case Glyph::Print:
        p.drawRect(QRectF(18, 6, 28, 18));
        p.drawRoundedRect(QRectF(6, 24, 52, 22), 4, 4);
        p.drawRect(QRectF(18, 38, 28, 20));
        break;
    case Glyph::FileList:
        for (int y : {14, 32, 50}) {
            p.drawEllipse(QPointF(10, y), 2.5, 2.5);
            p.drawLine(QPointF(20, y), QPointF(56, y));
        }
        break;
    case Glyph::Paste:
        p.drawRoundedRect(QRectF(10, 10, 40, 48), 4, 4);
        p.drawRect(QRectF(22, 4, 16, 10));
        p.drawRect(QRectF(28, 28, 28, 30));
        break;
    case Glyph::Copy:
        // With no brush both sheets are outlines only, and their overlapping edges stay visible.
        p.drawRect(QRectF(6, 6, 34, 40));
        p.drawRect(QRectF(22, 20, 34, 40));
        break;
    // Reached only if the table sends a glyph to the wrong family; the picture then stays empty.
    default:
        break;
    }
}

// The picture turns, flips and mirrors.
void drawTransformGlyph(QPainter& p, Glyph glyph, const QColor& c) {
    // Kept to return to the solid pen after the dashed axis; the filled half would otherwise get a
    // dashed outline.
    const QPen pen = p.pen();
    switch (glyph) {
    case Glyph::RotateLeft:
    case Glyph::RotateRight: {
        // An open circle with the gap at the top; the arrow at the gap's end shows the turn.
        const bool left = glyph == Glyph::RotateLeft;
        const QRectF circle(12, 14, 40, 40);
        // Qt counts arc angles in degrees from three o'clock, counter-clockwise when positive.
        // Left runs from 120 by 290 to 410, which is 50, leaving the gap between 50 and 120; right
        // runs clockwise from 60 to −230, which is 130, with the gap between 60 and 130.
        const double start = left ? 120 : 60;
        const double sweep = left ? 290 : -290;
        QPainterPath arc;
        arc.arcMoveTo(circle, start);
        arc.arcTo(circle, start, sweep);
        p.drawPath(arc);
        const double end = qDegreesToRadians(start + sweep);
        // The unit tangent at the arc's end in the direction of travel. The sine and cosine signs
        // allow for y growing downwards: at 50 degrees the left turn points up and to the left.
        const QPointF dir =
            left ? QPointF(-std::sin(end), -std::cos(end)) : QPointF(std::sin(end), std::cos(end));
        // Moving the tip 6 units on puts the head's base 4 units behind the arc's end, so the head
        // covers the end of the line.
        arrowHead(p, arc.currentPosition() + dir * 6, dir);
        break;
    }
    case Glyph::Flip:
        p.drawPolygon(QPolygonF({{10, 26}, {54, 26}, {32, 6}}));
        p.setPen(QPen(c, 3, Qt::DashLine));
        p.drawLine(QPointF(4, 32), QPointF(60, 32));
        p.setPen(pen);
        // Set only now, so the first triangle stays an outline and its reflection is solid.
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{10, 38}, {54, 38}, {32, 58}}));
        break;
    case Glyph::Mirror:
        p.drawPolygon(QPolygonF({{26, 10}, {26, 54}, {6, 32}}));
        p.setPen(QPen(c, 3, Qt::DashLine));
        p.drawLine(QPointF(32, 4), QPointF(32, 60));
        p.setPen(pen);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{38, 10}, {38, 54}, {58, 32}}));
        break;
    default:
        break;
    }
}

// The title bar's page buttons and its menu.
void drawPageGlyph(QPainter& p, Glyph glyph, const QColor& c) {
    switch (glyph) {
    case Glyph::Menu:
        for (int y : {16, 32, 48}) {
            p.drawLine(QPointF(10, y), QPointF(54, y));
        }
        break;
    case Glyph::ImageView:
        p.drawRoundedRect(QRectF(6, 10, 52, 44), 4, 4);
        p.drawPolyline(QPolygonF({{10, 48}, {26, 30}, {36, 40}, {44, 32}, {56, 46}}));
        p.drawEllipse(QPointF(44, 20), 4, 4);
        break;
    case Glyph::Explorer:
        p.drawPolygon(QPolygonF({{6, 52}, {6, 12}, {24, 12}, {30, 18}, {58, 18}, {58, 52}}));
        p.drawLine(QPointF(6, 26), QPointF(58, 26));
        break;
    case Glyph::QrCode:
        // Three corner squares, each with a 6-unit core centred in the 20-unit frame (7 + 6 + 7);
        // the fourth corner gets loose blocks instead.
        for (const QPointF o : {QPointF(6, 6), QPointF(38, 6), QPointF(6, 38)}) {
            p.drawRect(QRectF(o, QSizeF(20, 20)));
            p.fillRect(QRectF(o + QPointF(7, 7), QSizeF(6, 6)), c);
        }
        p.fillRect(QRectF(40, 40, 8, 8), c);
        p.fillRect(QRectF(50, 50, 8, 8), c);
        p.fillRect(QRectF(50, 38, 8, 6), c);
        break;
    case Glyph::PrintScreen:
        p.drawRoundedRect(QRectF(6, 16, 52, 38), 6, 6);
        p.drawRect(QRectF(20, 8, 24, 8));
        p.drawEllipse(QPointF(32, 35), 11, 11);
        break;
    case Glyph::Player:
        p.setBrush(c);
        p.drawPolygon(QPolygonF({{18, 10}, {18, 54}, {54, 32}}));
        break;
    case Glyph::Pdf:
        p.drawPolygon(QPolygonF({{12, 6}, {40, 6}, {52, 18}, {52, 58}, {12, 58}}));
        p.setFont(QFont(QStringLiteral("Sans"), 11, QFont::Bold));
        // The text goes through the same scaling as the outline and shrinks with it.
        p.drawText(QRectF(12, 24, 40, 28), Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    case Glyph::Album:
        p.drawRect(QRectF(6, 6, 22, 22));
        p.drawRect(QRectF(36, 6, 22, 22));
        p.drawRect(QRectF(6, 36, 22, 22));
        p.drawRect(QRectF(36, 36, 22, 22));
        break;
    default:
        break;
    }
}

// The title bar's window buttons, drawn thinner.
void drawWindowGlyph(QPainter& p, Glyph glyph, const QColor& c) {
    switch (glyph) {
    case Glyph::Minimize:
        // Replaces the common 4.5-unit pen; at 16 pixels this line is 2.5 / 4, about 0.6 pixels
        // wide.
        p.setPen(QPen(c, 2.5));
        p.drawLine(QPointF(22, 32), QPointF(42, 32));
        break;
    case Glyph::Maximize:
        p.setPen(QPen(c, 2.5));
        p.drawRect(QRectF(22, 22, 20, 20));
        break;
    case Glyph::Restore:
        p.setPen(QPen(c, 2.5));
        p.drawRect(QRectF(20, 26, 17, 17));
        // The rear window is a 17-unit square shifted by 6 right and 6 up. Only its uncovered
        // edges are traced, because the front square has no fill to hide the rest.
        p.drawPolyline(QPolygonF({{26, 26}, {26, 20}, {43, 20}, {43, 37}, {37, 37}}));
        break;
    case Glyph::Close:
        p.setPen(QPen(c, 2.5));
        p.drawLine(QPointF(23, 23), QPointF(41, 41));
        p.drawLine(QPointF(41, 23), QPointF(23, 41));
        break;
    default:
        break;
    }
}

// The application panel's commands and links.
void drawPanelGlyph(QPainter& p, Glyph glyph, const QColor& /*colour: the pen has it*/) {
    switch (glyph) {
    case Glyph::Settings: {
        p.drawEllipse(QPointF(32, 32), 10, 10);
        for (int i = 0; i < 8; ++i) {
            // Saving around each spoke keeps the rotations from adding up. Spokes reach from 16 to
            // 24 units off the centre, clear of the hub's radius of 10; for i = 2 the line runs
            // from (16, 32) to (8, 32).
            p.save();
            p.translate(32, 32);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, 16), QPointF(0, 24));
            p.restore();
        }
        break;
    }
    case Glyph::Help:
        p.drawEllipse(QPointF(32, 32), 26, 26);
        p.setFont(QFont(QStringLiteral("Sans"), 20, QFont::Bold));
        p.drawText(QRectF(6, 6, 52, 52), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Glyph::Info:
        p.drawEllipse(QPointF(32, 32), 26, 26);
        p.drawLine(QPointF(32, 28), QPointF(32, 46));
        // The round cap of the pen turns a single point into a dot.
        p.drawPoint(QPointF(32, 19));
        break;
    case Glyph::Update: {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(10, 10, 44, 44), 90);
        // Runs counter-clockwise from the top (90) to 390, which is 30, leaving a gap at the upper
        // right. The arrow sits at the arc's start and points into that gap, so the circle reads
        // as clockwise.
        arc.arcTo(QRectF(10, 10, 44, 44), 90, 300);
        p.drawPath(arc);
        arrowHead(p, QPointF(32, 10), QPointF(1, 0));
        break;
    }
    case Glyph::Batch:
        p.drawRect(QRectF(6, 18, 30, 30));
        p.drawPolyline(QPolygonF({{14, 18}, {14, 10}, {44, 10}, {44, 40}, {36, 40}}));
        p.drawLine(QPointF(40, 52), QPointF(58, 52));
        arrowHead(p, QPointF(60, 52), QPointF(1, 0));
        break;
    case Glyph::Exit:
        p.drawPolyline(QPolygonF({{30, 8}, {8, 8}, {8, 56}, {30, 56}}));
        // Ends at 52, inside the arrow head that spans 48 to 58.
        p.drawLine(QPointF(22, 32), QPointF(52, 32));
        arrowHead(p, QPointF(58, 32), QPointF(1, 0));
        break;
    case Glyph::Link:
        p.drawRoundedRect(QRectF(6, 24, 28, 16), 8, 8);
        p.drawRoundedRect(QRectF(30, 24, 28, 16), 8, 8);
        break;
    default:
        break;
    }
}

using GlyphPainter = void (*)(QPainter&, Glyph, const QColor&);

// Which family draws each glyph; Blank is in none and stays empty.
constexpr std::pair<Glyph, GlyphPainter> kGlyphPainters[] = {
    {Glyph::Open, drawToolGlyph},
    {Glyph::Save, drawToolGlyph},
    {Glyph::ScrollBars, drawToolGlyph},
    {Glyph::Scan, drawToolGlyph},
    {Glyph::Print, drawToolGlyph},
    {Glyph::FileList, drawToolGlyph},
    {Glyph::Paste, drawToolGlyph},
    {Glyph::Copy, drawToolGlyph},
    {Glyph::RotateLeft, drawTransformGlyph},
    {Glyph::RotateRight, drawTransformGlyph},
    {Glyph::Flip, drawTransformGlyph},
    {Glyph::Mirror, drawTransformGlyph},
    {Glyph::Menu, drawPageGlyph},
    {Glyph::ImageView, drawPageGlyph},
    {Glyph::Explorer, drawPageGlyph},
    {Glyph::QrCode, drawPageGlyph},
    {Glyph::PrintScreen, drawPageGlyph},
    {Glyph::Player, drawPageGlyph},
    {Glyph::Pdf, drawPageGlyph},
    {Glyph::Album, drawPageGlyph},
    {Glyph::Minimize, drawWindowGlyph},
    {Glyph::Maximize, drawWindowGlyph},
    {Glyph::Restore, drawWindowGlyph},
    {Glyph::Close, drawWindowGlyph},
    {Glyph::Settings, drawPanelGlyph},
    {Glyph::Help, drawPanelGlyph},
    {Glyph::Info, drawPanelGlyph},
    {Glyph::Update, drawPanelGlyph},
    {Glyph::Batch, drawPanelGlyph},
    {Glyph::Exit, drawPanelGlyph},
    {Glyph::Link, drawPanelGlyph},
};

// Sets the pen and empty brush the family functions expect, then searches the table for the glyph.
// A glyph without an entry draws nothing, so a new one needs both a table row and a case in the
// function named there. Changes a family function makes to the painter do not carry over, as each
// pixmap has its own painter.
void drawGlyph(QPainter& p, Glyph glyph, const QColor& c) {
    p.setPen(QPen(c, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const auto& [drawn, painter] : kGlyphPainters) {
        if (drawn == glyph) {
            painter(p, glyph, c);
            return;
        }
    }
}

QPixmap glyphPixmap(Glyph glyph, const QColor& colour, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The division must be in floating point: 16 / 64 is 0.25, but 0 in integers. At that size the
    // 4.5-unit pen is about 1.1 pixels wide.
    p.scale(size / double(kArt), size / double(kArt));
    drawGlyph(p, glyph, colour);
    return pixmap;
}

} // namespace

QIcon glyphIcon(Glyph glyph, const QColor& colour) {
    QIcon icon;
    // Each size is drawn from the shapes rather than shrunk from a large picture. Above 64 pixels
    // QIcon does not enlarge, and ImageList::image does the scaling.
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(glyphPixmap(glyph, colour, size));
    }
    return icon;
}

ImageList appImageList() {
    // Positions that no window refers to stay blank.
    std::array<Glyph, 34> glyphs{};
    // Needed because value-initialised entries hold the enumerator numbered 0, whichever that is.
    // The imageIndex constants are used as positions and must stay below 34, as the array's
    // operator[] does not promise a range check.
    glyphs.fill(Glyph::Blank);
    glyphs[imageIndex::Open] = Glyph::Open;
    glyphs[imageIndex::Save] = Glyph::Save;
    glyphs[imageIndex::ScrollBars] = Glyph::ScrollBars;
    glyphs[imageIndex::Print] = Glyph::Print;
    glyphs[imageIndex::Copy] = Glyph::Copy;
    glyphs[imageIndex::Paste] = Glyph::Paste;
    glyphs[imageIndex::Scan] = Glyph::Scan;
    glyphs[imageIndex::FileList] = Glyph::FileList;
    ImageList list({16, 16});
    for (Glyph g : glyphs) {
        list.add(glyphIcon(g));
    }
    return list;
}

ImageList windowButtonImages() {
    ImageList list({16, 16});
    // The order fixes the positions: Restore 0, Minimize 1, Maximize 2, Close 3.
    for (Glyph g : {Glyph::Restore, Glyph::Minimize, Glyph::Maximize, Glyph::Close}) {
        list.add(glyphIcon(g));
    }
    return list;
}

ImageList appVectorIcons() {
    ImageList list({64, 64});
    // The two blanks hold positions 0 and 1, so ImageView comes at 2 and RotateRight at 7;
    // removing them would shift the others.
    for (Glyph g : {Glyph::Blank, Glyph::Blank, Glyph::ImageView, Glyph::ScrollBars, Glyph::Flip,
                    Glyph::Mirror, Glyph::RotateLeft, Glyph::RotateRight}) {
        list.add(glyphIcon(g));
    }
    return list;
}

} // namespace lumeno::controls
