#pragma once
// Start-up and memory of a program as it runs on the screen. Called before the program makes
// its application object: when its first window is on show, the probe notes the processor time
// since the process began (and the wall time since OI_STARTED_NS, a CLOCK_MONOTONIC time in
// nanoseconds that the caller may pass), runs `inspect`, lets the program settle, then prints
//   startup <processor seconds> <wall seconds or -1> <resident KiB>
// on standard output and runs `end`, which ends the program.
#include <functional>

void ProbeStartup(std::function<void()> inspect, std::function<void()> end);
