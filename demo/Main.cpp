// The demo program's entry point: the names the desktop shows it by, the command line,
// then the program itself.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "demo/CommandLine.h"
#include "demo/Program.h"
#include "windowing/ProgramIdentity.h"

namespace {

// Usage errors end with status 2, as with the usual command-line tools.
constexpr int UsageError = 2;
constexpr int NoDisplay = 1;

const char* const HelpText = "Usage: " OI_EXECUTABLE
                             " [options]\n"
                             "Shows a window of ordinary controls; a click on one hands it to a floating object\n"
                             "inspector, which lists its properties and events and edits their values in place.\n"
                             "\n"
                             "Options:\n"
                             "  -h, --help     Show this help and end.\n"
                             "  -v, --version  Show the version and end.\n";

// The exit status for a command line that ends the program before any window opens;
// nothing when the program is to run.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    const CommandLineRequest request = ReadCommandLine({argv + 1, argv + argc});
    switch (request.action) {
        case CommandLineRequest::Action::Run: return std::nullopt;
        case CommandLineRequest::Action::ShowHelp: std::fputs(HelpText, stdout); return 0;
        case CommandLineRequest::Action::ShowVersion: std::printf("%s %s\n", OI_EXECUTABLE, OI_VERSION); return 0;
        case CommandLineRequest::Action::Refuse: break;
    }
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", OI_EXECUTABLE, request.error.c_str(), OI_EXECUTABLE);
    return UsageError;
}

// Qt aborts when it finds no display to open its windows on: with no display named and no
// platform chosen, the program says so and ends instead.
bool NoDisplayNamed() {
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    return unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
    // Named before anything makes a window, so that the window class and the Wayland app id
    // carry the names from the first window on.
    SetProgramIdentity({OI_EXECUTABLE, OI_VERSION, "Object Inspector Demo", "example.org", OI_APP_ID});
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    if (NoDisplayNamed()) {
        std::fprintf(stderr, "%s: no display to open the windows on: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                     OI_EXECUTABLE);
        return NoDisplay;
    }
    return RunProgram();
}
