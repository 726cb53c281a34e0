// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

class QSocketNotifier;
struct inotify_event;

// Tells when the settings file may have changed: saved by an editor, by hand, or by another
// running bar, or put back by a tool that moved, copied or deleted the folders above it. The
// file is followed at its path: every folder on the way to it is watched for the next step
// coming or going, the settings folder (and a symbolic link's target's) for the file's name,
// and the file itself for writes in place. Whenever one of those changes, the watches are laid
// afresh on what stands there now and the stale ones taken away, so their number never grows.
// A burst of changes (an editor writing in steps) is told once, 250 ms after it settles. inotify
// is asked directly: QFileSystemWatcher would add some 140 KiB to the bar at start.
class SettingsWatcher : public QObject {
    Q_OBJECT
public:
    SettingsWatcher(const QString& path, QObject* parent);
    ~SettingsWatcher() override;

Q_SIGNALS:
    void changed();

private:
    // A watch on a folder, for the one name in it that leads to the file.
    struct FolderWatch {
        int wd;
        QByteArray name;
    };

    void arm();
    bool watchFolder(const QByteArray& folder, const QByteArray& name, QList<FolderWatch>& watches) const;
    void readEvents();
    bool isWrittenInPlace(const inotify_event& event) const;
    bool movesTheWay(const inotify_event& event) const;

    QByteArray path_;
    int fd_ = -1;
    int fileWatch_ = -1;
    QList<FolderWatch> folderWatches_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer settle_;
};
