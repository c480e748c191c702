#include <map>

#include "platform/core/routine.h"
#include "platform/services/games_service.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_providers.h"
#include "platform/storage/files.h"
#include "platform/storage/nrbf.h"

namespace Veldra::Local {
namespace {

using Status = SavedGameRequestStatus;

std::string BytesFile(const std::string& name) { return "cloud/" + name + ".bin"; }
std::string MetadataFile(const std::string& name) { return "cloud/" + name + ".json"; }

/// Its cloud is the folder `services/cloud/`. It answers within the call where it can, so that the save made while
/// quitting is uploaded too.
class LocalGames : public GamesService, public Object {
public:
    explicit LocalGames(Host& host) : host(host), options(host.settings.games) {}
    ~LocalGames() override { FinishUpload(); }

    void Authenticate(std::function<void(SignInStatus)> done) override {
        host.Respond(options, "authenticate", [this, done](bool failed) {
            authenticated = !failed;
            done(failed ? SignInStatus::InternalError : SignInStatus::Success);
        });
    }

    bool IsAuthenticated() const override { return authenticated; }
    std::string LocalUserId() const override { return authenticated ? options.userId : ""; }

    void Open(const std::string& name, DataSource, ConflictResolutionStrategy, MetadataCallback done) override {
        host.RespondAtOnce(options, "open", [this, name, done](bool failed) {
            if (failed) return done(Status::InternalError, {name});
            FinishUpload();
            // Damaged, it is set aside, and the saved game opens as one that has not been written yet.
            const Json metadata = host.ReadJson(MetadataFile(name), [](const Json& json) {
                return json["playedSeconds"].IsNumber() &&
                       (!json.Find("description") || json["description"].IsString());
            });
            const TimeSpan played = TimeSpan::FromSeconds(metadata["playedSeconds"].AsNumber());
            claimedAtOpen[name] = played;
            done(Status::Success, {name, played, metadata["description"].AsString()});
        });
    }

    void ReadBinaryData(const SavedGameMetadata& opened, BytesCallback done) override {
        host.RespondAtOnce(options, "read", [this, file = BytesFile(opened.name), done](bool failed) {
            if (failed) return done(Status::InternalError, {});
            const std::optional<std::string> bytes = host.ReadBytes(file);
            // One that is there but cannot be opened is no copy that was never written.
            if (!bytes && host.IsStuck(file)) return done(Status::InternalError, {});
            done(Status::Success, bytes.value_or(""));
        });
    }

    void CommitUpdate(const SavedGameMetadata& updated, const std::string& bytes, MetadataCallback done) override {
        host.RespondAtOnce(options, "commit", [this, updated, bytes, done](bool failed) {
            if (failed) return done(Status::InternalError, updated);
            // The game writes over a copy that claims more play only when it could not use it.
            const auto claimed = claimedAtOpen.find(updated.name);
            const bool claimedMore = claimed != claimedAtOpen.end() && claimed->second > updated.totalTimePlayed;
            RunRoutine(this, Upload(updated, bytes, claimedMore, done));
        });
    }

private:
    Routine Upload(SavedGameMetadata updated, std::string bytes, bool claimedMore, MetadataCallback done) {
        FinishUpload();
        // The bytes go first: a crash in between must not leave old bytes that claim the new played time.
        const Task<bool> writing = RunInBackground([&host = host, updated, bytes = std::move(bytes), claimedMore] {
            const std::string file = BytesFile(updated.name);
            const std::optional<std::string> old = host.ReadBytes(file);
            // A copy that cannot be opened is left whole, its bytes and its play time together; it was logged when
            // it was found.
            if (host.IsStuck(file) || host.IsStuck(MetadataFile(updated.name))) return false;
            // Bytes that are not a stream of one text are kept aside, and so are those that the game would not take.
            if (old && (claimedMore || !Nrbf::ReadString(*old))) host.SetAside(file);
            const Json metadata = Json::MakeObject(
                {{"playedSeconds", updated.totalTimePlayed.TotalSeconds()}, {"description", updated.description}});
            return host.WriteBytes(file, bytes) && host.WriteJson(MetadataFile(updated.name), metadata);
        });
        upload = writing;
        if (Engine::Current().Options().headless) FinishUpload();
        const bool written = co_await writing;
        done(written ? Status::Success : Status::InternalError, updated);
    }

    void FinishUpload() const {
        if (upload) upload->Wait();
    }

    Host& host;
    const GamesOptions& options;
    bool authenticated = false;
    std::optional<Task<bool>> upload;
    /// The play that each saved game claimed when it was last opened.
    std::map<std::string, TimeSpan> claimedAtOpen;
};

}  // namespace

std::unique_ptr<GamesService> MakeGames(Host& host) { return std::make_unique<LocalGames>(host); }

}  // namespace Veldra::Local
