#pragma once
// What the program's command line asks for.
#include <string>
#include <vector>

struct CommandLineRequest {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    std::string error;  // why a refused command line is refused
};

// Reads the arguments after the program's name. Takes -h/--help and -v/--version (short
// options may be written together, as in -hv); "--" ends the options. Help wins over version,
// and the first error over both, as with the usual command-line tools.
CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments);
