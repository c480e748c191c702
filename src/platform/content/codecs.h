#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/reader.h"
#include "platform/core/math.h"

// The field types that a schema can list, and the text form of saved records.
namespace Veldra {

// T is a type, which can't stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELDRA_DECLARE_CODEC(T)                                       \
    template <>                                                       \
    struct Codec<T> {                                                 \
        static void Read(Reader& reader, const Json& json, T& value); \
        static Json Write(const T& value);                            \
    }
// NOLINTEND(bugprone-macro-parentheses)

VELDRA_DECLARE_CODEC(bool);
VELDRA_DECLARE_CODEC(float);
VELDRA_DECLARE_CODEC(double);
VELDRA_DECLARE_CODEC(std::string);
/// Kept as written, for a value whose type is known only later.
VELDRA_DECLARE_CODEC(Json);
/// A list of numbers, or one number for all of them.
VELDRA_DECLARE_CODEC(Vec2);
VELDRA_DECLARE_CODEC(Vec3);
VELDRA_DECLARE_CODEC(Vec4);
/// Euler angles in degrees.
VELDRA_DECLARE_CODEC(Quat);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b], [r, g, b, a], or [colour, opacity].
VELDRA_DECLARE_CODEC(Color);

namespace Detail {
std::optional<int64_t> ReadInteger(Reader& reader, const Json& json, int64_t low, int64_t high);
std::optional<int> ReadEnum(Reader& reader, const Json& json, const std::vector<Enumerator>& enumerators);
/// The key of an object's member as a value: a number if it reads as one and `numeric`, otherwise text.
Json KeyAsValue(const Json::Member& member, bool numeric);
std::string ValueAsKey(const Json& value);
/// Makes the class that "type" names (or `fallback`, without one) and reads its fields, if it `matches`.
std::unique_ptr<Object> ReadKind(Reader& reader, const Json& json, const TypeInfo& fallback, bool (*matches)(Object&));
std::unique_ptr<Object> CloneKind(const Object& original, const TypeInfo& fallback, const CloneMap& clones);
}  // namespace Detail

template <std::integral T>
struct Codec<T> {
    static void Read(Reader& reader, const Json& json, T& value) {
        constexpr auto high = static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX));
        value = static_cast<T>(Detail::ReadInteger(reader, json, std::numeric_limits<T>::min(), high).value_or(value));
    }
    static Json Write(T value) { return value; }
};

/// A name in content, a number in a saved record.
template <ScopedEnum E>
struct Codec<E> {
    static void Read(Reader& reader, const Json& json, E& value) {
        if (const auto number = Detail::ReadEnum(reader, json, EnumeratorsOf<E>())) value = static_cast<E>(*number);
    }
    static Json Write(E value) { return static_cast<int>(value); }
};

/// A plain record with a `Describe`.
template <class T>
    requires requires { &T::Describe; }
struct Codec<T> {
    static void Read(Reader& reader, const Json& json, T& value) { TypeOf<T>().Read(reader, json, &value); }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, const CloneMap& clones) { TypeOf<T>().Copy(&from, &to, clones); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(Reader& reader, const Json& json, std::optional<T>& value) {
        if (json.IsNull()) return value.reset();
        reader.Read(json, value ? *value : value.emplace(T{}));
    }
    static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        if (!from) return to.reset();
        CopyValue(*from, to.emplace(T{}), clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(Reader& reader, const Json& json, std::vector<T>& list) {
        if (!reader.Expect(json.IsArray(), json, "a list")) return;
        list.clear();
        list.reserve(json.Items().size());
        for (const Json& item : json.Items()) {
            T value{};
            reader.Read(item, value);
            list.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json::Array items;
        items.reserve(list.size());
        for (const T& value : list) items.push_back(WriteValue(value));
        return Json::MakeArray(std::move(items));
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        to.clear();
        to.reserve(from.size());
        for (const T& original : from) {
            T value{};
            CopyValue(original, value, clones);
            to.push_back(std::move(value));
        }
    }
};

namespace Detail {

/// A dictionary is an object; its keys may be text, numbers, enumerators or assets.
template <class Map>
struct DictionaryCodec {
    using Key = typename Map::key_type;

    static void Read(Reader& reader, const Json& json, Map& map) {
        if (!reader.Expect(json.IsObject(), json, "an object")) return;
        map.clear();
        for (const Json::Member& member : json.Entries()) {
            Key key{};
            reader.Read(KeyAsValue(member, std::is_integral_v<Key> || std::is_enum_v<Key>), key);
            reader.Read(member.value, map[key]);
        }
    }
    static Json Write(const Map& map) {
        Json::Members members;
        for (const auto& [key, value] : map) members.emplace_back(ValueAsKey(WriteValue(key)), WriteValue(value));
        return Json::MakeObject(std::move(members));
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(value, to[key], clones);
    }
};

}  // namespace Detail

template <class Key, class Value, class Less>
struct Codec<std::map<Key, Value, Less>> : Detail::DictionaryCodec<std::map<Key, Value, Less>> {};

template <class Key, class Value>
struct Codec<std::unordered_map<Key, Value>> : Detail::DictionaryCodec<std::unordered_map<Key, Value>> {};

/// The value under `key`, or none.
template <class Map, class Key>
auto FindIn(Map& map, const Key& key) -> decltype(&map.begin()->second) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// One of several registered classes, chosen by "type": `{"type": "Wait", "seconds": 2}`, or just `"Wait"`.
template <std::derived_from<Object> Base>
struct Codec<std::unique_ptr<Base>> {
    static void Read(Reader& reader, const Json& json, std::unique_ptr<Base>& value) {
        const auto matches = [](Object& made) { return dynamic_cast<Base*>(&made) != nullptr; };
        value.reset(static_cast<Base*>(Detail::ReadKind(reader, json, TypeOf<Base>(), matches).release()));
    }
    static void Copy(const std::unique_ptr<Base>& from, std::unique_ptr<Base>& to, const CloneMap& clones) {
        to.reset(from ? static_cast<Base*>(Detail::CloneKind(*from, TypeOf<Base>(), clones).release()) : nullptr);
    }
};

/// A fresh object of the same class with the same content fields.
template <std::derived_from<Object> T>
std::unique_ptr<T> CloneOf(const T& original) {
    return std::unique_ptr<T>(static_cast<T*>(Detail::CloneKind(original, TypeOf<T>(), CloneMap()).release()));
}

template <class T>
std::string WriteRecord(const T& record) {
    return WriteValue(record).Dump();
}

/// Reads a record over `defaults`, which the fields it lacks keep. Nothing when the text is not a record of this shape.
template <class T>
std::optional<T> ReadRecord(std::string_view text, T defaults = {}) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json) return std::nullopt;
    Reader reader;
    reader.Read(*json, defaults);
    if (reader.HasFailed()) return std::nullopt;
    return defaults;
}

}  // namespace Veldra
