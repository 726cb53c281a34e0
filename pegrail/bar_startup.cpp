// Start-up and close of the bar: the settings file is seeded or read, and the bar takes the
// place, colours, button faces and stacking that it holds.
#include "bar.h"

#include "application.h"
#include "art/artwork.h"
#include "colortext.h"
#include "fileicon.h"
#include "filenames.h"
#include "hint.h"
#include "imagecontrol.h"
#include "integertext.h"
#include "messages.h"
#include "screenplace.h"
#include "settingslocation.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <sys/stat.h>

void Bar::restoreFromSettings()
{
    // One path for the whole run: every read, write and "Edit" uses it.
    settings_ = SettingsFile(chooseSettingsPath(programPath_));

    // A settings file that cannot be created, or one that stands there but cannot be read, is
    // reported once; the bar runs on its defaults.
    if (!settingsFileExists())
        runGuarded([this] { settings_.seed(); });
    else
        reportUnreadableSettings();

    moveToSavedPlace();
    runGuarded([this] { centreWhenOnNoScreen(); });
    hideStrip_->setCursor(Artwork::hideCursor());
    applyColors();
    for (int b = 1; b <= ButtonCount; ++b)
        applyButtonFace(b);
    applyStayOnTop();
}

bool Bar::settingsFileExists() const
{
    struct stat info {};
    return ::stat(fileNameBytes(settings_.path()).constData(), &info) == 0;
}

void Bar::reportUnreadableSettings()
{
    const QString problem = Profile::problemWith(settings_.path());
    unreadableAtStart_ = !problem.isEmpty();
    if (unreadableAtStart_)
        Messages::showError(QStringLiteral("Cannot read the settings file \"%1\": %2").arg(settings_.path(), problem));
}

void Bar::centreWhenOnNoScreen()
{
    // A saved place that shows the bar even partly is kept. One on no screen would lose the
    // bar: it starts centred, and that place is saved so that coming back from hiding finds it.
    if (!designedPlacement_ || showsOnAnyScreen(QRect(pos(), size())))
        return;
    const QPoint saved = pos();
    move(centredOnPrimaryScreen(size()));
    Messages::showMessage(QStringLiteral("The saved place of the bar (Left %1, Top %2) is on no screen: the bar "
                                         "starts in the middle of the screen.")
                              .arg(saved.x())
                              .arg(saved.y()));
    savePlace();
}

void Bar::applyColors()
{
    // Each stored colour stands alone: a bad one is reported and counts as not set.
    runGuarded([this] {
        const QString buttons = settings_.read(Section::Color, Key::Buttons, Capacity::Color);
        if (buttons.size() > 2)
            for (int b = 1; b <= ButtonCount; ++b)
                paintPanel(b, buttons);
    });
    for (int b = 1; b <= ButtonCount; ++b) {
        runGuarded([this, b] {
            const QString single = settings_.read(Section::SingleColor, Key::number(b), Capacity::Color);
            if (single.size() > 2)
                paintPanel(b, single);
        });
    }
    runGuarded([this] {
        const QString table = settings_.read(Section::Color, Key::Table, Capacity::Color);
        if (table.size() > 2)
            paintTable(table);
    });
}

void Bar::paintPanel(int b, const QString& colorText)
{
    const StoredColor color = colorFromText(colorText);
    QPalette palette = buttonPanel(b)->palette();
    palette.setColor(QPalette::Window, paintColor(color, palette));
    buttonPanel(b)->setPalette(palette);
}

void Bar::paintTable(const QString& colorText)
{
    // The panels carry a colour of their own from the start, so this never reaches them.
    const StoredColor color = colorFromText(colorText);
    QPalette own = palette();
    own.setColor(QPalette::Window, paintColor(color, own));
    setPalette(own);
}

void Bar::applyButtonFace(int b)
{
    // A group icon wins over position 1; one that cannot be shown is reported and counts as
    // not set.
    bool grouped = false;
    runGuarded([this, b, &grouped] {
        const QString icon = settings_.read(Section::Icon, Key::number(b), Capacity::Icon);
        if (icon.size() < 2)
            return;
        const QPixmap picture = pictureIcon16(icon, devicePixelRatioF());
        iconHolder(b)->setPixmap(picture);
        buttonImage(b)->setPixmap(picture);
        setHint(buttonImage(b), settings_.read(Section::Hint, Key::number(b), Capacity::Hint));
        grouped = true;
    });
    if (grouped)
        return;
    const QString first = settings_.read(Section::button(b), Key::number(1), Capacity::Position);
    if (first.size() > 2)
        showProgramIcon(b, first);
    else
        showBlankButton(b, QString::fromLatin1(DefaultHint));
}

void Bar::showProgramIcon(int b, const QString& path)
{
    const QPixmap icon = fileIcon16(path, devicePixelRatioF());
    iconHolder(b)->setPixmap(icon);
    buttonImage(b)->setPixmap(icon);
    setHint(buttonImage(b), path);
}

void Bar::showBlankButton(int b, const QString& hint)
{
    buttonImage(b)->setPixmap(QPixmap());
    setHint(buttonImage(b), hint);
}

void Bar::applyStayOnTop()
{
    const QString style = settings_.read(Section::FormStyle, Key::StayOnTop, Capacity::FormStyle);
    setStayOnTop(style.size() > 2);
}

void Bar::showBar()
{
    if (!designedPlacement_) {
        // No saved place: centred on the desktop.
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect desktop = screen->geometry();
            move(desktop.center() - QPoint(ClientWidth / 2, ClientHeight / 2));
        }
    }
    show();
}

void Bar::savePlace()
{
    settings_.write(Section::Pos, Key::Top, QByteArray::number(y()));
    settings_.write(Section::Pos, Key::Left, QByteArray::number(x()));
}

void Bar::moveToSavedPlace()
{
    applySavedPlace(false);
}

void Bar::savePlaceOnClose()
{
    // A settings file reported unreadable at start, and unreadable still, is left alone
    // without a second word.
    if (unreadableAtStart_ && !Profile::problemWith(settings_.path()).isEmpty())
        return;
    if (x() <= 1) {
        moveToSavedPlace();
        return;
    }
    // Where the compositor places the bar itself, where it stands is none of the user's choice:
    // only the user's drags save a place there.
    if (!compositorPlacesWindows())
        savePlace();
}

void Bar::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { savePlaceOnClose(); });
    QWidget::closeEvent(event);
}
