// Drop to assign: a file dropped on the bar goes to the first free position of the button the
// mouse last moved over. The point of release is never used.
#include "bar.h"

#include "application.h"
#include "filenames.h"
#include "imagecontrol.h"
#include "messages.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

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

void Bar::markHover(int b)
{
    for (int i = 1; i <= ButtonCount; ++i)
        hoverFlags_[size_t(i - 1)] = i == b ? 1 : 0;
}

void Bar::markButtonAt(QPoint position)
{
    // The window system sends no mouse moves during a drag: a drag moving over a button marks
    // it as a mouse move does.
    const QWidget* under = childAt(position);
    for (int b = 1; b <= ButtonCount; ++b)
        if (under == buttonImage(b))
            markHover(b);
}

void Bar::dragEnterEvent(QDragEnterEvent* event)
{
    if (firstLocalFile(event->mimeData()).isEmpty())
        return;
    event->acceptProposedAction();
    markButtonAt(event->position().toPoint());
}

void Bar::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    markButtonAt(event->position().toPoint());
}

void Bar::dropEvent(QDropEvent* event)
{
    const QString fileName = firstLocalFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    // Handled once the drag is over, so the file manager is not kept waiting by a message box.
    QMetaObject::invokeMethod(
        this, [this, fileName] { runGuarded([this, fileName] { assignDroppedFile(fileName); }); }, Qt::QueuedConnection);
}

void Bar::assignDroppedFile(const QString& fileName)
{
    int b = 0;
    for (int i = 1; i <= ButtonCount && b == 0; ++i)
        if (hoverFlags_[size_t(i - 1)] == 1)
            b = i;
    if (b == 0)
        return;
    hoverFlags_[size_t(b - 1)] = 0;

    const QByteArray section = Section::button(b);
    for (int p = 1; p <= PositionCount; ++p) {
        if (settings_.read(section, Key::number(p), Capacity::Position).size() >= 2)
            continue;
        if (fileName.contains(QLatin1Char('\n')))
            throw std::runtime_error(
                QStringLiteral("The file name \"%1\" holds a line break, which the settings file cannot store")
                    .arg(fileName)
                    .toStdString());
        settings_.write(section, Key::number(p), fileName);
        if (p == 1 && settings_.read(Section::Icon, Key::number(b), Capacity::Icon).size() < 2)
            showProgramIcon(b, fileName);
        Messages::showMessage(QStringLiteral("The Program was Setup in Position %1.").arg(p));
        if (p < PositionCount)
            return;
        break;
    }
    for (int p = 1; p <= PositionCount; ++p)
        if (settings_.read(section, Key::number(p), Capacity::Position).size() <= 2)
            return;
    Messages::showMessage(QStringLiteral("All 6 Positions are Setup for this Button."));
}
