#include "graphics/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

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
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw EFileError(Format("Cannot read file \"%s\"", fileName));
    return bytes;
}

namespace {
// Writes all of `bytes` to `fd`; false with errno set on failure.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}
}  // namespace

void WriteFileBytes(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    std::string tempName = fileName + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) throw EFileError(Format("Cannot create file \"%s\". %s", fileName, std::strerror(errno)));
    const bool written = WriteAll(fd, bytes);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::remove(tempName.c_str());
        throw EFileError(Format("Cannot write file \"%s\". %s", fileName, std::strerror(written ? errno : writeError)));
    }
    // mkstemp makes the file private; a picture file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(tempName.c_str(), 0666 & ~mask);
    if (std::rename(tempName.c_str(), fileName.c_str()) != 0) {
        const int renameError = errno;
        std::remove(tempName.c_str());
        throw EFileError(Format("Cannot write file \"%s\". %s", fileName, std::strerror(renameError)));
    }
}
