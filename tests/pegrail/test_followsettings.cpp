// SPDX-License-Identifier: MIT
// The bar follows its settings file while it runs: a change saved by an editor, written in place,
// or made by another bar shows on the buttons, the colours and the stacking, and screen readers
// hear the new names. The bar writes nothing of its own for it.
#include "bar/bar.h"
#include "bar/barbutton.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>

#include <filesystem>

#include <unistd.h>

using namespace BarDriver;

namespace {

const QString DefaultHint = QStringLiteral("Right Click for Menu.\rOr Drag & Drop.");

// Saves the content as an editor does: a new file renamed over the old one.
void saveAsEditor(const QString& settingsPath, const QByteArray& content)
{
    const QString fresh = settingsPath + QStringLiteral(".new");
    QFile file(fresh);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(settingsPath).constData()) == 0);
}

enum class Saving { InPlace, AsAnEditor };
// What restore, sync and dotfile tools do to the settings folder behind the running bar.
enum class FolderFate { Kept, MovedAwayAndCopiedBack, DeletedAndMadeAnew };

void save(Saving saving, const QString& settingsPath, const QByteArray& content)
{
    if (saving == Saving::AsAnEditor)
        saveAsEditor(settingsPath, content);
    else
        writeFile(settingsPath, content);
}

// The first half of what befalls the folder: it goes.
void takeAway(FolderFate fate, const QString& folder)
{
    const QString old = folder + QStringLiteral(".old");
    switch (fate) {
    case FolderFate::Kept:
        return;
    case FolderFate::MovedAwayAndCopiedBack:
        std::filesystem::remove_all(QFile::encodeName(old).toStdString());
        QVERIFY(::rename(QFile::encodeName(folder).constData(), QFile::encodeName(old).constData()) == 0);
        return;
    case FolderFate::DeletedAndMadeAnew:
        std::filesystem::remove_all(QFile::encodeName(folder).toStdString());
        return;
    }
}

// The second half: it comes back, as a copy of what went or made anew with a settings file of
// the given content.
void putBack(FolderFate fate, const QString& folder, const QByteArray& anew)
{
    switch (fate) {
    case FolderFate::Kept:
        return;
    case FolderFate::MovedAwayAndCopiedBack:
        QCOMPARE(
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), folder + QStringLiteral(".old"), folder}),
            0);
        return;
    case FolderFate::DeletedAndMadeAnew:
        writeFile(folder + QStringLiteral("/pegrail.INI"), anew);
        return;
    }
}

// How many inotify watches this process holds, over all its inotify instances.
int inotifyWatches()
{
    int watches = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t length
            = ::readlink(QFile::encodeName(descriptors.filePath(fd)).constData(), target, sizeof target - 1);
        if (length <= 0 || QByteArray(target, length) != "anon_inode:inotify")
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n'))
            watches += line.startsWith("inotify wd:") ? 1 : 0;
    }
    return watches;
}

QString redPicture(const TempSettings& temp)
{
    return writePicture(temp.filePath(QStringLiteral("red.png")), QSize(32, 32), Qt::red);
}

QColor faceCentre(const Bar& bar, int b)
{
    return BarDriver::button(bar, b)->grab().toImage().pixelColor(8, 8);
}

// A bar whose settings file lies in a folder of its own, "<temp>/config", so that the folder
// itself can be moved, copied, deleted and made anew behind it.
struct ShownInItsFolder {
    TempSettings temp;
    DialogDriver driver;
    QString folder = temp.filePath(QStringLiteral("config"));
    QString settingsPath = folder + QStringLiteral("/pegrail.INI");
    std::unique_ptr<Bar> bar;
    explicit ShownInItsFolder(const QByteArray& settings)
    {
        writeFile(settingsPath, settings);
        bar = std::make_unique<Bar>(settingsPath, folder + QStringLiteral("/pegrail"));
        bar->showBar();
        QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    }
};

} // namespace

Q_DECLARE_METATYPE(Saving)
Q_DECLARE_METATYPE(FolderFate)

class TestFollowSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void facesColoursAndStackingFollowAnEditorsSave();
    void twoChangesInARowAreSeen_data();
    void twoChangesInARowAreSeen();
    void aFileBehindASymbolicLinkIsFollowed();
    void theBarsOwnLookStaysUntilTheFileSaysOtherwise();
    void aBadValueIsReportedOnce();
    void screenReadersHearTheNewName();
};

void TestFollowSettings::facesColoursAndStackingFollowAnEditorsSave()
{
    ShownBar t("[BUTTON_2]\n1=\n[POS]\nTop=20\nLeft=30\n", ShownBar::AnswerBoxes);
    const QString program = t.temp.writeScript(QStringLiteral("tool.sh"), "#!/bin/sh\n");
    const QString red = redPicture(t.temp);
    QCOMPARE(hintOf(BarDriver::button(t.bar(), 2)), DefaultHint);

    const QByteArray edited = "[BUTTON_2]\n1=" + QFile::encodeName(program) + "\n[POS]\nTop=20\nLeft=30\n[ICON]\n3="
        + QFile::encodeName(red) + "\n[HINT]\n3=Red tools\n[COLOR]\nButtons=clNavy\nTable=clYellow\n"
        + "[SINGLE_COLOR]\n4=clLime\n[FORM_STYLE]\nStayOnTop=YES\n";
    saveAsEditor(t.temp.settingsPath(), edited);

    QTRY_COMPARE(hintOf(BarDriver::button(t.bar(), 2)), program);
    QCOMPARE(hintOf(BarDriver::button(t.bar(), 3)), QStringLiteral("Red tools"));
    QCOMPARE(faceCentre(t.bar(), 3), QColor(Qt::red));
    QCOMPARE(BarDriver::button(t.bar(), 1)->color(), QColor(0, 0, 128));
    QCOMPARE(BarDriver::button(t.bar(), 4)->color(), QColor(0, 255, 0));
    QCOMPARE(t.bar().palette().color(QPalette::Window), QColor(Qt::yellow));
    QVERIFY(t.bar().windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(t.bar().isVisible());

    // Taken away again: the defaults come back.
    saveAsEditor(t.temp.settingsPath(), "[POS]\nTop=20\nLeft=30\n");
    QTRY_COMPARE(hintOf(BarDriver::button(t.bar(), 3)), DefaultHint);
    QCOMPARE(hintOf(BarDriver::button(t.bar(), 2)), DefaultHint);
    QCOMPARE(BarDriver::button(t.bar(), 1)->color(), QApplication::palette().color(QPalette::Button));
    QCOMPARE(t.bar().palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    QVERIFY(!(t.bar().windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(t.temp.content(), QByteArray("[POS]\nTop=20\nLeft=30\n"));
    QVERIFY(t.driver().seen().isEmpty());
}

void TestFollowSettings::twoChangesInARowAreSeen_data()
{
    QTest::addColumn<FolderFate>("fate");
    QTest::addColumn<Saving>("saving");
    QTest::newRow("written in place") << FolderFate::Kept << Saving::InPlace;
    QTest::newRow("saved as an editor saves") << FolderFate::Kept << Saving::AsAnEditor;
    QTest::newRow("the folder moved away and a copy put in its place")
        << FolderFate::MovedAwayAndCopiedBack << Saving::AsAnEditor;
    QTest::newRow("the folder deleted and made anew with a new file")
        << FolderFate::DeletedAndMadeAnew << Saving::AsAnEditor;
}

void TestFollowSettings::twoChangesInARowAreSeen()
{
    QFETCH(FolderFate, fate);
    QFETCH(Saving, saving);
    ShownInItsFolder t("[POS]\nTop=20\nLeft=30\n[BUTTON_8]\n1=/opt/before\n");
    const QString program = t.temp.writeScript(QStringLiteral("tool.sh"), "#!/bin/sh\n");
    QCOMPARE(hintOf(BarDriver::button(*t.bar, 8)), QStringLiteral("/opt/before"));
    // The folder goes, and the bar sees the file gone; then it comes back, and the bar sees that.
    const QByteArray anew = "[POS]\nTop=20\nLeft=30\n[BUTTON_8]\n1=/opt/anew\n";
    takeAway(fate, t.folder);
    if (fate != FolderFate::Kept)
        QTRY_COMPARE(hintOf(BarDriver::button(*t.bar, 8)), DefaultHint);
    putBack(fate, t.folder, anew);
    const QString back
        = fate == FolderFate::DeletedAndMadeAnew ? QStringLiteral("/opt/anew") : QStringLiteral("/opt/before");
    QTRY_COMPARE(hintOf(BarDriver::button(*t.bar, 8)), back);

    // Twice, in the same file: the second change is seen as well as the first.
    save(saving, t.settingsPath, "[POS]\nTop=20\nLeft=30\n[BUTTON_9]\n1=" + QFile::encodeName(program) + "\n");
    QTRY_COMPARE(hintOf(BarDriver::button(*t.bar, 9)), program);
    save(saving, t.settingsPath, "[POS]\nTop=20\nLeft=30\n[BUTTON_9]\n1=\n[COLOR]\nButtons=clRed\n");
    QTRY_COMPARE(hintOf(BarDriver::button(*t.bar, 9)), DefaultHint);
    QTRY_COMPARE(BarDriver::button(*t.bar, 9)->color(), QColor(Qt::red));

    // However often all that happens, the bar watches no more than it did.
    const int watches = inotifyWatches();
    QVERIFY(watches > 0);
    for (int round = 1; round <= 20; ++round) {
        takeAway(fate, t.folder);
        putBack(fate, t.folder, anew);
        save(saving, t.settingsPath, "[BUTTON_7]\n1=/opt/round-" + QByteArray::number(round) + "\n");
    }
    QTRY_COMPARE(hintOf(BarDriver::button(*t.bar, 7)), QStringLiteral("/opt/round-20"));
    QCOMPARE(inotifyWatches(), watches);
    QVERIFY(t.driver.seen().isEmpty());
}

void TestFollowSettings::aFileBehindASymbolicLinkIsFollowed()
{
    // The settings kept elsewhere and linked beside the program: a write replaces the file in
    // the link's target folder.
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    TempSettings elsewhere;
    elsewhere.setContent("[POS]\nTop=20\nLeft=30\n");
    QVERIFY(QFile::link(elsewhere.settingsPath(), temp.settingsPath()));
    shown.show();
    Bar& bar = shown.bar();
    saveAsEditor(elsewhere.settingsPath(),
                 "[POS]\nTop=20\nLeft=30\n[ICON]\n6=" + QFile::encodeName(redPicture(elsewhere))
                     + "\n[HINT]\n6=Linked\n");
    QTRY_COMPARE(hintOf(BarDriver::button(bar, 6)), QStringLiteral("Linked"));
    QVERIFY(QFileInfo(temp.settingsPath()).isSymLink());
}

void TestFollowSettings::theBarsOwnLookStaysUntilTheFileSaysOtherwise()
{
    // Deleting position 1 blanks a button even when it has a group icon, until the next start:
    // a change of the file elsewhere leaves it so.
    TempSettings pictures;
    const QString red = redPicture(pictures);
    ShownBar t("[BUTTON_5]\n1=/opt/tool\n[ICON]\n5=" + QFile::encodeName(red) + "\n[HINT]\n5=Tools\n",
               ShownBar::AnswerBoxes);
    QCOMPARE(hintOf(BarDriver::button(t.bar(), 5)), QStringLiteral("Tools"));
    runMenuCommand(t.bar(), 5, "DeletePrograms1");
    t.driver().press(QMessageBox::Yes);
    auto* list = t.bar().findChild<QListWidget*>(QStringLiteral("ListBox1"));
    list->setCurrentRow(1);
    Q_EMIT list->itemClicked(list->item(1));
    QCOMPARE(hintOf(BarDriver::button(t.bar(), 5)), QStringLiteral("Right Click for Menu.\rOr Drag & Drop..."));

    Profile::write(t.temp.settingsPath(), "COLOR", "Table", "clRed");
    QTRY_COMPARE(t.bar().palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(hintOf(BarDriver::button(t.bar(), 5)), QStringLiteral("Right Click for Menu.\rOr Drag & Drop..."));
    QVERIFY(faceCentre(t.bar(), 5) != QColor(Qt::red));

    // A new group name is a change of the file: the group's face shows again.
    Profile::write(t.temp.settingsPath(), "HINT", "5", "Renamed");
    QTRY_COMPARE(hintOf(BarDriver::button(t.bar(), 5)), QStringLiteral("Renamed"));
    QCOMPARE(faceCentre(t.bar(), 5), QColor(Qt::red));
}

void TestFollowSettings::aBadValueIsReportedOnce()
{
    ShownBar t("[COLOR]\nButtons=clGreen\n", ShownBar::AnswerBoxes);
    Profile::write(t.temp.settingsPath(), "COLOR", "Buttons", "pink");
    QTRY_COMPARE(t.driver().texts(), QStringList{QStringLiteral("'pink' is not a valid integer value.")});
    QCOMPARE(BarDriver::button(t.bar(), 1)->color(), QApplication::palette().color(QPalette::Button));

    // Another change, the bad colour still there: said once only.
    Profile::write(t.temp.settingsPath(), "COLOR", "Table", "clBlue");
    QTRY_COMPARE(t.bar().palette().color(QPalette::Window), QColor(Qt::blue));
    QCOMPARE(t.driver().seen().size(), 1);
}

void TestFollowSettings::screenReadersHearTheNewName()
{
    ShownBar t("[BUTTON_1]\n1=\n", ShownBar::AnswerBoxes);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(BarDriver::button(t.bar(), 1));
    QTRY_COMPARE(button->text(QAccessible::Name), QStringLiteral("Button 1, empty"));
    // Another bar drops a program on button 1.
    Profile::write(t.temp.settingsPath(), "BUTTON_1", "1", "/usr/local/bin/editor");
    QTRY_COMPARE(button->text(QAccessible::Name), QStringLiteral("editor"));
}

PEGRAIL_TEST_MAIN(TestFollowSettings)
#include "test_followsettings.moc"
