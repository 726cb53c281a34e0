// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "application.h"
#include "qtoptions.h"
#include "visibletext.h"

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

// A refusal is one line on standard error, and exit status 1. What it quotes (an argument, an
// option, a display name) comes from the user: its control characters show as escapes, so that
// none retitles or clears the terminal or breaks the line.
int refuse(const QString& program, const QString& problem)
{
    printLine(stderr, Messages::visible(program + QStringLiteral(": ") + problem));
    return 1;
}

// Why no window can open, or nothing when one can. Only the X11 platform is tried here, as
// the programs use it on every session; one chosen by the user (on the command line or in
// QT_QPA_PLATFORM) is left to Qt. The display is the one Qt will open: -display's, else DISPLAY.
std::optional<QString> displayProblem(const QtOptions& qt)
{
    const QString platform = qt.platform.value_or(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")));
    if (!platform.isEmpty() && platform.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb"))
        return std::nullopt;
    const QByteArray display = qt.display && !qt.display->isEmpty() ? qt.display->toLocal8Bit() : qgetenv("DISPLAY");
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
    // Qt's own options are QApplication's to take, as in any Qt program; what is left is ours,
    // where a single-dash word is one name ("-frobnicate"), never a run of one-letter options.
    const QtOptions qt = takeQtOptions(arguments);
    if (!qt.withoutValue.isEmpty())
        return refuse(program, QStringLiteral("Missing value after '%1'.").arg(qt.withoutValue));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(qt.rest))
        return refuse(program, parser.errorText());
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
    if (!parser.positionalArguments().isEmpty())
        return refuse(program, QStringLiteral("unexpected argument \"%1\" (see --help)").arg(parser.positionalArguments().first()));
    if (const std::optional<QString> problem = displayProblem(qt))
        return refuse(program, *problem);
    return std::nullopt;
}
