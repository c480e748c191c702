/*
 * Cuts type and enumerator names out of the compiler's signature text. Both parsers first isolate
 * the template arguments, then drop the namespaces. The names are views into that text, so it must
 * outlive them.
 */
#include "platform/core/names.h"

#include <algorithm>

namespace Veldra::Detail {
namespace {

/// The part between "= " and the closing bracket of "... [T = Veldra::Spawner]".
std::string_view TemplateArguments(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature.remove_suffix(1);
    return signature;
}

std::string_view Unqualified(std::string_view name) {
    // Searches back from the first '<', so scopes inside template arguments don't count:
    // "Veldra::Box<Veldra::Item>" gives "Box<Veldra::Item>".
    const size_t scope = name.rfind(':', name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 1);
}

}  // namespace

std::string_view ParseTypeName(std::string_view signature) { return Unqualified(TemplateArguments(signature)); }

std::vector<Enumerator> ParseEnumerators(std::string_view signature) {
    // "<(Tool)-1, Tool::Pickaxe, Tool::Hatchet, (Tool)2, ...>": a value without a name shows as a cast.
    std::string_view list = TemplateArguments(signature);
    list = list.substr(1, list.size() - 2);

    std::vector<Enumerator> enumerators;
    // The entries stand for consecutive values, so position alone gives the value, and unnamed
    // entries must be counted too.
    for (int value = LowestEnumerator; !list.empty(); ++value) {
        const std::string_view entry = list.substr(0, list.find(", "));
        // The last entry has no separator after it, hence the minimum.
        list.remove_prefix(std::min(entry.size() + 2, list.size()));
        const std::string_view name = Unqualified(entry);
        // Looks for the closing bracket because Unqualified may have cut off the opening one:
        // "(Veldra::Tool)2" arrives as "Tool)2".
        if (name.find(')') == std::string_view::npos) enumerators.push_back({name, value});
    }
    return enumerators;
}

std::string_view EnumeratorName(const std::vector<Enumerator>& enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::string_view{} : found->name;
}

}  // namespace Veldra::Detail
