#pragma once

#include <functional>
#include <string>

#include "platform/core/date_time.h"

namespace Veldra {

enum class SignInStatus { Success, InternalError, Canceled };
/// The numbers are the games service's own.
enum class SavedGameRequestStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

struct SavedGameMetadata {
    std::string name;
    TimeSpan totalTimePlayed;
    std::string description;
};

/// Signs the player in and keeps saved games away from the device. Any call may throw; answers come on the main thread.
class GamesService {
public:
    using MetadataCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using BytesCallback = std::function<void(SavedGameRequestStatus, const std::string& bytes)>;

    virtual ~GamesService() = default;

    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string LocalUserId() const = 0;

    /// A saved game that does not exist yet opens as an empty one.
    virtual void Open(const std::string& name, DataSource source, ConflictResolutionStrategy strategy,
                      MetadataCallback done) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& opened, BytesCallback done) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& updated, const std::string& bytes, MetadataCallback done) = 0;
};

}  // namespace Veldra
