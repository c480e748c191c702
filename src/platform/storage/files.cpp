#include "platform/storage/files.h"

#include <array>
#include <cerrno>
#include <map>
#include <mutex>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace Veldra {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerWritesAllRead = 0644;
constexpr size_t ReadChunkBytes = 16 * 1024;

std::error_code LastError() { return {errno, std::generic_category()}; }

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, OwnerWritesAllRead)) {}
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;
};

/// Where the new bytes of `path` go before they take its name: `path.tmp`, or where something is in the way there
/// (a folder, a link, a file of another user's or with a second name), a name of its own beside it. Whatever is in
/// the way is neither written through nor removed: it may be the player's.
int OpenDraft(const fs::path& path, fs::path& draft) {
    draft = fs::path(path) += ".tmp";
    struct stat found{};
    // What a write cut off by a crash leaves there is the game's own, and is taken again.
    const bool free = lstat(draft.c_str(), &found) != 0
                          ? errno == ENOENT
                          : S_ISREG(found.st_mode) && found.st_nlink == 1 && found.st_uid == geteuid();
    if (free) {
        const int descriptor =
            open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, OwnerWritesAllRead);
        if (descriptor >= 0) return descriptor;
    }
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        draft = fmt::format("{}.tmp-{:08x}", path.string(), random());
        const int descriptor =
            open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, OwnerWritesAllRead);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes, fs::path& draft) {
    const OpenFile file(OpenDraft(path, draft));
    if (!file.IsOpen()) {
        const std::error_code error = LastError();
        draft.clear();
        return error;
    }
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.descriptor) == 0 ? std::error_code() : LastError();
}

/// A second name for the file keeps it in place until its replacement arrives. Where the file system has no such
/// links it is moved, and a reader who finds it missing turns to the backup.
std::error_code KeepAsBackup(const fs::path& path, const fs::path& backup) {
    std::error_code error;
    if (!fs::exists(path, error)) return error;
    // Only a file is replaced: a folder or a link of somebody else's under that name is left as it is.
    std::error_code unknown;
    if (const fs::file_status found = fs::symlink_status(backup, unknown);
        fs::exists(found) && !fs::is_regular_file(found)) {
        return std::make_error_code(std::errc::file_exists);
    }
    fs::remove(backup, error);
    fs::create_hard_link(path, backup, error);
    if (error) fs::rename(path, backup, error);
    return error;
}

/// Logs a failed write when it is news: the first for this file, or for a reason other than the last.
void ReportWrite(const fs::path& path, std::error_code error) {
    static std::mutex mutex;
    static std::map<fs::path, std::error_code> failing;
    const std::scoped_lock lock(mutex);
    if (!error) {
        failing.erase(path);
        return;
    }
    const auto [known, isNew] = failing.try_emplace(path, error);
    if (!isNew && known->second == error) return;
    known->second = error;
    Log::Error("Could not write {}: {}", path.string(), error.message());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, ReadChunkBytes> chunk;
    while (const ssize_t count = read(file.descriptor, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

std::error_code TryReplaceFile(const fs::path& path, std::string_view bytes, const fs::path& backup) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    fs::path draft;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) error = WriteAndSync(path, bytes, draft);
    // Without its backup the save still goes ahead: the game being saved is worth more than a copy of the one before
    // it. What keeps the backup from being made is logged, once for each reason.
    if (!error && !backup.empty()) ReportWrite(backup, KeepAsBackup(path, backup));
    if (!error) fs::rename(draft, path, error);
    ReportWrite(path, error);
    if (error) {
        if (!draft.empty()) unlink(draft.c_str());
        return error;
    }
    // The new name survives a power cut only once the folder itself is synced.
    if (const OpenFile directory(folder, O_RDONLY | O_DIRECTORY); directory.IsOpen()) fsync(directory.descriptor);
    return {};
}

fs::path UnusedPath(const fs::path& path) {
    fs::path candidate = path;
    std::error_code ignored;
    for (int number = 2; fs::exists(candidate, ignored); ++number) {
        candidate = fmt::format("{}-{}", path.string(), number);
    }
    return candidate;
}

bool SetAsideDamaged(const fs::path& path) {
    const fs::path aside = UnusedPath(fs::path(path) += ".damaged");
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("{} is damaged and could not be set aside: {}", path.string(), error.message());
        return false;
    }
    Log::Error("{} is damaged and was set aside as {}", path.string(), aside.filename().string());
    return true;
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        if (!error) error = LastError();
        problem = fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message());
    } else if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        problem = fmt::format("The game is already running with the data folder {}", folder.string());
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Veldra
