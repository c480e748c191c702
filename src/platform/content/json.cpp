/*
 * Parses JSON text into values that can tell where they were written, and writes them back as
 * compact text. The builder takes the parser's events and keeps its own stack of open containers;
 * when a file name is given, it also links each value to its parent's place. Readers ask for a
 * value by type and get a fallback when the type differs, so lookups can be chained without
 * checks. The editing methods instead turn the value into the container they need.
 */
#include "platform/content/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Veldra {

/// One step of the way to a value; the step without a parent is the file.
struct Json::Place {
    // Links point only upwards and are shared, so a place stays valid after the value it was made
    // for is copied, moved or destroyed.
    std::shared_ptr<const Place> parent;
    std::string step;
};

/// Builds values from the parser's callbacks, without recursion.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // A null `file` means plain parsing: no places and no check for repeated keys.
    explicit JsonBuilder(const std::string* file) : file(file) {}

    std::optional<Json> Build(std::string_view text) {
        if (!nlohmann::json::sax_parse(text, this)) return std::nullopt;
        return std::move(root);
    }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        // Larger numbers do not fit an int64_t and become doubles, which may round them.
        return number <= INT64_MAX ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::MakeObject()); }
    bool start_array(size_t) override { return Open(Json::MakeArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // Without a file both members are kept, and Find returns the first.
        if (file && open.back()->Find(name)) {
            error = fmt::format("{}: \"{}\" is given twice", open.back()->Where(), name);
            return false;
        }
        nextKey = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& exception) override {
        const std::string_view what = exception.what();
        // The library's message opens with a bracketed id ending in "] ", which is cut off here.
        if (file) error = fmt::format("{}: {}", *file, what.substr(what.find("] ") + 2));
        return false;
    }

    std::string error;

private:
    // The builder does not recurse, but Append and others do, once per level, so the depth has to
    // be bounded.
    static constexpr size_t MaxDepth = 96;

    bool Add(Json value) {
        Json* parent = open.empty() ? nullptr : open.back();
        // Must come before the value is stored: the step is the array's size so far, 0 for the
        // first item, or `nextKey`, which is moved away below.
        if (file) value.place = NextPlace(parent);
        if (!parent) {
            newest = &(root = std::move(value));
        } else if (parent->IsArray()) {
            newest = &parent->EditItems().emplace_back(std::move(value));
        } else {
            newest = &parent->EditEntries().emplace_back(std::move(nextKey), std::move(value)).value;
        }
        return true;
    }

    std::shared_ptr<const Json::Place> NextPlace(const Json* parent) const {
        if (!parent) return std::make_shared<Json::Place>(nullptr, *file);
        return std::make_shared<Json::Place>(parent->place,
                                             parent->IsArray() ? std::to_string(parent->Items().size()) : nextKey);
    }

    bool Open(Json container) {
        if (open.size() == MaxDepth) {
            error = open.back()->Where() + ": nested too deep";
            return false;
        }
        Add(std::move(container));
        // `newest` points at the container where it is stored, not at the argument, so later
        // values land in the tree.
        open.push_back(newest);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    const std::string* file;
    Json root;
    Json* newest = nullptr;
    // The innermost open container comes last. Its ancestors' vectors cannot grow until it is
    // closed, so these pointers stay valid while they are on the stack.
    std::vector<Json*> open;
    std::string nextKey;
};

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
    // Text of plain ASCII is quoted by hand. Anything with control characters or bytes from 0x80
    // up goes to the library, which escapes it and replaces invalid UTF-8 instead of throwing.
    const bool plain = std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c < 0x80; });
    if (!plain) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

// Writes no spaces and keeps members in their stored order. JSON has no infinity or NaN, so those
// are written as 0.
void Append(std::string& out, const Json& json) {
    if (json.IsArray()) {
        out += '[';
        for (const Json& item : json.Items()) {
            if (&item != json.Items().data()) out += ',';
            Append(out, item);
        }
        out += ']';
    } else if (json.IsObject()) {
        out += '{';
        for (const Json::Member& member : json.Entries()) {
            if (&member != json.Entries().data()) out += ',';
            AppendQuoted(out, member.key);
            out += ':';
            Append(out, member.value);
        }
        out += '}';
    } else if (json.IsString()) {
        AppendQuoted(out, json.AsString());
    } else if (json.IsInteger()) {
        // Integers are tested before numbers in general, because going through a double would turn
        // 9007199254740993 into 9007199254740992.
        fmt::format_to(std::back_inserter(out), "{}", json.AsInteger());
    } else if (json.IsNumber()) {
        // Adding 0 turns -0 into 0, which is what it would read back as.
        fmt::format_to(std::back_inserter(out), "{}", std::isfinite(json.AsNumber()) ? json.AsNumber() + 0.0 : 0.0);
    } else if (json.IsBool()) {
        out += json.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
    // One lasting empty value for each type, so that a reference can be returned even when the
    // variant holds something else.
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}

Json::Json(int64_t number, bool isFlag) : value(number) {
    // A flag replaces the number with a bool, so it is written as true or false rather than 1 or
    // 0.
    if (isFlag) value = number != 0;
}

Json::Json(float number) {
    char digits[32];
    double shortest = number;
    // Goes through the shortest text that names the float, so 0.1f becomes 0.1 and not
    // 0.10000000149011612. Should reading it back fail, `shortest` keeps the directly widened
    // value.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, shortest);
    value = shortest;
}

Json Json::MakeArray() { return MakeArray(Array{}); }

Json Json::MakeArray(Array items) {
    Json json;
    json.value = std::move(items);
    return json;
}

Json Json::MakeObject() { return MakeObject({}); }

Json Json::MakeObject(Members members) {
    Json json;
    json.value = std::move(members);
    return json;
}

std::optional<Json> Json::Parse(std::string_view text) { return JsonBuilder(nullptr).Build(text); }

std::optional<Json> Json::ParseSource(std::string_view text, const std::string& file, std::string& error) {
    JsonBuilder builder(&file);
    std::optional<Json> json = builder.Build(text);
    // Empty after a successful parse, whatever the caller's string held before.
    error = std::move(builder.error);
    return json;
}

std::string Json::Dump() const {
    std::string text;
    Append(text, *this);
    return text;
}

bool Json::AsBool(bool otherwise) const { return IsBool() ? std::get<bool>(value) : otherwise; }

// Does not convert: a value held as a double, even 2.0, gives `otherwise`.
int64_t Json::AsInteger(int64_t otherwise) const { return IsInteger() ? std::get<int64_t>(value) : otherwise; }

double Json::AsNumber(double otherwise) const {
    if (IsInteger()) return static_cast<double>(AsInteger());
    return IsNumber() ? std::get<double>(value) : otherwise;
}

const std::string& Json::AsString() const { return GetOrEmpty<std::string>(value); }
const Json::Array& Json::Items() const { return GetOrEmpty<Array>(value); }
const Json::Members& Json::Entries() const { return GetOrEmpty<Members>(value); }

// A linear search in stored order. The pointer lasts only until members are added or removed.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Member::key);
    return found == Entries().end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    // A missing member and one written as null look alike here; Find tells them apart.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

// Anything that is not an array is discarded and becomes an empty one, which also invalidates
// references into the old value.
Json::Array& Json::EditItems() { return IsArray() ? std::get<Array>(value) : value.emplace<Array>(); }

Json::Members& Json::EditEntries() { return IsObject() ? std::get<Members>(value) : value.emplace<Members>(); }

void Json::Set(std::string_view key, Json member) {
    // An existing member keeps its position, and a new one goes last.
    if (Json* existing = Find(key)) {
        *existing = std::move(member);
    } else {
        EditEntries().emplace_back(std::string(key), std::move(member));
    }
}

void Json::Remove(std::string_view key) {
    // EditEntries makes an empty object of any other value, so this is for objects only.
    std::erase_if(EditEntries(), [key](const Member& member) { return member.key == key; });
}

std::string Json::Where() const {
    if (!place) return {};
    std::string path;
    const Place* at = place.get();
    // Walks from the value out to the file, putting each step in front, which gives "a.json:
    // /items/3/name". The file's own value gives just "a.json", and one without a place gives
    // empty text.
    for (; at->parent; at = at->parent.get()) path.insert(0, "/" + at->step);
    return path.empty() ? at->step : at->step + ": " + path;
}

bool Json::operator==(const Json& other) const {
    // An integer and a double are compared as doubles, so 1 equals 1.0. Places take no part in
    // equality, which lets a placeholder match the same text written elsewhere.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    return value == other.value;
}

}  // namespace Veldra
