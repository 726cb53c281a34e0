// Launching a button: a click opens every program stored on it, in order, each in its own
// folder, then hides the bar.
#include "tform1.h"

#include "opener.h"
#include "pathparts.h"

#include <QFrame>

void TForm1::ImageClick(int b)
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
    HideMe();
}

void TForm1::ImageMouseDown(int b)
{
    Panel(b)->setFrameShadow(QFrame::Sunken);
}

void TForm1::ImageMouseUp(int b)
{
    Panel(b)->setFrameShadow(QFrame::Raised);
}
