#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// Help for code that talks to an outside service.
namespace Veldra {

/// Wraps a callback so that it, and every copy of it, hears only the first answer. Main thread only.
template <class F>
auto FirstAnswer(F callback) {
    return [answered = std::make_shared<bool>(false), callback = std::move(callback)](auto&&... answer) mutable {
        if (!std::exchange(*answered, true)) callback(std::forward<decltype(answer)>(answer)...);
    };
}

/// The exception's class without its namespaces, for log lines that must not quote what a service said.
std::string ExceptionTypeName(const std::exception& exception);

/// A flag as the services' log lines write it.
constexpr std::string_view FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace Veldra
