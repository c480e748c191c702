#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/content/codecs.h"

namespace Veldra {

/// What a tree's variable holds. Its kind is fixed by its first value: true or false, a number, three numbers, or
/// null for an object.
struct VariableValue {
    std::variant<Ref<Object>, bool, float, Vec3> held;
};

using VariableValues = std::map<std::string, VariableValue, std::less<>>;

template <>
struct Codec<VariableValue> {
    static void Read(Reader& reader, const Json& json, VariableValue& value);
};

namespace Detail {

/// How a `T` is kept in a variable.
template <class T>
struct Stored {
    using Type = std::conditional_t<std::is_same_v<T, int>, float, T>;
    static T Unpack(const Type& value) { return static_cast<T>(value); }
    static Type Pack(const T& value) { return static_cast<Type>(value); }
};

template <class T>
struct Stored<Ref<T>> {
    using Type = Ref<Object>;
    static Ref<T> Unpack(const Type& value) { return dynamic_cast<T*>(value.Get()); }
    static Type Pack(const Ref<T>& value) { return Type::FromHandle(value.GetHandle()); }
};

/// The name in "@Name", once it is noted for checking that some tree declares it with this kind; empty for other JSON.
std::string ReadVariableName(Reader& reader, const Json& json, const VariableValue& kind);

}  // namespace Detail

/// A value of a task or a component that may be bound to a variable of a tree. In content it is a plain value, or
/// "@Name" for the variable. While it is not bound it keeps a value of its own.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : own(std::move(value)) {}

    bool IsBound() const { return variable != nullptr; }
    T Value() const { return variable ? Storage::Unpack(std::get<Held>(variable->held)) : own; }

    void SetValue(const T& value) {
        if (variable) {
            variable->held = Storage::Pack(value);
        } else {
            own = value;
        }
    }

private:
    friend class BehaviorTree;
    friend Codec<Shared>;

    using Storage = Detail::Stored<T>;
    using Held = typename Storage::Type;

    /// A variable of another kind is not taken.
    void Bind(std::shared_ptr<VariableValue> found) {
        if (found && std::holds_alternative<Held>(found->held)) variable = std::move(found);
    }

    T own{};
    std::string name;
    std::shared_ptr<VariableValue> variable;
};

template <class T>
struct Codec<Shared<T>> {
    static void Read(Reader& reader, const Json& json, Shared<T>& value) {
        using Held = typename Shared<T>::Held;
        value.name = Detail::ReadVariableName(reader, json, {Held{}});
        if (!value.name.empty()) return;
        if constexpr (std::is_same_v<Held, Ref<Object>>) {
            reader.Expect(json.IsNull(), json, "a variable such as \"@TargetObject\"");
        } else {
            reader.Read(json, value.own);
        }
    }
};

class GameObject;

using SharedBool = Shared<bool>;
using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedVector3 = Shared<Vec3>;
using SharedGameObject = Shared<Ref<GameObject>>;
using SharedObject = Shared<Ref<Object>>;

}  // namespace Veldra
