// SPDX-License-Identifier: MIT
#pragma once

#include "common/application.h"

#include <QTest>

// Like QTEST_MAIN, but with the programs' own application object, so that errors leaving an
// event handler reach the error box as they do in the programs.
#define PEGRAIL_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        Application app(argc, argv);                                                                                   \
        setApplicationTitle(QStringLiteral(APPLICATION_TITLE));                                                        \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
