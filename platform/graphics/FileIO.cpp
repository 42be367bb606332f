/*
 * Moves whole picture files between disk and memory and reports failures as EFileError with the
 * file's name. Reading takes the size first, so a missing or oversized file is refused before any
 * buffer is allocated. Writing hands all the bytes to ReplaceFileContents and words the error by
 * the step that failed.
 */
#include "graphics/FileIO.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/FileReplace.h"
#include "core/Format.h"
#include "graphics/GraphicErrors.h"

std::vector<uint8_t> ReadFileBytes(const std::string& fileName) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fileName, error);
    if (error) throw EFileError(Format("Cannot open file \"%s\". %s", fileName, error.message()));
    if (size > kMaxPictureFileBytes) throw EFileError(Format("File \"%s\" is too large", fileName));
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EFileError(Format("Cannot open file \"%s\"", fileName));
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and gives an empty vector. A file that has shrunk since its
    // size was taken fails here instead of returning a zero-filled tail.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw EFileError(Format("Cannot read file \"%s\"", fileName));
    return bytes;
}

void WriteFileBytes(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    const TFileReplaceResult result = ReplaceFileContents(
        fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0666);
    if (result.FailedAt == TFileReplaceResult::frCreate)
        throw EFileError(Format("Cannot create file \"%s\". %s", fileName, std::strerror(result.Error)));
    if (!result.Ok()) throw EFileError(Format("Cannot write file \"%s\". %s", fileName, std::strerror(result.Error)));
}
