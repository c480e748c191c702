/*
 * Gathers one saver of each type under each key found in the content's templates, and answers from
 * them whether saved records are readable. The constructor fills the map, inactive objects
 * included, and the queries only read it; ReadableRecords passes Reads to the game as the test for
 * its records.
 */
#include "platform/storage/saver_index.h"

#include <cctype>

#include "platform/scene/references.h"
#include "platform/storage/saver.h"

namespace Veldra {

SaverIndex::SaverIndex() {
    // Scenes are templates too.
    for (const TemplateAsset* asset : Engine::Current().GetContent().All<TemplateAsset>()) {
        for (const Saver* saver : asset->Root().GetComponentsInChildren<Saver>(Inactive::Include)) {
            std::vector<const Saver*>& kinds = saversByKey[saver->Key()];
            const auto sameKind = [&](const Saver* other) { return &other->Type() == &saver->Type(); };
            if (std::ranges::none_of(kinds, sameKind)) kinds.push_back(saver);
        }
    }
}

bool SaverIndex::Reads(const std::string& key, const std::string& record) const {
    auto found = saversByKey.find(key);
    // The number that completes a template's key may follow a key that ends in digits itself.
    for (size_t length = key.size();
         found == saversByKey.end() && length > 1 && std::isdigit(static_cast<unsigned char>(key[length - 1]));) {
        // With `Tree` and `Tree1` known, `Tree12` finds `Tree1`: one digit is dropped at a time,
        // so the longest known key wins.
        found = saversByKey.find(std::string_view(key).substr(0, --length));
    }
    if (found == saversByKey.end()) return false;
    return std::ranges::any_of(found->second, [&](const Saver* saver) { return saver->Reads(record); });
}

size_t SaverIndex::ReadableRecords(const SavedGame& game) const {
    if (game.IsFromNewerVersion()) return 0;
    return game.CountRecords([this](const std::string& key, const std::string& data) { return Reads(key, data); });
}

}  // namespace Veldra
