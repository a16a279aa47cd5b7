#pragma once
// The background colour box: a drop-down list of named colours, each with a swatch. A stored
// colour that has no name is shown too, as one more entry, so that opening the dialog and
// pressing OK keeps it.
//
// Colour values are those of the settings file: red in the low byte, then green, then blue;
// values with the high bit set name system colours.
#include <QComboBox>

#include <cstdint>
#include <span>
#include <string_view>

struct NamedColour {
    std::string_view name;
    std::int32_t value;
};

// The listed colours, in list order.
[[nodiscard]] std::span<const NamedColour> NamedColours();

class ColourBox : public QComboBox {
public:
    explicit ColourBox(QWidget* parent = nullptr);

    // Selects the colour, adding an entry for it when no named colour has that value.
    void SetColour(std::int32_t colour);
    // The selected colour; black when nothing is selected.
    [[nodiscard]] std::int32_t Colour() const;

private:
    void AddColourItem(const QString& text, std::int32_t colour);
};
