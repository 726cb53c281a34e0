// Placement and visibility of the bar: dragging by the position icon, hiding at the left
// screen edge and coming back, and the stacking style.
//
// Window managers keep the windows they manage on the screen, so a hidden bar stands outside
// their care: EdgePlacement gives it a fresh native window that bypasses the window manager at
// Left -287, and a fresh managed one again when it comes back.
#include "bar.h"

#include "application.h"
#include "edgeplacement.h"
#include "hint.h"
#include "imagecontrol.h"
#include "integertext.h"
#include "screenplace.h"

#include <QWindow>

#include <exception>
#include <vector>

void Bar::moveBarTo(int left, int top)
{
    placement_->moveTo(QPoint(left, top));
}

void Bar::applySavedPlace(bool returning)
{
    // Each coordinate stands alone. A bad one is reported once a run; when the bar comes back
    // from hiding, a missing or bad one is the centred coordinate, so the bar always returns.
    const QPoint centre = centredOnPrimaryScreen(size());
    QPoint place = placement_->target();
    const auto apply = [&](const char* key, int& coordinate, int centred) {
        const QString text = settings_.read(Section::Pos, key, Capacity::Pos);
        if (text.isEmpty()) {
            if (returning)
                coordinate = centred;
            return;
        }
        designedPlacement_ = true;
        try {
            coordinate = integerFromText(text);
        } catch (const ConversionError&) {
            if (returning)
                coordinate = centred;
            if (posErrorShown_)
                return;
            posErrorShown_ = true;
            throw;
        }
    };
    // The bar moves before any error box shows, so that a returning bar is back at once.
    std::vector<std::exception_ptr> errors;
    const auto guarded = [&](const char* key, int& coordinate, int centred) {
        try {
            apply(key, coordinate, centred);
        } catch (const ConversionError&) {
            errors.push_back(std::current_exception());
        }
    };
    guarded(Key::Top, place.ry(), centre.y());
    guarded(Key::Left, place.rx(), centre.x());
    placement_->moveTo(place, returning ? false : placement_->atEdge());
    for (const std::exception_ptr& error : errors)
        runGuarded([&] { std::rethrow_exception(error); });
}

void Bar::slideToEdge()
{
    placement_->moveTo(QPoint(HiddenLeft, placement_->target().y()), true);
}

void Bar::hideAtEdge()
{
    designedPlacement_ = true;
    slideToEdge();
}

void Bar::startDrag(QPoint globalPosition)
{
    dragging_ = true;
    dragOrigin_ = pos();
    pressOffset_ = globalPosition - pos();
    // A compositor that places the bar itself refuses its moves, but carries it when asked.
    compositorDrag_ = compositorPlacesWindows() && windowHandle() && windowHandle()->startSystemMove();
}

void Bar::dragTo(QPoint globalPosition)
{
    // The point of the icon that was pressed stays under the pointer.
    if (dragging_ && !compositorDrag_)
        moveBarTo(globalPosition.x() - pressOffset_.x(), globalPosition.y() - pressOffset_.y());
}

void Bar::endDrag(QPoint globalPosition)
{
    // A compositor that carried the bar reports the release as the pointer comes back. Some tell
    // the window where it went (sway, the X window managers of GNOME and KDE); weston tells
    // nothing, and there the bar stands with the pressed point under the pointer, which Qt
    // learns here.
    if (dragging_ && compositorDrag_ && pos() == dragOrigin_)
        moveBarTo(globalPosition.x() - pressOffset_.x(), globalPosition.y() - pressOffset_.y());
    dragging_ = false;
    compositorDrag_ = false;
    savePlace();
}

void Bar::hideByStrip()
{
    slideToEdge();
}

void Bar::touchHideStrip()
{
    if (isHiddenAtEdge())
        applySavedPlace(true);
    setHint(hideStrip_, QStringLiteral("Click to Hide"));
}

void Bar::setStayOnTop(bool onTop)
{
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!windowHandle()) {
        setWindowFlags(flags);
        return;
    }
    // Changed on the live window, the flag takes effect at once without unmapping the bar.
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
}

void Bar::chooseAlwaysOnTop()
{
    setStayOnTop(true);
    settings_.write(Section::FormStyle, Key::StayOnTop, QByteArray(StayOnTopYes));
}

void Bar::chooseShowNormal()
{
    setStayOnTop(false);
    settings_.write(Section::FormStyle, Key::StayOnTop, QByteArray());
}
