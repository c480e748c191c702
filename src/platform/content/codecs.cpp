/*
 * Turns JSON into field values and back. Each Read checks the shape first and reports a mismatch
 * through the Reader, in most cases leaving the value as it was; Write gives a form that the
 * matching Read accepts. The Detail functions do the work that the codec templates in the header
 * share: integers, enumerators, dictionary keys, and objects whose class is chosen at run time.
 */
#include "platform/content/codecs.h"

#include <charconv>
#include <span>

namespace Veldra {
namespace {

// One number fills every component, so 2 read into a Vec3 gives (2, 2, 2). A list must have
// exactly as many items as there are components.
void ReadNumbers(Reader& reader, const Json& json, std::span<float> numbers) {
    if (!json.IsNumber() && json.Items().size() != numbers.size()) {
        return reader.Error(json, fmt::format("expected {} numbers", numbers.size()));
    }
    for (size_t i = 0; i < numbers.size(); ++i) reader.Read(json.IsNumber() ? json : json.Items()[i], numbers[i]);
}

template <int Size>
void ReadVector(Reader& reader, const Json& json, glm::vec<Size, float>& vector) {
    // Treats the vector as an array that starts at x, which relies on its components lying next to
    // each other.
    ReadNumbers(reader, json, {&vector.x, Size});
}

}  // namespace

void Codec<bool>::Read(Reader& reader, const Json& json, bool& value) {
    if (reader.Expect(json.IsBool(), json, "true or false")) value = json.AsBool();
}

void Codec<float>::Read(Reader& reader, const Json& json, float& value) {
    // Tests the value after narrowing: 1e39 is a fine double but becomes infinite as a float, and
    // is refused.
    const bool fits = json.IsNumber() && std::isfinite(static_cast<float>(json.AsNumber()));
    if (reader.Expect(fits, json, "a number")) value = static_cast<float>(json.AsNumber());
}

void Codec<double>::Read(Reader& reader, const Json& json, double& value) {
    if (reader.Expect(json.IsNumber(), json, "a number")) value = json.AsNumber();
}

void Codec<std::string>::Read(Reader& reader, const Json& json, std::string& value) {
    if (reader.Expect(json.IsString(), json, "a text")) value = json.AsString();
}

void Codec<Json>::Read(Reader&, const Json& json, Json& value) { value = json; }
void Codec<Vec2>::Read(Reader& reader, const Json& json, Vec2& value) { ReadVector(reader, json, value); }
void Codec<Vec3>::Read(Reader& reader, const Json& json, Vec3& value) { ReadVector(reader, json, value); }
void Codec<Vec4>::Read(Reader& reader, const Json& json, Vec4& value) { ReadVector(reader, json, value); }

void Codec<Quat>::Read(Reader& reader, const Json& json, Quat& value) {
    // Reading a Vec3 would also take a single number for all three angles, so a rotation has to be
    // a list.
    if (!reader.Expect(json.IsArray(), json, "three angles")) return;
    Vec3 angles;
    reader.Read(json, angles);
    value = FromEuler(angles);
}

void Codec<Color>::Read(Reader& reader, const Json& json, Color& value) {
    const Json::Array& items = json.Items();
    if (const std::optional<Color> parsed = Color::Parse(json.AsString())) {
        value = *parsed;
    } else if (items.size() == 2) {
        // The opacity has to be read second, as reading the colour sets alpha too: ["#DDB996",
        // 0.5] ends with an alpha of 0.5.
        reader.Read(items[0], value);
        reader.Read(items[1], value.a);
    } else if (reader.Expect(items.size() == 3 || items.size() == 4, json, "a colour such as \"#DDB996\"")) {
        // With three items the span covers only the first three channels, and alpha stays 1.
        std::array<float, 4> channels{1, 1, 1, 1};
        ReadNumbers(reader, json, {channels.data(), items.size()});
        value = {channels[0], channels[1], channels[2], channels[3]};
    }
}

Json Codec<bool>::Write(const bool& value) { return value; }
Json Codec<float>::Write(const float& value) { return value; }
Json Codec<double>::Write(const double& value) { return value; }
Json Codec<std::string>::Write(const std::string& value) { return value; }
Json Codec<Json>::Write(const Json& value) { return value; }
Json Codec<Vec2>::Write(const Vec2& value) { return Json::MakeArray({value.x, value.y}); }
Json Codec<Vec3>::Write(const Vec3& value) { return Json::MakeArray({value.x, value.y, value.z}); }
Json Codec<Vec4>::Write(const Vec4& value) { return Json::MakeArray({value.x, value.y, value.z, value.w}); }
Json Codec<Quat>::Write(const Quat& value) { return WriteValue(ToEuler(value)); }
Json Codec<Color>::Write(const Color& value) { return Json::MakeArray({value.r, value.g, value.b, value.a}); }

namespace Detail {

// Both bounds are included. On failure the error is already reported and the caller gets nothing,
// on which the integer codec keeps the value it had.
std::optional<int64_t> ReadInteger(Reader& reader, const Json& json, int64_t low, int64_t high) {
    if (!reader.Expect(json.IsInteger(), json, "a whole number")) return std::nullopt;
    if (json.AsInteger() >= low && json.AsInteger() <= high) return json.AsInteger();
    reader.Error(json, fmt::format("expected a number from {} to {}", low, high));
    return std::nullopt;
}

std::optional<int> ReadEnum(Reader& reader, const Json& json, const std::vector<Enumerator>& enumerators) {
    // Saved records hold the number that the enum codec writes. In content a number falls through
    // to the name lookup and its error.
    if (json.IsInteger() && !reader.IsContent()) return ReadInteger(reader, json, INT32_MIN, INT32_MAX);
    const auto found = std::ranges::find(enumerators, json.AsString(), &Enumerator::name);
    if (found != enumerators.end()) return found->value;

    std::string choices;
    for (const Enumerator& enumerator : enumerators)
        choices.append(choices.empty() ? "" : ", ").append(enumerator.name);
    reader.Error(json, fmt::format("{} is not one of {}", json.Dump(), choices));
    return std::nullopt;
}

Json KeyAsValue(const Json::Member& member, bool numeric) {
    int64_t number = 0;
    const char* end = member.key.data() + member.key.size();
    const std::from_chars_result parsed = std::from_chars(member.key.data(), end, number);
    // The whole key must be a number that fits 64 bits: "12" becomes 12, while "12a" stays text.
    Json key = numeric && parsed.ptr == end && parsed.ec == std::errc{} ? Json(number) : Json(member.key);
    // The new value has no place of its own, so it borrows that of the member's value for error
    // messages.
    key.SetPlaceOf(member.value);
    return key;
}

// Text is used as it is, since Dump would put quotes around it. The number 7 becomes "7", which
// KeyAsValue can turn back into 7.
std::string ValueAsKey(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

std::unique_ptr<Object> ReadKind(Reader& reader, const Json& json, const TypeInfo& fallback, bool (*matches)(Object&)) {
    if (json.IsNull()) return nullptr;
    // The short form is just the name, as in "Wait"; an object names its class under "type" or
    // gets the fallback.
    const Json& typeName = json.IsString() ? json : json["type"];
    const TypeInfo* type = typeName.IsNull() ? &fallback : FindType(typeName.AsString());
    std::unique_ptr<Object> made(type && type->create ? type->create() : nullptr);
    // Catches an unknown name, a class that can't be created and one of the wrong kind. The
    // unique_ptr codec casts the result statically, so it depends on `matches` having passed here.
    if (!made || !matches(*made)) {
        reader.Error(json, fmt::format("\"type\" must name a kind of {}, not {}", fallback.name, typeName.Dump()));
        return nullptr;
    }
    // Works on a copy without "type", which picks the class and is not one of its fields.
    Json fields = json;
    fields.Remove("type");
    reader.NotePlace(*made, json);
    // The cast to void* gives the address of the whole object, whatever its class, rather than
    // that of its Object part.
    type->Read(reader, fields, dynamic_cast<void*>(made.get()));
    return made;
}

std::unique_ptr<Object> CloneKind(const Object& original, const TypeInfo& fallback, const CloneMap& clones) {
    // Looks up the class that the object really has, so a derived object held through a base
    // pointer is cloned with its own fields.
    const TypeInfo* registered = FindType(typeid(original));
    const TypeInfo& type = registered ? *registered : fallback;
    std::unique_ptr<Object> clone(type.create());
    type.Copy(dynamic_cast<const void*>(&original), dynamic_cast<void*>(clone.get()), clones);
    return clone;
}

}  // namespace Detail
}  // namespace Veldra
