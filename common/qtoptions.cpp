// SPDX-License-Identifier: MIT
#include "common/qtoptions.h"

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
    // The value may also be joined on, as in "-style=fusion"; an option without this keeps to the
    // next argument.
    bool takesValueAfterEquals;
};

// As Qt 6 documents them for QGuiApplication, QApplication and the X11 platform. The older X11
// ones (-fn, -bg, ...) Qt leaves alone now, but a desktop may still pass them.
constexpr QtOption Options[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qmljsdebugger", true, true},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"display", true, false},
    {"geometry", true, false},
    {"name", true, false},
    {"title", true, false},
    {"visual", true, false},
    {"ncols", true, false},
    {"cmap", false, false},
    {"im", true, false},
    {"inputstyle", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
    {"fn", true, false},
    {"font", true, false},
    {"bg", true, false},
    {"background", true, false},
    {"fg", true, false},
    {"foreground", true, false},
    {"btn", true, false},
    {"button", true, false},
};

// The name comes without dashes and must match exactly, case included. The result points into the
// constant table, so it stays valid and nobody frees it; null means the option is not one of Qt's.
const QtOption* optionNamed(const QString& name)
{
    for (const QtOption& option : Options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

// The option's name without its dashes ("-platform" and "--platform" alike), or nothing for an
// argument that is no option.
std::optional<QString> bareName(const QString& argument)
{
    if (argument.startsWith(QLatin1String("--")) && argument.size() > 2)
        return argument.mid(2);
    // A lone "-" or "--" passes neither test, so it counts as an ordinary argument and stays in
    // the rest.
    if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1 && argument != QLatin1String("--"))
        return argument.mid(1);
    return std::nullopt;
}

// Keeps the two values the caller asks for and drops those of the other options. A repeated option
// overwrites the earlier value, so the last one wins.
void remember(QtOptions& taken, const QString& name, const QString& value)
{
    if (name == QLatin1String("platform"))
        taken.platform = value;
    else if (name == QLatin1String("display"))
        taken.display = value;
}

} // namespace

QtOptions takeQtOptions(const QStringList& arguments)
{
    QtOptions taken;
    if (arguments.isEmpty())
        return taken;
    taken.rest.append(arguments.first());
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const std::optional<QString> name = bareName(argument);
        if (!name) {
            taken.rest.append(argument);
            continue;
        }
        const qsizetype equals = name->indexOf(QLatin1Char('='));
        // A "=" at position 0 leaves no name before it, so such an argument goes on to the plain
        // lookup, which finds nothing and keeps it.
        if (equals > 0) {
            const QtOption* option = optionNamed(name->left(equals));
            // "-style=fusion" is dropped here, while "-platform=xcb" stays in the rest, since that
            // option takes no value after "=".
            if (option && option->takesValueAfterEquals)
                continue;
            taken.rest.append(argument);
            continue;
        }
        const QtOption* option = optionNamed(*name);
        if (!option) {
            taken.rest.append(argument);
            continue;
        }
        if (!option->takesValue)
            continue;
        // No argument is left to be the value: the option is noted as typed, dashes included, and
        // appears neither in the rest nor among the values.
        if (i + 1 == arguments.size()) {
            taken.withoutValue = argument;
            continue;
        }
        // Stepping i here consumes the value, so the loop never examines it as an option:
        // "-platform -style" makes "-style" the platform.
        remember(taken, *name, arguments.at(++i));
    }
    return taken;
}
