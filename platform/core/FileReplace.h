#pragma once
// Crash-safe replacement of a whole file: the new contents go to a temporary file beside the
// old one, are flushed to disk and only then renamed over it, so a failure at any point
// (full disk, no permission, the process dying) leaves the old file whole.
#include <sys/types.h>
#include <string>
#include <string_view>

struct TFileReplaceResult {
    enum TStage { frDone, frCreate, frWrite, frRename };
    TStage FailedAt = frDone;
    int Error = 0;  // errno of the failed step
    bool Ok() const { return FailedAt == frDone; }
};

// Replaces `fileName` by `data`; the new file gets `mode` (before the umask). The temporary
// file is removed again when a step fails.
TFileReplaceResult ReplaceFileContents(const std::string& fileName, std::string_view data, mode_t mode);

// Test seam: called after the temporary file is complete and before it is renamed, so a test
// can end the process there and show what a crash at that moment leaves behind.
void SetBeforeFileRenameHook(void (*hook)());
