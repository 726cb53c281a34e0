// SPDX-License-Identifier: MIT
#include "buttonstore.h"

#include "settings.h"
#include "settingsmodel.h"
#include "settingsrules.h"
#include "visibletext.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

// Maps one button to the settings file: its positions are numbered keys in a section of its own,
// while its group icon and group name stand under the button's number in two sections shared by
// the buttons. Each writing method stores first and then tells the model either a new face or
// nullopt, which means that the face shown stays. A write that raises therefore announces nothing.
// A group is set in two steps, setGroupIcon before setGroupName, because the second reads the icon
// back to build the face.
ButtonStore::ButtonStore(const SettingsModel& model, int button)
    : model_(model)
    , file_(model.file())
    , button_(button)
{
}

void ButtonStore::tell(const std::optional<ButtonFace>& shows) const
{
    model_.tellButtonWritten(button_, shows);
}

QString ButtonStore::read(int p) const
{
    return file_.read(Section::button(button_), Key::number(p), Capacity::Position);
}

void ButtonStore::write(int p, const QString& value) const
{
    file_.write(Section::button(button_), Key::number(p), value);
}

QString ButtonStore::position(int p) const
{
    return read(p);
}

QStringList ButtonStore::programsToOpen() const
{
    QStringList programs;
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = read(p);
        // Other values are skipped and leave no gap, so an index in this list is not a position
        // number.
        if (SettingsRules::holdsProgram(value))
            programs.append(value);
    }
    return programs;
}

QStringList ButtonStore::listRows() const
{
    QStringList rows{tr("CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]")};
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = read(p);
        // Row 0 is the closing line, so row p belongs to position p. The value is filled in last,
        // so a "%1" inside a file name stays as it is.
        rows.append(SettingsRules::holdsProgram(value) ? tr("Position %1: %2").arg(p).arg(value)
                                                       : tr("Position %1: is Empty").arg(p));
    }
    return rows;
}

int ButtonStore::storeDroppedFile(const QString& fileName) const
{
    for (int p = 1; p <= PositionCount; ++p) {
        if (SettingsRules::isTakenForDrop(read(p)))
            continue;
        // Checked only once a free position is found: with every position taken, such a name gives
        // 0 and no error.
        if (fileName.contains(QLatin1Char('\n')))
            throw std::runtime_error(
                tr("The file name \"%1\" holds a line break, which the settings file cannot store")
                    .arg(Messages::visible(fileName))
                    .toStdString());
        write(p, fileName);
        // The icon is looked up only for position 1, since a drop elsewhere cannot change the
        // face.
        tell(p == 1 && !hasGroupIcon() ? std::optional(ButtonFace::program(fileName)) : std::nullopt);
        return p;
    }
    return 0;
}

bool ButtonStore::allPositionsHoldPrograms() const
{
    // All six are read every time, as the check always has.
    bool all = true;
    // The read stands to the left of &&, so a false result so far does not skip it.
    for (int p = 1; p <= PositionCount; ++p)
        all = SettingsRules::holdsProgram(read(p)) && all;
    return all;
}

void ButtonStore::clearPosition(int p) const
{
    write(p, QString());
    tell(p == 1 ? std::optional(ButtonFace::blank(ButtonFace::deletedHint())) : std::nullopt);
}

bool ButtonStore::hasGroupIcon() const
{
    return SettingsRules::namesGroupIcon(file_.read(Section::Icon, Key::number(button_), Capacity::Icon));
}

void ButtonStore::setGroupIcon(const QString& picture) const
{
    file_.write(Section::Icon, Key::number(button_), picture);
    tell(std::nullopt);
}

void ButtonStore::setGroupName(const QString& name) const
{
    file_.write(Section::Hint, Key::number(button_), name);
    // The name as typed, whole: a reader at the next start takes less of it.
    tell(ButtonFace::groupIcon(file_.read(Section::Icon, Key::number(button_), Capacity::Icon), name));
}

void ButtonStore::clearGroup() const
{
    file_.write(Section::Icon, Key::number(button_), QByteArray());
    file_.write(Section::Hint, Key::number(button_), QByteArray());
    // Must follow both writes: face() reads the file again, and with the icon emptied it goes on
    // to position 1.
    tell(face());
}

ButtonFace ButtonStore::face() const
{
    const QString icon = file_.read(Section::Icon, Key::number(button_), Capacity::Icon);
    // The icon alone decides: a group name stored without one is not used.
    if (SettingsRules::namesGroupIcon(icon))
        return ButtonFace::groupIcon(icon, file_.read(Section::Hint, Key::number(button_), Capacity::Hint));
    return programFace();
}

ButtonFace ButtonStore::programFace() const
{
    const QString first = read(1);
    if (SettingsRules::holdsProgram(first))
        return ButtonFace::program(first);
    return ButtonFace::blank(ButtonFace::defaultHint());
}

QString ButtonStore::spokenName() const
{
    if (hasGroupIcon()) {
        const QString group = file_.read(Section::Hint, Key::number(button_), Capacity::Hint).trimmed();
        // A group name made only of blanks is empty once trimmed, and the programs are tried
        // instead.
        if (!group.isEmpty())
            return group;
    }
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = read(p);
        if (SettingsRules::holdsProgram(value)) {
            // A folder's path may end in a slash; its name is then the last part before it.
            const QString name = QFileInfo(QDir::cleanPath(value)).fileName();
            // "/opt/tools/" is spoken as "tools"; "/" has no last part, so the value itself is
            // spoken.
            return name.isEmpty() ? value : name;
        }
    }
    return tr("Button %1, empty").arg(button_);
}
