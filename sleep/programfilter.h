// SPDX-License-Identifier: MIT
#pragma once

#include <QSortFilterProxyModel>

// Between the open dialog and its file list: with programsOnly, only folders and the files the
// user may run are listed; otherwise every file is.
class ProgramFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setProgramsOnly(bool programsOnly);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool programsOnly_ = false;
};
