/*
 * Stores settings as small INI files, one folder per key and one file per section. The folder is
 * fixed when a TRegIniFile is constructed, so a later SetSettingsRoot affects only objects made
 * afterwards. Values are not cached: each read parses the section's file again, and each write
 * reads the whole section, changes one value and replaces the file.
 */
#include "core/RegIniFile.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/FileReplace.h"
#include "core/Format.h"
#include "core/IniText.h"
#include "core/Strings.h"
#include "core/TextCase.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& RootOverride() {
    static std::optional<fs::path> root;
    return root;
}

// One key part or section name as a file name: letters, digits, blank, "-", "_" and "."
// (not leading) stay; every other byte is written %XX, so no name can leave its folder.
std::string SafeName(const std::string& name) {
    // The percent sign is itself escaped, so different names give different results: "a/b" becomes
    // "a%2Fb" and ".." becomes "%2E.".
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                           c == '-' || c == '_' || (c == '.' && i > 0);
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    // An empty name still needs a file name, and a bare "%" cannot clash, since an escape has two
    // hex digits after it.
    return out.empty() ? "%" : out;
}

TIniValues ReadValues(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened, such as a section not yet written, counts as having no values,
    // as does text that does not parse.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseIniSection(text.str()).value_or(TIniValues{});
}

}  // namespace

fs::path SettingsRoot() {
    if (RootOverride()) return *RootOverride();
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path is taken; an empty or relative one falls through to HOME.
    if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / "objinsp-demo";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : "/tmp") / ".config" / "objinsp-demo";
}

void SetSettingsRoot(const fs::path& root) { RootOverride() = root; }

TRegIniFile::TRegIniFile(const std::string& key) : FFolder(SettingsRoot()) {
    std::string part;
    std::istringstream parts(key);
    // Empty parts are skipped, so leading, trailing or doubled backslashes make no difference.
    while (std::getline(parts, part, '\\'))
        if (!part.empty()) FFolder /= SafeName(part);
    std::error_code ignored;
    fs::create_directories(FFolder, ignored);
}

fs::path TRegIniFile::SectionFile(const std::string& section) const { return FFolder / (SafeName(section) + ".ini"); }

void TRegIniFile::ReadSectionValues(const std::string& section, TStrings& lines) const {
    lines.BeginUpdate();
    lines.Clear();
    for (const auto& [name, value] : ReadValues(SectionFile(section))) lines.Add(name + "=" + value);
    lines.EndUpdate();
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& name,
                                    const std::string& fallback) const {
    for (const auto& [n, value] : ReadValues(SectionFile(section)))
        if (SameText(n, name)) return value;
    return fallback;
}

void TRegIniFile::WriteString(const std::string& section, const std::string& name, const std::string& value) {
    std::error_code error;
    // The folder is made again here, since the constructor ignores failure and the folder may have
    // been removed since.
    fs::create_directories(FFolder, error);
    if (error || !fs::is_directory(FFolder)) throw ERegistryException(Format("Failed to create key %s", section));
    // A line break would split the name=value line, and "=" in a name would shift where the name
    // ends. In a value "=" is allowed.
    const bool storable = !name.empty() && name.find_first_of("=\r\n") == std::string::npos &&
                          value.find_first_of("\r\n") == std::string::npos && name.find('\0') == std::string::npos &&
                          value.find('\0') == std::string::npos;
    const fs::path file = SectionFile(section);
    TIniValues values = ReadValues(file);
    bool replaced = false;
    for (auto& [n, v] : values)
        if (SameText(n, name)) {
            v = value;
            replaced = true;
            // Only the first match changes, which is also the one ReadString returns.
            break;
        }
    if (!replaced) values.emplace_back(name, value);
    // An unstorable value stops the condition before ReplaceFileContents is called, so the old
    // file stays as it is. Mode 0600 stands for reading and writing by the owner alone.
    if (!storable || !ReplaceFileContents(file.string(), FormatIniSection(section, values), 0600).Ok())
        throw ERegistryException(Format("Failed to set data for '%s'", name));
}
