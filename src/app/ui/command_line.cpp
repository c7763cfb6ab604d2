#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void print_and_exit(const QString& text, std::FILE* stream, int code) {
    std::fputs(qPrintable(text), stream);
    std::exit(code);
}

} // namespace

// The parser is used without an application object (there is no display
// yet), so it cannot name the program in its help text itself.
launch_options parse_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vantrel, a tabbed terminal emulator."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral(
            "Once the window is up and FILE has played, save a PNG picture of the window "
            "to PATH and exit (exit code 1 when it cannot be written)."),
        QStringLiteral("PATH"));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QStringLiteral("Run the Lua program SCRIPT in a tab once the window is up: in a new tab "
                       "of the catalogue host named by the argument, else in the active tab."),
        QStringLiteral("SCRIPT"));
    parser.addOptions({help, version, screenshot, script});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A capture file to replay in an echo session, as File Open does; with "
                       "--script, the name of the host to run the script in."),
        QStringLiteral("[FILE|HOST]"));

    const QString program = QFileInfo(arguments.value(0)).fileName();
    QString usage = parser.helpText();
    usage.replace(QStringLiteral("<executable_name>"), program);
    if (!parser.parse(arguments))
        print_and_exit(program + ": " + parser.errorText() + "\n\n" + usage, stderr, 1);
    if (parser.isSet(help)) print_and_exit(usage, stdout, 0);
    if (parser.isSet(version))
        print_and_exit(QCoreApplication::applicationName() + ' ' +
                           QCoreApplication::applicationVersion() + '\n',
                       stdout, 0);
    if (parser.positionalArguments().size() > 1) print_and_exit(usage, stderr, 1);

    launch_options options;
    options.script = parser.value(script);
    (options.script.isEmpty() ? options.file : options.host) =
        parser.positionalArguments().value(0);
    options.screenshot = parser.value(screenshot);
    return options;
}
