// SPDX-License-Identifier: MIT
#include "settings/buttonstore.h"

#include "common/filenames.h"
#include "common/visibletext.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "settings/settingsrules.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

// Turns one button's keys in the settings file into a face, a spoken name and a list of programs,
// and turns commands into writes of those keys. A group icon comes before position 1, and position
// 1 before the blank face. Emptying position 1 and naming the group also hand the model a face
// that the file alone would not give, after the write is done.
ButtonStore::ButtonStore(SettingsModel& model, int button)
    : model_(model)
    , button_(button)
{
}

QString ButtonStore::read(int p) const
{
    return model_.read(Section::button(button_), Key::number(p), Capacity::Position);
}

void ButtonStore::write(int p, const QString& value) const
{
    model_.write({{Section::button(button_), Key::number(p), fileNameBytes(value)}});
}

QString ButtonStore::groupIcon() const
{
    return model_.read(Section::Icon, Key::number(button_), Capacity::Icon);
}

QString ButtonStore::groupName() const
{
    return model_.read(Section::Hint, Key::number(button_), Capacity::Hint);
}

QString ButtonStore::position(int p) const
{
    return read(p);
}

QStringList ButtonStore::programsToOpen() const
{
    QStringList programs;
    // Empty positions are skipped, so an index in the result is no position number: with only 1
    // and 4 filled, position 4 is at index 1.
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = read(p);
        if (SettingsRules::holdsProgram(value))
            programs.append(value);
    }
    return programs;
}

QStringList ButtonStore::listRows() const
{
    QStringList rows{tr("CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]")};
    // Empty positions keep their row, so with the closing line at row 0 the row number is the
    // position number.
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = read(p);
        // The path goes in last, so a "%1" inside it is not taken for a placeholder.
        rows.append(SettingsRules::holdsProgram(value) ? tr("Position %1: %2").arg(p).arg(Messages::isolated(value))
                                                       : tr("Position %1: is Empty").arg(p));
    }
    return rows;
}

int ButtonStore::storeDroppedFile(const QString& fileName) const
{
    for (int p = 1; p <= PositionCount; ++p) {
        if (SettingsRules::isTakenForDrop(read(p)))
            continue;
        // Checked only once a free position is found: a full button returns 0 even for a name with
        // a line break.
        if (fileName.contains(QLatin1Char('\n')))
            throw std::runtime_error(tr("The file name \"%1\" holds a line break, which the settings file cannot store")
                                         .arg(Messages::quoted(fileName))
                                         .toStdString());
        write(p, fileName);
        return p;
    }
    return 0;
}

bool ButtonStore::allPositionsHoldPrograms() const
{
    // All six are read every time, as the check always has.
    bool all = true;
    // The read stands left of &&, so a position already found empty does not cut the later reads
    // short.
    for (int p = 1; p <= PositionCount; ++p)
        all = SettingsRules::holdsProgram(read(p)) && all;
    return all;
}

void ButtonStore::clearPosition(int p) const
{
    write(p, QString());
    // Whatever else the file holds for the button, it stays blank until the file gives it a
    // new face.
    if (p == 1)
        model_.showUntilChanged(button_, ButtonFace::blank(ButtonFace::deletedHint()));
}

bool ButtonStore::hasGroupIcon() const
{
    return SettingsRules::namesGroupIcon(groupIcon());
}

void ButtonStore::setGroupIcon(const QString& picture) const
{
    model_.write({{Section::Icon, Key::number(button_), fileNameBytes(picture)}});
}

void ButtonStore::setGroupName(const QString& name) const
{
    // The face below reads the icon back through the model, so setGroupIcon must come first, or
    // the new name is shown with the previous icon text.
    model_.write({{Section::Hint, Key::number(button_), fileNameBytes(name)}});
    // The name as typed, whole: a reader of the file takes less of it.
    model_.showUntilChanged(button_, ButtonFace::groupIcon(groupIcon(), name));
}

void ButtonStore::clearGroup() const
{
    model_.write(
        {{Section::Icon, Key::number(button_), QByteArray()}, {Section::Hint, Key::number(button_), QByteArray()}});
}

ButtonFace ButtonStore::face() const
{
    const QString icon = groupIcon();
    if (SettingsRules::namesGroupIcon(icon))
        return ButtonFace::groupIcon(icon, groupName());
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
        const QString group = groupName().trimmed();
        if (!group.isEmpty())
            return group;
    }
    // A group icon whose name is empty or only spaces ends up here too. The search goes past
    // position 1, so a button with a blank face can still be spoken by the program at position 3.
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = read(p);
        if (SettingsRules::holdsProgram(value)) {
            // A folder's path may end in a slash; its name is then the last part before it.
            const QString name = QFileInfo(QDir::cleanPath(value)).fileName();
            // "/home/docs/" is spoken as "docs"; "/" has no last part, so the value itself is
            // spoken.
            return name.isEmpty() ? value : name;
        }
    }
    return emptyButtonName(button_);
}

QString ButtonStore::emptyButtonName(int button)
{
    return tr("Button %1, empty").arg(button);
}
