// SPDX-License-Identifier: MIT
#include "common/translations.h"

#include "common/pathparts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// The direction of the programs' windows is their translation's (Qt asks for this text when a
// translation is installed): a right-to-left language reads so even without Qt's own files.
[[maybe_unused]] const char* const LayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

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

QStringList translationFolders()
{
    QStringList folders{folderOf(ownProgramPath()) + QStringLiteral("translations")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(data + QStringLiteral("/pegrail/translations"));
    folders.append(QStringLiteral(":/translations"));
    return folders;
}

void installTranslations()
{
    if (!QCoreApplication::instance())
        return;
    install(QStringLiteral("pegrail"), translationFolders());
    install(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}
