// SPDX-License-Identifier: MIT
#include "commands/groupiconcommands.h"

#include "commands/groupnamedialog.h"
#include "common/fileicon.h"
#include "common/messages.h"
#include "settings/buttonstore.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>

namespace {

// Every picture type that can be read, together and one by one, and then every file.
QStringList pictureFilters()
{
    QStringList patterns;
    QStringList oneByOne;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        const QString pattern = QStringLiteral("*.") + suffix;
        if (patterns.contains(pattern))
            continue;
        patterns.append(pattern);
        oneByOne.append(QStringLiteral("%1 (%2)").arg(suffix.toUpper(), pattern));
    }
    QStringList filters;
    // The names are translated; the patterns, which the dialog reads, never are.
    filters.append(GroupIconCommands::tr("All Pictures")
                   + QStringLiteral(" (%1)").arg(patterns.join(QLatin1Char(' '))));
    filters.append(oneByOne);
    filters.append(GroupIconCommands::tr("All Files") + QStringLiteral(" (*)"));
    return filters;
}

} // namespace

GroupIconCommands::GroupIconCommands(QWidget* dialogParent, SettingsModel& model)
    : dialogParent_(dialogParent)
    , model_(model)
{
}

void GroupIconCommands::chooseGroupIcon(int button)
{
    if (!pictureDialog_) {
        pictureDialog_ = new QFileDialog(dialogParent_, tr("Open Group Icon"), QDir::homePath());
        pictureDialog_->setObjectName(QStringLiteral("OpenPictureDialog1"));
        pictureDialog_->setOption(QFileDialog::DontUseNativeDialog);
        pictureDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        pictureDialog_->setFileMode(QFileDialog::ExistingFile);
        pictureDialog_->setNameFilters(pictureFilters());
        pictureDialog_->setDefaultSuffix(QStringLiteral("ico"));
    }
    if (pictureDialog_->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = pictureDialog_->selectedFiles();
    if (chosen.isEmpty())
        return;
    const QString file = chosen.first();

    // The picture is loaded before anything is stored: one that cannot be loaded raises, the
    // error box says why, and the settings and the button stay as they were. The button loads it
    // again once the model tells what it shows.
    (void)pictureIcon16(file, dialogParent_->devicePixelRatioF());

    const ButtonStore store(model_, button);
    store.setGroupIcon(file);
    if (!nameDialog_)
        nameDialog_ = new GroupNameDialog(dialogParent_);
    // However the dialog is closed, the name in it is taken.
    nameDialog_->exec();
    store.setGroupName(nameDialog_->text());
}

void GroupIconCommands::deleteGroupIcon(int button)
{
    const QString question = tr("Are you sure you want to Delete the Group Icon for Button %1?").arg(button);
    if (Messages::askYesNo(question, tr("Delete Group Icon?")) != Messages::Answer::Yes)
        return;
    // The face of position 1 again, or a blank one.
    ButtonStore(model_, button).clearGroup();
}
