#pragma once
// The command loop that every grid program of the side-by-side benchmark runs, so that one
// driver can time the same steps in each in turn. Commands come one a line on standard input:
//   load <set> <path>     make the set current and show it ("button", "mixed:<count>",
//                         "holder:<count>"); answers "ok"
//   time <step> <count>   run a step <count> times; answers "ok <seconds per run>"
//   quit
// A failure answers "error <what>". Steps: show (empty the grid, fill it with the set's rows,
// paint it completely), repaint, change (set one value and paint it), expand (open the
// first row with children and paint; closed again outside the timing).
#include <string>

class TPeerGrid {
public:
    virtual ~TPeerGrid() = default;
    virtual void Load(const std::string& set, const std::string& path) = 0;
    virtual void Show() = 0;
    virtual void Repaint() = 0;
    // Sets the changed row's value to `value`, which differs from the one before.
    virtual void Change(int value) = 0;
    virtual void Expand() = 0;
    virtual void Collapse() = 0;
};

// Answers commands until "quit" or the end of the input; the exit status.
int RunPeerLoop(TPeerGrid& grid);
