// SPDX-License-Identifier: MIT
// A button's icon fills its 16 by 16 face at any pixel ratio, drawn from the icon's own
// larger picture where the theme has one. CTest runs this at ratio 1 and again at ratio 2
// (QT_SCALE_FACTOR=2).
#include "bar/bar.h"
#include "common/fileicon.h"
#include "common/filenames.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QFile>
#include <QImage>

#include <filesystem>

using namespace BarDriver;

namespace {

// How many pixels of the painted face, in device pixels, have exactly this colour.
int pixelsOf(const QImage& face, QColor colour)
{
    int count = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            count += face.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

} // namespace

class TestButtonFace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void iconFillsTheFace_data();
    void iconFillsTheFace();

private:
    QString latin1Entry() const { return root_.filePath(fileNameText("caf\xe9.desktop")); }

    TempSettings root_;
    QString entry_;
};

void TestButtonFace::initTestCase()
{
    // A theme icon of our own with 16, 32 and 64 pixel pictures of different colours, so that
    // the picture drawn tells which size was used; and a desktop entry showing it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath(QStringLiteral("data"))));
    writePicture(root_.filePath(QStringLiteral("data/icons/hicolor/16x16/apps/pegrail-test-face.png")), QSize(16, 16),
                 Qt::red);
    writePicture(root_.filePath(QStringLiteral("data/icons/hicolor/32x32/apps/pegrail-test-face.png")), QSize(32, 32),
                 Qt::blue);
    writePicture(root_.filePath(QStringLiteral("data/icons/hicolor/64x64/apps/pegrail-test-face.png")), QSize(64, 64),
                 Qt::yellow);
    entry_ = root_.filePath(QStringLiteral("tool.desktop"));
    writeFile(entry_, "[Desktop Entry]\nType=Application\nName=Tool\nExec=true\nIcon=pegrail-test-face\n");
    writePicture(root_.filePath(QStringLiteral("group.png")), QSize(64, 64), Qt::green);
    // The same entry under a name in Latin-1, as the settings file stores it byte for byte.
    writeFile(latin1Entry(), "[Desktop Entry]\nType=Application\nName=Tool\nExec=true\nIcon=pegrail-test-face\n");
    setUpIconThemes();
}

void TestButtonFace::cleanupTestCase()
{
    // Qt's own removal cannot name the file that is not UTF-8.
    std::filesystem::remove_all(fileNameBytes(root_.folder()).toStdString());
}

void TestButtonFace::iconFillsTheFace_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QColor>("colourAt1x");
    QTest::addColumn<QColor>("colourAt2x");

    const QByteArray entry = QFile::encodeName(entry_);
    const QByteArray group = QFile::encodeName(root_.filePath(QStringLiteral("group.png")));
    QTest::newRow("program icon at start") << "[BUTTON_3]\n1=" + entry + "\n"
                                           << false << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("program icon of a name in Latin-1") << "[BUTTON_3]\n1=" + fileNameBytes(latin1Entry()) + "\n"
                                                       << false << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("program icon after a drop") << QByteArray() << true << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("group icon at start") << "[ICON]\n3=" + group + "\n[HINT]\n3=Tools\n"
                                         << false << QColor(Qt::green) << QColor(Qt::green);
}

void TestButtonFace::iconFillsTheFace()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, dropped);
    QFETCH(QColor, colourAt1x);
    QFETCH(QColor, colourAt2x);

    ShownBar shown(settings, ShownBar::AnswerBoxes);
    Bar& bar = shown.bar();
    if (dropped) {
        dragAndDrop(bar, {entry_}, {buttonCentre(bar, 3)});
        QTRY_COMPARE(shown.driver().seen().size(), 1);
    }

    const qreal dpr = bar.devicePixelRatioF();
    QWidget* face = control(bar, QStringLiteral("Image3"));
    QCOMPARE(face->size(), QSize(16, 16));
    const QImage painted = face->grab().toImage();
    const int side = qRound(16 * dpr);
    QCOMPARE(painted.size(), QSize(side, side));
    // Every device pixel of the face shows the icon: none is left to the background.
    QCOMPARE(pixelsOf(painted, dpr > 1.5 ? colourAt2x : colourAt1x), side * side);
}

PEGRAIL_TEST_MAIN(TestButtonFace)
#include "test_buttonface.moc"
