// SPDX-License-Identifier: MIT
#include "settings/settingsmodel.h"

#include "settings/settingswatcher.h"

#include <QThread>

namespace {

QList<SettingsModel*>& liveModels()
{
    static QList<SettingsModel*> models;
    return models;
}

int eventLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

SettingsModel::Event::Event(SettingsModel& model)
    : model_(&model)
{
    model.beginEvent();
}

SettingsModel::Event::~Event()
{
    if (model_)
        model_->endEvent();
}

SettingsModel::EventOfAll::EventOfAll()
{
    for (SettingsModel* model : liveModels())
        events_.push_back(std::make_unique<Event>(*model));
}

SettingsModel::SettingsModel(QString path, QObject* parent)
    : QObject(parent)
    , file_(std::move(path))
{
    liveModels().append(this);
}

SettingsModel::~SettingsModel()
{
    liveModels().removeOne(this);
}

void SettingsModel::beginEvent()
{
    const int level = eventLoopLevel();
    // The first event, or one that a dialog's or a box's loop delivers inside another: a
    // reading of its own.
    if (eventLevels_.isEmpty() || level > eventLevels_.last())
        file_.hold();
    eventLevels_.append(level);
}

void SettingsModel::endEvent()
{
    eventLevels_.removeLast();
    if (!eventLevels_.isEmpty())
        return;
    tell();
    file_.release();
}

QString SettingsModel::read(const char* section, const QByteArray& key, int capacity) const
{
    return file_.read(section, key, capacity);
}

QString SettingsModel::read(const QByteArray& section, const QByteArray& key, int capacity) const
{
    return file_.read(section, key, capacity);
}

void SettingsModel::write(const QList<KeyValue>& values)
{
    const Event event(*this);
    // Before the start nothing was told: what the event found is what the screen shows.
    if (!shown_) {
        try {
            shown_ = BarState::of(*this);
            shownContent_ = *file_.heldContent();
        } catch (const ReadError&) {
        }
    }
    file_.write(values);
}

BarState SettingsModel::start()
{
    const Event event(*this);
    try {
        shown_ = BarState::of(*this);
        shownContent_ = *file_.heldContent();
    } catch (const ReadError&) {
        // Said by whoever started the bar; it shows its defaults until the file is fit again.
        shown_ = BarState::defaultState();
        shownContent_.clear();
    }
    if (!watcher_) {
        watcher_ = new SettingsWatcher(file_.path(), this);
        connect(watcher_, &SettingsWatcher::changed, this, &SettingsModel::changedBehind);
    }
    return *shown_;
}

void SettingsModel::takeChange()
{
    // The bar's own write is told when it is made.
    if (file_.isAsLastWritten())
        return;
    const Event event(*this);
    file_.heldContent();
}

void SettingsModel::showUntilChanged(int b, const ButtonFace& face)
{
    showing_.append({b, face});
    if (eventLevels_.isEmpty())
        tell();
}

void SettingsModel::tellNow()
{
    tell();
}

void SettingsModel::tell()
{
    const QList<QPair<int, ButtonFace>> showing = std::exchange(showing_, {});
    if (!shown_)
        return;
    BarState now = *shown_;
    if (file_.isRead() && !file_.isRefused() && *file_.heldContent() != shownContent_) {
        now = BarState::of(*this);
        shownContent_ = *file_.heldContent();
    }
    const BarState before = std::exchange(*shown_, now);
    // All is compared before anything is told: a box that a change opens runs events of its own.
    for (int b = 1; b <= ButtonCount; ++b) {
        const BarState::Button& was = before.buttons[size_t(b - 1)];
        const BarState::Button& is = now.buttons[size_t(b - 1)];
        if (is.face != was.face)
            Q_EMIT faceChanged(b, is.face, is.programFace);
        if (is.spokenName != was.spokenName)
            Q_EMIT spokenNameChanged(b, is.spokenName);
    }
    if (now.colors != before.colors)
        Q_EMIT colorsChanged(now.colors, before.colors);
    if (now.onTop != before.onTop)
        Q_EMIT stackingChanged(now.onTop);
    for (const auto& [b, face] : showing)
        Q_EMIT buttonShows(b, face);
}
