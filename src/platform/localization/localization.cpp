/*
 * Loads the texts of the selected language into one lookup map per table, answers lookups from
 * them, and checks string pages for missing, unknown and repeated entries. The constructor picks a
 * locale and fills the maps; SetSelectedLocale refills them before it raises its event, so
 * listeners already read the new language. The maps hold views and pointers into the content's
 * pages, not copies, so those pages must outlive them.
 */
#include "platform/localization/localization.h"

#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/core/log.h"

namespace Veldra {
namespace {

// The first entry is the fallback when the device's language is unknown or not listed.
constexpr std::array Locales{Locale{"en", "English", "English"}, Locale{"ru", "Russian", "Русский"}};
constexpr std::array<std::string_view, 4> TableNames{Tables::UI, Tables::Other, Tables::Items, Tables::Storyline};

/// One feature's share of a string table, with its languages side by side.
class StringTablePage : public Asset {
public:
    using Translations = std::map<std::string, std::string, std::less<>>;

    static void Describe(Schema<StringTablePage>& schema) {
        schema.Field(VELDRA_MEMBER(StringTablePage, table)).Required();
        schema.Field(VELDRA_MEMBER(StringTablePage, entries)).Required();
    }

    std::string table;
    std::map<std::string, Translations, std::less<>> entries;

protected:
    void Check(ContentCheck& check) const override {
        if (std::ranges::find(TableNames, table) == TableNames.end()) {
            check.Error(*this, "table", fmt::format("no string table named \"{}\"", table));
        }
        for (const auto& [key, translations] : entries) {
            for (const Locale& locale : Locales) {
                // Get dereferences the pointer that LoadTables stored, so an entry needs a text in
                // every locale.
                if (translations.contains(locale.code)) continue;
                check.Error(*this, "entries", fmt::format("\"{}\" has no \"{}\" text", key, locale.code));
            }
            for (const auto& [code, text] : translations) {
                if (Localization::FindLocale(code)) continue;
                check.Error(*this, "entries", fmt::format("\"{}\" has the unknown language \"{}\"", key, code));
            }
        }
    }
};

void CheckKeysAreUnique(ContentCheck& check) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const StringTablePage* page : check.GetContent().All<StringTablePage>()) {
        for (const auto& [key, translations] : page->entries) {
            // A page's own map cannot repeat a key, so a clash comes from two pages of one table.
            // The same key in two different tables is fine.
            if (seen.emplace(page->table, key).second) continue;
            check.Error(*page, "entries", fmt::format("\"{}\" is already in \"{}\"", key, page->table));
        }
    }
}

std::string NoSuchKey(std::string_view table, std::string_view key) {
    return fmt::format("no string \"{}\" in \"{}\"", key, table);
}

}  // namespace

VELDRA_ASSET(StringTablePage, "strings", "string table");
VELDRA_CONTENT_RULE(CheckKeysAreUnique);

std::string SystemLanguageCode() {
    if (Engine::Current().Options().headless) return "";
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. "ru_RU.UTF-8" is cut at the underscore and gives
        // "ru"; "C" stays "C", which matches no locale.
        if (value && *value) return {value, std::strcspn(value, "_.@")};
    }
    return "";
}

Localization::Localization() : selected(&Locales.front()) {
    if (const Locale* device = FindLocale(SystemLanguageCode())) selected = device;
    LoadTables();
}

std::span<const Locale> Localization::AvailableLocales() { return Locales; }

const Locale* Localization::FindLocale(std::string_view code) {
    const auto found = std::ranges::find(Locales, code, &Locale::code);
    return found == Locales.end() ? nullptr : &*found;
}

void Localization::SetSelectedLocale(const Locale& locale) {
    // Looked up by code so that `selected` points into Locales and not at the caller's object,
    // which may be a short-lived copy.
    const Locale* available = FindLocale(locale.code);
    if (!available || available == selected) return;
    selected = available;
    LoadTables();
    OnSelectedLocaleChanged.Raise();
}

void Localization::LoadTables() {
    for (const StringTablePage* page : GameContent().All<StringTablePage>()) {
        Table& table = tables[page->table];
        // Overwriting is enough when the language changes, since the set of keys does not depend
        // on it.
        for (const auto& [key, translations] : page->entries) table[key] = FindIn(translations, selected->code);
    }
}

bool Localization::Contains(std::string_view table, std::string_view key) const {
    const Table* texts = FindIn(tables, table);
    return texts && texts->contains(key);
}

const std::string& Localization::Get(std::string_view table, std::string_view key) {
    if (Contains(table, key)) return *tables[table][key];
    // The message doubles as the map key, so each table and key pair is logged once. Map nodes do
    // not move, so the returned reference survives later insertions.
    const auto [missing, isNew] = missingKeys.try_emplace(NoSuchKey(table, key), key);
    if (isNew) Log::Error("There is {}", missing->first);
    return missing->second;
}

const std::string& Localize(std::string_view table, std::string_view key) {
    return Engine::Get<Localization>().Get(table, key);
}

std::string CheckStringKey(const Content& content, std::string_view table, std::string_view key) {
    for (const StringTablePage* page : content.All<StringTablePage>()) {
        if (page->table == table && page->entries.contains(key)) return {};
    }
    return NoSuchKey(table, key);
}

void Detail::ReadStringKey(Reader& reader, const Json& json, const char* table, std::string& key) {
    reader.Read(json, key);
    // An empty key is allowed and means no text. Other keys are looked up later, against the
    // content handed to the check; the lambda keeps its own copy of the key until then.
    if (key.empty() || !reader.IsContent()) return;
    reader.CheckLater(json, [table, key](const Content& content) { return CheckStringKey(content, table, key); });
}

}  // namespace Veldra
