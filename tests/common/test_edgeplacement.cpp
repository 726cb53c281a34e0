// SPDX-License-Identifier: MIT
// EdgePlacement: a window passes between the window manager's care and the screen's edge only
// through a fresh native window, made from the event loop.
#include "common/edgeplacement.h"
#include "support/testmain.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Drives a small widget through EdgePlacement and checks its position, its X11 bypass flag and the
// native window behind it. The widget lends EdgePlacement two callbacks: one destroys the native
// window, the other records the new kind in reshapes, so the tests can count the passages. Once
// the widget has been shown, a change of kind waits for the event loop; the tests therefore look
// at the state right after moveTo and again after waiting.
class Window : public QWidget {
public:
    Window()
    {
        // QWidget::destroy() is protected, so only the widget itself can pass it on, wrapped in a
        // lambda.
        placement = new EdgePlacement(
            this, [this] { destroy(); }, [this](bool atEdge) { reshapes.append(atEdge); });
        setFixedSize(100, 20);
        move(200, 100);
    }
    EdgePlacement* placement;
    QList<bool> reshapes;
};

bool bypassing(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

} // namespace

class TestEdgePlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void beforeTheFirstShowingTheKindHoldsAtOnce()
    {
        Window window;
        window.placement->moveTo(QPoint(-97, 40), true);
        QCOMPARE(window.pos(), QPoint(-97, 40));
        QVERIFY(bypassing(window));
        QCOMPARE(window.reshapes, QList<bool>{true});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(-97, 40));
    }

    void everyPassageIsAFreshNativeWindowFromTheEventLoop()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The kinds alternate, so each of the four moves is a passage, and the later ones start
        // from a window already remade.
        for (const bool atEdge : {true, false, true, false}) {
            // QPointer turns null when the QWindow is deleted, which tells a replaced native
            // window from one that was merely moved.
            const QPointer<QWindow> before = window.windowHandle();
            const QPoint place = atEdge ? QPoint(-97, 100) : QPoint(200, 100);
            window.placement->moveTo(place, atEdge);
            // Not inside the caller, whose event may belong to the native window.
            QCOMPARE(window.windowHandle(), before.data());
            QCOMPARE(window.placement->target(), place);
            QCOMPARE(window.placement->atEdge(), atEdge);
            QTRY_VERIFY(before.isNull());
            QVERIFY(window.isVisible());
            QCOMPARE(window.pos(), place);
            QCOMPARE(bypassing(window), atEdge);
        }
        QCOMPARE(window.reshapes, (QList<bool>{true, false, true, false}));
    }

    void movesOfTheSameKindAreAtOnceAndTheLastPendingPlaceWins()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow* native = window.windowHandle();
        window.placement->moveTo(QPoint(250, 120));
        QCOMPARE(window.pos(), QPoint(250, 120));
        QCOMPARE(window.windowHandle(), native);

        window.placement->moveTo(QPoint(-97, 120), true);
        // Without a second argument the pending kind stays: only the place changes, from y 120 to
        // 130, and the one passage still ends at the edge.
        window.placement->moveTo(QPoint(-97, 130));
        QCOMPARE(window.placement->target(), QPoint(-97, 130));
        QTRY_COMPARE(window.pos(), QPoint(-97, 130));
        QVERIFY(bypassing(window));
        QCOMPARE(window.reshapes, QList<bool>{true});
    }
};

PEGRAIL_TEST_MAIN(TestEdgePlacement)
#include "test_edgeplacement.moc"
