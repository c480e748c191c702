#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// A component whose state is kept in the saved game under a key. It restores itself in its first-frame step, and from
/// then on is part of every save, active or not. What it holds when it goes away stays in the saved game.
class Saver : public Component {
public:
    static void Describe(Schema<Saver>& schema);

    /// The class's name, unless content gives another.
    std::string Key() const;
    /// Nothing is recorded under the new key before the next `Restore`.
    void SetKey(std::string value);

    /// Applies the entry under the key, or empty text if there is none, and joins the saves.
    void Restore();
    bool IsRestored() const { return restored; }
    /// Deletes the entry under the key, and leaves the saves until the next `Restore`.
    void DeleteRecord();

    virtual std::string RecordData() = 0;
    /// `text` may be empty or damaged.
    virtual void ApplyData(const std::string& text) = 0;
    /// Whether applying `text` would take at least one value from it: a saved game is judged by this before the
    /// scenes whose savers would read it are loaded. It changes nothing.
    virtual bool Reads(const std::string& text) const = 0;

protected:
    /// The first-frame step of a derived class; it follows the restoring.
    virtual void AfterStart() {}
    void OnDestroy() override;

    /// Reads a record over `defaults`. Nothing for empty text, and for unreadable text, which is logged.
    template <class Record>
    std::optional<Record> Parse(const std::string& text, Record defaults = {}) const {
        std::optional<Record> record = ReadRecord(text, std::move(defaults));
        if (!record && !text.empty()) Log::Warning("The saved record \"{}\" is unreadable: {}", Key(), text);
        return record;
    }

    /// Whether `Record` reads `text` whole, and `text` gives at least one of its fields.
    template <class Record>
    static bool GivesFieldsOf(const std::string& text) {
        return ReadRecord<Record>(text).has_value() && GivesAnyField(text, TypeOf<Record>());
    }

private:
    friend class SaveSystem;

    void Start() final;
    static bool GivesAnyField(const std::string& text, const TypeInfo& type);

    std::string key;
    /// Off for one whose key is completed at run time, by code that then calls `Restore`.
    bool restoreOnStart = true;
    bool restored = false;
};

/// A saver whose whole state is one record with a `Describe`. Content may give its starting values as "data".
template <class Record>
class Saved : public Saver {
public:
    using Data = Record;

    static void Describe(Schema<Saved>& schema) {
        schema.template Base<Saver>();
        schema.Field(VELDRA_MEMBER(Saved, data));
    }

    std::string RecordData() override {
        OnRecording();
        return WriteRecord(data);
    }

    void ApplyData(const std::string& text) override {
        std::optional<Data> record = Parse(text, data);
        if (!record) return;
        data = std::move(*record);
        OnApplied();
    }

    bool Reads(const std::string& text) const override { return GivesFieldsOf<Data>(text); }

protected:
    /// The place to copy state that lives elsewhere into `data`.
    virtual void OnRecording() {}
    /// `data` has been replaced by a saved record: the place to raise change events.
    virtual void OnApplied() {}

    Data data{};
};

}  // namespace Veldra
