// SPDX-License-Identifier: MIT
// Each event of the bar reads its settings file once, as the kernel counts the openings of the
// real file; and a file far too large for a settings file is refused, said, and never written.
#include "bar/bar.h"
#include "bar/barbutton.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/fileopenings.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace BarDriver;

namespace {

qint64 blocksOf(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_blocks) : -1;
}

} // namespace

class TestReadings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachEventReadsOnce_data();
    void eachEventReadsOnce();
    void aFileTooLargeIsRefusedAndLeftAlone();
};

void TestReadings::eachEventReadsOnce_data()
{
    QTest::addColumn<QString>("event");
    // Openings of the file: the event's reading, and a write's own one under the lock.
    QTest::addColumn<int>("openings");
    QTest::newRow("a click") << "click" << 1;
    QTest::newRow("a key") << "key" << 1;
    QTest::newRow("a drop") << "drop" << 2;
    QTest::newRow("a change behind the bar") << "behind" << 1;
}

void TestReadings::eachEventReadsOnce()
{
    QFETCH(QString, event);
    QFETCH(int, openings);
    TempSettings scripts;
    const QString a = scripts.writeScript(QStringLiteral("a.sh"), "#!/bin/sh\n");
    const QString b = scripts.writeScript(QStringLiteral("b.sh"), "#!/bin/sh\n");
    ShownBar shown("[BUTTON_3]\n1=" + QFile::encodeName(a) + "\n2=" + QFile::encodeName(b) + "\n",
                   ShownBar::AnswerBoxes);
    Bar& bar = shown.bar();
    FileOpenings opened(shown.temp.settingsPath());
    if (event == QLatin1String("click")) {
        QTest::mouseClick(button(bar, 3), Qt::LeftButton);
    } else if (event == QLatin1String("key")) {
        button(bar, 3)->setFocus();
        QTest::keyClick(button(bar, 3), Qt::Key_Return);
    } else if (event == QLatin1String("drop")) {
        dragAndDrop(bar, {a}, {buttonCentre(bar, 2)});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown.driver().seen().size(), 1);
        QCOMPARE(hint(bar, 2), a);
    } else {
        writeFile(shown.temp.settingsPath(), "[BUTTON_5]\n1=" + QFile::encodeName(b) + "\n");
        QTRY_COMPARE(hint(bar, 5), b);
    }
    // The file watch settles what the bar wrote: it is not read again for it.
    QTest::qWait(400);
    QCOMPARE(opened.count(), openings);
}

void TestReadings::aFileTooLargeIsRefusedAndLeftAlone()
{
    TempSettings temp;
    temp.setContent("[POS]\nTop=10\nLeft=10\n");
    // 200 MB of nothing: a sparse file that a write would fill.
    const qint64 size = 200'000'000;
    QVERIFY(QFile::resize(temp.settingsPath(), size));
    const qint64 blocks = blocksOf(temp.settingsPath());
    DialogDriver driver;
    {
        Bar bar(temp.settingsPath(), temp.programPath());
        bar.showBar();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Said once at start, naming the file and its size; the bar shows its defaults.
        QCOMPARE(driver.seen().size(), 1);
        const QString said = driver.seen().first().text;
        QVERIFY2(said.contains(temp.settingsPath()) && said.contains(QStringLiteral("190.73 MiB")), qPrintable(said));
        QCOMPARE(hint(bar, 1), QStringLiteral("Right Click for Menu.\rOr Drag & Drop."));

        // Each event that needs the file says so, once, and does nothing with it.
        QTest::mouseClick(button(bar, 1), Qt::LeftButton);
        QCOMPARE(driver.seen().size(), 2);
        QCOMPARE(driver.seen().last().text, said);
        QVERIFY(!isHidden(bar));
        runMenuCommand(bar, 1, "AlwaysonTop1");
        QCOMPARE(driver.seen().size(), 3);
        QVERIFY2(driver.seen().last().text.contains(QStringLiteral("190.73 MiB")),
                 qPrintable(driver.seen().last().text));
        bar.close();
    }
    QCOMPARE(QFileInfo(temp.settingsPath()).size(), size);
    QCOMPARE(blocksOf(temp.settingsPath()), blocks);
}

PEGRAIL_TEST_MAIN(TestReadings)
#include "test_readings.moc"
