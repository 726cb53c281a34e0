// SPDX-License-Identifier: MIT
#include "support/shownbar.h"

#include "bar/bar.h"
#include "support/dialogdriver.h"

#include <QTest>

// Sets up the settings file, then the dialog driver, then the bar, either at construction or, with
// ShowLater, in one later call of show().
ShownBar::ShownBar(const QByteArray& content, Options options)
    : options_(options)
{
    if (!options.testFlag(ShowLater))
        show(content);
}

ShownBar::ShownBar(Options options)
    : ShownBar(QByteArray(), options)
{
}

// Members go in reverse order: the bar first, then the driver, and the temporary folder last.
ShownBar::~ShownBar() = default;

void ShownBar::show(const QByteArray& content)
{
    Q_ASSERT(!bar_);
    if (!content.isNull())
        temp.setContent(content);
    if (options_.testFlag(AnswerBoxes))
        driver_ = std::make_unique<DialogDriver>();
    bar_ = std::make_unique<Bar>(temp.settingsPath(), temp.programPath());
    bar_->showBar();
    QVERIFY(QTest::qWaitForWindowExposed(bar_.get()));
}
