#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

// The names of types and enumerators, read from the compiler's own description of a template instance.
namespace Veldra {

struct Enumerator {
    std::string_view name;
    int value = 0;
};

namespace Detail {

inline constexpr int LowestEnumerator = -8;
inline constexpr int EnumeratorsSearched = 136;

template <class T>
constexpr std::string_view TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto... Values>
constexpr std::string_view ValuesSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
constexpr std::string_view EnumSignature(std::integer_sequence<int, Offsets...>) {
    return ValuesSignature<static_cast<E>(LowestEnumerator + Offsets)...>();
}

std::string_view ParseTypeName(std::string_view signature);
std::vector<Enumerator> ParseEnumerators(std::string_view signature);
std::string_view EnumeratorName(const std::vector<Enumerator>& enumerators, int value);

}  // namespace Detail

/// The name of a class without its namespaces.
template <class T>
std::string_view TypeName() {
    return Detail::ParseTypeName(Detail::TypeSignature<T>());
}

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// The enumerators of an `enum class` with values from -8 to 127, in the order of their values.
template <ScopedEnum E>
const std::vector<Enumerator>& EnumeratorsOf() {
    static const std::vector<Enumerator> enumerators = Detail::ParseEnumerators(
        Detail::EnumSignature<E>(std::make_integer_sequence<int, Detail::EnumeratorsSearched>{}));
    return enumerators;
}

template <ScopedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& enumerator : EnumeratorsOf<E>()) values.push_back(static_cast<E>(enumerator.value));
    return values;
}

/// Empty for a value without a name.
template <ScopedEnum E>
std::string_view NameOf(E value) {
    return Detail::EnumeratorName(EnumeratorsOf<E>(), static_cast<int>(value));
}

template <ScopedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : EnumeratorsOf<E>()) {
        if (enumerator.name == name) return static_cast<E>(enumerator.value);
    }
    return std::nullopt;
}

}  // namespace Veldra

/// An enumerator prints as its name, or as its number when it has none.
template <Veldra::ScopedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        const std::string_view name = Veldra::NameOf(value);
        if (name.empty()) return fmt::format_to(context.out(), "{}", static_cast<int>(value));
        return fmt::formatter<std::string_view>::format(name, context);
    }
};
