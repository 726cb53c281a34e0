// What assistive technology (AT-SPI through Qt's accessibility bridge) is told about the
// bar's picture controls.
#include "bar_accessibility.h"

#include "bar.h"
#include "hint.h"
#include "imagecontrol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Which of the bar's picture controls an object name is.
enum class Kind { Button, Exit, Position, HideStrip, None };

// Sorts a control by its whole object name and writes b only for a launch button, so the caller
// must preset it. With ten buttons, "Image7" gives Button and sets b to 7, "Image11" gives
// Position and leaves b alone, and "Image14" gives None.
Kind kindOf(const QString& name, int* b)
{
    if (name == QLatin1String("Image11"))
        return Kind::Position;
    if (name == QLatin1String("Image12"))
        return Kind::Exit;
    if (name == QLatin1String("Image13"))
        return Kind::HideStrip;
    for (int i = 1; i <= ButtonCount; ++i) {
        if (name == QStringLiteral("Image%1").arg(i)) {
            *b = i;
            return Kind::Button;
        }
    }
    return Kind::None;
}

class BarControlAccessible : public QAccessibleWidget {
public:
    // The role is fixed here from the kind: the pressable controls are announced as buttons, the
    // others as graphics. b is meaningful for Kind::Button alone.
    BarControlAccessible(ImageControl* control, Kind kind, int b)
        : QAccessibleWidget(control, kind == Kind::Button || kind == Kind::Exit ? QAccessible::Button : QAccessible::Graphic)
        , kind_(kind)
        , b_(b)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return name();
        case QAccessible::Description: {
            // The hint as plain text, where the tooltip holds it as markup.
            QString hint = hintOf(widget());
            // Works on a local copy, so the control keeps its hint as it was.
            hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            return hint;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (pressable())
            names << pressAction();
        if (kind_ == Kind::Button)
            names << showMenuAction();
        // The control's own actions come first, followed by those the base class offers.
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        ImageControl* control = imageControl();
        // Run once the request has been answered: what a click starts may open a message box.
        if (action == pressAction() && pressable()) {
            // The control is the context object, so Qt drops the queued call if the control is
            // destroyed first. The lambda captures the control and not this, since the accessible
            // object may be gone by then.
            QMetaObject::invokeMethod(control, [control] { Q_EMIT control->clicked(); }, Qt::QueuedConnection);
        } else if (action == showMenuAction() && kind_ == Kind::Button) {
            QMetaObject::invokeMethod(
                control,
                [control] {
                    // The point is the control's bottom left corner. The Keyboard reason matters:
                    // BarKeyboard::eventFilter opens the menu for a button only when it sees that
                    // reason.
                    const QPoint at(0, control->height());
                    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
                    QCoreApplication::sendEvent(control, &request);
                },
                Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        // These names must stay in step with the keys that BarKeyboard::handleKey accepts.
        if (action == pressAction() && pressable())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        if (action == showMenuAction() && kind_ == Kind::Button)
            return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // The static cast holds because barControlFactory builds this class only for an object that
    // passed a qobject_cast to ImageControl.
    ImageControl* imageControl() const { return static_cast<ImageControl*>(widget()); }
    bool pressable() const { return kind_ == Kind::Button || kind_ == Kind::Exit; }

    QString name() const
    {
        switch (kind_) {
        case Kind::Button:
            // The window is looked up at each request, so a control that has left the bar still
            // gets a plain name, such as "Button 3".
            if (const Bar* bar = qobject_cast<const Bar*>(widget()->window()))
                return bar->spokenName(b_);
            return QStringLiteral("Button %1").arg(b_);
        case Kind::Exit:
            return QStringLiteral("Exit");
        case Kind::Position:
            return QStringLiteral("Move or hide the bar");
        case Kind::HideStrip:
            return QStringLiteral("Hide the bar");
        case Kind::None:
            break;
        }
        return {};
    }

    Kind kind_;
    int b_;
};

// Qt asks with the object's class name and then those of its base classes. A null answer lets it
// go on to another factory or its standard interface, so controls outside a Bar keep Qt's default.
// Qt owns the returned object.
QAccessibleInterface* barControlFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("ImageControl"))
        return nullptr;
    auto* control = qobject_cast<ImageControl*>(object);
    if (!control || !qobject_cast<Bar*>(control->window()))
        return nullptr;
    int b = 0;
    const Kind kind = kindOf(control->objectName(), &b);
    if (kind == Kind::None)
        return nullptr;
    return new BarControlAccessible(control, kind, b);
}

} // namespace

void installBarAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(barControlFactory);
}

// Tries the group name first, then the file name from the lowest filled position, then "Button 3,
// empty" for b = 3. The group name counts only while an icon entry of two or more characters is
// stored.
QString Bar::spokenName(int b) const
{
    // Read afresh, as every handler reads the settings: a hand edit counts at once.
    if (settings_.read(Section::Icon, Key::number(b), Capacity::Icon).size() >= 2) {
        // Trimmed, so a name of spaces alone falls through to the positions.
        const QString group = settings_.read(Section::Hint, Key::number(b), Capacity::Hint).trimmed();
        if (!group.isEmpty())
            return group;
    }
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = settings_.read(Section::button(b), Key::number(p), Capacity::Position);
        // Values of up to two characters count as empty. "/usr/bin/gimp" is spoken as "gimp" and
        // "/home/music/" as "music".
        if (value.size() > 2) {
            // A folder's path may end in a slash; its name is then the last part before it.
            const QString name = QFileInfo(QDir::cleanPath(value)).fileName();
            // A path that cleans down to the root has no last part, so the stored text itself is
            // spoken.
            return name.isEmpty() ? value : name;
        }
    }
    return QStringLiteral("Button %1, empty").arg(b);
}
