#include "tgroupdlg1.h"

#include <QLineEdit>
#include <QPushButton>

TGroupDlg1::TGroupDlg1(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GroupDlg1"));
    setWindowTitle(QStringLiteral("Program Group Name"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

QString TGroupDlg1::text() const
{
    return Edit1->text();
}

void TGroupDlg1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TGroupDlg1::FormShow()
{
    Edit1->setFocus();
}

void TGroupDlg1::OKBtnClick()
{
    accept();
}
