#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "platform/content/content.h"

namespace Veldra {

class Sprite;

/// Declares an attribute that items may carry: its name, and by its class the type of its values.
class ItemAttribute : public Asset {
public:
    virtual bool Holds(const std::any& value) const = 0;
    virtual std::any ReadAny(Reader& reader, const Json& json) const = 0;
    virtual Json WriteAny(const std::any& value) const = 0;
};

/// The game adds a value type by deriving an empty class from this one and registering it with `VELDRA_TYPE`.
template <class T>
class ItemAttributeOf : public ItemAttribute {
public:
    bool Holds(const std::any& value) const override { return value.type() == typeid(T); }

    std::any ReadAny(Reader& reader, const Json& json) const override {
        T value{};
        reader.Read(json, value);
        return value;
    }

    Json WriteAny(const std::any& value) const override { return WriteValue(std::any_cast<const T&>(value)); }
};

/// Attribute values by name.
class AttributeValues {
public:
    const std::any* Find(std::string_view name) const;
    bool IsEmpty() const { return values.empty(); }

    void Set(const ItemAttribute& attribute, std::any value);
    /// Adds the values of `fallback` that this table lacks.
    void Inherit(const AttributeValues& fallback);

    Json Write() const;

private:
    struct Value {
        const ItemAttribute* attribute = nullptr;
        std::any held;
    };

    /// The keys are the attributes' own names, which outlive every item.
    std::map<std::string_view, Value> values;
};

template <>
struct Codec<AttributeValues> {
    /// A saved value that the content no longer declares, or declares otherwise, is left out.
    static void Read(Reader& reader, const Json& json, AttributeValues& values);
    static Json Write(const AttributeValues& values) { return values.Write(); }
};

/// Typed reading for whatever has a `const std::any* FindAttribute(name)`: items, definitions and categories.
template <class Carrier>
class AttributeReading {
public:
    /// None when the attribute is missing or holds another type. Good until the attribute is next set.
    template <class T>
    const T* Attribute(std::string_view name) const {
        return std::any_cast<T>(static_cast<const Carrier*>(this)->FindAttribute(name));
    }

    template <class T>
    T AttributeOr(std::string_view name, const T& otherwise) const {
        const T* value = Attribute<T>(name);
        return value ? *value : otherwise;
    }

    /// The attribute "Icon", or none.
    const Sprite* Icon() const { return AttributeOr<const Sprite*>("Icon", nullptr); }

private:
    // Only the carrier itself derives from this, so that the cast in `Attribute` is sound.
    AttributeReading() = default;
    friend Carrier;
};

}  // namespace Veldra
