// SPDX-License-Identifier: MIT
#include "bar/baraccessibility.h"

#include "bar/barbutton.h"
#include "bar/iconbutton.h"
#include "common/hint.h"
#include "common/imagecontrol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeySequence>

namespace {

// The hint as plain text, where the tooltip holds it as markup.
QString plainHint(const QWidget* control)
{
    QString hint = hintOf(control);
    // Each carriage return becomes one line feed and the text keeps its length, so "a\rb" is read
    // as two lines.
    hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return hint;
}

// A control with a spoken name, and its hint as plain description.
class NamedAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Only the name and the description are answered here; each other kind of text, such as the
    // value or the help, comes from Qt's own widget interface.
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return spokenName();
        case QAccessible::Description:
            return plainHint(widget());
        default:
            return QAccessibleWidget::text(t);
        }
    }

protected:
    // Asked anew for each request and not kept here, so a name that changes later needs no new
    // interface.
    virtual QString spokenName() const = 0;
};

class IconButtonAccessible : public NamedAccessible {
public:
    explicit IconButtonAccessible(IconButton* button)
        : NamedAccessible(button, QAccessible::Button)
    {
    }

    // A button with a menu lists press, show menu and then Qt's own actions; one without a menu
    // leaves out the second. The names offered here are the ones doAction must accept.
    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        if (barButton())
            names << showMenuAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Done once the request has been answered: what a press starts may open a message box.
        IconButton* pressed = button();
        if (action == pressAction()) {
            // The queued call belongs to the button, so Qt drops it if the button is destroyed
            // before the event loop gets to it.
            QMetaObject::invokeMethod(pressed, &QAbstractButton::click, Qt::QueuedConnection);
        } else if (BarButton* withMenu = barButton(); withMenu && action == showMenuAction()) {
            // For a button without a menu the pointer is null, and a request for the menu goes on
            // to Qt's interface like an unknown action.
            QMetaObject::invokeMethod(withMenu, &BarButton::requestMenu, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // This only reports keys and binds none, so the lists must follow the shortcuts that really
    // start these actions.
    QStringList keyBindingsForAction(const QString& action) const override
    {
        // The keys' names as the desktop writes them, in the user's language.
        const auto named = [](QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
        if (action == pressAction())
            return {named(Qt::Key_Return), named(Qt::Key_Space)};
        if (action == showMenuAction() && barButton())
            return {named(Qt::Key_Menu), named(Qt::SHIFT | Qt::Key_F10)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

protected:
    QString spokenName() const override { return button()->spokenName(); }

private:
    // The constructor takes nothing but an IconButton, so the static cast holds. Whether it is
    // also a BarButton differs from object to object, so barButton() checks at run time and gives
    // null for a plain IconButton.
    IconButton* button() const { return static_cast<IconButton*>(widget()); }
    BarButton* barButton() const { return qobject_cast<BarButton*>(widget()); }
};

class NamedPictureAccessible : public NamedAccessible {
public:
    explicit NamedPictureAccessible(ImageControl* picture)
        : NamedAccessible(picture, QAccessible::Graphic)
    {
    }

protected:
    QString spokenName() const override { return static_cast<const ImageControl*>(widget())->spokenName(); }
};

QAccessibleInterface* barAccessibleFactory(const QString& className, QObject* object)
{
    // Asked for each class of the object in turn, from its own up to QObject.
    if (className == QLatin1String("IconButton")) {
        // A BarButton is asked for as "BarButton" first, which matches nothing here, and then as
        // "IconButton", so it arrives at this branch too; the interface itself finds out whether
        // there is a menu.
        if (auto* button = qobject_cast<IconButton*>(object))
            return new IconButtonAccessible(button);
    } else if (className == QLatin1String("ImageControl")) {
        auto* picture = qobject_cast<ImageControl*>(object);
        // A picture without a name is left to Qt's own interface. Qt keeps the interface it first
        // gets for an object, so the name has to be set before anything asks about the picture.
        if (picture && !picture->spokenName().isEmpty())
            return new NamedPictureAccessible(picture);
    }
    return nullptr;
}

} // namespace

void installBarAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(barAccessibleFactory);
}

void describeBarWindow(QWidget* bar)
{
    // The text is translated now and stored as it is, so the translator must be installed before
    // this call.
    bar->setAccessibleDescription(
        QCoreApplication::translate("BarAccessibility", "Click Here to Position the Window..."));
}
