/*
 * Ties a component's state to its entry in the saved game. `Start` restores it unless that has
 * been done or is switched off, and from then on `SaveSystem` records it until it is unregistered.
 * The `restored` flag, which `SaveSystem` sets and clears, tells whether it takes part.
 */
#include "platform/storage/saver.h"

#include "platform/scene/scenes.h"
#include "platform/storage/save_system.h"

namespace Veldra {
namespace {

void CheckSaverKeysAreUnique(ContentCheck& check) {
    std::map<std::string, const Saver*> byKey;
    for (const SceneAsset* scene : check.GetContent().All<SceneAsset>()) {
        for (const Saver* saver : scene->Root().GetComponentsInChildren<Saver>(Inactive::Include)) {
            // `emplace` keeps the first holder, so three savers with one key give two errors, both
            // naming the first.
            const auto [first, isNew] = byKey.emplace(saver->Key(), saver);
            if (isNew) continue;
            check.Error(*saver, fmt::format("two savers have the key \"{}\": {} and {}", saver->Key(),
                                            first->second->Owner().Path(), saver->Owner().Path()));
        }
    }
}

}  // namespace

VELDRA_CONTENT_RULE(CheckSaverKeysAreUnique);

void Saver::Describe(Schema<Saver>& schema) {
    schema.Field(VELDRA_MEMBER(Saver, key));
    schema.Field(VELDRA_MEMBER(Saver, restoreOnStart));
}

std::string Saver::Key() const { return key.empty() ? std::string(Type().name) : key; }

void Saver::SetKey(std::string value) {
    // Comes before the change, because the saver is looked up for removal by its old key.
    Engine::Get<SaveSystem>().Unregister(*this);
    key = std::move(value);
}

void Saver::Restore() {
    SaveSystem& saves = Engine::Get<SaveSystem>();
    // A copy, since applying may change the saved game.
    const std::string text = saves.Game().GetData(Key());
    Log::Guarded(Type().name, [&] { ApplyData(text); });
    saves.Register(*this);
}

void Saver::DeleteRecord() {
    SaveSystem& saves = Engine::Get<SaveSystem>();
    // With `restored` cleared, neither the next save nor `OnDestroy` writes the deleted entry
    // back.
    saves.Unregister(*this);
    saves.Game().DeleteData(Key());
}

bool Saver::GivesAnyField(const std::string& text, const TypeInfo& type) {
    const std::optional<Json> record = Json::Parse(text);
    return record && record->IsObject() &&
           std::ranges::any_of(type.fields, [&](const FieldInfo& field) { return record->Find(field.name); });
}

void Saver::Start() {
    if (restoreOnStart && !restored) Restore();
    AfterStart();
}

void Saver::OnDestroy() {
    // A saver already retired with its scene is no longer `restored`, and is not recorded twice.
    if (restored && !Engine::Current().IsShuttingDown()) Engine::Get<SaveSystem>().Retire(*this);
}

}  // namespace Veldra
