// SPDX-License-Identifier: MIT
// A label that would run past its limit takes a smaller face, sized in points or in pixels, down
// to the smallest and no further.
#include "common/textfit.h"
#include "support/testmain.h"

#include <QLabel>

class TestTextFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLongLabelShrinksToItsLimit_data();
    void aLongLabelShrinksToItsLimit();
};

void TestTextFit::aLongLabelShrinksToItsLimit_data()
{
    QTest::addColumn<bool>("inPixels");
    QTest::newRow("points") << false;
    QTest::newRow("pixels") << true;
}

void TestTextFit::aLongLabelShrinksToItsLimit()
{
    QFETCH(bool, inPixels);
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Produktbezeichnung"), &window);
    QFont face = label->font();
    if (inPixels)
        face.setPixelSize(11);
    else
        face.setPointSize(9);
    label->setFont(face);
    label->adjustSize();
    const int wide = label->width();

    // Room for a little less than the text: a step or two smaller fits.
    TextFit::endBefore(label, wide * 9 / 10);
    QVERIFY2(label->geometry().right() < wide * 9 / 10, qPrintable(QString::number(label->width())));
    const QFont fitted = label->font();
    QVERIFY(inPixels ? fitted.pixelSize() < 11 : fitted.pointSizeF() < 9);

    // No room at all: the smallest face, and no smaller.
    TextFit::endBefore(label, 1);
    const QFont smallest = label->font();
    if (inPixels)
        QCOMPARE(smallest.pixelSize(), TextFit::MinimumPixelSize);
    else
        QCOMPARE(smallest.pointSizeF(), TextFit::MinimumPointSize);
}

PEGRAIL_TEST_MAIN(TestTextFit)
#include "test_textfit.moc"
