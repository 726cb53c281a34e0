// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// What both programs do with their command line before they open a window: --help and
// --version print and end the program, with or without a display; the options every Qt program
// takes are left for QApplication; an unknown option or a missing display is said in one line
// on standard error and ends it with exit status 1.
//
// A start that prints is worded in the user's language, with an application object of the
// moment. Qt's own options are sorted out as Qt reads them (qtoptions.h). Unless -platform names
// another platform, the X11 display (-display's, else DISPLAY) is tried with xcb_connect before
// Qt starts, since Qt would abort without it. What the line quotes has its control characters
// escaped (Messages::visible).
//
// Returns the exit status when the program is to end here, nothing when it is to start.
// description is the one line that --help prints under the usage.
std::optional<int> handleCommandLine(int argc, char** argv, const char* description);
