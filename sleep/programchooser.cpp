// SPDX-License-Identifier: MIT
#include "sleep/programchooser.h"

#include "sleep/programfilter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>

namespace {

// The filters' names: with the patterns hidden, the dialog names the chosen one without its
// pattern.
QString programsName()
{
    return ProgramChooser::tr("Programs");
}

QString programsFilter()
{
    return programsName() + QStringLiteral(" (*)");
}

} // namespace

ProgramChooser::ProgramChooser(QWidget* window)
    : QObject(window)
    , window_(window)
    // Qt's own dialog, so that it can list only the files the user may run.
    , dialog_(new QFileDialog(window, tr("Open a Program to put to Sleep"), QDir::homePath()))
{
    dialog_->setObjectName(QStringLiteral("OpenDialog1"));
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setOption(QFileDialog::HideNameFilterDetails);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setNameFilters({programsFilter(), tr("All Files") + QStringLiteral(" (*)")});
    // QDir's permission filters drop files that have a permission not asked for, so the
    // programs are picked out by a filter of our own.
    auto* filter = new ProgramFilter(dialog_);
    dialog_->setProxyModel(filter);
    connect(dialog_, &QFileDialog::filterSelected, filter, [filter](const QString& nameFilter) {
        filter->setProgramsOnly(nameFilter == programsName() || nameFilter == programsFilter());
    });
    dialog_->selectNameFilter(programsFilter());
    filter->setProgramsOnly(true);
}

QString ProgramChooser::choose()
{
    const int answer = dialog_->exec();
    // A path typed with completion and Return closes the dialog with the completion list still
    // up, holding the keyboard: it goes with the dialog.
    for (QCompleter* completer : dialog_->findChildren<QCompleter*>())
        if (completer->popup())
            completer->popup()->hide();
    window_->activateWindow();
    if (answer != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog_->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
