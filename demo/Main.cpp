// The demo program's entry point: the names the desktop shows it by, the command line,
// then the program itself.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "demo/Program.h"

namespace {

// Usage errors end with status 2, as with the usual command-line tools.
constexpr int UsageError = 2;

const char* const HelpText = "Usage: " OI_EXECUTABLE
                             " [options]\n"
                             "Shows a window of ordinary controls; a click on one hands it to a floating object\n"
                             "inspector, which lists its properties and events and edits their values in place.\n"
                             "\n"
                             "Options:\n"
                             "  -h, --help     Show this help and end.\n"
                             "  -v, --version  Show the version and end.\n";

// The names are set before anything creates the application object, so that the window
// class and the Wayland app id carry them from the first window on.
void SetProgramNames() {
    QCoreApplication::setApplicationName(OI_EXECUTABLE);
    QCoreApplication::setApplicationVersion(OI_VERSION);
    QCoreApplication::setOrganizationName("Object Inspector Demo");
    QCoreApplication::setOrganizationDomain("example.org");
    // No display name: Qt would append it to every window title, and a window's title is
    // its caption alone (the inspector's shows the inspected class).
    QGuiApplication::setDesktopFileName(OI_APP_ID);
}

// The exit status for a command line that ends the program before any window opens;
// nothing when the program is to run.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "");
    const QCommandLineOption version({"v", "version"}, "");
    parser.addOptions({help, version});
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = "Unexpected argument '" + parser.positionalArguments().constFirst() + "'.";
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", OI_EXECUTABLE, qPrintable(error), OI_EXECUTABLE);
        return UsageError;
    }
    if (parser.isSet(help)) {
        std::fputs(HelpText, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", OI_EXECUTABLE, OI_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    SetProgramNames();
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    return RunProgram();
}
