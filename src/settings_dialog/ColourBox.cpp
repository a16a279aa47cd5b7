/*
 * Fills a drop-down list with sixteen named colours and their swatches, and maps stored colour
 * values to entries and back. Each entry keeps its int32 value as item data, so SetColour finds it
 * with findData and Colour reads it back. A value with no entry gets one appended with a generated
 * caption. ToQColor splits a value into its red, green and blue bytes for the swatch, and negative
 * (system) values get a transparent swatch.
 */
#include "ColourBox.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace {

// The sixteen standard colours of the settings files' colour values.
constexpr NamedColour kNamedColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
};

// A system colour has no fixed look here.
[[nodiscard]] bool IsSystemColour(std::int32_t colour) { return colour < 0; }

[[nodiscard]] QColor ToQColor(std::int32_t colour) {
    // Red is the low byte: for example 0x0080FF gives red 255, green 128 and blue 0.
    const auto value = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

[[nodiscard]] QString UnnamedColourText(std::int32_t colour) {
    if (IsSystemColour(colour)) {
        // Only the low 24 bits are shown, in decimal, so a value with the high bit set and low
        // bits 5 reads "System colour 5".
        return QStringLiteral("System colour %1").arg(static_cast<std::uint32_t>(colour) & 0xFFFFFF);
    }
    return QStringLiteral("Custom %1").arg(ToQColor(colour).name(QColor::HexRgb).toUpper());
}

}  // namespace

std::span<const NamedColour> NamedColours() { return kNamedColours; }

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
    for (const NamedColour& named : kNamedColours) {
        AddColourItem(QString::fromLatin1(named.name.data(), static_cast<qsizetype>(named.name.size())),
                      named.value);
    }
    setCurrentIndex(0);
}

void ColourBox::SetColour(std::int32_t colour) {
    int index = findData(colour);
    if (index < 0) {
        AddColourItem(UnnamedColourText(colour), colour);
        // The new entry is appended last, so a later SetColour with the same value finds it
        // instead of adding another.
        index = count() - 1;
    }
    setCurrentIndex(index);
}

std::int32_t ColourBox::Colour() const {
    return currentIndex() < 0 ? 0 : currentData().toInt();
}

void ColourBox::AddColourItem(const QString& text, std::int32_t colour) {
    QPixmap swatch(16, 12);
    if (IsSystemColour(colour)) {
        swatch.fill(Qt::transparent);
    } else {
        swatch.fill(ToQColor(colour));
        QPainter painter(&swatch);
        painter.setPen(Qt::black);
        // The rectangle is shrunk by one pixel because a one-pixel pen would otherwise draw past
        // the 16x12 pixmap's right and bottom edges.
        painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    addItem(QIcon(swatch), text, QVariant(colour));
}
