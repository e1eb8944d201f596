#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Replaces a file's content so that a crash at any moment leaves either the old content or
// the new one, never a short file: the content goes to a temporary file of a unique name in the
// same folder (TemporaryPath followed by six characters), which is flushed to disk and renamed
// over the target; the folder is then flushed so the rename itself survives a power cut. Every
// replacement holds an exclusive advisory lock (flock) on the target's folder while it writes
// and renames, so writers in different threads or processes never tear a file.
class AtomicFile {
  public:
    // Bytes handed to one write call; large contents go out in pieces of this size.
    static constexpr std::size_t kChunkSize = 64 * 1024;

    // False on any failure (missing folder, target is a folder, disk full ...): the temporary
    // file is removed and the old file is left untouched. The new file keeps the old file's
    // permission bits; a new one gets 0666 less the umask.
    static bool WriteText(const std::string& path, std::string_view text);

    // Replaces `to` with a copy of the regular file `from` in the same way; the copy is renamed
    // into place only when its length is the source's. False (the old `to` untouched) otherwise.
    static bool CopyFile(const std::string& from, const std::string& to);

    // "<path>.tmp-": the start of the temporary names used for path (six characters follow).
    // A crash leaves such a file behind; the next replacement of path removes it.
    static std::string TemporaryPath(const std::string& path);

    // Test hook that simulates the process dying part-way through a write. While a hook is
    // installed WriteText writes one byte at a time and asks the hook before each byte and once
    // more after the last, passing the bytes written so far (0 .. text size). When it answers
    // true, WriteText stops there as a killed process would: no flush, no rename, the partial
    // temporary file stays on disk, and it returns false. An empty function removes the hook.
    using FaultHook = std::function<bool(std::size_t bytesWritten)>;
    static void SetFaultHook(FaultHook hook);
    // The same for CopyFile, asked before each chunk and once after the last with the target
    // and the bytes copied so far.
    using CopyFaultHook = std::function<bool(const std::string& to, std::int64_t bytesCopied)>;
    static void SetCopyFaultHook(CopyFaultHook hook);
    // Test hook: while on, every write fails as on a full disk (ENOSPC).
    static void SetDiskFull(bool full);
};
