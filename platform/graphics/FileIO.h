#pragma once
// Whole-file reading and crash-safe whole-file writing of picture files.
#include <cstdint>
#include <string>
#include <vector>

// Files larger than this are refused before they are read.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 512u * 1024u * 1024u;

// Raises EFileError when the file cannot be opened or read, or is larger than the limit.
std::vector<uint8_t> ReadFileBytes(const std::string& fileName);
// Writes a temporary file beside `fileName` and renames it into place, so a failed write
// leaves any old file whole; raises EFileError naming the failure.
void WriteFileBytes(const std::string& fileName, const std::vector<uint8_t>& bytes);
