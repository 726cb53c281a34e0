// SPDX-License-Identifier: MIT
#pragma once

#include "bar/iconbutton.h"

#include <QFrame>

struct ButtonFace;
class ButtonPanel;

// One of the bar's ten buttons, `Image<n>`: its picture on the raised panel `Panel<n>`, whose
// colour is the button's colour. While any mouse button is held down on it the panel is drawn
// lowered. A left click presses it; the right button's release asks for its menu. Mouse moves
// over it are reported: a drop goes to the button the mouse last moved over.
class BarButton : public IconButton {
    Q_OBJECT
public:
    // Makes button number (1 to 10) on its panel, at its place on the bar.
    BarButton(int number, QWidget* bar);

    int number() const { return number_; }
    ButtonPanel* panel() const { return panel_; }

    // Shows the face: the picture of its group icon (raises PictureError when that cannot be
    // loaded, and the button stays as it was) or the icon of its program, and its hint.
    void showFace(const ButtonFace& face);

    void setColor(const QColor& color);
    QColor color() const;

    // Asks for the button's menu as the keyboard does (the Menu key, a screen reader's "show
    // menu"): it opens below the button.
    void requestMenu();

Q_SIGNALS:
    void hovered(int number);
    void menuRequested(int number, QPoint globalPosition, bool byKeyboard);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showPicture(const QPixmap& picture, const QString& hint);

    int number_;
    ButtonPanel* panel_;
};

// The raised frame of one button, in the button's colour; it draws the button's focus mark.
class ButtonPanel : public QFrame {
    Q_OBJECT
public:
    ButtonPanel(int number, QWidget* bar);
    void setButton(const BarButton* button) { button_ = button; }
    void setPressed(bool pressed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BarButton* button_ = nullptr;
};
