/*
 * Draws a contact sheet of every style. Two lopsided test pictures are painted with QPainter and
 * turned into Bitmaps. Each style then gets a cell holding its label and one ComposeEffectFrame
 * frame per entry of kProgresses. Styles that IsEffectImplemented rejects get grey placeholders
 * instead.
 */
#include "Gallery.h"

#include "ComposeFrame.h"
#include "ImageFiles.h"
#include "Random.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int kProgresses[] = {25, 50, 75};
constexpr int kColumns = 4;      // cells per row of the sheet
constexpr int kGap = 6;          // pixels between frames and around cells
constexpr int kLabelHeight = 18;
constexpr int kHeaderHeight = 28;
// This matches the --step default of the single-frame command, and the seed set below matches its
// default seed, so a sheet frame equals that command's output for the same pictures.
constexpr int kStep = 4;

// Both pictures are lopsided (a marker in the top-left quarter, a stripe along the top), so
// that mirrored, shifted and scaled copies are easy to tell apart.
QImage PaintOld(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, w, h);
    sky.setColorAt(0, QColor(20, 60, 140));
    sky.setColorAt(1, QColor(40, 170, 160));
    p.fillRect(image.rect(), sky);
    // The pen width grows with the picture but is at least 1 pixel: 1 at width 160, 5 at width
    // 800.
    p.setPen(QPen(QColor(230, 240, 255), std::max(1, w / 160)));
    for (int k = 1; k < 8; ++k) {
        p.drawLine(k * w / 8, 0, k * w / 8, h);
        p.drawLine(0, k * h / 8, w, k * h / 8);
    }
    p.fillRect(QRect(0, 0, w, std::max(1, h / 16)), QColor(250, 250, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 40));
    // A triangle pointing right near the left edge; at 160x120 its corners are (16,15), (64,30)
    // and (16,45).
    const QPoint arrow[] = {{w / 10, h / 8}, {w * 4 / 10, h / 4}, {w / 10, h * 3 / 8}};
    p.drawPolygon(arrow, 3);
    return image;
}

QImage PaintNew(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QRadialGradient sun(w * 0.6, h * 0.6, std::max(w, h) * 0.8);
    sun.setColorAt(0, QColor(255, 200, 90));
    sun.setColorAt(1, QColor(150, 30, 40));
    p.fillRect(image.rect(), sun);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 20, 20), std::max(1, w / 120)));
    // Rings around the gradient's centre, spaced by a twelfth of the longer side: at 160x120 the
    // radii are 13, 26, ... 156.
    for (int r = std::max(w, h) / 12; r < std::max(w, h); r += std::max(w, h) / 12)
        p.drawEllipse(QPointF(w * 0.6, h * 0.6), r, r);
    // A stripe along the bottom edge, at least 1 pixel high.
    p.fillRect(QRect(0, h - std::max(1, h / 16), w, std::max(1, h / 16)), QColor(20, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 80));
    p.drawRect(QRect(w / 10, h / 8, w / 5, h / 4));
    return image;
}

}  // namespace

Bitmap GalleryOldPicture(int width, int height) { return BitmapFromImage(PaintOld(width, height)); }
Bitmap GalleryNewPicture(int width, int height) { return BitmapFromImage(PaintNew(width, height)); }

QImage RenderGallery(QSize frameSize) {
    const int fw = frameSize.width(), fh = frameSize.height();
    const Bitmap oldImage = GalleryOldPicture(fw, fh);
    const Bitmap newPicture = GalleryNewPicture(fw, fh);
    // Three frames and four gaps across: at 160x120 a cell is 3*160 + 4*6 = 504 pixels wide and 18
    // + 120 + 12 = 150 high.
    const int cellWidth = 3 * fw + 4 * kGap;
    const int cellHeight = kLabelHeight + fh + 2 * kGap;
    // Ceiling division, so a part-filled last row still gets space: 10 styles in 4 columns make 3
    // rows.
    const int rows = (kEffectCount + kColumns - 1) / kColumns;
    QImage sheet(kColumns * cellWidth, kHeaderHeight + rows * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(32, 32, 36));

    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(235, 235, 235));
    painter.drawText(QRect(kGap, 0, sheet.width() - 2 * kGap, kHeaderHeight), Qt::AlignVCenter,
                     QStringLiteral("Every style at 25, 50 and 75 percent, Step %1, random seed 1; "
                                    "old picture: blue grid, new picture: red rings")
                         .arg(kStep));

    // Reused for every frame; ComposeEffectFrame overwrites it on each call.
    Bitmap frame;
    for (int style = 1; style <= kEffectCount; ++style) {
        // Styles fill rows left to right from 1; at 160x120, style 6 lands in column 1, row 1,
        // with its cell at (504, 28 + 150).
        const int cellX = ((style - 1) % kColumns) * cellWidth;
        const int cellY = kHeaderHeight + ((style - 1) / kColumns) * cellHeight;
        const bool pending = !IsEffectImplemented(style);
        painter.setPen(pending ? QColor(150, 150, 150) : QColor(235, 235, 235));
        const QString label = QStringLiteral("%1  %2%3")
                                  .arg(style)
                                  .arg(QString::fromUtf8(EffectTable[style].Name))
                                  .arg(pending ? QStringLiteral("  (pending)") : QString());
        // Long names are cut with an ellipsis to the cell's text width rather than spilling into
        // the next cell.
        painter.drawText(QRect(cellX + kGap, cellY, cellWidth - 2 * kGap, kLabelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(
                                                               label, Qt::ElideRight, cellWidth - 2 * kGap));
        for (int k = 0; k < 3; ++k) {
            const QRect place(cellX + kGap + k * (fw + kGap), cellY + kLabelHeight + kGap, fw, fh);
            if (pending) {
                painter.fillRect(place, QColor(70, 70, 74));
                painter.drawText(place, Qt::AlignCenter, QStringLiteral("pending"));
                continue;
            }
            // Reseeding before each frame keeps every frame independent of the styles drawn before
            // it.
            RandSeed(1);
            // A false return leaves this place showing the sheet's background.
            if (ComposeEffectFrame(frame, oldImage, newPicture, style, kStep, kProgresses[k]))
                painter.drawImage(place.topLeft(), ImageFromBitmap(frame));
        }
    }
    return sheet;
}
