// SPDX-License-Identifier: MIT
// What a long session must not gather: memory that the program freed goes back to the system
// after one of its windows has gone, and a window opened and closed again and again (a menu)
// keeps no link for each opening.
#include "testmain.h"

#include <QFile>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The heap's pages that the program has written and still holds, in KiB.
int heapDirtyKiB()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    bool inHeap = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (line.contains(" [heap]"))
            inHeap = true;
        else if (inHeap && line.startsWith("Private_Dirty:"))
            return line.simplified().split(' ').value(1).toInt();
    }
    return -1;
}

// A window that tells how many links its focus signal has.
class CountedWindow : public QWindow {
public:
    int focusLinks() const { return receivers(SIGNAL(focusObjectChanged(QObject*))); }
};

} // namespace

class TestHeldMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void releasedAfterAWindowHides();
    void closedWindowKeepsNoFocusLink();
};

void TestHeldMemory::releasedAfterAWindowHides()
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    QSKIP("Only the GNU C library's own heap is released");
#endif
    // 16 MiB in blocks small enough to stay on the heap, freed but for the last, which keeps
    // the C library from giving the top of the heap back on its own.
    std::vector<void*> blocks(4096);
    for (void*& block : blocks) {
        block = std::malloc(4000);
        std::memset(block, 1, 4000);
    }
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
        std::free(blocks[i]);
    const int before = heapDirtyKiB();
    QVERIFY2(before > 16000, qPrintable(QString::number(before)));

    // What Qt keeps of icons it has drawn goes too.
    QVERIFY(QPixmapCache::insert(QStringLiteral("drawn icon"), QPixmap(16, 16)));

    QWidget window;
    window.show();
    window.hide();
    QTRY_VERIFY_WITH_TIMEOUT(heapDirtyKiB() < before - 12000, 5000);
    QPixmap kept;
    QVERIFY(!QPixmapCache::find(QStringLiteral("drawn icon"), &kept));
    std::free(blocks.back());
}

void TestHeldMemory::closedWindowKeepsNoFocusLink()
{
    // Closing destroys the native window with the focus in it, as a menu does; the window
    // itself stays, to be opened again.
    CountedWindow window;
    window.resize(100, 40);
    for (int opening = 1; opening <= 3; ++opening) {
        window.show();
        window.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &window);
        QCOMPARE(window.focusLinks(), 1);
        window.close();
        QCOMPARE(window.focusLinks(), 0);
    }
}

PEGRAIL_TEST_MAIN(TestHeldMemory)
#include "test_heldmemory.moc"
