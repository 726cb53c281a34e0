// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QPainter;

// A 16 by 16 picture that is a button: the exit icon, and the base of the bar's ten buttons.
// Qt gives it what a button has: focus by Tab (a click takes none, so the mouse sees no
// change), Space, a press action for screen readers. Return and Enter press it too, and the
// arrow keys move the focus along the bar.
//
// Its focus mark is drawn by its parent, one pixel around it, and only while the keyboard is in
// use (showsFocusMark), so the bar looks to the mouse as it always did.
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit IconButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture the button shows.
    virtual QPixmap shownPicture() const { return picture_; }

    // What a screen reader says for the button. Listeners hear of a change.
    QString spokenName() const { return spokenName_; }
    void setSpokenName(const QString& name);

    // The button has the keyboard focus, and the keyboard moved it there.
    bool showsFocusMark() const;

Q_SIGNALS:
    // Home or End: the focus goes to the first or the last control of the bar.
    void endOfBarRequested(bool first);
    // An arrow key: the focus goes to the next control along the bar, or the one before.
    void focusAlongRequested(bool forward);
    // A mouse button went down on the control: the keyboard is no longer in use.
    void mouseUsed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPixmap picture_;
    QString spokenName_;
};

// The keyboard's focus mark around a control, painted by the control's parent: one pixel
// around it, white under black dots, so that it shows on any colour.
void paintFocusMark(QPainter& painter, const QRect& control);
