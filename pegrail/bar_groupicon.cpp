// A button's group icon and group name.
#include "bar.h"

#include "fileicon.h"
#include "hint.h"
#include "imagecontrol.h"
#include "messages.h"
#include "groupnamedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>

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
    filters.append(QStringLiteral("All Pictures (%1)").arg(patterns.join(QLatin1Char(' '))));
    filters.append(oneByOne);
    filters.append(QStringLiteral("All Files (*)"));
    return filters;
}

} // namespace

void Bar::chooseGroupIcon()
{
    const int b = menuButton();
    if (b == 0)
        return;

    if (!pictureDialog_) {
        pictureDialog_ = new QFileDialog(this, QStringLiteral("Open Group Icon"), QDir::homePath());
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
    // error box says why, and the settings and the button stay as they were.
    const QPixmap picture = pictureIcon16(file, devicePixelRatioF());

    settings_.write(Section::Icon, Key::number(b), file);

    if (!groupNameDialog_)
        groupNameDialog_ = new GroupNameDialog(this);
    // However the dialog is closed, the name in it is taken.
    groupNameDialog_->exec();
    const QString name = groupNameDialog_->text();
    settings_.write(Section::Hint, Key::number(b), name);

    groupIconHolder_->setPixmap(picture);
    buttonImage(b)->setPixmap(picture);
    setHint(buttonImage(b), name);
}

void Bar::deleteGroupIcon()
{
    const int b = menuButton();
    if (b == 0)
        return;

    const QString question = QStringLiteral("Are you sure you want to Delete the Group Icon for Button %1?").arg(b);
    if (Messages::askYesNo(question, QStringLiteral("Delete Group Icon?")) != Messages::Answer::Yes)
        return;

    settings_.write(Section::Icon, Key::number(b), QByteArray());
    settings_.write(Section::Hint, Key::number(b), QByteArray());
    showBlankButton(b, QString::fromLatin1(DefaultHint));

    const QString first = settings_.read(Section::button(b), Key::number(1), Capacity::Position);
    if (first.size() > 2)
        showProgramIcon(b, first);
}
