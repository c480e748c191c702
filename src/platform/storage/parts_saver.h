#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/storage/saver.h"

namespace Veldra {

/// Saves an entry for each `Part` on and below its object, in hierarchy order, as the list `Entries` of a `Data`
/// record. The parts are gathered when the saver is enabled. Entries past the parts found are kept as they were read.
template <class Part, class Data, auto Entries>
class PartsSaver : public Saver {
public:
    using Entry = typename std::remove_cvref_t<decltype(std::declval<Data&>().*Entries)>::value_type;

    std::string RecordData() override {
        Capture();
        return WriteRecord(data);
    }

    void ApplyData(const std::string& text) override {
        if (std::optional<Data> record = Parse<Data>(text)) data = std::move(*record);
        const std::vector<Entry>& entries = data.*Entries;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (Part* part = parts[i].Get()) Apply(*part, i < entries.size() ? &entries[i] : nullptr);
        }
    }

    bool Reads(const std::string& text) const override { return GivesFieldsOf<Data>(text); }

protected:
    /// The entry that keeps the part's state.
    virtual Entry Take(const Part& part) const = 0;
    /// `entry` is none for a part that the record has no entry for.
    virtual void Apply(Part& part, const Entry* entry) const = 0;

private:
    void OnEnable() override {
        const std::vector<Part*> found = Owner().template GetComponentsInChildren<Part>(Inactive::Include);
        parts.assign(found.begin(), found.end());
        data = {};
        Capture();
    }

    void Capture() {
        std::vector<Entry>& entries = data.*Entries;
        entries.resize(std::max(entries.size(), parts.size()));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (const Part* part = parts[i].Get()) entries[i] = Take(*part);
        }
    }

    std::vector<Ref<Part>> parts;
    Data data;
};

}  // namespace Veldra
