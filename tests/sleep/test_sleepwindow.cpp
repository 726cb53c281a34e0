// SPDX-License-Identifier: MIT
// The sleep window driven through its controls: real message boxes answered by the driver,
// the real open dialog, and real launches of a small logging script.
#include "sleep/launchtimer.h"
#include "sleep/sleepwindow.h"
#include "support/dialogdriver.h"
#include "support/startlog.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// The names a file list shows once it does (or no longer does) show the given one, or what it
// shows after a few seconds.
template <typename Listing> QStringList waitForListing(const Listing& listed, const QString& name, bool shown)
{
    if (!QTest::qWaitFor([&] { return listed().contains(name) == shown; }, 5000))
        qWarning("the file list never settled");
    return listed();
}

// The window with typed handles on its controls.
struct Window {
    // Must stay the first member: members are initialised in the order they are declared, and each
    // handle below searches this form for its child. The form owns the controls, so the handles
    // are plain pointers, valid as long as this struct lives.
    SleepWindow form;
    QPushButton* select = form.findChild<QPushButton*>(QStringLiteral("Select_Pro"));
    QPushButton* put = form.findChild<QPushButton*>(QStringLiteral("Put"));
    QLineEdit* time = form.findChild<QLineEdit*>(QStringLiteral("Sleep_Time"));
    QLineEdit* pars = form.findChild<QLineEdit*>(QStringLiteral("Pars"));
    QPushButton* close = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QPushButton* help = form.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    QWidget* strip = form.findChild<QWidget*>(QStringLiteral("Image5"));

    explicit Window(QPoint place = {100, 120})
    {
        form.move(place);
        form.show();
    }
    // Chooses the file in the "Select..." dialog, typed there as a user may; the driver then
    // forgets what it saw, so that it holds only what comes after.
    void choose(DialogDriver& driver, const QString& file)
    {
        driver.typeFileName(file);
        select->click();
        QCOMPARE(driver.seen().last().objectName, QStringLiteral("OpenDialog1"));
        QCOMPARE(form.selectedFile(), file);
        driver.clear();
    }
    bool atEdge() const { return form.windowFlags().testFlag(Qt::X11BypassWindowManagerHint); }
    void putToSleep(const QString& minutes)
    {
        time->setText(minutes);
        put->click();
    }
    void moveOverStrip()
    {
        const QPoint inside(5, 50);
        QMouseEvent move(QEvent::MouseMove, inside, strip->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
    }
};

} // namespace

class TestSleepWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The window closes itself after a launch; the test goes on.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("spoken"); // the name a screen reader says

        QTest::newRow("Select_Pro") << "Select_Pro" << QRect(277, 28, 75, 25) << "Select..."
                                    << "Select a Program"
                                    << "Select...";
        QTest::newRow("Sleep_Time") << "Sleep_Time" << QRect(207, 65, 68, 21) << ""
                                    << ""
                                    << "Enter the Time to sleep:";
        QTest::newRow("Pars") << "Pars" << QRect(207, 96, 170, 21) << ""
                              << ""
                              << "Enter the Parameters if any:";
        QTest::newRow("Put") << "Put" << QRect(172, 136, 75, 25) << "Put to Sleep"
                             << "Click Here to Put the Program to sleep"
                             << "Put to Sleep";
        QTest::newRow("Image2") << "Image2" << QRect(92, 173, 203, 33) << ""
                                << "Varnel Home Page"
                                << "Varnel Home Page";
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(112, 230, 89, 36) << "Close"
                                 << "Close"
                                 << "Close";
        QTest::newRow("BitBtn2") << "BitBtn2" << QRect(226, 230, 89, 36) << "Help"
                                 << "Help"
                                 << "Help";
        QTest::newRow("Image5") << "Image5" << QRect(407, -1, 17, 274) << ""
                                << "Click to Hide"
                                << "Click to Hide";
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QString, spoken);

        // A new window for each row, never shown: geometry, hints and accessible names can be read
        // without putting it on the screen.
        SleepWindow form;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Sleep"));
        QCOMPARE(form.size(), QSize(424, 273));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);

        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->toolTip(), hint);
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            QCOMPARE(edit->text(), text);
        // The hand cursor goes with the hint: a control that has a hint must show it. The two line
        // edits have no hint, and their cursor is left unchecked.
        if (!hint.isEmpty())
            QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

    // Each missing input is reported in turn, before anything is armed or moved.
    void validationOrder()
    {
        DialogDriver driver;
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));

        w.putToSleep(QString());
        QCOMPARE(driver.texts(), QStringList({"You have to select a program to put to sleep."}));
        QCOMPARE(driver.seen()[0].icon, QMessageBox::NoIcon);
        QCOMPARE(driver.seen()[0].title, applicationTitle());
        w.choose(driver, QStringLiteral("/bin/true"));
        w.pars->setFocus();
        w.putToSleep(QString());
        QCOMPARE(w.form.focusWidget(), w.time);
        w.putToSleep(QStringLiteral("abc"));

        QCOMPARE(driver.texts(),
                 QStringList({"You have to enter the time you want the program to sleep.",
                              "'abc' is not a valid integer value."}));
        QCOMPARE(driver.seen()[1].icon, QMessageBox::Critical);
        QCOMPARE(driver.seen()[1].title, applicationTitle());
        QVERIFY(!w.form.delayTimer()->enabled());
        QTRY_COMPARE(w.form.pos(), QPoint(100, 120));
    }

    // Minutes whose milliseconds would not fit the timer are refused, and nothing is armed.
    void minutesRange_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<bool>("accepted");
        // The limit comes from a signed 32-bit count of milliseconds, at most 2147483647. 35791
        // minutes are 2147460000 ms and fit; 35792 are 2147520000 ms and do not. The row with
        // 2147483647 is still a valid int, so it has to be refused by the range check and not as
        // text that is no number.
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("one too many") << "35792" << false;
        QTest::newRow("far too many") << "2147483647" << false;
        QTest::newRow("largest") << "35791" << true;
        QTest::newRow("zero") << "0" << true;
    }

    void minutesRange()
    {
        QFETCH(QString, minutes);
        QFETCH(bool, accepted);

        DialogDriver driver;
        Window w;
        w.choose(driver, QStringLiteral("/bin/true"));
        w.putToSleep(minutes);

        if (accepted) {
            QVERIFY(driver.texts().isEmpty());
            QVERIFY(w.form.delayTimer()->enabled());
            QCOMPARE(w.form.delayTimer()->interval(), minutes.toInt() * 60000);
            QTRY_COMPARE(w.form.pos(), QPoint(SleepWindow::HiddenLeft, 120));
        } else {
            QCOMPARE(driver.texts(), QStringList({"The time must be a whole number of minutes from 0 to 35791."}));
            QVERIFY(!w.form.delayTimer()->enabled());
            QTRY_COMPARE(w.form.pos(), QPoint(100, 120));
            QCOMPARE(w.form.focusWidget(), w.time);
        }
    }

    // The real dialog: it starts at home, lists only programs until "All Files" is chosen, and
    // the confirmed file becomes the selection.
    void selectThroughDialog()
    {
        TempSettings temp;
        const QString program = temp.writeScript(QStringLiteral("tool"), "#!/bin/sh\n");
        QFile plain(temp.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(temp.folder()).mkdir(QStringLiteral("sub")));

        DialogDriver driver;
        Window w;
        QString startFolder;
        QString defaultSuffix = QStringLiteral("unset");
        QStringList programsListed;
        QStringList allListed;
        QStringList programsAgain;
        // Whatever it finds, the answer closes the dialog; the checks come after.
        driver.answer([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (!files || !view || !types) {
                dialog->close();
                return;
            }
            startFolder = files->directory().absolutePath();
            defaultSuffix = files->defaultSuffix();
            files->setDirectory(temp.folder());
            const auto listed = [view] {
                QStringList names;
                const QModelIndex folder = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(folder); ++row)
                    names.append(view->model()->index(row, 0, folder).data().toString());
                names.sort();
                return names;
            };
            programsListed = waitForListing(listed, QStringLiteral("tool"), true);
            QTest::keyClick(types, Qt::Key_Down);
            allListed = waitForListing(listed, QStringLiteral("plain.txt"), true);
            QTest::keyClick(types, Qt::Key_Up);
            programsAgain = waitForListing(listed, QStringLiteral("plain.txt"), false);
            // Typed as the user would type it.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(program);
            static_cast<QDialog*>(files)->accept();
            if (files->isVisible())
                static_cast<QDialog*>(files)->reject();
        });
        w.select->click();

        QCOMPARE(driver.seen().size(), 1);
        QCOMPARE(driver.seen()[0].title, QStringLiteral("Open a Program to put to Sleep"));
        QCOMPARE(startFolder, QDir::homePath());
        QCOMPARE(defaultSuffix, QString());
        QCOMPARE(programsListed, QStringList({"sub", "tool"}));
        QCOMPARE(allListed, QStringList({"plain.txt", "sub", "tool"}));
        QCOMPARE(programsAgain, QStringList({"sub", "tool"}));
        QCOMPARE(w.form.selectedFile(), program);
        QCOMPARE(w.form.focusWidget(), w.time);

        // Cancelling keeps the earlier choice; with no answer queued, the driver cancels.
        w.select->click();
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(w.form.selectedFile(), program);
    }

    // The file opens in its own folder after the delay, with the parameters split as typed,
    // and the window closes.
    void launch_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no parameters") << "" << QStringList();
        // The quotes group words and are then dropped: the typed text gives three arguments, the
        // second being "two words" with its space.
        QTest::newRow("parameters") << "-v \"two words\" /x" << QStringList({"-v", "two words", "/x"});
    }

    void launch()
    {
        QFETCH(QString, parameters);
        QFETCH(QStringList, arguments);

        TempSettings temp;
        QVERIFY(QDir(temp.folder()).mkdir(QStringLiteral("tools")));
        StartLog log(temp.filePath(QStringLiteral("log")));
        const QString program = log.writeScript(temp.filePath(QStringLiteral("tools/logger")));
        DialogDriver driver;
        Window w;
        w.form.setMinuteLength(50);
        w.choose(driver, program);
        w.pars->setText(parameters);
        w.putToSleep(QStringLiteral("1"));
        QTRY_COMPARE(w.form.x(), SleepWindow::HiddenLeft);

        QTRY_COMPARE_WITH_TIMEOUT(log.starts().size(), 1, 10000);
        QCOMPARE(log.starts().first().arguments, arguments);
        QCOMPARE(log.starts().first().folder, temp.filePath(QStringLiteral("tools")));
        QTRY_VERIFY(!w.form.isVisible());
        QVERIFY(!w.form.delayTimer()->enabled());
        QCOMPARE(driver.texts(), QStringList());
    }

    // The file and the parameters are read when the delay ends, not when it was set.
    void choicesAfterArmingCount()
    {
        TempSettings temp;
        StartLog log(temp.filePath(QStringLiteral("log")));
        const QString first = log.writeScript(temp.filePath(QStringLiteral("first")));
        const QString second = log.writeScript(temp.filePath(QStringLiteral("second")));
        DialogDriver driver;
        Window w;
        // A minute long enough for the return and the second choice on a busy machine.
        w.form.setMinuteLength(8000);
        w.choose(driver, first);
        w.pars->setText(QStringLiteral("old"));
        w.putToSleep(QStringLiteral("1"));
        // Back from the edge, the user chooses again.
        QTRY_COMPARE(w.form.x(), SleepWindow::HiddenLeft);
        w.moveOverStrip();
        QTRY_COMPARE(w.form.pos(), QPoint(100, 120));
        w.choose(driver, second);
        w.pars->setText(QStringLiteral("new"));

        QTRY_COMPARE_WITH_TIMEOUT(log.starts().size(), 1, 20000);
        QCOMPARE(summariesOf(log.starts()), QStringList{"second(new) in " + temp.folder()});
    }

    // Putting to sleep again with the same minutes keeps the running countdown; other minutes
    // start it again; 0 stops it.
    void rearming()
    {
        DialogDriver driver;
        Window w;
        w.form.setMinuteLength(10000);
        w.choose(driver, QStringLiteral("/bin/true"));
        LaunchTimer* timer = w.form.delayTimer();

        w.putToSleep(QStringLiteral("1"));
        QVERIFY(timer->isCounting());
        // Once a tenth of a second of the countdown has gone, a countdown started again would
        // show more left than before.
        QTRY_VERIFY(timer->remainingTime() < 9900);
        const int remaining = timer->remainingTime();
        w.putToSleep(QStringLiteral("1"));
        QVERIFY(timer->isCounting());
        QVERIFY2(timer->remainingTime() <= remaining, qPrintable(QString::number(timer->remainingTime())));

        w.putToSleep(QStringLiteral("2"));
        QVERIFY(timer->isCounting());
        QVERIFY2(timer->remainingTime() > 10000, qPrintable(QString::number(timer->remainingTime())));

        w.putToSleep(QStringLiteral("0"));
        QVERIFY(timer->enabled());
        QVERIFY(!timer->isCounting());
        QTRY_COMPARE(w.form.x(), SleepWindow::HiddenLeft);

        // From 0 back to a delay, the countdown starts again.
        w.putToSleep(QStringLiteral("1"));
        QVERIFY(timer->isCounting());
        QVERIFY(driver.texts().isEmpty());
    }

    void closeAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void closeAsksFirst()
    {
        QFETCH(bool, yes);

        TempSettings temp;
        StartLog log(temp.filePath(QStringLiteral("log")));
        DialogDriver driver;
        Window w;
        w.form.setMinuteLength(10000);
        w.choose(driver, log.writeScript(temp.filePath(QStringLiteral("logger"))));
        w.putToSleep(QStringLiteral("1"));
        QTRY_VERIFY(w.atEdge());
        w.moveOverStrip();
        QTRY_COMPARE(w.form.pos(), QPoint(100, 120));

        driver.press(yes ? QMessageBox::Yes : QMessageBox::No);
        w.close->click();

        QCOMPARE(driver.seen().size(), 1);
        const SeenDialog& question = driver.seen()[0];
        QCOMPARE(question.title, QStringLiteral("Close Sleep?"));
        QCOMPARE(question.text, QStringLiteral("Are you sure you want to Close Sleep?"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons.size(), 2);
        QCOMPARE(w.form.isVisible(), !yes);
        QCOMPARE(w.form.delayTimer()->isCounting(), !yes);
        QVERIFY(log.starts().isEmpty());
    }

    void help()
    {
        DialogDriver driver;
        Window w;
        w.help->click();

        QCOMPARE(driver.seen().size(), 1);
        const SeenDialog& box = driver.seen()[0];
        QCOMPARE(box.title, applicationTitle());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList({"OK"}));
        QCOMPARE(box.text,
                 QStringLiteral("Sleep Help\n\n"
                                "1. Sleep opens the selected program at the time entered.\n"
                                "2. The time is in minutes: 60 is one hour, 120 two hours, 180 three hours.\n\n"
                                "3. Some programs take parameters (such as a slash or dash option or a question "
                                "mark); enter those the program needs in the Parameters box.\n\n"
                                "4. Clicking \"Put to Sleep\" hides Sleep out of the way.\n\n"
                                "5. When the program wakes up (is opened), Sleep closes; if Sleep is closed "
                                "before that, the program will not be opened.\n\n"
                                "6. Touching the left side of the screen unhides Sleep.\n\n"
                                "7. Clicking the right side of Sleep hides it out of the way."));
    }

    void hideAndReturn()
    {
        Window w(QPoint(300, 150));
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));

        // Over the strip of a window in place, the mouse changes nothing.
        w.moveOverStrip();
        QTRY_COMPARE(w.form.pos(), QPoint(300, 150));

        QTest::mouseClick(w.strip, Qt::LeftButton, {}, QPoint(5, 50));
        QTRY_COMPARE(w.form.pos(), QPoint(SleepWindow::HiddenLeft, 150));
        QVERIFY(w.form.isVisible());
        QVERIFY(w.atEdge());
        // A sliver of the strip stays on the screen.
        QVERIFY(w.strip->geometry().right() + SleepWindow::HiddenLeft >= 0);

        // A second click on the sliver keeps the place to return to.
        QTest::mouseClick(w.strip, Qt::LeftButton, {}, QPoint(5, 50));
        w.moveOverStrip();
        QTRY_COMPARE(w.form.pos(), QPoint(300, 150));
        QTRY_VERIFY(w.form.isVisible());
        QCOMPARE(w.form.size(), QSize(424, 273));
        QVERIFY(w.form.isVisible());
        QVERIFY(!w.atEdge());

        // Hiding again after a move returns to the new place.
        w.form.move(40, 60);
        QTest::mouseClick(w.strip, Qt::LeftButton, {}, QPoint(5, 50));
        QTRY_COMPARE(w.form.pos(), QPoint(SleepWindow::HiddenLeft, 60));
        w.moveOverStrip();
        QTRY_COMPARE(w.form.pos(), QPoint(40, 60));
    }

    // A window the user put at the edge without hiding it has nowhere to return to; hidden
    // from there, it comes back there.
    void atEdgeWithoutHiding()
    {
        Window w(QPoint(0, 80));
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.moveOverStrip();
        QCoreApplication::processEvents();
        QCOMPARE(w.form.pos(), QPoint(0, 80));
        QTest::mouseClick(w.strip, Qt::LeftButton, {}, QPoint(5, 50));
        QTRY_COMPARE(w.form.pos(), QPoint(SleepWindow::HiddenLeft, 80));
        w.moveOverStrip();
        QTRY_COMPARE(w.form.pos(), QPoint(0, 80));
    }
};

PEGRAIL_TEST_MAIN(TestSleepWindow)
#include "test_sleepwindow.moc"
