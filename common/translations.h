// SPDX-License-Identifier: MIT
#pragma once

// The programs' texts in the user's language, and Qt's own (the buttons of message boxes, the
// file and colour dialogs), for the running application: the language comes from the locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); one without a translation stays English. The programs'
// translations lie in the folder `translations` beside the program (a build folder), else in
// share/pegrail/translations of the installed copy; Qt's in Qt's own translations folder.
void installTranslations();
