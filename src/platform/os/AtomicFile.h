#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Replaces a file's content so that a crash at any moment leaves either the old content or
// the new one, never a short file: the text goes to a temporary file in the same folder
// (TemporaryPath), which is flushed to disk and renamed over the target; the folder is then
// flushed so the rename itself survives a power cut. Writes from different threads are
// serialised.
class AtomicFile {
  public:
    // Bytes handed to one write call; large texts go out in pieces of this size.
    static constexpr std::size_t kChunkSize = 64 * 1024;

    // False on any failure (missing folder, target is a folder, disk full ...): the temporary
    // file is removed and the old file is left untouched. The new file keeps the old file's
    // permission bits; a new one gets 0666 less the umask.
    static bool WriteText(const std::string& path, std::string_view text);

    // "<path>.tmp": the temporary file WriteText uses for path. A later write replaces a
    // temporary file left by a crash.
    static std::string TemporaryPath(const std::string& path);

    // Test hook that simulates the process dying part-way through a write. While a hook is
    // installed WriteText writes one byte at a time and asks the hook before each byte and once
    // more after the last, passing the bytes written so far (0 .. text size). When it answers
    // true, WriteText stops there as a killed process would: no flush, no rename, the partial
    // temporary file stays on disk, and it returns false. An empty function removes the hook.
    // The hook runs under the writers' lock, so it must not call AtomicFile itself.
    using FaultHook = std::function<bool(std::size_t bytesWritten)>;
    static void SetFaultHook(FaultHook hook);
};
