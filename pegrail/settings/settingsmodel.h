// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barstate.h"
#include "settings/buttonface.h"
#include "settings/settings.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class SettingsWatcher;

// The settings file as the bar's model: ButtonStore and BarPreferences read and write it
// through here, and the model alone tells what the screen must show.
//
// Each event reads the file once (an Event lives for it): its reads are answered from that
// reading, and its writes go to the file at once and leave what they wrote as the reading. When
// the event ends, the model compares what the file gives then with what it last told (the start,
// or the end of the event before) and tells what changed: per button, the colours, the
// stacking. Changes made behind the bar (by hand, by an editor, by another running bar) reach
// the screen the same way, as the event of the file's change (takeChange).
//
// A face that the file would not give (a button blanked by a deletion) is told as such, and
// holds until the file gives that button a new face.
class SettingsModel : public QObject {
    Q_OBJECT
public:
    // One event of the program. Nested in another one, it shares that one's reading; inside an
    // event loop that the other runs (a dialog, a message box), it is an event of its own with a
    // reading of its own, whose changes are told when the outermost event ends.
    class Event {
    public:
        explicit Event(SettingsModel& model);
        ~Event();
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;

    private:
        QPointer<SettingsModel> model_;
    };
    // An Event of every model that lives: what each event handler of the program runs in.
    class EventOfAll {
    public:
        EventOfAll();

    private:
        std::vector<std::unique_ptr<Event>> events_;
    };

    explicit SettingsModel(QString path, QObject* parent = nullptr);
    ~SettingsModel() override;

    const SettingsFile& file() const { return file_; }
    const QString& path() const { return file_.path(); }

    QString read(const char* section, const QByteArray& key, int capacity) const;
    QString read(const QByteArray& section, const QByteArray& key, int capacity) const;
    // One replacement of the file. Outside any event it is an event of its own, told at once.
    // Raises Profile::WriteError.
    void write(const QList<KeyValue>& values);

    // The first look: what the file gives now (the default look when it cannot be read); from
    // now on what changes is told, and the file is followed (changedBehind).
    BarState start();
    // What the model told last: the screen shows this, but for the faces told by showsUntilChanged.
    const std::optional<BarState>& shown() const { return shown_; }

    // The file changed behind the bar: read it for the event that runs now. Raises ReadError
    // for a file that is refused.
    void takeChange();

    // Button b shows face, which the file does not give, until the file gives it a new face.
    void showUntilChanged(int b, const ButtonFace& face);
    // What this event changed so far is told now, before a box of the event opens.
    void tellNow();

Q_SIGNALS:
    // Button b's face changed; programFace is what it shows when face's group icon cannot be
    // shown.
    void faceChanged(int b, const ButtonFace& face, const ButtonFace& programFace);
    void spokenNameChanged(int b, const QString& name);
    void colorsChanged(const StoredColors& now, const StoredColors& before);
    void stackingChanged(bool onTop);
    // Button b shows face until the file gives it a new one (see showUntilChanged).
    void buttonShows(int b, const ButtonFace& face);
    // The file may have changed behind the bar; an event of the program should takeChange().
    void changedBehind();

private:
    void beginEvent();
    void endEvent();
    void tell();

    SettingsFile file_;
    SettingsWatcher* watcher_ = nullptr;
    std::optional<BarState> shown_;
    // The content shown_ was taken from: an event that leaves it as it was changes nothing.
    QByteArray shownContent_;
    // The event loop levels of the events that run, innermost last.
    QList<int> eventLevels_;
    QList<QPair<int, ButtonFace>> showing_;
};
