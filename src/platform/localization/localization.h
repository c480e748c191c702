#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/content/content.h"
#include "platform/core/engine.h"
#include "platform/core/number_format.h"

namespace Veldra {

namespace Tables {
inline constexpr char UI[] = "UI Table";
inline constexpr char Other[] = "Other Table";
inline constexpr char Items[] = "Items Table";
inline constexpr char Storyline[] = "Storyline";
}  // namespace Tables

struct Locale {
    std::string_view code;
    std::string_view englishName;
    std::string_view nativeName;
};

/// The selected language, and the game's texts in it. It starts as the device's language if the game has that one.
class Localization : public System {
public:
    Localization();

    static std::span<const Locale> AvailableLocales();
    /// None when the game does not have that language.
    static const Locale* FindLocale(std::string_view code);

    const Locale& SelectedLocale() const { return *selected; }
    /// `locale` is one of the available ones.
    void SetSelectedLocale(const Locale& locale);

    bool Contains(std::string_view table, std::string_view key) const;
    /// A key that the table lacks is logged as an error, once, and stands in for its text.
    const std::string& Get(std::string_view table, std::string_view key);

    Event<> OnSelectedLocaleChanged;

private:
    using Table = std::map<std::string_view, const std::string*>;

    void LoadTables();

    const Locale* selected;
    std::map<std::string_view, Table> tables;
    std::map<std::string, std::string> missingKeys;
};

/// The device's language, such as "ru". Empty when unknown, and in a headless run, which must not depend on it.
std::string SystemLanguageCode();

/// A text in the selected language. It stays valid for as long as the engine runs.
const std::string& Localize(std::string_view table, std::string_view key);

/// The same with its "{0}", "{1}"... filled in.
template <class First, class... Rest>
std::string Localize(std::string_view table, std::string_view key, const First& first, const Rest&... rest) {
    return FormatText(Localize(table, key), first, rest...);
}

/// For the checks of content: what is wrong with naming this key, or nothing.
std::string CheckStringKey(const Content& content, std::string_view table, std::string_view key);

/// A content field that names a text, such as `StringKey<Tables::Storyline> title`. A key that the table lacks is a
/// content error.
template <const char* Table>
struct StringKey {
    bool IsEmpty() const { return key.empty(); }
    /// Empty for an empty key.
    template <class... Args>
    std::string Text(const Args&... arguments) const {
        return IsEmpty() ? std::string() : Localize(Table, key, arguments...);
    }

    std::string key;
};

namespace Detail {
void ReadStringKey(Reader& reader, const Json& json, const char* table, std::string& key);
}

template <const char* Table>
struct Codec<StringKey<Table>> {
    static void Read(Reader& reader, const Json& json, StringKey<Table>& value) {
        Detail::ReadStringKey(reader, json, Table, value.key);
    }
    static Json Write(const StringKey<Table>& value) { return value.key; }
};

}  // namespace Veldra
