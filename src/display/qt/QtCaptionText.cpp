/*
 * Measures and draws caption text with Qt on a 24-bit canvas. Drawing copies the part of the
 * canvas the text can touch into a 32-bit QImage, paints the text there and copies the patch back.
 * Both calls throw unless a QGuiApplication exists.
 */
#include "CaptionText.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

QFont ToQFont(const TFont& font) {
    if (!QGuiApplication::instance()) throw std::runtime_error("caption text needs a GUI application");
    QFont f(QString::fromStdString(font.Name));
    // Points are taken at 96 pixels per inch, as on the screens the sizes were chosen for.
    const int pixels = font.Size >= 0 ? (font.Size * 96 + 36) / 72 : -font.Size;
    // Positive sizes are points rounded to the nearest pixel: 9 gives (864 + 36) / 72 = 12.
    // Negative sizes are pixel heights as they stand, and 0 becomes 1.
    f.setPixelSize(std::max(pixels, 1));
    f.setBold(font.Style.Bold);
    f.setItalic(font.Style.Italic);
    f.setUnderline(font.Style.Underline);
    f.setStrikeOut(font.Style.StrikeOut);
    return f;
}

}  // namespace

TSize MeasureCaption(const TFont& font, const std::string& text) {
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void DrawCaptionText(Bitmap& canvas, int x, int y, const TFont& font, const std::string& text) {
    const QFont qfont = ToQFont(font);
    const QFontMetrics metrics(qfont);
    const QString qtext = QString::fromStdString(text);
    // The part of the canvas the letters can touch, overhangs of italic letters included.
    const QRect ink = metrics.boundingRect(qtext).translated(x, y + metrics.ascent()).adjusted(-2, -2, 2, 2);
    // The area also covers the whole line from y to y plus the font height. It is then clipped to
    // the canvas, with right and bottom exclusive.
    const TRect area = IntersectRects({ink.left(), std::min(ink.top(), y), ink.right() + 1,
                                       std::max(ink.bottom() + 1, y + metrics.height())},
                                      canvas.Bounds());
    if (IsRectEmpty(area)) return;
    QImage patch(RectWidth(area), RectHeight(area), QImage::Format_RGB32);
    for (int row = 0; row < patch.height(); ++row) {
        // The canvas holds three bytes a pixel in blue, green, red order.
        const std::uint8_t* src = canvas.Row(area.Top + row) + std::size_t(area.Left) * 3;
        auto* dst = reinterpret_cast<QRgb*>(patch.scanLine(row));
        for (int col = 0; col < patch.width(); ++col, src += 3) dst[col] = qRgb(src[2], src[1], src[0]);
    }
    {
        // The painter's block ends before the patch is read back, so painting has finished by
        // then.
        QPainter painter(&patch);
        painter.setFont(qfont);
        painter.setPen(QColor(font.Color.Red, font.Color.Green, font.Color.Blue));
        painter.setBrush(Qt::NoBrush);
        // The baseline lies ascent pixels below y, moved into patch coordinates.
        painter.drawText(QPoint(x - area.Left, y - area.Top + metrics.ascent()), qtext);
    }
    for (int row = 0; row < patch.height(); ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(patch.constScanLine(row));
        std::uint8_t* dst = canvas.Row(area.Top + row) + std::size_t(area.Left) * 3;
        for (int col = 0; col < patch.width(); ++col, dst += 3) {
            dst[0] = static_cast<std::uint8_t>(qBlue(src[col]));
            dst[1] = static_cast<std::uint8_t>(qGreen(src[col]));
            dst[2] = static_cast<std::uint8_t>(qRed(src[col]));
        }
    }
}
