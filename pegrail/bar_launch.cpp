// Launching a button: a click opens every program stored on it, in order, each in its own
// folder, then hides the bar.
#include "bar.h"

#include "opener.h"
#include "pathparts.h"

#include <QFrame>

void Bar::launchButton(int b)
{
    // The programs start in order once the click is handled: the bar never waits for them.
    const QByteArray section = Section::button(b);
    QList<OpenRequest> programs;
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = settings_.read(section, Key::number(p), Capacity::Position);
        if (value.size() > 2)
            programs.append({value, QString(), folderOf(value)});
    }
    openFilesInOrder(programs);
    hideAtEdge();
}

void Bar::pressButton(int b)
{
    buttonPanel(b)->setFrameShadow(QFrame::Sunken);
}

void Bar::releaseButton(int b)
{
    buttonPanel(b)->setFrameShadow(QFrame::Raised);
}
