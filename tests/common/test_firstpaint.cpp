// SPDX-License-Identifier: MIT
// Work that waits for a window's first paint: it runs once, just after that paint, or at the
// latest a second on for a window that is never painted, and never for a window that is gone.
#include "common/firstpaint.h"
#include "support/testmain.h"

#include <QPointer>
#include <QWidget>

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestFirstPaint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsOnceJustAfterTheFirstPaint();
    void runsForAWindowNeverPainted();
    void neverRunsForAWindowThatIsGone();
};

void TestFirstPaint::runsOnceJustAfterTheFirstPaint()
{
    CountingWidget window;
    int runs = 0;
    int paintsBefore = -1;
    afterFirstPaint(&window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    window.show();
    QTRY_COMPARE(runs, 1);
    QCOMPARE(paintsBefore, 1);
    window.repaint();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
}

void TestFirstPaint::runsForAWindowNeverPainted()
{
    QWidget window;
    int runs = 0;
    afterFirstPaint(&window, [&] { ++runs; });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
}

void TestFirstPaint::neverRunsForAWindowThatIsGone()
{
    int runs = 0;
    {
        QWidget window;
        afterFirstPaint(&window, [&] { ++runs; });
    }
    QTest::qWait(1500);
    QCOMPARE(runs, 0);
}

PEGRAIL_TEST_MAIN(TestFirstPaint)
#include "test_firstpaint.moc"
