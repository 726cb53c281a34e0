// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The programs' texts in the user's language, and Qt's own (the buttons of message boxes, the
// file and colour dialogs, the command line's usage), for the running application: the language
// comes from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); one without a translation stays
// English. The programs' translations (pegrail_<language>.qm) are built into each program, so
// that a copy of the programs alone speaks every language; a file of the same name in one of
// translationFolders() is taken before the built-in one, so that a translator can try a new file
// without building. Qt's (qtbase_<language>.qm) come from Qt's own translations folder.
// Application calls it, and so does the command line when it has something to say.
void installTranslations();

// Where the programs' translations are looked for, in order: the folder `translations` beside the
// program, then pegrail/translations in each of the user's and the system's data folders
// (XDG_DATA_HOME, XDG_DATA_DIRS), then the built-in ones.
QStringList translationFolders();
