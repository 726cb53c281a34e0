// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// Where the bar keeps its settings file. A copy in a folder of the user's own (a home folder, a
// stick, a build folder) keeps it beside the program, as it always has; an installed copy keeps
// it in the user's configuration folder, for root too.
struct SettingsPlaces {
    QString configHome; // $XDG_CONFIG_HOME; ignored unless an absolute path
    QString home; // $HOME, for ~/.config; ignored unless an absolute path
    std::function<QString()> accountHome; // the password database's home folder, when $HOME is none
    std::function<bool(const QString& folder)> folderWritable;

    // The running user's places; folderWritable asks the system (access(2)).
    static SettingsPlaces ofThisUser();
};

// Whether the running user may create files in folder.
bool userMayWriteFolder(const QString& folder);

// The file that the install rules lay beside the installed programs (packaging/CMakeLists.txt).
inline constexpr char InstalledCopyMarker[] = "installed-copy";

// Whether the program at programPath was laid out by the install rules (`cmake --install`, the
// Debian package): the marker stands in its folder.
bool isInstalledCopy(const QString& programPath);

// What the settings path is when no home folder is known: a relative path, which the settings
// file's engine refuses to read or write, so that the first write says so, naming it.
inline constexpr char HomelessSettingsPath[] = "~/.config/pegrail/pegrail.INI";

// The settings path for the program at programPath: for a copy that is not installed, beside it
// (settingsPathFor) when a file stands there already or its folder is writable; for an installed
// copy, and when neither holds, <config>/pegrail/pegrail.INI, where
// <config> is $XDG_CONFIG_HOME or ~/.config. That folder is made (mode 0700) when missing; a
// folder that cannot be made shows up as the seeding's write error, which names the file. With
// neither an absolute $XDG_CONFIG_HOME nor a home folder, HomelessSettingsPath, and nothing is
// made under the current folder.
QString chooseSettingsPath(const QString& programPath, const SettingsPlaces& places = SettingsPlaces::ofThisUser());
