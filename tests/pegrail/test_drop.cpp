// SPDX-License-Identifier: MIT
// Drop to assign, through the window's own drag-and-drop path.
#include "bar/bar.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QDir>

using namespace BarDriver;

namespace {

// The expected text holds a bare carriage return after the first sentence, and the checks compare
// it exactly, so the \r must stay as it is.
const QString DefaultHint = QStringLiteral("Right Click for Menu.\rOr Drag & Drop.");

// Builds the success text for position p, so setup(3) gives "The Program was Setup in Position 3."
QString setup(int p)
{
    return QStringLiteral("The Program was Setup in Position %1.").arg(p);
}

// Expected after the success box when a drop fills the sixth position, and alone when a drop meets
// a button whose positions all hold paths.
const QString AllSix = QStringLiteral("All 6 Positions are Setup for this Button.");

// The members after shown are references into it or taken from it. Members are initialised in the
// order they are declared, so shown must stay first.
struct DropFixture {
    ShownBar shown{ShownBar::AnswerBoxes};
    const TempSettings& temp = shown.temp;
    DialogDriver& driver = shown.driver();
    Bar& bar = shown.bar();
    QString file(const QString& name) const { return temp.writeScript(name, "#!/bin/sh\n"); }
    // Drops, and sees the drop handled whole: the bar handles it in one queued call that
    // returns only once each of its boxes was shown and answered, so when the posted events
    // have been sent no box of this drop is still to come.
    void drop(const QStringList& files, const QList<QPoint>& points, int boxes)
    {
        // Counting from here lets one test drop several times: boxes is the number of new boxes
        // for this drop, not the total seen so far.
        const qsizetype before = driver.seen().size();
        dragAndDrop(bar, files, points);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(driver.seen().size(), before + boxes);
    }
};

} // namespace

// Each test builds its own bar, so none relies on what an earlier one stored. QtTest runs
// fullButton once for each row that fullButton_data adds.
class TestDrop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonLastMovedOverWins();
    void mouseMoveMarksAButton();
    void noMarkNoStore();
    void secondDropWithoutMoveIsIgnored();
    void onlyTheFirstFileIsStored();
    void fillsFirstFreePositionAndKeepsFace();
    void sixthPositionShowsBothBoxes();
    void fullButton_data();
    void fullButton();
    void groupIconIsLeftAlone();
    void nameWithLineBreakIsRefused();
    void failedWriteIsReportedInsteadOfSuccess();
    void wholePathIsStored();
};

void TestDrop::buttonLastMovedOverWins()
{
    DropFixture t;
    const QString tool = t.file(QStringLiteral("tool.sh"));
    // The drag crosses button 2, then button 5, and ends on the background. The program must land
    // on 5, the last button crossed, although the release is not over a button.
    t.drop({tool}, {buttonCentre(t.bar, 2), buttonCentre(t.bar, 5), background()}, 1);
    QCOMPARE(t.driver.seen()[0].text, setup(1));
    QCOMPARE(t.driver.seen()[0].title, QStringLiteral("pegrail"));
    QCOMPARE(t.driver.seen()[0].icon, QMessageBox::NoIcon);
    QCOMPARE(position(t.temp, 5, 1), tool.toUtf8());
    QCOMPARE(position(t.temp, 2, 1), QByteArray());
    QCOMPARE(hint(t.bar, 5), tool);
    QCOMPARE(hint(t.bar, 2), DefaultHint);
    // The drop took the mark: the next one, without a move over a button, stores nothing.
    const QByteArray stored = t.temp.content();
    // No box may come, and the settings must stay byte for byte as the first drop left them.
    t.drop({t.file(QStringLiteral("other.sh"))}, {background()}, 0);
    QCOMPARE(t.temp.content(), stored);
}

void TestDrop::mouseMoveMarksAButton()
{
    DropFixture t;
    // Moves over the bar's background leave the mark where it is.
    QTest::mouseMove(control(t.bar, "Image4"));
    // The pointer passes over Image4 without a drag, and the drag below crosses only the
    // background. Position 1 of button 4 can therefore be filled only through the mark left by the
    // plain mouse move.
    QTest::mouseMove(&t.bar, background());
    t.drop({t.file(QStringLiteral("a.sh"))}, {background()}, 1);
    QVERIFY(!position(t.temp, 4, 1).isEmpty());
}

void TestDrop::noMarkNoStore()
{
    DropFixture t;
    const QByteArray before = t.temp.content();
    // On a fresh bar the pointer has crossed no button, so a drop on the background has no target:
    // it shows no box and leaves the file untouched.
    t.drop({t.file(QStringLiteral("a.sh"))}, {background()}, 0);
    QCOMPARE(t.temp.content(), before);
}

void TestDrop::secondDropWithoutMoveIsIgnored()
{
    DropFixture t;
    t.drop({t.file(QStringLiteral("a.sh"))}, {buttonCentre(t.bar, 3), background()}, 1);
    // Taken after the first drop, so it already holds a.sh on button 3. The comparison below would
    // show b.sh arriving in any position of any button.
    const QByteArray before = t.temp.content();
    t.drop({t.file(QStringLiteral("b.sh"))}, {background()}, 0);
    QCOMPARE(t.temp.content(), before);
}

void TestDrop::onlyTheFirstFileIsStored()
{
    DropFixture t;
    const QString a = t.file(QStringLiteral("a.sh"));
    // Three files still give a single box. Position 2 is checked as well, because b.sh would turn
    // up there if the files were spread over the free positions.
    t.drop({a, t.file(QStringLiteral("b.sh")), t.file(QStringLiteral("c.sh"))}, {buttonCentre(t.bar, 1)}, 1);
    QCOMPARE(position(t.temp, 1, 1), a.toUtf8());
    QCOMPARE(position(t.temp, 1, 2), QByteArray());
}

void TestDrop::fillsFirstFreePositionAndKeepsFace()
{
    DropFixture t;
    // Position 1 holds one character (free), 2 two characters (taken).
    Profile::write(t.temp.settingsPath(), "BUTTON_6", "1", "x");
    // These two values sit on either side of the limit. The first drop replaces "x" in position 1;
    // the second finds 1 taken, passes over "ab" in 2 and lands in 3.
    Profile::write(t.temp.settingsPath(), "BUTTON_6", "2", "ab");
    const QString a = t.file(QStringLiteral("a.sh"));
    const QString b = t.file(QStringLiteral("b.sh"));
    t.drop({a}, {buttonCentre(t.bar, 6)}, 1);
    t.drop({b}, {buttonCentre(t.bar, 6)}, 1);
    QCOMPARE(t.driver.texts(), (QStringList{setup(1), setup(3)}));
    QCOMPARE(position(t.temp, 6, 1), a.toUtf8());
    QCOMPARE(position(t.temp, 6, 2), QByteArray("ab"));
    QCOMPARE(position(t.temp, 6, 3), b.toUtf8());
    // The hint still names a.sh after b.sh went into position 3: filling a later position does not
    // change the face that position 1 gave.
    QCOMPARE(hint(t.bar, 6), a);
}

void TestDrop::sixthPositionShowsBothBoxes()
{
    DropFixture t;
    // Fills positions 1 to 5 and leaves 6 as the only free one. The bar is already showing by now,
    // so the drop must go by what the file holds at that moment.
    for (int p = 1; p <= 5; ++p)
        Profile::write(t.temp.settingsPath(), "BUTTON_7", QByteArray::number(p), "/bin/true");
    const QString f = t.file(QStringLiteral("six.sh"));
    t.drop({f}, {buttonCentre(t.bar, 7)}, 2);
    // The order counts too: first the success box for position 6, then the notice that the button
    // is full.
    QCOMPARE(t.driver.texts(), (QStringList{setup(6), AllSix}));
    QCOMPARE(position(t.temp, 7, 6), f.toUtf8());
}

// Both rows describe a button with no free position, so neither drop may store anything. They
// differ in the notice: six paths bring the box, while a value of exactly two characters is long
// enough to be taken but keeps the box away.
void TestDrop::fullButton_data()
{
    QTest::addColumn<QByteArray>("shortest");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("six paths") << QByteArray("/bin/true") << QStringList{AllSix};
    QTest::newRow("one of exactly two characters") << QByteArray("ab") << QStringList{};
}

void TestDrop::fullButton()
{
    QFETCH(QByteArray, shortest);
    QFETCH(QStringList, boxes);
    DropFixture t;
    // Position 4 gets the row's value and the other five a path, so in the second row "ab" is the
    // only short entry.
    for (int p = 1; p <= 6; ++p)
        Profile::write(t.temp.settingsPath(), "BUTTON_8", QByteArray::number(p), p == 4 ? shortest : "/bin/true");
    const QByteArray before = t.temp.content();
    // The row's list also gives the number of boxes, 1 or 0, so a drop that should stay silent is
    // checked as strictly as one that speaks.
    t.drop({t.file(QStringLiteral("x.sh"))}, {buttonCentre(t.bar, 8)}, int(boxes.size()));
    QCOMPARE(t.driver.texts(), boxes);
    QCOMPARE(t.temp.content(), before);
}

void TestDrop::groupIconIsLeftAlone()
{
    // DropFixture shows its bar at once. Here the picture and the settings must exist before the
    // bar starts, so the bar is shown later by hand.
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const QString group = writePicture(shown.temp.filePath(QStringLiteral("g.png")), QSize(16, 16), Qt::blue);
    shown.show("[ICON]\n9=" + group.toUtf8() + "\n[HINT]\n9=Games\n");
    Bar& bar = shown.bar();
    const QImage before = picture(bar, 9).toImage();
    dragAndDrop(bar, {shown.temp.writeScript(QStringLiteral("t.sh"), "#!/bin/sh\n")}, {buttonCentre(bar, 9)});
    // This test does not go through DropFixture::drop, so it has to wait for the box itself.
    // Button 9 has a group icon but no programs, hence position 1.
    QTRY_COMPARE(shown.driver().texts(), QStringList{setup(1)});
    QCOMPARE(hint(bar, 9), QStringLiteral("Games"));
    QCOMPARE(picture(bar, 9).toImage(), before);
}

void TestDrop::nameWithLineBreakIsRefused()
{
    DropFixture t;
    const QByteArray before = t.temp.content();
    // An entry in the settings file is one line of the form key=value, so a path with a line break
    // in it would be cut in two.
    const QString odd = t.file(QStringLiteral("two\nlines.sh"));
    t.drop({odd}, {buttonCentre(t.bar, 1)}, 1);
    QCOMPARE(t.driver.seen()[0].icon, QMessageBox::Critical);
    QVERIFY2(t.driver.seen()[0].text.contains(QStringLiteral("line break")), qPrintable(t.driver.seen()[0].text));
    QCOMPARE(t.temp.content(), before);
}

void TestDrop::failedWriteIsReportedInsteadOfSuccess()
{
    DropFixture t;
    // The settings file becomes a folder: the atomic replacement cannot rename over it.
    QFile::remove(t.temp.settingsPath());
    QVERIFY(QDir().mkdir(t.temp.settingsPath()));
    // Exactly one box is expected: the error takes the place of the success message and does not
    // come on top of it.
    t.drop({t.file(QStringLiteral("a.sh"))}, {buttonCentre(t.bar, 1)}, 1);
    QCOMPARE(t.driver.seen()[0].icon, QMessageBox::Critical);
    QVERIFY2(
        t.driver.seen()[0].text.startsWith(QStringLiteral("Cannot write the settings file \"") + t.temp.settingsPath()),
        qPrintable(t.driver.seen()[0].text));
    // The face must not run ahead of the file: as nothing was stored, the button keeps its default
    // hint.
    QCOMPARE(hint(t.bar, 1), DefaultHint);
}

void TestDrop::wholePathIsStored()
{
    DropFixture t;
    // The folder name has 120 + 5 + 120 = 245 characters, which still fits the usual Linux limit
    // of 255 bytes for a single name.
    const QString folder
        = t.temp.filePath(QString(120, QLatin1Char('f')) + QStringLiteral(" and ") + QString(120, QLatin1Char('g')));
    QVERIFY(QDir().mkpath(folder));
    // writeScript takes a name relative to the temporary folder, so that folder's path and the
    // slash after it (the + 1) are cut off first.
    const QString path
        = t.temp.writeScript(folder.mid(t.temp.folder().size() + 1) + QStringLiteral("/tool é.sh"), "#!/bin/sh\n");
    // The folder name and "/tool é.sh" make 245 + 10 = 255 characters, and the temporary folder's
    // own path comes on top. The check guards the test itself: a shorter path would prove nothing.
    QVERIFY(path.size() > 255);
    t.drop({path}, {buttonCentre(t.bar, 10)}, 1);
    // Compared as text after decoding from UTF-8, where the é takes two bytes.
    QCOMPARE(QString::fromUtf8(position(t.temp, 10, 1)), path);
}

PEGRAIL_TEST_MAIN(TestDrop)
#include "test_drop.moc"
