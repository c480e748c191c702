#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Veldra {

/// A JSON value. Objects keep the order of their members, and values read from content know where they were written.
/// Reading a value as the wrong kind answers that kind's empty value, so outside input cannot make it fail.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    /// From a flag or a whole number; a template, so that no pointer turns into a flag.
    template <std::integral T>
    Json(T number) : Json(static_cast<int64_t>(number), std::same_as<T, bool>) {}
    Json(double number);
    /// Keeps the shortest digits that read back as the same float.
    Json(float number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json MakeArray();
    static Json MakeArray(Array items);
    static Json MakeObject();
    static Json MakeObject(Members members);

    /// Nothing when the text is not one well-formed value, or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// As `Parse`, for hand-written text: values remember their place in `file`, a repeated key is refused, and
    /// `error` says what is wrong.
    static std::optional<Json> ParseSource(std::string_view text, const std::string& file, std::string& error);
    /// Compact text. Numbers that are not finite are written as 0, bytes that are not UTF-8 as U+FFFD.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool AsBool(bool otherwise = false) const;
    int64_t AsInteger(int64_t otherwise = 0) const;
    double AsNumber(double otherwise = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Members& Entries() const;

    /// The member's value, or none.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member's value, or null.
    const Json& operator[](std::string_view key) const;

    /// These turn a value of another kind into an empty array or object first.
    Array& EditItems();
    Members& EditEntries();
    void Set(std::string_view key, Json member);
    void Remove(std::string_view key);

    /// "content/items/tools.json: /items/3/recipe"; empty unless the value came from `ParseSource`.
    std::string Where() const;
    /// Makes errors about this value point at the place of `other`.
    void SetPlaceOf(const Json& other) { place = other.place; }

    bool operator==(const Json& other) const;

private:
    struct Place;
    friend class JsonBuilder;

    explicit Json(int64_t number, bool isFlag);

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value;
    std::shared_ptr<const Place> place;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace Veldra
