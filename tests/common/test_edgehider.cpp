// SPDX-License-Identifier: MIT
// EdgeHider: a window hidden at its monitor's left edge comes back to a place of its own, at a
// touch of its sliver or when the user asks for it.
#include "common/edgehider.h"
#include "support/testmain.h"

#include <QCursor>
#include <QSignalSpy>
#include <QWidget>

namespace {

constexpr int HiddenLeft = -97;

struct Window : QWidget {
    Window(QPoint place)
    {
        setFixedSize(100, 20);
        move(place);
        show();
    }
    EdgeHider* hider = new EdgeHider(this, HiddenLeft, [this] { destroy(); });
};

// A point the pointer comes to, away from where it rested when the window passed to the edge.
QPoint touchPoint()
{
    return QCursor::pos() + QPoint(1, 1);
}

} // namespace

class TestEdgeHider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void comesBackToWhereItStoodBeforeTheFirstHide()
    {
        Window window({200, 100});
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy back(window.hider, &EdgeHider::cameBack);
        window.hider->hideAtEdge();
        QTRY_COMPARE(window.pos(), QPoint(HiddenLeft, 100));
        QVERIFY(window.hider->isHidden());
        // Hidden once more, the window still knows where it came from.
        window.hider->hideAtEdge();
        QCoreApplication::processEvents();
        // The pointer that rested where the window appeared did not touch it.
        window.hider->touchSliver(QCursor::pos());
        QCoreApplication::processEvents();
        QCOMPARE(window.pos(), QPoint(HiddenLeft, 100));
        window.hider->touchSliver(touchPoint());
        QTRY_COMPARE(window.pos(), QPoint(200, 100));
        QVERIFY(!window.hider->isHidden());
        QCOMPARE(back.size(), 1);
        // Over a window in place, a touch changes nothing.
        window.hider->touchSliver(touchPoint() + QPoint(1, 1));
        QCoreApplication::processEvents();
        QCOMPARE(window.pos(), QPoint(200, 100));
    }

    void aGivenPlaceIsAskedForAsTheWindowComesBack()
    {
        Window window({200, 100});
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPoint given(300, 50);
        window.hider->setReturnPlace([&given] { return std::optional(given); });
        window.hider->hideAtEdge();
        QTRY_COMPARE(window.pos(), QPoint(HiddenLeft, 100));
        given = QPoint(310, 60);
        window.hider->touchSliver(touchPoint());
        QTRY_COMPARE(window.pos(), QPoint(310, 60));
    }

    void aWindowPutAtTheEdgeWithNowhereToGoStays()
    {
        // Left 1 or less counts as hidden, but a window never hidden has no place to return to.
        Window window({0, 80});
        QVERIFY(window.hider->isHidden());
        window.hider->touchSliver(touchPoint());
        QCoreApplication::processEvents();
        QCOMPARE(window.pos(), QPoint(0, 80));
        // Hidden from there, it comes back there.
        window.hider->hideAtEdge();
        QTRY_COMPARE(window.pos(), QPoint(HiddenLeft, 80));
        window.hider->touchSliver(touchPoint());
        QTRY_COMPARE(window.pos(), QPoint(0, 80));
    }

    void recallBringsTheHiddenWindowBackWithTheFocus()
    {
        Window window({200, 100});
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hider->hideAtEdge();
        QTRY_COMPARE(window.pos(), QPoint(HiddenLeft, 100));
        window.hider->recall();
        QTRY_COMPARE(window.pos(), QPoint(200, 100));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A minimised window is restored.
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        window.hider->recall();
        QTRY_VERIFY(!window.isMinimized());
        QCOMPARE(window.pos(), QPoint(200, 100));
    }
};

PEGRAIL_TEST_MAIN(TestEdgeHider)
#include "test_edgehider.moc"
