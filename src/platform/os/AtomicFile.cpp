/*
 * Both public writers check the target name, copy the installed hook, take the folder lock and
 * hand Replace a callback that fills the temporary file. Replace works out the mode, clears
 * leftovers, creates the temporary file, runs the callback, then flushes, closes and renames in
 * that order. The callback's WriteResult decides whether an unfinished temporary file is removed
 * or left lying. The hooks and the disk-full flag are shared by the whole process, so setting one
 * affects writers on other threads too.
 */
#include "platform/os/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

std::mutex g_HookMutex;  // guards the hooks
AtomicFile::FaultHook g_FaultHook;
AtomicFile::CopyFaultHook g_CopyFaultHook;
std::atomic<bool> g_DiskFull{false};

// Writes all of data, retrying on interruption and short writes.
bool WriteAll(int fd, const char* data, std::size_t size) {
    // The simulated failure comes before the first byte and sets errno as a real full disk would.
    if (g_DiskFull.load()) {
        errno = ENOSPC;
        return false;
    }
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // An interrupted call has written nothing, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A short write is not an error: if 60 of 100 bytes went out, the next call starts 60
        // further on with 40 left.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A bare name such as "a.txt" has an empty parent, which open() would reject, so it becomes ".";
// "x/a.txt" gives "x".
std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

bool SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The process's umask, read without changing it (umask() itself is not thread-safe).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // For a line "Umask:", tab, "0022", substr(6) leaves the tab and the digits; stoul skips
        // the tab and reads them as octal.
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
        }
    }
    return 022;
}

// An exclusive advisory lock on the target's folder for the life of the object: one lock for
// all writers, in any process, that replace files there.
class FolderLock {
  public:
    explicit FolderLock(const std::string& path)
        : m_Fd(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_Fd >= 0) {
            // Waits until the current holder lets go. A signal only restarts the wait; any other
            // error drops the descriptor, so Held() answers false.
            while (::flock(m_Fd, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    ::close(m_Fd);
                    m_Fd = -1;
                    break;
                }
            }
        }
    }
    ~FolderLock() {
        if (m_Fd >= 0) {
            ::close(m_Fd);  // closing the descriptor releases the lock
        }
    }
    // A copy would close the same descriptor twice, and the first close would end the lock while
    // the other object still relied on it.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return m_Fd >= 0; }

  private:
    int m_Fd = -1;
};

// Removes the temporary files a crashed replacement of path left. Only called under the folder
// lock, when no live writer has one open.
void RemoveStale(const std::string& path) {
    // For "/d/a.txt" the prefix is "a.txt.tmp-"; only the file name counts, since the entries are
    // compared by name.
    const std::string prefix = std::filesystem::path(AtomicFile::TemporaryPath(path)).filename();
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOf(path), ec);
    for (const std::filesystem::directory_iterator end{}; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kindEc;
        // The exact length keeps longer names with the same start out of this: "a.txt.tmp-Ab12Cd"
        // has 10 + 6 characters and matches. Errors here are ignored, as a leftover does not
        // hinder the new write.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(kindEc)) {
            std::filesystem::remove(it->path(), kindEc);
        }
    }
}

// Failed makes Replace delete the temporary file; Killed makes it leave the file as it is.
enum class WriteResult { Done, Failed, Killed };

WriteResult WriteTemporary(int fd, std::string_view text, const AtomicFile::FaultHook& hook) {
    if (!hook) {
        for (std::size_t offset = 0; offset < text.size(); offset += AtomicFile::kChunkSize) {
            // The last piece is whatever remains: 150000 bytes go out as 65536, 65536 and 18928.
            const std::size_t size = std::min(AtomicFile::kChunkSize, text.size() - offset);
            if (!WriteAll(fd, text.data() + offset, size)) {
                return WriteResult::Failed;
            }
        }
        return WriteResult::Done;
    }
    // The bound includes text.size() so that the hook is asked once after the last byte: three
    // bytes give the offsets 0, 1, 2 and 3, with a write at the first three.
    for (std::size_t offset = 0; offset <= text.size(); ++offset) {
        if (hook(offset)) {
            return WriteResult::Killed;
        }
        if (offset < text.size() && !WriteAll(fd, text.data() + offset, 1)) {
            return WriteResult::Failed;
        }
    }
    return WriteResult::Done;
}

// `length` is the size measured when the source was opened. The loop reads to the end of the file
// whatever that size says, and the comparison at the end rejects a source that grew or shrank
// meanwhile.
WriteResult CopyTemporary(int fd, int source, std::int64_t length, const std::string& to,
                          const AtomicFile::CopyFaultHook& hook) {
    std::vector<char> buffer(AtomicFile::kChunkSize);
    std::int64_t copied = 0;
    while (true) {
        if (hook && hook(to, copied)) {
            return WriteResult::Killed;
        }
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return WriteResult::Failed;
        }
        if (got == 0) {
            break;
        }
        if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(got))) {
            return WriteResult::Failed;
        }
        copied += got;
    }
    return copied == length ? WriteResult::Done : WriteResult::Failed;
}

// Creates the temporary file, lets `fill` write it, then flushes and renames it over path.
// The caller holds the folder lock.
template <typename Fill>
bool Replace(const std::string& path, Fill&& fill) {
    mode_t mode = 0666 & ~CurrentUmask();
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        // Folders, devices and other special targets are refused before anything is created or
        // removed.
        if (!S_ISREG(old.st_mode)) {
            return false;
        }
        mode = old.st_mode & 07777;
    }
    // Must come before mkostemp, because the new temporary file would match the same pattern and
    // be deleted.
    RemoveStale(path);
    // mkostemp overwrites the six X in place, so this string holds the real name for the later
    // rename or unlink.
    std::string temporary = AtomicFile::TemporaryPath(path) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // mkostemp creates the file with 0600, so the wanted mode has to be set explicitly.
    bool ok = ::fchmod(fd, mode) == 0;
    if (ok) {
        switch (fill(fd)) {
            case WriteResult::Killed:
                ::close(fd);
                return false;
            case WriteResult::Failed:
                ok = false;
                break;
            case WriteResult::Done:
                break;
        }
    }
    // A full disk may refuse only the flush; an empty content is refused there too.
    ok = ok && !g_DiskFull.load() && ::fsync(fd) == 0;
    // close() stands first so that it runs even after an earlier failure; its own error also
    // prevents the rename.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new content is in place; a folder that cannot be flushed (some file systems refuse)
    // does not undo that.
    SyncFolder(path);
    return true;
}

}  // namespace

std::string AtomicFile::TemporaryPath(const std::string& path) {
    return path + ".tmp-";
}

void AtomicFile::SetFaultHook(FaultHook hook) {
    const std::lock_guard lock(g_HookMutex);
    g_FaultHook = std::move(hook);
}

void AtomicFile::SetCopyFaultHook(CopyFaultHook hook) {
    const std::lock_guard lock(g_HookMutex);
    g_CopyFaultHook = std::move(hook);
}

void AtomicFile::SetDiskFull(bool full) {
    g_DiskFull = full;
}

bool AtomicFile::WriteText(const std::string& path, std::string_view text) {
    if (path.empty() || path.back() == '/') {
        return false;
    }
    // The hook is copied under the mutex and called without it, so a change made during this write
    // takes effect from the next call.
    FaultHook hook;
    {
        const std::lock_guard lock(g_HookMutex);
        hook = g_FaultHook;
    }
    const FolderLock folder(path);
    if (!folder.Held()) {
        return false;
    }
    return Replace(path, [&](int fd) { return WriteTemporary(fd, text, hook); });
}

bool AtomicFile::CopyFile(const std::string& from, const std::string& to) {
    if (to.empty() || to.back() == '/') {
        return false;
    }
    // The open descriptor stays on the old content even when `to` names the same file, since the
    // rename replaces only the name.
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(source);
        return false;
    }
    CopyFaultHook hook;
    {
        const std::lock_guard lock(g_HookMutex);
        hook = g_CopyFaultHook;
    }
    bool ok = false;
    {
        const FolderLock folder(to);
        ok =
            folder.Held() && Replace(to, [&](int fd) {
                return CopyTemporary(fd, source, static_cast<std::int64_t>(info.st_size), to, hook);
            });
    }
    ::close(source);
    return ok;
}
