// SPDX-License-Identifier: MIT
#pragma once

#include "buttonface.h"
#include "settings.h"

#include <QObject>

#include <optional>

class SettingsWatcher;

// The settings file as the bar's model. ButtonStore and BarPreferences read and write it; after
// each of their writes the model tells what the bar wrote, and with it what a button shows now,
// so that whatever paints the screen learns it from here alone. Changes made behind the bar (by
// hand, by an editor, by another running bar) are told too, once the file is followed.
//
// Telling a change alters nothing of the model, whose whole state is the file: the stores, which
// are const views, tell through const calls.
class SettingsModel : public QObject {
    Q_OBJECT
public:
    explicit SettingsModel(QString path, QObject* parent = nullptr);
    ~SettingsModel() override;

    const SettingsFile& file() const { return file_; }
    const QString& path() const { return file_.path(); }

    // From now on changes of the file made behind the bar are told (changedBehind).
    void followFile();

    void tellButtonWritten(int button, const std::optional<ButtonFace>& shows) const;
    void tellColorsWritten() const;
    void tellStackingWritten() const;

Q_SIGNALS:
    // The bar wrote button's values. shows is what the button shows from now on, or nothing
    // when its face stays as it is.
    void buttonWritten(int button, std::optional<ButtonFace> shows);
    // The bar wrote its colours, or its stacking.
    void colorsWritten();
    void stackingWritten();
    // The file changed behind the bar.
    void changedBehind();

private:
    SettingsModel* self() const { return const_cast<SettingsModel*>(this); }

    SettingsFile file_;
    SettingsWatcher* watcher_ = nullptr;
};
