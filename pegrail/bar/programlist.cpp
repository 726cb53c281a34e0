// SPDX-License-Identifier: MIT
#include "bar/programlist.h"

#include "common/application.h"
#include "common/messages.h"
#include "settings/buttonstore.h"
#include "settings/settingsmodel.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

ProgramListBox::ProgramListBox(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("ListBox1"));
}

void ProgramListBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As a click on the current line: the first line closes the list, a position asks
        // whether to delete it.
        if (!event->isAutoRepeat())
            Q_EMIT lineChosen();
        return;
    case Qt::Key_Escape:
        Q_EMIT closeRequested();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

bool ProgramListBox::focusNextPrevChild(bool)
{
    // The list lies over the whole bar: the keyboard stays in it until it closes.
    return true;
}

ProgramList::ProgramList(QWidget* bar, SettingsModel& model)
    : QObject(bar)
    , model_(model)
    , panel_(new QFrame(bar))
{
    panel_->setObjectName(QStringLiteral("Panel12"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(1);
    panel_->setGeometry(bar->rect());
    panel_->hide();
}

ProgramListBox* ProgramList::makeList()
{
    // Made when first shown: an item view costs more to make than the whole rest of the bar,
    // and most runs never list a button's programs.
    if (listBox_)
        return listBox_;
    listBox_ = new ProgramListBox(panel_);
    listBox_->setFrameShape(QFrame::NoFrame);
    listBox_->setUniformItemSizes(true);
    listBox_->setCursor(Qt::PointingHandCursor);
    // Its lines read as the language does, though it stands on the bar, whose strip is the same
    // in every language.
    listBox_->setLayoutDirection(QGuiApplication::layoutDirection());
    QFont small(QStringLiteral("Small Fonts"));
    small.setPixelSize(8);
    listBox_->setFont(small);
    // Whole rows only: a row holds the font's full height and a pixel above and below it, and
    // the list is as high as the whole rows that fit inside the bar's edge, so no letter is cut
    // and no row shows in part.
    const int rowHeight = QFontMetrics(small).height() + 2;
    const int rows = std::max(1, (panel_->height() - 2) / rowHeight);
    listBox_->setGeometry(1, 1, panel_->width() - 2, rows * rowHeight);
    listBox_->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white; }"
                                           "QListWidget::item { height: %1px; padding: 0px; }")
                                .arg(rowHeight));
    connect(listBox_, &QListWidget::itemClicked, this, [this] { runGuarded([this] { deleteChosenPosition(); }); });
    connect(listBox_, &ProgramListBox::lineChosen, this, [this] { runGuarded([this] { deleteChosenPosition(); }); });
    connect(listBox_, &ProgramListBox::closeRequested, this, &ProgramList::close);
    listBox_->show();
    return listBox_;
}

void ProgramList::show(int button, bool takeKeyboard)
{
    ProgramListBox* list = makeList();
    button_ = button;
    panel_->setVisible(true);
    panel_->raise();
    list->clear();
    list->addItems(ButtonStore(model_, button).listRows());
    // The list opens with no line picked; the keyboard focus stays where it was, unless the
    // list was asked for from the keyboard.
    list->setCurrentRow(-1);
    list->clearSelection();
    hasKeyboard_ = takeKeyboard;
    if (takeKeyboard) {
        list->setFocus(Qt::OtherFocusReason);
        list->setCurrentRow(0);
    }
}

void ProgramList::deleteChosenPosition()
{
    const int i = listBox_->currentRow();
    if (i == 0) {
        close();
        return;
    }
    if (button_ == 0 || i < 1 || i > PositionCount)
        return;

    const int p = i;
    const QString question = tr("Are you sure you want to Delete the Program from Position %1?").arg(p);
    if (Messages::askYesNo(question, tr("Delete Program?")) == Messages::Answer::No)
        return; // the list stays up with the line picked

    // A write that fails raises: the error box tells why, and the list stays up as it was.
    ButtonStore(model_, button_).clearPosition(p);
    close();
}

void ProgramList::close()
{
    if (listBox_)
        listBox_->clear();
    panel_->setVisible(false);
    panel_->lower();
    if (hasKeyboard_) {
        hasKeyboard_ = false;
        Q_EMIT keyboardReturned(button_);
    }
}
