// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

class QFileSystemWatcher;

// Tells when the settings file may have changed: saved by an editor, by hand, or by another
// running bar. Every write replaces the file, so its folder is watched too, and the file is
// watched again whenever it stands there anew. A burst of changes (an editor writing in steps)
// is told once, a moment after it settles.
class SettingsWatcher : public QObject {
    Q_OBJECT
public:
    SettingsWatcher(const QString& path, QObject* parent);

Q_SIGNALS:
    void changed();

private:
    void watch();
    void somethingChanged();

    QString path_;
    QFileSystemWatcher* watcher_;
    QTimer settle_;
};
