// SPDX-License-Identifier: MIT
#include "common/textfit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The control's face one step smaller, in the unit it is sized in (points, or pixels as in the
// About dialog); false once it is at the smallest.
bool smaller(QWidget* control)
{
    QFont font = control->font();
    // A font sized in pixels reports a point size of -1, so this tells which unit to step in.
    if (font.pointSizeF() > 0) {
        // Checked before the step, so a refusal leaves the font as it was: 6.5 still goes to 6.0,
        // 6.4 stays.
        if (font.pointSizeF() - 0.5 < TextFit::MinimumPointSize)
            return false;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    } else {
        if (font.pixelSize() - 1 < TextFit::MinimumPixelSize)
            return false;
        font.setPixelSize(font.pixelSize() - 1);
    }
    control->setFont(font);
    return true;
}

} // namespace

namespace TextFit {

int captionNeeds(const QAbstractButton* button)
{
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return button->fontMetrics().horizontalAdvance(button->text()) + icon;
}

int captionRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

void endBefore(QLabel* label, int rightLimit)
{
    label->adjustSize();
    // right() is the last pixel inside: at x 10 and 90 wide it is 99, which passes a limit of 100
    // but not 99. At the smallest font the loop ends even if the label still reaches the limit.
    while (label->geometry().right() >= rightLimit && smaller(label))
        label->adjustSize();
}

void fitCaption(QAbstractButton* button)
{
    // The step is made in the condition itself, and only when the caption is too wide.
    while (captionNeeds(button) > captionRoom(button) && smaller(button)) { }
}

QFont faceWithin(const QString& text, QFont face, qreal width, int minimumPixelSize)
{
    if (face.italic()) {
        const QFontMetricsF slanted(face);
        // Walked by whole code points, so a letter stored as a surrogate pair is looked up as one.
        // A single missing letter turns the whole text upright.
        for (const char32_t letter : text.toUcs4())
            if (!QChar::isSpace(letter) && !slanted.inFontUcs4(letter)) {
                face.setItalic(false);
                break;
            }
    }
    // A face sized in points has a pixel size of -1 and would never be shrunk here.
    while (QFontMetricsF(face).horizontalAdvance(text) > width && face.pixelSize() > minimumPixelSize)
        face.setPixelSize(face.pixelSize() - 1);
    return face;
}

} // namespace TextFit
