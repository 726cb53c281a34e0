// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// Where the bar keeps its settings file. A copy in a folder of the user's own (a home folder, a
// stick) keeps it beside the program, as it always has; an installed copy, whose folder the
// user cannot write, keeps it in the user's configuration folder.
struct SettingsPlaces {
    QString configHome;  // $XDG_CONFIG_HOME; ignored unless an absolute path
    QString home;        // the user's home folder, for ~/.config
    std::function<bool(const QString& folder)> folderWritable;

    // The running user's places; folderWritable asks the system (access(2)).
    static SettingsPlaces ofThisUser();
};

// Whether the running user may create files in folder.
bool userMayWriteFolder(const QString& folder);

// The settings path for the program at programPath: beside it (settingsPathFor) when a file
// stands there already or its folder is writable; otherwise <config>/pegrail/pegrail.INI, where
// <config> is $XDG_CONFIG_HOME or ~/.config. That folder is made (mode 0700) when missing; a
// folder that cannot be made shows up as the seeding's write error, which names the file.
QString chooseSettingsPath(const QString& programPath, const SettingsPlaces& places = SettingsPlaces::ofThisUser());
