// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>
#include <QObject>

class QFrame;
class SettingsModel;

// The list of a button's six positions, `ListBox1`. Return picks the current line as a click
// does, Escape closes the list, and Tab stays in it: the list covers the whole bar.
class ProgramListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ProgramListBox(QWidget* parent);

Q_SIGNALS:
    void lineChosen();
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

// "Delete Programs": the program list of one button laid over the whole bar (`Panel12`), and
// the deletion of a position after a question. The list itself is made on first use.
class ProgramList : public QObject {
    Q_OBJECT
public:
    ProgramList(QWidget* bar, SettingsModel& model);

    // Lists button's positions. Opened from the keyboard, the list takes the keyboard on its
    // first line, and gives it back to the button when it closes.
    void show(int button, bool takeKeyboard);
    void close();

Q_SIGNALS:
    // The list closed; it had the keyboard.
    void keyboardReturned(int button);

private:
    ProgramListBox* makeList();
    void deleteChosenPosition();

    SettingsModel& model_;
    QFrame* panel_;
    ProgramListBox* listBox_ = nullptr;
    int button_ = 0;
    bool hasKeyboard_ = false;
};
