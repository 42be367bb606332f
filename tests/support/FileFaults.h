#pragma once
// Faults a file writer must survive: a disk that takes only a few bytes, and the process
// dying just before the new file is renamed into place.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/FileReplace.h"

// While alive, no file of this process may grow beyond `bytes` (as on a full disk); writes
// past the limit fail with EFBIG instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FOldHandler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        signal(SIGXFSZ, FOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    struct rlimit FSaved {};
    sighandler_t FOldHandler;
};

// Runs `write` in a child process that is killed the moment its temporary file is complete,
// before the rename. True when the child really died at that point.
inline bool CrashBeforeRename(const std::function<void()>& write) {
    const pid_t child = fork();
    if (child == 0) {
        SetBeforeFileRenameHook([] { _exit(42); });
        try {
            write();
        } catch (...) {
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 42;
}
