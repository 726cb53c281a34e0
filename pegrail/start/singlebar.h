// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One bar per settings file. The first bar to start on a file holds a lock on it for as long as
// it runs (an flock on pegrail-<hash>.lock) and listens on a local socket (pegrail-<hash>.socket)
// in the user's runtime folder; a later start on the same file connects there, which asks the
// running bar to come back (Bar::recall), sends the activation token the desktop gave it, if
// any, so that the bar may take the keyboard with it, and ends with exit status 0. A bar that crashed
// held its lock no longer (the system drops it with the process), so it never blocks the next
// start; its socket file is replaced.
class SingleBar : public QObject {
    Q_OBJECT
public:
    // Claims settingsPath for this process, or asks the bar that holds it to come back, handing
    // it activationToken.
    explicit SingleBar(const QString& settingsPath, const QByteArray& activationToken = {}, QObject* parent = nullptr);
    ~SingleBar() override;

    // A bar runs on the file already and was asked to come back: this start ends.
    bool handedOver() const { return handedOver_; }

    // The folder of the lock and the socket: $XDG_RUNTIME_DIR when it is the user's own and its
    // path short enough for a socket's address, otherwise a folder of the user's own in the
    // temporary folder (/tmp/pegrail-<uid>).
    static QByteArray runtimeFolder();
    // Where the bar on settingsPath listens, in that folder; empty when there is none.
    static QByteArray socketPathFor(const QString& settingsPath);

Q_SIGNALS:
    // A later start asked for the bar, with the activation token it was given (empty: none).
    void recallRequested(const QByteArray& activationToken);

private:
    bool listen(const QByteArray& socketPath);
    void acceptRecall();

    int lockFd_ = -1;
    int listenFd_ = -1;
    QByteArray socketPath_;
    QSocketNotifier* notifier_ = nullptr;
    bool handedOver_ = false;
};
