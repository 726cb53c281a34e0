// The program list of a button, laid over the bar, and the deletion of a position.
#include "bar.h"

#include "messages.h"

#include <QFrame>
#include <QListWidget>

namespace {

constexpr char ExitLine[] = "CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]";

} // namespace

void Bar::showProgramList()
{
    const int b = menuButton();
    if (b == 0)
        return;

    programList();
    listPanel_->setVisible(true);
    listPanel_->raise();
    programListBox_->clear();
    programListBox_->insertItem(0, QString::fromLatin1(ExitLine));
    for (int p = 1; p <= PositionCount; ++p) {
        const QString value = settings_.read(Section::button(b), Key::number(p), Capacity::Position);
        // Fewer than three characters count as an empty position.
        const QString line = value.size() < 3 ? QStringLiteral("Position %1: is Empty").arg(p)
                                              : QStringLiteral("Position %1: %2").arg(p).arg(value);
        programListBox_->insertItem(p, line);
    }
    // The list opens with no line picked; the keyboard focus stays where it was.
    programListBox_->setCurrentRow(-1);
    programListBox_->clearSelection();
}

void Bar::deleteChosenPosition()
{
    const int b = menuButton();
    const int i = programListBox_->currentRow();
    if (i == 0) {
        closeProgramList();
        return;
    }
    if (b == 0 || i < 1 || i > PositionCount)
        return;

    const int p = i;
    const QString question = QStringLiteral("Are you sure you want to Delete the Program from Position %1?").arg(p);
    if (Messages::askYesNo(question, QStringLiteral("Delete Program?")) == Messages::Answer::No)
        return; // the list stays up with the line picked

    // A write that fails raises: the error box tells why, and the list stays up as it was.
    settings_.write(Section::button(b), Key::number(p), QByteArray());
    if (p == 1)
        showBlankButton(b, QString::fromLatin1(DeletedHint));
    closeProgramList();
}

void Bar::closeProgramList()
{
    if (programListBox_)
        programListBox_->clear();
    listPanel_->setVisible(false);
    listPanel_->lower();
}
