// SPDX-License-Identifier: MIT
// The INI engine's invariants on random inputs: settings files assembled from the pieces that
// real files and editors hold (sections, entries, blanks, quotes, carriage returns, byte-order
// marks, unclosed brackets, Latin-1 and UTF-8 text) mixed with random bytes. Run by CTest with a
// bounded count.
//   profile_random [ITERATIONS [SEED]]
#include "fuzz/profile_invariants.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

const char* const Pieces[] = {
    "[A]",
    "[a]",
    "[ B ]",
    "[S]",
    "[s]",
    "[note to self",
    "[]",
    "]",
    "[A",
    "k=1",
    "K = 2 ",
    "x=\"q\"",
    "x='q",
    "a=b=c",
    "=v",
    "k",
    ";k=3",
    "#x=1",
    " ",
    "\t",
    "\r",
    "\r\r",
    "\n",
    "\r\n",
    "\r\r\n",
    "\"",
    "'",
    "\xEF\xBB\xBF",
    "\xFF\xFE",
    "\0",
    "\xE9",
    "\xB7\xB7\xB7\xB7",
    "\xE2\x82\xAC",
    "k=\"\"",
    "S=1",
    "B=\" x \"",
};

QByteArray randomBytes(std::mt19937& random, int count)
{
    QByteArray bytes;
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < count; ++i)
        bytes.append(char(byte(random)));
    return bytes;
}

QByteArray randomText(std::mt19937& random, int pieces)
{
    QByteArray text;
    std::uniform_int_distribution<int> pick(0, int(std::size(Pieces)));
    for (int i = 0; i < pieces; ++i) {
        const int which = pick(random);
        if (which == int(std::size(Pieces)))
            text += randomBytes(random, 1 + int(random() % 4));
        else
            text += QByteArray(Pieces[which], Pieces[which][0] == '\0' ? 1 : qsizetype(std::strlen(Pieces[which])));
    }
    return text.replace('\x1F', '_');
}

} // namespace

int main(int argc, char** argv)
{
    const long iterations = argc > 1 ? std::atol(argv[1]) : 100000;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    std::printf("profile_random: %ld inputs, seed %u\n", iterations, seed);
    std::fflush(stdout);
    std::mt19937 random(seed);
    QTemporaryDir folder;
    const char* const names[] = {"A", "a", "S", "B", "k", "K", "x"};
    for (long i = 0; i < iterations; ++i) {
        const QByteArray input = randomText(random, int(random() % 24)) + '\x1F' + names[random() % 7] + '\x1F'
            + names[random() % 7] + '\x1F' + randomText(random, int(random() % 4));
        // Every hundredth input also goes through a real file.
        const QString result = checkProfileInvariants(input, i % 100 == 0 ? folder.path() : QString());
        if (!result.isEmpty()) {
            std::fprintf(stderr, "input %ld (seed %u): %s\ninput bytes: %s\n", i, seed, qPrintable(result),
                         input.toPercentEncoding().constData());
            return 1;
        }
    }
    return 0;
}
