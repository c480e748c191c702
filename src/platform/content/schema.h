#pragma once

#include <bit>
#include <cstddef>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/content/json.h"
#include "platform/core/object.h"

namespace Veldra {

class CloneMap;
class Reader;

/// How values of one C++ type are read, written and cloned. `codecs.h` has the common ones; specialise it for another:
///     static void Read(Reader& reader, const Json& json, T& value);
///     static Json Write(const T& value);                                // only if it is ever saved
///     static void Copy(const T& from, T& to, const CloneMap& clones);   // only if `=` will not do
template <class T>
struct Codec;

template <class T>
Json WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        throw std::logic_error(fmt::format("a {} cannot be saved", TypeName<T>()));
    }
}

template <class T>
void CopyValue(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Copy(from, to, clones); }) {
        Codec<T>::Copy(from, to, clones);
    } else {
        to = from;
    }
}

/// A `Codec` with its type erased.
struct ValueType {
    void (*read)(Reader& reader, const Json& json, void* value);
    Json (*write)(const void* value);
    void (*copy)(const void* from, void* to, const CloneMap& clones);
};

template <class T>
inline constexpr ValueType ValueTypeOf{
    [](Reader& reader, const Json& json, void* value) { Codec<T>::Read(reader, json, *static_cast<T*>(value)); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](const void* from, void* to, const CloneMap& clones) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), clones);
    },
};

struct FieldInfo {
    /// Content must give this field.
    void Required() { required = true; }

    std::string_view name;
    std::ptrdiff_t offset = 0;
    const ValueType* type = nullptr;
    bool required = false;
    bool linked = false;
};

/// A method that content can call by name.
struct MethodInfo {
    std::string_view name;
    /// Reads the argument, and makes the call unless `self` is none.
    std::function<void(Object* self, Reader& reader, const Json& argument)> call;
};

/// What a schema says about a type. `instance` is always the address of the whole object.
struct TypeInfo {
    void Read(Reader& reader, const Json& json, void* instance) const;
    Json Write(const void* instance) const;
    void Copy(const void* from, void* to, const CloneMap& clones) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    std::string_view name;
    /// None for an abstract class, and for a plain record.
    Object* (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

template <class T>
const TypeInfo& TypeOf();

/// Collects the content fields of `T` in its `static void Describe(Schema<T>&)`. The one list drives loading, checking,
/// cloning and saved records. A class that adds no field needs no `Describe`; one that does starts with `Base<B>()`.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : type(type) {}

    template <class B>
    void Base() {
        // Any aligned address shows how far into a T its B lies.
        T* const whole = std::bit_cast<T*>(alignof(T) * 1024);
        const std::ptrdiff_t shift = std::bit_cast<char*>(static_cast<B*>(whole)) - std::bit_cast<char*>(whole);
        for (const FieldInfo& field : TypeOf<B>().fields) type.fields.emplace_back(field).offset += shift;
        for (const MethodInfo& method : TypeOf<B>().methods) type.methods.push_back(method);
    }

    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::* member) {
        // A pointer to a data member is its offset.
        V T::* const own = member;
        return type.fields.emplace_back(FieldInfo{name, std::bit_cast<std::ptrdiff_t>(own), &ValueTypeOf<V>});
    }

    /// A reference that content may leave out: it then names the first `V` on this object or below it, if there is one.
    template <class V, class Owner>
    FieldInfo& Link(std::string_view name, Ref<V> Owner::* member) {
        FieldInfo& field = Field(name, member);
        field.linked = true;
        return field;
    }

    /// Lets content events and animation events call a method.
    template <class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)()) {
        type.methods.push_back({name, [method](Object* self, Reader&, const Json&) {
                                    if (self) (static_cast<T*>(self)->*method)();
                                }});
    }

    template <class Result, class Owner, class Argument>
    void Method(std::string_view name, Result (Owner::*method)(Argument)) {
        type.methods.push_back({name, [method](Object* self, Reader& reader, const Json& json) {
                                    std::remove_cvref_t<Argument> argument{};
                                    Codec<decltype(argument)>::Read(reader, json, argument);
                                    if (self) (static_cast<T*>(self)->*method)(argument);
                                }});
    }

private:
    TypeInfo& type;
};

namespace Detail {

template <class B>
B* DescribedBase(void (*describe)(Schema<B>&));

template <class T>
TypeInfo BuildType() {
    TypeInfo type{TypeName<T>()};
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        type.create = []() -> Object* { return new T(); };
    }
    Schema<T> schema(type);
    if constexpr (requires { T::Describe(schema); }) {
        T::Describe(schema);
    } else if constexpr (requires { DescribedBase(&T::Describe); }) {
        schema.template Base<std::remove_pointer_t<decltype(DescribedBase(&T::Describe))>>();
    }
    return type;
}

bool RegisterType(const std::type_info& id, const TypeInfo& type);

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Detail::BuildType<T>();
    return type;
}

/// A registered type, or none.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& id);
std::vector<const TypeInfo*> RegisteredTypes();

}  // namespace Veldra

#define VELDRA_JOIN_TOKENS(a, b) a##b
#define VELDRA_JOIN(a, b) VELDRA_JOIN_TOKENS(a, b)
/// Evaluates a registration before `main`.
#define VELDRA_REGISTER(...) [[maybe_unused]] static const bool VELDRA_JOIN(registered, __COUNTER__) = (__VA_ARGS__)

/// Lets content name a class: a component, or a kind of some `std::unique_ptr` field. Once, in the class's source file.
#define VELDRA_TYPE(T) VELDRA_REGISTER(::Veldra::Detail::RegisterType(typeid(T), ::Veldra::TypeOf<T>()))

/// The name and address of a member whose content name is its own name as written:
/// `schema.Field(VELDRA_MEMBER(Spring, refillSeconds))` is `schema.Field("refillSeconds", &Spring::refillSeconds)`, and
/// the same goes for `Link` and `Method`. A field that content spells otherwise keeps its name as a string. Renaming
/// such a member renames the field in every content file and saved game, so odd spellings stay as they are.
#define VELDRA_MEMBER(Owner, member) #member, &Owner::member
