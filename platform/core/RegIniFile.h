#pragma once
// The per-user settings store. A key is a folder under the user's configuration directory
// (its path parts separated by "\"); a section of a key is one INI file in that folder
// holding name=value lines. Every write replaces the section's file through a temporary
// file renamed into place, so a failed write leaves the old file whole; a damaged file
// reads as empty.
#include <filesystem>
#include <string>

#include "core/Exceptions.h"

class TStrings;

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

class TRegIniFile {
public:
    // Opens the key, creating its folder when it is missing (quietly: a key that cannot be
    // created reads as empty, and writing then raises).
    explicit TRegIniFile(const std::string& key);

    // Replaces `lines` with the section's values, one "name=value" line each, in file order.
    void ReadSectionValues(const std::string& section, TStrings& lines) const;
    // The value `name` of the section, or `fallback` when there is none.
    std::string ReadString(const std::string& section, const std::string& name, const std::string& fallback) const;
    // Stores one value, creating the section. Raises ERegistryException "Failed to create key
    // %s" (the section) when its place cannot be made, "Failed to set data for '%s'" (the
    // name) when the value cannot be stored.
    void WriteString(const std::string& section, const std::string& name, const std::string& value);

    const std::filesystem::path& Folder() const { return FFolder; }

private:
    std::filesystem::path SectionFile(const std::string& section) const;
    std::filesystem::path FFolder;
};

// The folder under which keys live: $XDG_CONFIG_HOME (or ~/.config) joined with the
// program's folder name, unless a test has set another.
std::filesystem::path SettingsRoot();
void SetSettingsRoot(const std::filesystem::path& root);
