// SPDX-License-Identifier: MIT
#include "art/artwork.h"

#include "common/artshapes.h"
#include "common/canvas.h"
#include "common/textfit.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace Artwork {
namespace {

// One flat disk seen slightly from above: a dark rim and a lighter top, at (x, y) with the
// given width; the rim is `depth` high.
void drawDisk(QPainter& painter, qreal x, qreal y, qreal width, qreal height, qreal depth, const QColor& top)
{
    const QColor outline = top.darker(300);
    QPainterPath side;
    // The rim is the band between the lower halves of two equal ellipses, the second one `depth`
    // further down. The path runs along the lower one from left to right (180 degrees, sweeping
    // through the bottom), up the right side, and back along the upper one with a negative sweep.
    side.moveTo(x, y + height / 2);
    side.arcTo(QRectF(x, y + depth, width, height), 180, 180);
    side.lineTo(x + width, y + height / 2);
    side.arcTo(QRectF(x, y, width, height), 0, -180);
    side.closeSubpath();
    painter.setPen(QPen(outline, 1));
    painter.setBrush(top.darker(160));
    painter.drawPath(side);
    QLinearGradient shine(x, y, x + width, y);
    shine.setColorAt(0, top.lighter(140));
    shine.setColorAt(1, top);
    painter.setBrush(shine);
    // Drawn after the rim, so that the whole ellipse covers the band's upper edge. The disk takes
    // up height + depth in all: at y 9.5 with 4 and 2 it ends at 15.5.
    painter.drawEllipse(QRectF(x, y, width, height));
}

// Glyphs of a small pixel font, 7 rows each; '#' is ink.
struct Glyph {
    int width;
    // Each row needs at least `width` characters, since stamp indexes them without looking for the
    // end of the string.
    const char* rows[7];
};

constexpr Glyph GlyphH{4, {"#..#", "#..#", "#..#", "####", "#..#", "#..#", "#..#"}};
constexpr Glyph GlyphI{3, {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}};
constexpr Glyph GlyphD{4, {"###.", "#..#", "#..#", "#..#", "#..#", "#..#", "###."}};
constexpr Glyph GlyphE{4, {"####", "#...", "#...", "###.", "#...", "#...", "####"}};

// A left-pointing arrow, 10 by 9, tip in the middle of its left edge.
constexpr const char* ArrowRows[] = {
    "....#.....", "...##.....", "..###.....", ".#########", "##########",
    ".#########", "..###.....", "...##.....", "....#.....",
};

constexpr int CursorSize = 32;
using CursorGrid = std::array<std::array<bool, CursorSize>, CursorSize>;

// Only adds ink, so several shapes can share one grid. Nothing is clipped: the caller must place
// the whole shape inside the 32 by 32 grid.
void stamp(CursorGrid& grid, const char* const* rows, int rowCount, int width, int left, int top)
{
    for (int y = 0; y < rowCount; ++y)
        for (int x = 0; x < width; ++x)
            if (rows[y][x] == '#')
                grid[size_t(top + y)][size_t(left + x)] = true;
}

// The pixels around the ink (eight neighbours) that are not ink themselves.
CursorGrid outlineOf(const CursorGrid& ink)
{
    CursorGrid outline{};
    for (int y = 0; y < CursorSize; ++y)
        for (int x = 0; x < CursorSize; ++x) {
            // Skipping ink keeps the outline and the shape apart, so a pixel is never in both.
            if (ink[size_t(y)][size_t(x)])
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // The bounds are tested first, while nx and ny are still signed: -1 turned
                    // into size_t would index far outside the grid.
                    if (nx >= 0 && ny >= 0 && nx < CursorSize && ny < CursorSize && ink[size_t(ny)][size_t(nx)])
                        outline[size_t(y)][size_t(x)] = true;
                }
        }
    return outline;
}

} // namespace

QPixmap positionIcon(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(16, 16, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Bottom disk first, so each higher one lies on the one below.
    const QColor colors[] = {QColor(40, 80, 190), QColor(60, 130, 220), QColor(110, 170, 240)};
    // The tops lie at 9.5, 5.5 and 1.5. The lowest disk ends at 15.5, and half the pen's width
    // brings it to the canvas edge at 16.
    for (int i = 0; i < 3; ++i)
        drawDisk(painter, 1.5, 9.5 - i * 4.0, 13, 4, 2, colors[i]);
    return pixmap;
}

QPixmap exitIcon(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(16, 16, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The door frame and the dark opening.
    painter.setPen(QPen(QColor(60, 40, 20), 1));
    painter.setBrush(QColor(30, 30, 30));
    painter.drawRect(QRectF(1.5, 1.5, 8, 13));
    // The door leaf, swung open towards the viewer.
    QPolygonF leaf;
    // The leaf shares the frame's left edge at 1.5 as its hinge. Its free edge runs from 3.0 to
    // 15.5, one unit below the frame's bottom at 14.5, which makes it seem to stand nearer. It
    // covers 5 of the opening's 8 units and leaves the rest dark.
    leaf << QPointF(1.5, 1.5) << QPointF(6.5, 3.0) << QPointF(6.5, 15.5) << QPointF(1.5, 14.5);
    QLinearGradient wood(1.5, 0, 6.5, 0);
    wood.setColorAt(0, QColor(190, 130, 60));
    wood.setColorAt(1, QColor(140, 90, 40));
    painter.setBrush(wood);
    painter.drawPolygon(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 210, 70));
    painter.drawEllipse(QPointF(5.3, 9.0), 0.9, 0.9);
    // The red arrow, out of the door to the right.
    painter.setPen(QPen(QColor(215, 25, 25), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft starts at 8.5, inside the opening that ends at 9.5, so the arrow seems to come out
    // of it. The round cap adds 1 to the tip at 14.5 and still fits the 16 units.
    painter.drawLine(QPointF(8.5, 8), QPointF(14.5, 8));
    painter.drawLine(QPointF(11.5, 5), QPointF(14.5, 8));
    painter.drawLine(QPointF(11.5, 11), QPointF(14.5, 8));
    return pixmap;
}

// Paints on a QImage, without pixmaps or text, because the icon writer calls it with no
// QGuiApplication, which those need.
QImage windowIconImage(int size)
{
    // Drawn on a 16 by 16 grid and scaled, so every size shows the same picture.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One grid unit in pixels: 1 at size 16, 3 at 48, 16 at 256. Every length below, the pen's
    // width included, is multiplied by it.
    const qreal s = size / 16.0;
    painter.setPen(QPen(QColor(40, 40, 40), s));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRoundedRect(QRectF(0.5 * s, 5 * s, 15 * s, 6 * s), s, s);
    painter.setBrush(QColor(70, 110, 200));
    // The squares start at 2, 6.5 and 11 and the last ends at 14, inside the body that spans 0.5
    // to 15.5.
    for (int i = 0; i < 3; ++i)
        painter.drawRect(QRectF((2 + i * 4.5) * s, 6.5 * s, 3 * s, 3 * s));
    return image;
}

QIcon windowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(windowIconImage(size)));
    return icon;
}

QCursor hideCursor()
{
    // A black arrow edged in white, then HIDE in white letters edged in black.
    CursorGrid arrow{};
    // Placed at 1, 1 to leave row 0 and column 0 free for the edge. The ink fills columns 1 to 10,
    // so its edge reaches column 11.
    stamp(arrow, ArrowRows, 9, 10, 1, 1);
    CursorGrid letters{};
    // Column 13 leaves 12 for the letters' edge, right beside the arrow's edge at 11. H takes 13
    // to 16, I 18 to 20, D 22 to 25 and E 27 to 30, so the last edge falls on 31, the grid's last
    // column. A wider word would not fit.
    int left = 13;
    for (const Glyph* glyph : {&GlyphH, &GlyphI, &GlyphD, &GlyphE}) {
        stamp(letters, glyph->rows, 7, glyph->width, left, 2);
        left += glyph->width + 1;
    }
    const CursorGrid arrowEdge = outlineOf(arrow);
    const CursorGrid letterEdge = outlineOf(letters);

    // In a cursor bitmap, 1 with mask 1 is black, 0 with mask 1 is white, mask 0 is clear.
    QBitmap bitmap(CursorSize, CursorSize);
    QBitmap mask(CursorSize, CursorSize);
    // A new bitmap has undefined contents. Cleared, both stand for a fully transparent cursor, and
    // the loop below sets only the pixels that differ.
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    QPainter ink(&bitmap);
    QPainter shape(&mask);
    ink.setPen(Qt::color1);
    shape.setPen(Qt::color1);
    for (int y = 0; y < CursorSize; ++y)
        for (int x = 0; x < CursorSize; ++x) {
            const size_t row = size_t(y);
            const size_t column = size_t(x);
            // The two shapes have opposite colours: arrow ink and letter edges are black, letter
            // ink and arrow edges white. Where the edges met, the letters' black one would win.
            const bool black = arrow[row][column] || (letterEdge[row][column] && !letters[row][column]);
            const bool white = letters[row][column] || (arrowEdge[row][column] && !letterEdge[row][column]);
            if (black)
                ink.drawPoint(x, y);
            // White pixels enter the mask alone; their bit in the bitmap stays 0.
            if (black || white)
                shape.drawPoint(x, y);
        }
    // Both painters must let go of their bitmaps before the cursor is made from them.
    ink.end();
    shape.end();
    return QCursor(bitmap, mask, 0, 0);
}

QPixmap banner(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(203, 33, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 203, 33);
    sky.setColorAt(0, QColor(20, 50, 130));
    sky.setColorAt(0.6, QColor(40, 110, 200));
    sky.setColorAt(1, QColor(90, 190, 230));
    painter.setPen(QPen(QColor(10, 30, 80), 1));
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 202, 32), 6, 6);

    // The three disks of the position icon, large, at the left.
    const QColor colors[] = {QColor(200, 120, 20), QColor(230, 160, 40), QColor(250, 205, 90)};
    // The tops lie at 17.5, 12.5 and 7.5, and the lowest disk ends at 27.5. The stack's right side
    // is at 27.5 too, clear of the name at 34.
    for (int i = 0; i < 3; ++i)
        drawDisk(painter, 7.5, 17.5 - i * 5.0, 20, 7, 3, colors[i]);

    QFont name(QStringLiteral("Sans Serif"));
    name.setStyleHint(QFont::SansSerif);
    // Sized in pixels, not points, so that the text keeps its proportion to the fixed boxes
    // whatever the font resolution.
    name.setPixelSize(20);
    name.setBold(true);
    painter.setFont(name);
    const QRectF nameBox(34, 2, 100, 29);
    // A half-transparent shadow, one unit right and down. It must come before the gold text, which
    // covers most of it.
    painter.setPen(QColor(0, 0, 0, 120));
    painter.drawText(nameBox.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("pegrail"));
    // The gradient is placed in the picture's coordinates, not the text's: 8 to 26 spans the
    // letters centred in nameBox. Moving the box up or down means moving these as well.
    QLinearGradient gold(0, 8, 0, 26);
    gold.setColorAt(0, QColor(255, 250, 220));
    gold.setColorAt(1, QColor(255, 200, 80));
    // Text is painted with the pen, so the gradient has to be the pen's brush; the painter's own
    // brush would have no effect here.
    painter.setPen(QPen(QBrush(gold), 1));
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("pegrail"));

    QFont page = name;
    page.setPixelSize(12);
    page.setBold(false);
    page.setItalic(true);
    const QString homePage = QCoreApplication::translate("Artwork", "home page");
    // Overlaps nameBox between 120 and 134. The name is aligned left and this text right, so they
    // stay apart while both are short enough. A translation may be longer than the English, hence
    // the face chosen for the box's width.
    const QRectF pageBox(120, 2, 76, 29);
    painter.setFont(TextFit::faceWithin(homePage, page, pageBox.width()));
    painter.setPen(Qt::white);
    painter.drawText(pageBox, Qt::AlignRight | Qt::AlignVCenter, homePage);
    return pixmap;
}

QPixmap decorationSmall(qreal dpr)
{
    // A small bar of buttons.
    QPixmap pixmap = transparentCanvas(63, 29, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(0, 6, 0, 23);
    metal.setColorAt(0, QColor(235, 235, 235));
    metal.setColorAt(1, QColor(170, 170, 175));
    painter.setPen(QPen(QColor(70, 70, 80), 1));
    painter.setBrush(metal);
    painter.drawRoundedRect(QRectF(1.5, 7.5, 60, 14), 3, 3);
    const QColor buttons[]
        = {QColor(220, 60, 50), QColor(240, 170, 40), QColor(70, 170, 80), QColor(60, 120, 210), QColor(150, 80, 190)};
    // The squares start at 5.5 and repeat every 11, so the last spans 49.5 to 57.5. That leaves 4
    // units to the bar's ends at 1.5 and 61.5. A sixth colour would need a wider bar.
    for (int i = 0; i < 5; ++i) {
        painter.setPen(QPen(buttons[i].darker(180), 1));
        painter.setBrush(buttons[i]);
        painter.drawRoundedRect(QRectF(5.5 + i * 11, 10.5, 8, 8), 1.5, 1.5);
    }
    return pixmap;
}

QPixmap decorationLarge(qreal dpr)
{
    // A moon and stars: the companion that waits before it starts a program.
    QPixmap pixmap = transparentCanvas(60, 35, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(24, 18), 20);
    glow.setColorAt(0, QColor(255, 245, 170));
    glow.setColorAt(1, QColor(235, 190, 50));
    painter.setPen(QPen(QColor(150, 110, 20), 1));
    painter.setBrush(glow);
    painter.drawPath(ArtShapes::crescent(QRectF(16, 2, 30, 30), QRectF(25, -2, 28, 28)));
    // The stars are filled without an outline; the moon's pen would still be in force otherwise.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 210, 60));
    for (const QPointF centre : {QPointF(8, 8), QPointF(52, 27), QPointF(47, 6), QPointF(6, 26)})
        painter.drawPath(ArtShapes::star(centre, 4.0, 1.4));
    return pixmap;
}

QPixmap aboutPicture(qreal dpr)
{
    // A file dropped onto the bar: a sheet, a falling arrow and the bar with its buttons.
    QPixmap pixmap = transparentCanvas(65, 57, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QPolygonF sheet;
    sheet << QPointF(20.5, 1.5) << QPointF(35.5, 1.5) << QPointF(41.5, 7.5) << QPointF(41.5, 24.5)
          << QPointF(20.5, 24.5);
    painter.setPen(QPen(QColor(80, 80, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheet);
    painter.setBrush(QColor(210, 210, 220));
    // The folded corner. Its long side is the sheet's cut corner, from (35.5, 1.5) to (41.5, 7.5),
    // so both polygons must change together.
    painter.drawPolygon(QPolygonF() << QPointF(35.5, 1.5) << QPointF(35.5, 7.5) << QPointF(41.5, 7.5));
    painter.setPen(QPen(QColor(150, 160, 190), 1));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(QPointF(24, 11.5 + i * 3.5), QPointF(38, 11.5 + i * 3.5));

    painter.setPen(QPen(QColor(215, 25, 25), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // At 31, the middle of the sheet (20.5 to 41.5), and in the gap between its lower edge at 24.5
    // and the bar's top at 41.5.
    painter.drawLine(QPointF(31, 28), QPointF(31, 37));
    painter.drawLine(QPointF(27, 33), QPointF(31, 37));
    painter.drawLine(QPointF(35, 33), QPointF(31, 37));

    QLinearGradient metal(0, 41, 0, 55);
    metal.setColorAt(0, QColor(235, 235, 235));
    metal.setColorAt(1, QColor(165, 165, 175));
    painter.setPen(QPen(QColor(60, 60, 70), 1));
    painter.setBrush(metal);
    painter.drawRoundedRect(QRectF(1.5, 41.5, 62, 13), 3, 3);
    const QColor disks[] = {QColor(40, 80, 190), QColor(60, 130, 220), QColor(110, 170, 240)};
    // The position icon's stack made small: the tops lie at 48.5, 46 and 43.5, and the lowest disk
    // ends at 52.5, level with the buttons' lower edge.
    for (int i = 0; i < 3; ++i)
        drawDisk(painter, 3.5, 48.5 - i * 2.5, 8, 3, 1, disks[i]);
    for (int i = 0; i < 4; ++i) {
        // The second button is lit because the arrow points at it: it spans 26.5 to 35.5, with its
        // middle at 31, the arrow's own position.
        const QColor face = i == 1 ? QColor(255, 220, 120) : QColor(200, 205, 215);
        painter.setPen(QPen(QColor(90, 90, 100), 1));
        painter.setBrush(face);
        painter.drawRect(QRectF(15.5 + i * 11, 43.5, 9, 9));
    }
    return pixmap;
}

} // namespace Artwork
