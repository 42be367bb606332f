#pragma once
// A set of rows as the inspector shows them, written by the inspector's own benchmark program
// and read by the programs that show the same rows with other toolkits' grids. Plain C++:
// every program here reads it, whatever toolkit it uses.
#include <string>
#include <vector>

enum class TPeerKind { Integer, Float, String, Boolean, Enumeration, Set, Object };

struct TPeerRow {
    TPeerKind Kind = TPeerKind::String;
    std::string Name;
    std::string Value;
    std::vector<std::string> Choices;  // the value list of an enumeration
    std::vector<TPeerRow> Children;    // the element rows of a set, the sub-rows of an object
};

struct TPeerSet {
    int Width = 0;  // of the grid's client area, in pixels
    std::vector<TPeerRow> Rows;
};

// One row a line: depth, kind, name, value and the choices, separated by tabs.
void WritePeerSet(const TPeerSet& set, const std::string& path);
// Throws std::runtime_error on a file it cannot read.
TPeerSet ReadPeerSet(const std::string& path);

// Whether a Boolean row's value is true, in whatever letter case the inspector shows it.
bool IsTrue(const TPeerRow& row);

// The row whose value the "change" step sets: the first integer row after the first row
// (which holds the line editor), so that it is on show and not being edited.
const TPeerRow* ChangedRow(const TPeerSet& set);
// The first row with children at top level: the row the "expand" step opens.
const TPeerRow* ExpandedRow(const TPeerSet& set);
