/*
 * Keeps the table of types that content can name, and walks a type's field list to read, write or
 * copy an instance through untyped addresses. Each field holds an offset and a set of codec
 * functions, so one loop serves any described type: add the offset to the instance's address, then
 * call the field's function. Registration fills the table, and the lookups by name or by C++ type
 * read it.
 */
#include "platform/content/schema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/content/reader.h"

namespace Veldra {
namespace {

struct Registry {
    std::map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// A local static is built on first use, so registrations that run during static initialisation
// find the table ready, whichever source file comes first.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Map, class Key>
const TypeInfo* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

bool Detail::RegisterType(const std::type_info& id, const TypeInfo& type) {
    // `emplace` keeps an entry that is already there and returns it. Registering the same
    // `TypeInfo` again therefore passes, while a different one under the same name stops the
    // program.
    if (TheRegistry().byName.emplace(type.name, &type).first->second != &type) {
        fmt::print(stderr, "Two registered types are named {}\n", type.name);
        std::abort();
    }
    TheRegistry().byId.emplace(id, &type);
    return true;
}

const TypeInfo* FindType(std::string_view name) { return Lookup(TheRegistry().byName, name); }

const TypeInfo* FindType(const std::type_info& id) { return Lookup(TheRegistry().byId, id); }

std::vector<const TypeInfo*> RegisteredTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheRegistry().byName) types.push_back(type);
    return types;
}

void TypeInfo::Read(Reader& reader, const Json& json, void* instance) const {
    if (!reader.Expect(json.IsObject(), json, "an object")) return;
    for (const FieldInfo& field : fields) {
        void* value = static_cast<char*>(instance) + field.offset;
        // A field that is not given, and that no branch below handles, keeps the value the
        // instance already had.
        if (const Json* given = json.Find(field.name)) {
            field.type->read(reader, *given, value);
        } else if (reader.IsContent() && field.linked) {
            Json link = field.required ? Reader::RequiredLink : Reader::OptionalLink;
            link.SetPlaceOf(json);
            field.type->read(reader, link, value);
        } else if (reader.IsContent() && field.required) {
            reader.Error(json, fmt::format("{} needs the field \"{}\"", name, field.name));
        }
    }
    if (!reader.IsContent()) return;
    for (const Json::Member& member : json.Entries()) {
        if (std::ranges::find(fields, member.key, &FieldInfo::name) == fields.end()) {
            reader.Error(member.value, fmt::format("{} has no field \"{}\"", name, member.key));
        }
    }
}

Json TypeInfo::Write(const void* instance) const {
    Json::Members members;
    members.reserve(fields.size());
    for (const FieldInfo& field : fields) {
        members.emplace_back(std::string(field.name),
                             field.type->write(static_cast<const char*>(instance) + field.offset));
    }
    return Json::MakeObject(std::move(members));
}

void TypeInfo::Copy(const void* from, void* to, const CloneMap& clones) const {
    for (const FieldInfo& field : fields) {
        field.type->copy(static_cast<const char*>(from) + field.offset, static_cast<char*>(to) + field.offset, clones);
    }
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    // The first match wins if a name occurs twice. The answer points into `methods`, so it holds
    // only while that list is unchanged.
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

}  // namespace Veldra
