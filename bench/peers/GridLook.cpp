/*
 * Stores a grid's look as text, one key, tab and value to a line, and rebuilds it from such a
 * file. The reader first gathers the lines in a map and then picks out each field by key, so their
 * order does not matter and unknown keys are ignored. Writer and reader share the keys only as
 * equal literals, so a key changed in one must change in the other.
 */
#include "GridLook.h"

#include <fstream>
#include <map>
#include <stdexcept>

void WriteGridLook(const TGridLook& look, const std::string& path) {
    std::ofstream out(path);
    out << "height\t" << look.Height << "\nrow height\t" << look.RowHeight << "\nline width\t" << look.LineWidth
        << "\nname width\t" << look.NameWidth << "\nvalue width\t" << look.ValueWidth << "\nindent step\t"
        << look.IndentStep << "\nfont family\t" << look.FontFamily << "\nfont pixels\t" << look.FontPixels
        << "\nfont weight\t" << look.FontWeight << "\nface\t" << look.Face << "\nline\t" << look.Line << "\nwindow\t"
        << look.Window << "\ntext\t" << look.Text << "\nsigns\t" << look.Signs << "\ncheck boxes\t" << look.CheckBoxes
        << '\n';
    // A failed open leaves the stream failed through all the insertions, so this one test reports
    // it too.
    if (!out) throw std::runtime_error("cannot write " + path);
}

TGridLook ReadGridLook(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(in, line);) {
        // Only the first tab splits, so a value may hold more; of a repeated key the last value
        // stays.
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) values[line.substr(0, tab)] = line.substr(tab + 1);
    }
    const auto text = [&](const std::string& key) {
        const auto found = values.find(key);
        if (found == values.end()) throw std::runtime_error(path + " has no " + key);
        return found->second;
    };
    const auto number = [&](const std::string& key) { return static_cast<int>(std::stol(text(key))); };
    // The writer puts colours out in decimal, so 0xFF00FF travels as 16711935.
    const auto colour = [&](const std::string& key) { return static_cast<unsigned>(std::stoul(text(key))); };
    TGridLook look;
    look.Height = number("height");
    look.RowHeight = number("row height");
    look.LineWidth = number("line width");
    look.NameWidth = number("name width");
    look.ValueWidth = number("value width");
    look.IndentStep = number("indent step");
    look.FontFamily = text("font family");
    look.FontPixels = number("font pixels");
    look.FontWeight = number("font weight");
    look.Face = colour("face");
    look.Line = colour("line");
    look.Window = colour("window");
    look.Text = colour("text");
    look.Signs = text("signs");
    look.CheckBoxes = text("check boxes");
    return look;
}
