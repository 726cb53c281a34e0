// SPDX-License-Identifier: MIT
#include "common/translations.h"

#include "common/pathparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifndef PEGRAIL_INSTALLED_TRANSLATIONS
#define PEGRAIL_INSTALLED_TRANSLATIONS "../../share/pegrail/translations"
#endif

namespace {

// Loads the translation of base name in the first of the folders that has one for the user's
// languages; true when one was installed.
bool install(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

void installTranslations()
{
    if (!QCoreApplication::instance())
        return;
    const QString programFolder = folderOf(ownProgramPath());
    install(QStringLiteral("pegrail"),
            {programFolder + QStringLiteral("translations"),
             QDir::cleanPath(programFolder + QStringLiteral(PEGRAIL_INSTALLED_TRANSLATIONS))});
    install(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}
