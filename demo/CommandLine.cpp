/*
 * Checks the arguments in one pass, collecting what they ask for in a set of flags, and returns at
 * the first one it cannot accept. Only when the pass is complete are the flags weighed against
 * each other, so the order of valid options does not matter.
 */
#include "demo/CommandLine.h"

namespace {
struct Flags {
    bool help = false;
    bool version = false;
};

// Sets the flag the option names; false for an option the program does not have.
bool Take(const std::string& option, Flags& flags) {
    // Assigns and returns in one step, so the caller sees true for a known option.
    if (option == "h" || option == "help") return flags.help = true;
    if (option == "v" || option == "version") return flags.version = true;
    return false;
}
}  // namespace

CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments) {
    using Action = CommandLineRequest::Action;
    const auto refuse = [](std::string error) { return CommandLineRequest{Action::Refuse, std::move(error)}; };
    Flags flags;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" is too short to be an option and is refused as an argument, as is anything
        // after "--".
        const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!option) return refuse("Unexpected argument '" + argument + "'.");
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument.starts_with("--")) {
            // For "--help=x" the '=' is at 6, so 4 characters give "help"; the length test below
            // then finds 6 against 8 and refuses the value. Without '=' the count is huge and
            // substr stops at the end.
            const std::string name = argument.substr(2, argument.find('=') - 2);
            if (!Take(name, flags)) return refuse("Unknown option '" + name + "'.");
            if (name.size() + 2 != argument.size()) return refuse("Unexpected value after '--" + name + "'.");
        } else {
            for (char letter : argument.substr(1))
                if (!Take(std::string(1, letter), flags))
                    return refuse("Unknown option '" + std::string(1, letter) + "'.");
        }
    }
    if (flags.help) return {Action::ShowHelp, {}};
    if (flags.version) return {Action::ShowVersion, {}};
    return {};
}
