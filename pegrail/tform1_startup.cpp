// Start-up and close of the bar: the settings file is seeded or read, and the bar takes the
// place, colours, button faces and stacking that it holds.
#include "tform1.h"

#include "application.h"
#include "art/artwork.h"
#include "colortext.h"
#include "fileicon.h"
#include "hint.h"
#include "imagecontrol.h"
#include "integertext.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

void TForm1::FormCreate()
{
    settings_ = SettingsFile(settingsPathFor(programPath_));

    // A settings file that cannot be created is reported once; the bar runs on its defaults.
    if (!QFileInfo::exists(settings_.path()))
        runGuarded([this] { settings_.seed(); });

    SetPos();
    Image13->setCursor(Artwork::hideCursor());
    applyColors();
    for (int b = 1; b <= ButtonCount; ++b)
        applyButtonFace(b);
    applyStayOnTop();
}

void TForm1::applyColors()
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

void TForm1::paintPanel(int b, const QString& colorText)
{
    const TColor color = StringToColor(colorText);
    QPalette palette = Panel(b)->palette();
    palette.setColor(QPalette::Window, paintColor(color, palette));
    Panel(b)->setPalette(palette);
}

void TForm1::paintTable(const QString& colorText)
{
    // The panels carry a colour of their own from the start, so this never reaches them.
    const TColor color = StringToColor(colorText);
    QPalette own = palette();
    own.setColor(QPalette::Window, paintColor(color, own));
    setPalette(own);
}

void TForm1::applyButtonFace(int b)
{
    // A group icon wins over position 1; one that cannot be shown is reported and counts as
    // not set.
    bool grouped = false;
    runGuarded([this, b, &grouped] {
        const QString icon = settings_.read(Section::Icon, Key::number(b), Capacity::Icon);
        if (icon.size() < 2)
            return;
        const QPixmap picture = pictureIcon16(icon, devicePixelRatioF());
        ImageHolder(b)->setPixmap(picture);
        Image(b)->setPixmap(picture);
        setHint(Image(b), settings_.read(Section::Hint, Key::number(b), Capacity::Hint));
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

void TForm1::showProgramIcon(int b, const QString& path)
{
    const QPixmap icon = fileIcon16(path, devicePixelRatioF());
    ImageHolder(b)->setPixmap(icon);
    Image(b)->setPixmap(icon);
    setHint(Image(b), path);
}

void TForm1::showBlankButton(int b, const QString& hint)
{
    Image(b)->setPixmap(QPixmap());
    setHint(Image(b), hint);
}

void TForm1::applyStayOnTop()
{
    const QString style = settings_.read(Section::FormStyle, Key::StayOnTop, Capacity::FormStyle);
    setStayOnTop(style.size() > 2);
}

void TForm1::showBar()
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

void TForm1::GetPos()
{
    settings_.write(Section::Pos, Key::Top, QByteArray::number(y()));
    settings_.write(Section::Pos, Key::Left, QByteArray::number(x()));
}

void TForm1::SetPos()
{
    applySavedPlace(false);
}

void TForm1::FormClose()
{
    if (x() > 1)
        GetPos();
    else
        SetPos();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { FormClose(); });
    QWidget::closeEvent(event);
}
