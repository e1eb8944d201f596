#include "platform/os/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>

namespace {

std::mutex g_Mutex;  // serialises writers and guards the hook
AtomicFile::FaultHook g_FaultHook;

// Writes all of data, retrying on interruption and short writes.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

enum class WriteResult { Done, Failed, Killed };

WriteResult WriteTemporary(int fd, std::string_view text, const AtomicFile::FaultHook& hook) {
    if (!hook) {
        for (std::size_t offset = 0; offset < text.size(); offset += AtomicFile::kChunkSize) {
            const std::size_t size = std::min(AtomicFile::kChunkSize, text.size() - offset);
            if (!WriteAll(fd, text.data() + offset, size)) {
                return WriteResult::Failed;
            }
        }
        return WriteResult::Done;
    }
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

}  // namespace

std::string AtomicFile::TemporaryPath(const std::string& path) {
    return path + ".tmp";
}

void AtomicFile::SetFaultHook(FaultHook hook) {
    const std::lock_guard lock(g_Mutex);
    g_FaultHook = std::move(hook);
}

bool AtomicFile::WriteText(const std::string& path, std::string_view text) {
    if (path.empty() || path.back() == '/') {
        return false;
    }
    const std::lock_guard lock(g_Mutex);

    mode_t mode = 0666;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            return false;
        }
        mode = old.st_mode & 07777;
    }

    const std::string temporary = TemporaryPath(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        return false;
    }
    // open applies the umask; an existing file's bits are restored exactly.
    bool ok = !(old.st_mode != 0 && ::fchmod(fd, mode) != 0);

    if (ok) {
        switch (WriteTemporary(fd, text, g_FaultHook)) {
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
    ok = ok && ::fsync(fd) == 0;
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
