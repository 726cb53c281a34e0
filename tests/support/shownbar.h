// SPDX-License-Identifier: MIT
#pragma once

#include "support/tempsettings.h"

#include <QByteArray>
#include <QFlags>

#include <memory>

class Bar;
class DialogDriver;

// A bar on a settings file of its own in a temporary folder, shown as a user first sees it:
// showBar(), and its window exposed.
class ShownBar {
public:
    enum Option {
        // A DialogDriver made before the bar, so that boxes the bar shows as it starts are
        // answered too; the test uses driver(), as no second driver may live beside it.
        AnswerBoxes = 0x1,
        // For a test that lays files in the folder first: the bar comes with show().
        ShowLater = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // Writes the settings file first unless content is null (then the bar starts with none).
    explicit ShownBar(const QByteArray& content = {}, Options options = {});
    explicit ShownBar(Options options);
    ~ShownBar();

    void show(const QByteArray& content = {});

    Bar& bar() const { return *bar_; }
    DialogDriver& driver() const { return *driver_; }

    TempSettings temp;

private:
    Options options_;
    std::unique_ptr<DialogDriver> driver_;
    std::unique_ptr<Bar> bar_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ShownBar::Options)
