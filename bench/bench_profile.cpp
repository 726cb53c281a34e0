// SPDX-License-Identifier: MIT
// The INI engine on the seeded settings file: one read, one durable write, and one read of a
// hand-grown file of 10,000 lines.
#include "ini/profile.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Folder {
    // Made under the current directory, not the system's temporary one, which may be held in
    // memory and make a durable write look cheap. It is removed with its contents when the Folder
    // goes.
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/bench-XXXXXX")};
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

void readSeeded(benchmark::State& state)
{
    Folder folder;
    const QString path = folder.path("pegrail.INI");
    // Seeded before the loop, so that only the reads are timed.
    SettingsFile(path).seed();
    for (auto _ : state)
        benchmark::DoNotOptimize(Profile::read(path, "SINGLE_COLOR", "10", 80));
}
BENCHMARK(readSeeded);

void writeSeeded(benchmark::State& state)
{
    Folder folder;
    const QString path = folder.path("pegrail.INI");
    SettingsFile(path).seed();
    // Counts the passes, so that each writes a value unlike the last: 1, 2, up to 999, then 0 and
    // 1 again.
    int i = 0;
    for (auto _ : state)
        Profile::write(path, "POS", "Left", QByteArray::number(++i % 1000));
}
BENCHMARK(writeSeeded)->Unit(benchmark::kMicrosecond);

void readLargeFile(benchmark::State& state)
{
    Folder folder;
    const QString path = folder.path("large.INI");
    QByteArray content;
    // One header and nine keys a section: 1000 times 10 lines.
    for (int s = 0; s < 1000; ++s) {
        content += "[SECTION_" + QByteArray::number(s) + "]\n";
        for (int k = 0; k < 9; ++k)
            content += "key" + QByteArray::number(k) + "=some value of a line\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    // The key asked for stands on the file's last line, after every other section.
    for (auto _ : state)
        benchmark::DoNotOptimize(Profile::read(path, "SECTION_999", "key8", 160));
}
BENCHMARK(readLargeFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
