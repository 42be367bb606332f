#include "PeerLoop.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

// Processor time of the whole process (a toolkit may draw on other threads). On a machine
// shared with other work, wall time swung these figures by three times. What a display server
// does for a program is not counted: that leaves out part of the X11 toolkit's drawing.
double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double TimeStep(TPeerGrid& grid, const std::string& step, int count) {
    static int changes = 0;
    double total = 0;
    for (int i = 0; i < count; ++i) {
        const double start = Seconds();
        if (step == "show")
            grid.Show();
        else if (step == "repaint")
            grid.Repaint();
        else if (step == "change")
            grid.Change(1000 + (++changes % 1000));
        else if (step == "expand")
            grid.Expand();
        else
            throw std::runtime_error("unknown step " + step);
        total += Seconds() - start;
        if (step == "expand") grid.Collapse();
    }
    return total / count;
}

}  // namespace

int RunPeerLoop(TPeerGrid& grid) {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        try {
            if (command == "quit") return 0;
            if (command == "load") {
                std::string set, path;
                words >> set >> path;
                grid.Load(set, path);
                std::printf("ok\n");
            } else if (command == "time") {
                std::string step;
                int count = 1;
                words >> step >> count;
                std::printf("ok %.9g\n", TimeStep(grid, step, count < 1 ? 1 : count));
            } else {
                std::printf("error unknown command %s\n", command.c_str());
            }
        } catch (const std::exception& e) {
            std::printf("error %s\n", e.what());
        }
        std::fflush(stdout);
    }
    return 0;
}
