// SPDX-License-Identifier: MIT
#include "bar/buttondrop.h"

#include "common/application.h"
#include "common/filenames.h"
#include "common/messages.h"
#include "settings/buttonstore.h"
#include "settings/settingsmodel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <utility>

namespace {

// The local path of one "file:" address of a uri-list, as the bytes it names, or a null array.
QByteArray localPathBytes(QByteArray line)
{
    line = line.trimmed();
    if (!line.startsWith("file://"))
        return {};
    QByteArray rest = line.sliced(7);
    // "file:///x" or "file://localhost/x": the path starts at the first slash after the host.
    const qsizetype slash = rest.indexOf('/');
    if (slash < 0)
        return {};
    const QByteArray host = rest.first(slash);
    if (!host.isEmpty() && host != "localhost")
        return {};
    return QByteArray::fromPercentEncoding(rest.sliced(slash));
}

// The first local file of a drag, or the empty text. Read from the uri-list's bytes, so that a
// name that is not UTF-8 keeps its bytes (Qt's own addresses would turn them into U+FFFD).
QString firstLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QByteArray list = data->data(QStringLiteral("text/uri-list"));
    for (const QByteArray& line : list.split('\n')) {
        if (line.startsWith('#'))
            continue;
        const QByteArray path = localPathBytes(line);
        if (!path.isEmpty())
            return fileNameText(path);
    }
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

ButtonDrop::ButtonDrop(QObject* parent, SettingsModel& model, std::function<int(QPoint)> buttonAt)
    : QObject(parent)
    , model_(model)
    , buttonAt_(std::move(buttonAt))
{
}

void ButtonDrop::markButtonAt(QPoint position)
{
    if (const int b = buttonAt_(position))
        markHover(b);
}

void ButtonDrop::dragEnter(QDragEnterEvent* event)
{
    if (firstLocalFile(event->mimeData()).isEmpty())
        return;
    event->acceptProposedAction();
    markButtonAt(event->position().toPoint());
}

void ButtonDrop::dragMove(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    markButtonAt(event->position().toPoint());
}

void ButtonDrop::drop(QDropEvent* event)
{
    const QString fileName = firstLocalFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    // Handled once the drag is over, so the file manager is not kept waiting by a message box.
    QMetaObject::invokeMethod(
        this, [this, fileName] { runGuarded([this, fileName] { assignDroppedFile(fileName); }); },
        Qt::QueuedConnection);
}

void ButtonDrop::assignDroppedFile(const QString& fileName)
{
    // The drop takes the mark, whatever comes of storing it.
    if (const std::optional<int> b = std::exchange(hovered_, std::nullopt))
        assignFile(*b, fileName);
}

void ButtonDrop::assignFile(int b, const QString& fileName)
{
    const ButtonStore button(model_, b);
    // The new face is on the bar before the message box shows.
    const int p = button.storeDroppedFile(fileName);
    model_.tellNow();
    if (p > 0) {
        Messages::showMessage(tr("The Program was Setup in Position %1.").arg(p));
        if (p < PositionCount)
            return;
    }
    if (button.allPositionsHoldPrograms())
        Messages::showMessage(tr("All %n Positions are Setup for this Button.", nullptr, PositionCount));
}
