/*
 * Names an exception by its dynamic class, demangled through the C++ ABI.
 */
#include "platform/services/service_calls.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

namespace Veldra {

std::string ExceptionTypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string name = readable ? readable.get() : mangled;
    // With no colon, rfind gives npos, and npos + 1 wraps to 0, keeping the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Veldra
