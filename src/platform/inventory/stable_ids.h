#pragma once

#include <cstdint>
#include <map>

#include "platform/content/content.h"

namespace Veldra {

/// The asset whose `ID()` this is, or none. It searches: keep the answer rather than asking every frame.
template <class T>
const T* FindAssetByID(uint32_t id) {
    for (const T* asset : GameContent().All<T>()) {
        if (asset->ID() == id) return asset;
    }
    return nullptr;
}

/// Saved games refer to these assets by id, and to none of them by 0.
template <class T>
void CheckStableIDs(ContentCheck& check) {
    std::map<uint32_t, const T*> owners;
    for (const T* asset : check.GetContent().template All<T>()) {
        const auto [owner, isFirst] = owners.emplace(asset->ID(), asset);
        if (asset->ID() == 0) {
            check.Error(*asset, "id", "expected an id above 0");
        } else if (!isFirst) {
            check.Error(*asset, "id", fmt::format("\"{}\" has this id already", owner->second->Name()));
        }
    }
}

}  // namespace Veldra
