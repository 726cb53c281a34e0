// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QFileDialog;
class QWidget;

// "Select...": the dialog `OpenDialog1` that chooses the program to put to sleep, listing the
// programs the user may run ("Programs") or every file ("All Files"), from the home folder. It
// keeps the last confirmed choice. A completion list left up when the dialog closes goes with
// it.
class ProgramChooser : public QObject {
    Q_OBJECT
public:
    explicit ProgramChooser(QWidget* window);

    // Runs the dialog; the chosen file, or the empty text when the user cancelled.
    QString choose();

private:
    QWidget* window_;
    QFileDialog* dialog_;
};
