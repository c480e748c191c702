#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Veldra {

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file by write, sync, rename, so that a crash leaves either the old bytes or the new. The file it
/// replaces becomes `backup` when that is given; a folder or a link under the backup's name is left as it is, and the
/// write goes on without a backup, logged as a failure is. A failure leaves the old file whole and is logged, once for
/// as long as the same file keeps failing for the same reason: a full disk must not fill the log as well. Answers why
/// it failed; nothing on success.
[[nodiscard]] std::error_code TryReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                             const std::filesystem::path& backup = {});
/// The same, answering whether the file was written.
[[nodiscard]] inline bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                      const std::filesystem::path& backup = {}) {
    return !TryReplaceFile(path, bytes, backup);
}

/// `path`, or `path` with the lowest number appended that names no existing file.
std::filesystem::path UnusedPath(const std::filesystem::path& path);

/// Moves a file that cannot be read to `….damaged` (numbered when that is taken), out of the way of the next write,
/// and logs where. False, also logged, when it could not be moved: then nothing may write to `path`.
bool SetAsideDamaged(const std::filesystem::path& path);

/// Keeps other processes out of a folder for as long as it lives. The system lets go of it when the process dies.
class FolderLock {
public:
    /// Creates the folder when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Why the game must not run on this folder, for the player to read; empty when the lock is held.
    const std::string& Problem() const { return problem; }

private:
    int descriptor = -1;
    std::string problem;
};

}  // namespace Veldra
