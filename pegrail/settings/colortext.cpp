// SPDX-License-Identifier: MIT
#include "settings/colortext.h"

#include "common/integertext.h"
#include "common/visibletext.h"

#include <QPalette>

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Converts colours between the text in the settings file, the 32-bit stored number and the QColor
// that is painted or picked. Reading and writing text share one table of names, so a named colour
// comes back as the same number. A system colour stays an index in text and storage and becomes a
// real colour only in paintColor, against the palette passed in.
struct NamedColor {
    const char* name;
    StoredColor value;
};

// Red is the lowest byte: rgb(0, 0, 128) is 0x00800000. The parts are not masked and must lie in 0
// to 255; a red of 256 would spill into green.
constexpr StoredColor rgb(int r, int g, int b)
{
    return StoredColor(r) | (StoredColor(g) << 8) | (StoredColor(b) << 16);
}

// Index 15 gives 0x8000000F, which is ButtonFaceColor and clBtnFace.
constexpr StoredColor system(int index)
{
    return 0x80000000u + StoredColor(index);
}

// In the order of the colour-name table: sixteen RGB colours, 25 system colours, clNone.
constexpr std::array<NamedColor, 42> NamedColors{{
    {"clBlack", rgb(0, 0, 0)},        {"clMaroon", rgb(128, 0, 0)},     {"clGreen", rgb(0, 128, 0)},
    {"clOlive", rgb(128, 128, 0)},    {"clNavy", rgb(0, 0, 128)},       {"clPurple", rgb(128, 0, 128)},
    {"clTeal", rgb(0, 128, 128)},     {"clGray", rgb(128, 128, 128)},   {"clSilver", rgb(192, 192, 192)},
    {"clRed", rgb(255, 0, 0)},        {"clLime", rgb(0, 255, 0)},       {"clYellow", rgb(255, 255, 0)},
    {"clBlue", rgb(0, 0, 255)},       {"clFuchsia", rgb(255, 0, 255)},  {"clAqua", rgb(0, 255, 255)},
    {"clWhite", rgb(255, 255, 255)},  {"clScrollBar", system(0)},       {"clBackground", system(1)},
    {"clActiveCaption", system(2)},   {"clInactiveCaption", system(3)}, {"clMenu", system(4)},
    {"clWindow", system(5)},          {"clWindowFrame", system(6)},     {"clMenuText", system(7)},
    {"clWindowText", system(8)},      {"clCaptionText", system(9)},     {"clActiveBorder", system(10)},
    {"clInactiveBorder", system(11)}, {"clAppWorkSpace", system(12)},   {"clHighlight", system(13)},
    {"clHighlightText", system(14)},  {"clBtnFace", system(15)},        {"clBtnShadow", system(16)},
    {"clGrayText", system(17)},       {"clBtnText", system(18)},        {"clInactiveCaptionText", system(19)},
    {"clBtnHighlight", system(20)},   {"cl3DDkShadow", system(21)},     {"cl3DLight", system(22)},
    {"clInfoText", system(23)},       {"clInfoBk", system(24)},         {"clNone", NoColor},
}};

// The group is kept beside the role because some system colours differ only in it, such as the
// active and inactive captions. A pair's place in SystemRoles is its system index, so the order
// there must follow the indexes in NamedColors.
struct PaletteRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette role that paints each system colour, by index.
constexpr std::array<PaletteRole, 25> SystemRoles{{
    {QPalette::Active, QPalette::Button}, // clScrollBar
    {QPalette::Active, QPalette::Window}, // clBackground
    {QPalette::Active, QPalette::Highlight}, // clActiveCaption
    {QPalette::Inactive, QPalette::Highlight}, // clInactiveCaption
    {QPalette::Active, QPalette::Window}, // clMenu
    {QPalette::Active, QPalette::Base}, // clWindow
    {QPalette::Active, QPalette::Shadow}, // clWindowFrame
    {QPalette::Active, QPalette::WindowText}, // clMenuText
    {QPalette::Active, QPalette::Text}, // clWindowText
    {QPalette::Active, QPalette::HighlightedText}, // clCaptionText
    {QPalette::Active, QPalette::Window}, // clActiveBorder
    {QPalette::Inactive, QPalette::Window}, // clInactiveBorder
    {QPalette::Active, QPalette::Dark}, // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight}, // clHighlight
    {QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {QPalette::Active, QPalette::Button}, // clBtnFace
    {QPalette::Active, QPalette::Dark}, // clBtnShadow
    {QPalette::Disabled, QPalette::Text}, // clGrayText
    {QPalette::Active, QPalette::ButtonText}, // clBtnText
    {QPalette::Inactive, QPalette::HighlightedText}, // clInactiveCaptionText
    {QPalette::Active, QPalette::Light}, // clBtnHighlight
    {QPalette::Active, QPalette::Shadow}, // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight}, // cl3DLight
    {QPalette::Active, QPalette::ToolTipText}, // clInfoText
    {QPalette::Active, QPalette::ToolTipBase}, // clInfoBk
}};

} // namespace

StoredColor rgbColor(int red, int green, int blue)
{
    return rgb(red, green, blue);
}

QString colorText(StoredColor color)
{
    for (const NamedColor& named : NamedColors)
        if (named.value == color)
            return QString::fromLatin1(named.name);
    // Padding to eight digits keeps the top byte visible: rgb(255, 128, 0) is 0x000080FF and gives
    // "$000080FF".
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

StoredColor colorFromText(const QString& text)
{
    // Names are tried first, in any letter case, before the text is taken for a number.
    for (const NamedColor& named : NamedColors)
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    if (text.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const QString digits = text.mid(1);
        const uint value = digits.toUInt(&ok, 16);
        // toUInt alone is too lenient, as it ignores blanks around the number, so each character
        // is checked as well: "$FF" is red, while "$", "$ FF" and nine digits are refused.
        // Characters beyond ASCII become 0 because isxdigit is only defined for unsigned char
        // values and EOF.
        const bool onlyHex = !digits.isEmpty() && digits.size() <= 8
            && std::all_of(digits.begin(), digits.end(),
                           [](QChar c) { return std::isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0); });
        if (ok && onlyHex)
            return StoredColor(value);
        throw notAnInteger(text);
    }
    // A negative integer wraps to the same 32 bits: -2147483633 becomes 0x8000000F, the button
    // face.
    return StoredColor(quint32(integerFromText(text)));
}

QColor paintColor(StoredColor color, const QPalette& palette)
{
    // Must come before the RGB case, where the low three bytes of 0x1FFFFFFF would paint white.
    if (color == NoColor)
        return Qt::transparent;
    if ((color & 0xFF000000u) == 0x80000000u) {
        const StoredColor index = color & 0x00FFFFFFu;
        // The bound keeps the lookup inside the table: 24 is the last index with a role, and from
        // 25 on the colour is black.
        if (index < SystemRoles.size())
            return palette.color(SystemRoles[index].group, SystemRoles[index].role);
        return Qt::black;
    }
    // The top byte plays no part here, so 0x020000FF paints the same red as 0x000000FF.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

StoredColor storedColor(const QColor& color)
{
    // Alpha is dropped and the top byte is 0, so a picked colour stores as RGB and never as a
    // system colour, even where the two look alike.
    return rgb(color.red(), color.green(), color.blue());
}
