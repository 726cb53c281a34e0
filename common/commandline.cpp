// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "application.h"

#include <QCommandLineParser>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdio>

#ifndef PEGRAIL_VERSION
#define PEGRAIL_VERSION "0"
#endif

namespace {

void printLine(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

// Why no window can open, or nothing when one can. Only the X11 platform is tried here, as
// the programs use it on every session; one chosen by the user is left to Qt.
std::optional<QString> displayProblem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb")
        return std::nullopt;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display to open a window on: DISPLAY is not set");
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("cannot open the display \"%1\"").arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

} // namespace

std::optional<int> handleCommandLine(int argc, char** argv, const char* description)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString program = applicationTitleFor(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(arguments)) {
        printLine(stderr, program + QStringLiteral(": ") + parser.errorText());
        return 1;
    }
    if (parser.isSet(help)) {
        // The usage line names the program as the user called it.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        text.replace(QStringLiteral("Usage: ") + arguments.value(0), QStringLiteral("Usage: ") + program);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout, program + QStringLiteral(" ") + QStringLiteral(PEGRAIL_VERSION));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printLine(stderr, program + QStringLiteral(": unexpected argument \"") + parser.positionalArguments().first()
                      + QStringLiteral("\" (see --help)"));
        return 1;
    }
    if (const std::optional<QString> problem = displayProblem()) {
        printLine(stderr, program + QStringLiteral(": ") + *problem);
        return 1;
    }
    return std::nullopt;
}
