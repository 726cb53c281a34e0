// SPDX-License-Identifier: MIT
#include "settingsmodel.h"

#include "settingswatcher.h"

SettingsModel::SettingsModel(QString path, QObject* parent)
    : QObject(parent)
    , file_(std::move(path))
{
}

SettingsModel::~SettingsModel() = default;

void SettingsModel::followFile()
{
    // A second call keeps the first watcher; another one would make changedBehind fire twice for
    // one change of the file.
    if (watcher_)
        return;
    watcher_ = new SettingsWatcher(file_.path(), this);
    connect(watcher_, &SettingsWatcher::changed, this, &SettingsModel::changedBehind);
}

void SettingsModel::tellButtonWritten(int button, const std::optional<ButtonFace>& shows) const
{
    // Signals are not const members, so this const function emits through self(), which casts the
    // const away.
    Q_EMIT self()->buttonWritten(button, shows);
}

void SettingsModel::tellColorsWritten() const
{
    Q_EMIT self()->colorsWritten();
}

void SettingsModel::tellStackingWritten() const
{
    Q_EMIT self()->stackingWritten();
}
