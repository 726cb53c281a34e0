// SPDX-License-Identifier: MIT
// A button's group icon and group name: choosing, naming and deleting them.
#include "bar/bar.h"
#include "commands/groupnamedialog.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

using namespace BarDriver;

namespace {

// Expected on a button with neither a group name nor a program of more than two characters in
// position 1.
const QString DefaultHint = QStringLiteral("Right Click for Menu.\rOr Drag & Drop.");

// Reads the file itself, not the bar, so a check with it proves what was stored. In the sections
// ICON and HINT the key is the button's number.
QString value(const TempSettings& temp, const char* section, int key)
{
    return QString::fromUtf8(Profile::read(temp.settingsPath(), section, QByteArray::number(key), Profile::Whole));
}

// Answers the picture dialog with a file, as the user picks it.
DialogDriver::Answer choose(const QString& file, QStringList* filters = nullptr, QString* folder = nullptr)
{
    // The lambda copies the pointers, not the strings behind them. It runs only when the dialog
    // comes up, so the caller's variables must live until the menu command has returned.
    return [=](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        if (filters)
            *filters = files->nameFilters();
        if (folder)
            *folder = files->directory().absolutePath();
        // Typed in full into the name field, as the user may.
        files->selectFile(file);
        // "fileNameEdit" is the name field of Qt's own file dialog. A native system dialog has no
        // such child, so this answer works only with the Qt one.
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        // QFileDialog declares accept() protected while QDialog has it public. The call goes
        // through the base class but is virtual, so the file dialog's own handling still runs.
        static_cast<QDialog*>(files)->accept();
    };
}

// Answers the name dialog: what it showed is kept, the name is typed and Enter pressed.
DialogDriver::Answer typeName(const QString& name, QString* shown = nullptr)
{
    // As with choose, the pointer is copied, so the string behind shown must outlive the dialog.
    return [=](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QVERIFY(edit);
        if (shown)
            *shown = edit->text();
        // Must come after the field was read, as it replaces the name the dialog offered.
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

} // namespace

// Each test writes its pictures and settings before the bar is shown, and queues its answers
// before the menu command that opens the dialogs.
class TestGroupIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupIconStoresPictureAndName();
    void pictureThatCannotBeLoadedChangesNothing();
    void cancelledDialogsWriteNothing();
    void deleteGroupIconShowsPositionOne_data();
    void deleteGroupIconShowsPositionOne();
};

void TestGroupIcon::groupIconStoresPictureAndName()
{
    // ShowLater leaves time to write the pictures first. Without AnswerBoxes the test answers the
    // dialogs with a driver of its own.
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString red = writePicture(temp.filePath(QStringLiteral("red.png")), QSize(32, 32), Qt::red);
    const QString blue = writePicture(temp.filePath(QStringLiteral("blue.bmp")), QSize(32, 32), Qt::blue);
    shown.show();
    Bar& bar = shown.bar();

    DialogDriver driver;
    QStringList filters;
    QString folder;
    // A marker that differs from the empty string. The later check for an empty name thus proves
    // both that the answer ran and that the field was empty.
    QString firstShown = QStringLiteral("not shown");
    // Answers are used in the order they are queued, so the one for the picture dialog must come
    // before the one for the name dialog.
    driver.answer(choose(red, &filters, &folder));
    driver.answer(typeName(QStringLiteral("Office & Mail"), &firstShown));
    BarDriver::runMenuCommand(bar, 4, "GroupIcon1");

    QCOMPARE(driver.seen().size(), 2);
    QCOMPARE(driver.seen().at(0).title, QStringLiteral("Open Group Icon"));
    QCOMPARE(driver.seen().at(1).title, QStringLiteral("Program Group Name"));
    QCOMPARE(folder, QDir::homePath());
    QVERIFY2(filters.first().contains(QStringLiteral("*.png")) && filters.first().contains(QStringLiteral("*.ico")),
             qPrintable(filters.join(QLatin1Char('|'))));
    QCOMPARE(filters.last(), QStringLiteral("All Files (*)"));
    QCOMPARE(firstShown, QString());

    QCOMPARE(value(temp, "ICON", 4), red);
    QCOMPARE(value(temp, "HINT", 4), QStringLiteral("Office & Mail"));
    // The ampersand must come through as typed, both in the file and in the hint, and not be taken
    // for a shortcut mark.
    QCOMPARE(hint(bar, 4), QStringLiteral("Office & Mail"));
    // The picture is one plain colour, so a single pixel tells which file the button shows.
    QCOMPARE(picture(bar, 4).toImage().pixelColor(8, 8), QColor(Qt::red));

    // A second group icon, on another button, offers the name typed last; the close box
    // takes it as it stands.
    QString secondShown;
    driver.answer(choose(blue));
    driver.answer([&](QWidget* dialog) {
        secondShown = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
        dialog->close();
    });
    // Button 7 gets the blue picture while button 4 still has the red one, so the checks can tell
    // the two apart.
    BarDriver::runMenuCommand(bar, 7, "GroupIcon1");
    QCOMPARE(secondShown, QStringLiteral("Office & Mail"));
    QCOMPARE(value(temp, "ICON", 7), blue);
    QCOMPARE(value(temp, "HINT", 7), QStringLiteral("Office & Mail"));
    QCOMPARE(hint(bar, 7), QStringLiteral("Office & Mail"));

    // An empty name is stored empty and leaves the button without a hint.
    driver.answer(choose(blue));
    driver.answer(typeName(QString()));
    BarDriver::runMenuCommand(bar, 4, "GroupIcon1");
    QCOMPARE(value(temp, "HINT", 4), QString());
    // An empty group name is not the same as no group: the hint is empty and does not fall back to
    // the default text.
    QCOMPARE(hint(bar, 4), QString());
    QCOMPARE(picture(bar, 4).toImage().pixelColor(8, 8), QColor(Qt::blue));

    // The start after that shows what was stored.
    Bar again(temp.settingsPath(), temp.programPath());
    // The second bar is built from the same settings file and takes nothing from the first, so its
    // face can come only from what was written.
    QCOMPARE(hint(again, 7), QStringLiteral("Office & Mail"));
    QCOMPARE(picture(again, 7).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

void TestGroupIcon::pictureThatCannotBeLoadedChangesNothing()
{
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString broken = temp.filePath(QStringLiteral("broken.png"));
    {
        // The inner block closes the file at its end, which puts the bytes on disk before the
        // dialog offers the picture.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a picture\n");
    }
    shown.show();
    Bar& bar = shown.bar();
    const QByteArray before = temp.content();

    DialogDriver driver;
    // Only the picture dialog gets an answer. A name dialog would show up as a further entry in
    // the list of seen dialogs, which must hold just the file dialog and the error box.
    driver.answer(choose(broken));
    BarDriver::runMenuCommand(bar, 2, "GroupIcon1");

    // The error box tells why, and the name dialog never comes.
    QCOMPARE(driver.seen().size(), 2);
    const SeenDialog& error = driver.seen().at(1);
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.contains(QStringLiteral("broken.png")), qPrintable(error.text));
    QCOMPARE(temp.content(), before);
    QCOMPARE(hint(bar, 2), DefaultHint);
    // The button had no picture before, and the failed load must not leave one behind.
    QVERIFY(picture(bar, 2).isNull());
}

void TestGroupIcon::cancelledDialogsWriteNothing()
{
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString red = writePicture(temp.filePath(QStringLiteral("red.png")), QSize(32, 32), Qt::red);
    shown.show("[ICON]\n5=" + red.toUtf8() + "\n[HINT]\n5=Games\n");
    Bar& bar = shown.bar();
    // Read once the bar is up, so that only what the two refused commands write could make a
    // difference.
    const QByteArray before = temp.content();

    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 5, "GroupIcon1"); // the picture dialog is cancelled
    // Queued only after the first command has returned. Any earlier, the picture dialog would have
    // been the next to take the answer.
    driver.press(QMessageBox::No);
    BarDriver::runMenuCommand(bar, 5, "DeleteGroupIcon1");

    QCOMPARE(driver.seen().size(), 2);
    QCOMPARE(driver.seen().at(0).title, QStringLiteral("Open Group Icon"));
    QCOMPARE(driver.seen().at(1).text, QStringLiteral("Are you sure you want to Delete the Group Icon for Button 5?"));
    QCOMPARE(temp.content(), before);
    QCOMPARE(hint(bar, 5), QStringLiteral("Games"));
    // Together with the hint this shows that refusing leaves the face alone as well as the file.
    QVERIFY(!picture(bar, 5).isNull());
}

void TestGroupIcon::deleteGroupIconShowsPositionOne_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("position1"); // "<program>" stands for an existing program
    // The path of the program is not known yet when the rows are made, as each run creates its own
    // temporary folder. The test puts the real path in place of the marker.
    QTest::newRow("program, button 1") << 1 << true << QStringLiteral("<program>");
    // Two characters are still too short to count as a program, so this row must end like the
    // empty one. Button 10 also tries a key of two digits.
    QTest::newRow("two characters, button 10") << 10 << true << QStringLiteral("ab");
    QTest::newRow("empty, button 6") << 6 << true << QString();
    // The command also runs on a button without a group icon. It asks the same question and leaves
    // both keys in the file, although neither was there before.
    QTest::newRow("no group icon, program") << 3 << false << QStringLiteral("<program>");
}

void TestGroupIcon::deleteGroupIconShowsPositionOne()
{
    QFETCH(int, button);
    QFETCH(bool, grouped);
    QFETCH(QString, position1);
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString program = temp.writeScript(QStringLiteral("tool"), "#!/bin/sh\n");
    if (position1 == QLatin1String("<program>"))
        position1 = program;
    const QString red = writePicture(temp.filePath(QStringLiteral("red.png")), QSize(32, 32), Qt::red);
    const QByteArray key = QByteArray::number(button);
    // For button 10 this gives "[BUTTON_10]", "1=ab", then "[ICON]", "10=" with the picture's
    // path, "[HINT]" and "10=Group", each on its own line.
    QByteArray content = "[BUTTON_" + key + "]\n1=" + position1.toUtf8() + "\n";
    if (grouped)
        content += "[ICON]\n" + key + "=" + red.toUtf8() + "\n[HINT]\n" + key + "=Group\n";
    shown.show(content);
    Bar& bar = shown.bar();

    DialogDriver driver;
    driver.press(QMessageBox::Yes);
    BarDriver::runMenuCommand(bar, button, "DeleteGroupIcon1");

    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().first().title, QStringLiteral("Delete Group Icon?"));
    QCOMPARE(driver.seen().first().text,
             QStringLiteral("Are you sure you want to Delete the Group Icon for Button %1?").arg(button));
    QCOMPARE(driver.seen().first().icon, QMessageBox::Question);

    // Both keys stay, empty.
    const QByteArray after = temp.content();
    // The line break right after the equals sign proves the value empty, and the section header in
    // front ties the key to its section. For button 6 the first text looked for is "[ICON]", a
    // line break, "6=" and another line break.
    QVERIFY2(after.contains("[ICON]\n" + key + "=\n") && after.contains("[HINT]\n" + key + "=\n"), after.constData());
    // The same limit as for a drop: "ab" has size 2 and goes to the other branch, while the
    // script's path is longer and becomes the hint.
    if (position1.size() > 2) {
        QCOMPARE(hint(bar, button), program);
        // Which picture a plain script gets is left open, even none at all. Only the red of the
        // group icon must be gone, and the null test comes first because a null image has no pixel
        // to read.
        QVERIFY(picture(bar, button).isNull() || picture(bar, button).toImage().pixelColor(8, 8) != QColor(Qt::red));
    } else {
        QCOMPARE(hint(bar, button), DefaultHint);
        // With no group and no program the button must end up bare, with no leftover of the red
        // picture.
        QVERIFY(picture(bar, button).isNull());
    }
}

PEGRAIL_TEST_MAIN(TestGroupIcon)
#include "test_groupicon.moc"
