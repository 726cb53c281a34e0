// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// What a test saw of one modal dialog or message box.
struct SeenDialog {
    QString className;
    QString objectName;
    QString title;
    QString text; // message boxes only
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // button texts, message boxes only
};

// Answers the real modal dialogs and message boxes that the code under test opens, in the
// order they appear, and records what each showed. Dialogs for which no answer was queued are
// closed: a message box by its escape button (else its first button), another dialog rejected.
class DialogDriver : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget* dialog)>;

    DialogDriver();
    ~DialogDriver() override;

    // Queues the answer for the next dialog.
    void answer(Answer answer);
    // Queues pressing a standard button of the next message box.
    void press(QMessageBox::StandardButton button);
    // Queues typing a path into the next file dialog's name field and accepting it, as a user may.
    void typeFileName(const QString& path);

    const QList<SeenDialog>& seen() const { return seen_; }
    QStringList texts() const;
    void clear() { seen_.clear(); }
    int pendingAnswers() const { return int(answers_.size()); }

private:
    void poll();
    void forgetCurrent();

    QTimer timer_;
    QPointer<QWidget> current_;
    QList<Answer> answers_;
    QList<SeenDialog> seen_;
};
