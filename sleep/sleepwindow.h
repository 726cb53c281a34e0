// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <limits>

class EdgeHider;
class ImageControl;
class LaunchTimer;
class ProgramChooser;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The one window of sleep: the user picks a program, a delay in whole minutes and parameters,
// and puts the program to sleep; the window then hides against the left screen edge, and when
// the delay has passed the program is opened in its own folder and the window closes.
// The whole state lives in the controls and in this object until the program ends.
class SleepWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 424;
    static constexpr int ClientHeight = 273;
    static constexpr int HiddenLeft = -426;
    static constexpr int MinuteLength = 60000;
    // The most minutes whose milliseconds fit a signed 32-bit timer interval.
    static constexpr int MaxMinutes = std::numeric_limits<int>::max() / MinuteLength;
    // While hidden, the hide strip reaches this far past the window's right edge, so that a
    // sliver of it stays on the screen at its left edge to be touched.
    static constexpr int HiddenSliver = 6;

    static QString minutesRangeText();
    static QString helpText();

    explicit SleepWindow(QWidget* parent = nullptr);
    ~SleepWindow() override;

    // Shows the window centred on the desktop.
    void showCentred();

    // The file chosen with "Select...", empty until the first choice.
    const QString& selectedFile() const { return selectedFile_; }
    // For tests: shorten a minute.
    void setMinuteLength(int milliseconds) { minuteLength_ = milliseconds; }
    LaunchTimer* delayTimer() const { return delayTimer_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();

    // Handlers (sleepwindow_handlers.cpp).
    void selectProgram();
    void putToSleep();
    void launchSleepingProgram();
    void askToClose();
    void showHelp();
    void openHomePage();

    // Hiding at the left screen edge and coming back (sleepwindow_placement.cpp).
    void createHider();

    QString selectedFile_;
    // Hides the window at the edge and brings it back to where it stood.
    EdgeHider* hider_ = nullptr;
    int minuteLength_ = MinuteLength;
    QLineEdit* minutesEdit_ = nullptr;
    QLineEdit* parametersEdit_ = nullptr;
    ImageControl* hideStrip_ = nullptr;
    ProgramChooser* chooser_ = nullptr;
    LaunchTimer* delayTimer_ = nullptr;
};
