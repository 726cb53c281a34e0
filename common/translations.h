// SPDX-License-Identifier: MIT
#pragma once

// The programs' texts in the user's language, and Qt's own (the buttons of message boxes, the
// file and colour dialogs), for the running application: the language comes from the locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); one without a translation stays English. The programs'
// translations (pegrail_<language>.qm) lie in the folder `translations` beside the program (a
// build folder), else in share/pegrail/translations of the installed copy; Qt's
// (qtbase_<language>.qm) in Qt's own translations folder. Application calls it, and so does the
// command line when it has something to say.
void installTranslations();
