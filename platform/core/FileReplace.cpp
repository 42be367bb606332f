/*
 * Builds the new contents in a uniquely named sibling file, closes it, sets its mode and renames
 * it over the target. A failed create, write, close or rename goes through one helper, which
 * removes the temporary file and returns the stage with its errno.
 */
#include "core/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

void (*BeforeRename)() = nullptr;

// Writes all of `data` and flushes it; false with errno set on failure.
bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may accept fewer bytes than asked, so the next round continues from `done`.
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// `error` comes by value, so std::remove cannot disturb it; an empty `tempName` means nothing was
// created.
TFileReplaceResult Failed(TFileReplaceResult::TStage stage, int error, const std::string& tempName) {
    if (!tempName.empty()) std::remove(tempName.c_str());
    return {stage, error};
}

}  // namespace

TFileReplaceResult ReplaceFileContents(const std::string& fileName, std::string_view data, mode_t mode) {
    // Staying in the target's directory keeps the rename within one file system.
    std::string tempName = fileName + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) return Failed(TFileReplaceResult::frCreate, errno, {});
    const bool written = WriteAll(fd, data);
    // Saved at once, because close may overwrite errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) return Failed(TFileReplaceResult::frWrite, written ? errno : writeError, tempName);
    // mkstemp makes the file private; give it the permissions the caller asked for.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(tempName.c_str(), mode & ~mask);
    if (BeforeRename) BeforeRename();
    if (std::rename(tempName.c_str(), fileName.c_str()) != 0)
        return Failed(TFileReplaceResult::frRename, errno, tempName);
    return {};
}

void SetBeforeFileRenameHook(void (*hook)()) { BeforeRename = hook; }
