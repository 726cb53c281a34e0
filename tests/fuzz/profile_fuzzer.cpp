// SPDX-License-Identifier: MIT
// libFuzzer entry for the INI engine: every input is checked against the engine's invariants
// (profile_invariants.h); a violation aborts, so the fuzzer keeps the input.
#include "fuzz/profile_invariants.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static unsigned long count = 0;
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    // Real files cost a durable write: every hundredth input goes through one.
    const QString result = checkProfileInvariants(input, ++count % 100 == 0 ? folder.path() : QString());
    if (!result.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(result));
        std::abort();
    }
    return 0;
}
