// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A 16 by 16 picture that is a button: the exit icon, and the base of the bar's ten buttons.
// Qt gives it what a button has: focus by Tab (a click takes none, so the mouse sees no
// change), a press by Space (with no modifier held), a press action for screen readers. The
// bar gives it the rest: its keys' actions, the focus moves (BarKeyboard), and its focus mark,
// drawn by its parent (focusmark.h).
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit IconButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture the button shows.
    QPixmap shownPicture() const { return picture_; }

    // What a screen reader says for the button. Listeners hear of a change.
    QString spokenName() const { return spokenName_; }
    void setSpokenName(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QString spokenName_;
};
