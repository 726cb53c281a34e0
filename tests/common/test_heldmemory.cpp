// SPDX-License-Identifier: MIT
// What a long session must not gather: memory that the program freed goes back to the system
// after one of its windows has gone, and a window opened and closed again and again (a menu)
// keeps no link for each opening, and message boxes opened again and again leave nothing of
// their icons behind.
#include "support/testmain.h"

#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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
    void messageBoxesLeaveNothingOfTheirIcons();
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

void TestHeldMemory::messageBoxesLeaveNothingOfTheirIcons()
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    QSKIP("Counts the GNU C library's heap");
#else
    // A box drawn with its sign, then the icon cache emptied as the program does at rest.
    const auto openAndClose = [](QMessageBox::Icon icon) {
        QMessageBox box(icon, QStringLiteral("Box"), QStringLiteral("Text"), QMessageBox::Yes | QMessageBox::No);
        box.show();
        box.grab();
        box.hide();
        QCoreApplication::processEvents();
        QPixmapCache::clear();
    };
    for (int box = 0; box < 10; ++box) {
        openAndClose(QMessageBox::Question);
        openAndClose(QMessageBox::Critical);
    }
    const std::size_t before = mallinfo2().uordblks;
    for (int box = 0; box < 100; ++box) {
        openAndClose(QMessageBox::Question);
        openAndClose(QMessageBox::Critical);
    }
    // When each sign was a new icon, the 200 boxes left some 90 KiB for good; what settles
    // below is Qt's own tables, which stop growing.
    const long kept = long(mallinfo2().uordblks) - long(before);
    QVERIFY2(kept < 40 * 1024, qPrintable(QStringLiteral("%1 bytes kept").arg(kept)));
#endif
}

PEGRAIL_TEST_MAIN(TestHeldMemory)
#include "test_heldmemory.moc"
