// SPDX-License-Identifier: MIT
#include "sleep/programfilter.h"

#include <QFileInfo>
#include <QFileSystemModel>

// Narrows the file list to folders and executable files while programsOnly_ is set; a changed
// setting has the rows filtered again through invalidateFilter(), and one already in place returns
// before that.
void ProgramFilter::setProgramsOnly(bool programsOnly)
{
    if (programsOnly == programsOnly_)
        return;
    programsOnly_ = programsOnly;
    invalidateFilter();
}

bool ProgramFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!programsOnly_)
        return true;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Without a file system model there is no file information to judge by, so the row passes.
    if (!files)
        return true;
    const QFileInfo info = files->fileInfo(files->index(sourceRow, 0, sourceParent));
    return info.isDir() || info.isExecutable();
}
