// SPDX-License-Identifier: MIT
// Writes keys "1" to "N" of one section, each to its own number, one write at a time: a
// second process for the engine's concurrency tests. Prints each key's number, a line each,
// once its write has returned, so that a test knows how far it has come.
#include "ini/profile.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: profile_writer PATH SECTION COUNT\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray section = argv[2];
    const int count = std::atoi(argv[3]);
    try {
        for (int i = 1; i <= count; ++i) {
            Profile::write(path, section, QByteArray::number(i), QByteArray::number(i));
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
