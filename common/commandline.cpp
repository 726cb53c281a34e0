// SPDX-License-Identifier: MIT
#include "common/commandline.h"

#include "common/application.h"
#include "common/nativewayland.h"
#include "common/pathparts.h"
#include "common/qtoptions.h"
#include "common/translations.h"
#include "common/visibletext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdio>
#include <vector>

#ifndef PEGRAIL_VERSION
#define PEGRAIL_VERSION "0"
#endif

namespace {

// What the command line decides: to start the program, or to end it with a status after a
// text on standard output or standard error.
struct Decision {
    std::optional<int> status;
    QString output;
    QString error;
};

Decision ending(int status, const QString& output)
{
    return {status, output, {}};
}

// A refusal is one line on standard error, and exit status 1. What it quotes (an argument, an
// option, a display name) comes from the user: its control characters show as escapes, so that
// none retitles or clears the terminal or breaks the line.
Decision refusal(const QString& program, const QString& problem)
{
    return {1, {}, Messages::visible(program + QStringLiteral(": ") + problem) + QLatin1Char('\n')};
}

// Why no window can open, or nothing when one can. Only the X11 platform is tried here, as
// the programs use it on every session; one chosen by the user (on the command line or in
// QT_QPA_PLATFORM) is left to Qt. The display is the one Qt will open: -display's, else DISPLAY.
std::optional<QString> displayProblem(const QtOptions& qt)
{
    const QString platform = qt.platform.value_or(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")));
    if (!platform.isEmpty() && platform.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb"))
        return std::nullopt;
    // Unless told otherwise, a program runs natively where the compositor offers the layer
    // shell, and needs no X server there.
    if (platform.isEmpty() && NativeWayland::layerShellOffered())
        return std::nullopt;
    const QByteArray display = qt.display && !qt.display->isEmpty() ? qt.display->toLocal8Bit() : qgetenv("DISPLAY");
    if (display.isEmpty())
        return QCoreApplication::translate("CommandLine", "no display to open a window on: DISPLAY is not set");
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QCoreApplication::translate("CommandLine", "cannot open the display \"%1\"")
            .arg(QString::fromLocal8Bit(display));
    return std::nullopt;
}

// What the program's own options decide, when they decide anything.
std::optional<Decision> decideOptions(const QString& program, const QStringList& arguments, const QStringList& own,
                                      const char* description)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", description));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // A single-dash word is one name ("-frobnicate"), never a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(own))
        return refusal(program, parser.errorText());
    if (parser.isSet(help)) {
        // The usage line names the program as the user called it.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        text.replace(arguments.value(0), program);
        return ending(0, text);
    }
    if (parser.isSet(version))
        return ending(0, program + QStringLiteral(" ") + QStringLiteral(PEGRAIL_VERSION) + QLatin1Char('\n'));
    if (!parser.positionalArguments().isEmpty())
        return refusal(program,
                       QCoreApplication::translate("CommandLine", "unexpected argument \"%1\" (see --help)")
                           .arg(parser.positionalArguments().first()));
    return std::nullopt;
}

Decision decide(const QStringList& arguments, const char* description)
{
    const QString program = applicationTitleFor(arguments.value(0));
    // Qt's own options are QApplication's to take, as in any Qt program; what is left is ours.
    const QtOptions qt = takeQtOptions(arguments);
    if (!qt.withoutValue.isEmpty())
        return refusal(program,
                       QCoreApplication::translate("CommandLine", "Missing value after '%1'.").arg(qt.withoutValue));
    // Most starts have no arguments of their own, and nothing to parse.
    if (qt.rest.size() > 1) {
        if (std::optional<Decision> decided = decideOptions(program, arguments, qt.rest, description))
            return *decided;
    }
    if (const std::optional<QString> problem = displayProblem(qt))
        return refusal(program, *problem);
    return {};
}

} // namespace

std::optional<int> handleCommandLine(int argc, char** argv, const char* description)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // A program started with an empty name (or none) is named by its own file.
    if (arguments.isEmpty())
        arguments.append(QString());
    if (arguments.first().isEmpty())
        arguments.first() = ownProgramPath();
    // Most starts have nothing to say: they are decided without any translation loaded. One that
    // speaks is decided again in the user's language, with an application object of the moment,
    // which needs no display.
    if (!decide(arguments, description).status)
        return std::nullopt;
    // The application object of the moment is given the name the arguments have.
    QByteArray name = QFile::encodeName(arguments.first());
    std::vector<char*> named(argv, argv + argc);
    if (named.empty())
        named.push_back(nullptr);
    named.front() = name.data();
    int count = int(named.size());
    const QCoreApplication words(count, named.data());
    installTranslations();
    const Decision decision = decide(arguments, description);
    std::fputs(decision.output.toLocal8Bit().constData(), stdout);
    std::fputs(decision.error.toLocal8Bit().constData(), stderr);
    return decision.status;
}
