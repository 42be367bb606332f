// The demo program's entry point.
#include "demo/Program.h"

int main() { return RunProgram(); }
