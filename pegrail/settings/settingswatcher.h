// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

class QSocketNotifier;

// Tells when the settings file may have changed: saved by an editor, by hand, or by another
// running bar. Every write replaces the file, so its folder is watched too, and the file is
// watched again whenever it stands there anew. A burst of changes (an editor writing in steps)
// is told once, a moment after it settles. inotify is asked directly: QFileSystemWatcher would
// add some 140 KiB to the bar at start.
class SettingsWatcher : public QObject {
    Q_OBJECT
public:
    SettingsWatcher(const QString& path, QObject* parent);
    ~SettingsWatcher() override;

Q_SIGNALS:
    void changed();

private:
    void watchFile();
    void somethingChanged();

    QString path_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer settle_;
};
