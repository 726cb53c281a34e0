// SPDX-License-Identifier: MIT
// How long a click on a full button keeps the bar's event loop busy: six programs are started
// (without waiting for them) and the bar hides.
#include "bar/bar.h"
#include "common/application.h"
#include "ini/profile.h"

#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void clickFullButton(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("pegrail"));
    QByteArray content = "[BUTTON_1]\n";
    for (int p = 1; p <= 6; ++p)
        content += QByteArray::number(p) + "=/bin/true\n";
    QFile file(dir.filePath(QStringLiteral("pegrail.INI")));
    file.open(QIODevice::WriteOnly);
    file.write(content + "[POS]\nTop=250\nLeft=140\n");
    file.close();

    Bar bar(dir.filePath(QStringLiteral("pegrail.INI")), program);
    bar.showBar();
    QWidget* button = bar.findChild<QWidget*>(QStringLiteral("Image1"));
    QWidget* strip = bar.findChild<QWidget*>(QStringLiteral("Image13"));
    const QPointF centre(8, 8);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QApplication::sendEvent(button, &release);
        state.PauseTiming();
        // The bar passes to the edge; a touch of its strip brings it back for the next click.
        QCoreApplication::processEvents();
        QMouseEvent touch(QEvent::MouseMove, QPointF(1, 5), strip->mapToGlobal(QPointF(1, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &touch);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(clickFullButton)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this while the application object is built, so it must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
