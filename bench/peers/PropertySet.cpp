/*
 * Stores a tree of rows as tab-separated text and rebuilds the tree from it. Nesting survives only
 * as the depth number that opens each line, with a row written ahead of its children, so the order
 * of the lines carries meaning. The two row finders at the end search a set in memory and return
 * pointers into it, which hold only while its rows stay unchanged.
 */
#include "PropertySet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Indexed by the value of TPeerKind, in writing and in reading, so the order here must match the
// enumeration.
constexpr const char* kKindNames[] = {"int", "float", "string", "bool", "enum", "set", "object"};

// A tab or line break inside a text would split its row in the file, so each becomes a space and
// does not come back on reading.
std::string Clean(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

void WriteRows(std::ostream& out, const std::vector<TPeerRow>& rows, int depth) {
    for (const TPeerRow& row : rows) {
        out << depth << '\t' << kKindNames[static_cast<int>(row.Kind)] << '\t' << Clean(row.Name) << '\t'
            << Clean(row.Value);
        for (const std::string& choice : row.Choices) out << '\t' << Clean(choice);
        out << '\n';
        WriteRows(out, row.Children, depth + 1);
    }
}

TPeerKind KindNamed(const std::string& name) {
    for (int k = 0; k < static_cast<int>(std::size(kKindNames)); ++k)
        if (name == kKindNames[k]) return static_cast<TPeerKind>(k);
    throw std::runtime_error("unknown row kind " + name);
}

}  // namespace

void WritePeerSet(const TPeerSet& set, const std::string& path) {
    std::ofstream out(path);
    out << "width\t" << set.Width << '\n';
    WriteRows(out, set.Rows, 0);
    if (!out) throw std::runtime_error("cannot write " + path);
}

TPeerSet ReadPeerSet(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    TPeerSet set;
    std::string line;
    std::getline(in, line);
    if (line.rfind("width\t", 0) != 0) throw std::runtime_error(path + " does not start with its width");
    set.Width = std::stoi(line.substr(6));
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() < 3) throw std::runtime_error("short row in " + path + ": " + line);
        // An empty value at the end of a line yields no field: "0, string, Caption" and a last tab
        // split into three. Padding to four gives it an empty value and keeps begin() + 4 in
        // range.
        fields.resize(std::max<size_t>(fields.size(), 4));
        TPeerRow row;
        row.Kind = KindNamed(fields[1]);
        row.Name = fields[2];
        row.Value = fields[3];
        row.Choices.assign(fields.begin() + 4, fields.end());
        std::vector<TPeerRow>* level = &set.Rows;
        // Follows the last row of each level down: depth 2 goes to the last top-level row, then to
        // its last child, and adds the row to that one's children.
        for (int depth = std::stoi(fields[0]); depth > 0; --depth) {
            if (level->empty()) throw std::runtime_error("a sub-row without its row in " + path);
            level = &level->back().Children;
        }
        level->push_back(std::move(row));
    }
    return set;
}

bool IsTrue(const TPeerRow& row) {
    return row.Value.size() == 4 &&
           std::equal(row.Value.begin(), row.Value.end(), "true", [](char a, char b) { return std::tolower(a) == b; });
}

const TPeerRow* ChangedRow(const TPeerSet& set) {
    for (size_t i = 1; i < set.Rows.size(); ++i)
        if (set.Rows[i].Kind == TPeerKind::Integer) return &set.Rows[i];
    return nullptr;
}

const TPeerRow* ExpandedRow(const TPeerSet& set) {
    for (const TPeerRow& row : set.Rows)
        if (!row.Children.empty()) return &row;
    return nullptr;
}
