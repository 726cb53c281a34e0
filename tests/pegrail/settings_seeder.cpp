// SPDX-License-Identifier: MIT
// Seeds the settings file where this program's own would lie, as the bar's first start does:
// the place chosen from the environment and the user's account. Prints the path, or the
// write's error on standard error: a child process for the tests of where settings lie.
#include "common/pathparts.h"
#include "settings/settings.h"
#include "settings/settingslocation.h"

#include <cstdio>
#include <exception>

int main()
{
    const QString path = chooseSettingsPath(ownProgramPath());
    try {
        SettingsFile(path).seed();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%s\n", path.toLocal8Bit().constData());
    return 0;
}
