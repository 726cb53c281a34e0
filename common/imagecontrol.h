// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A picture control that reports the mouse as the bars and windows of both programs need it:
// press and release of any button, moves (with or without a pressed button), and a click
// (left button pressed and released over the control). Coordinates are the control's own.
// The pointer's arrival counts as a move: a compositor may tell a window only that the pointer
// entered it, at a place, when it came from a window of another client.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // What a screen reader may call the control; empty for a mere picture.
    QString spokenName() const { return spokenName_; }
    void setSpokenName(const QString& name) { spokenName_ = name; }

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button, QPoint position, QPoint globalPosition);
    void mouseMove(QPoint position, QPoint globalPosition);
    void mouseUp(Qt::MouseButton button, QPoint position, QPoint globalPosition);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString spokenName_;
};
