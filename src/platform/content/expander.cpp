/*
 * Expands entries in two steps: first an entry is laid over the chain it extends, then each
 * "$name" in the result is replaced by a param or constant. Inheriting comes first so that the
 * params of an entry can fill placeholders written in its base. Constants and entries must be
 * added before the Expand calls that use them. Inherited bases are cached without substitution, so
 * one base can serve entries with different params.
 */
#include "platform/content/expander.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Veldra {
namespace {

/// How many times a "$name" may stand for another before it counts as a cycle.
constexpr int MaxSubstitutionDepth = 24;

// A letter must follow the dollar sign, so "$label" is a placeholder while "$" and "$5" stay plain
// text. Values that are not strings read as empty text and fail the size test.
bool IsPlaceholder(const Json& json) {
    const std::string& text = json.AsString();
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

void MergeMember(Json& object, const Json::Member& member) {
    Json* existing = object.Find(member.key);
    // A null for a member that the base lacks is stored as null, since there is nothing to remove.
    if (!existing) {
        object.Set(member.key, member.value);
    } else if (member.value.IsNull()) {
        object.Remove(member.key);
    } else if (member.key == "params") {
        // Null is a value here, and a value replaces the default whole.
        for (const Json::Member& param : member.value.Entries()) existing->Set(param.key, param.value);
    } else {
        Expander::Merge(*existing, member.value);
    }
}

}  // namespace

void Expander::AddConstant(const std::string& name, const Json& value) {
    // emplace leaves an existing constant alone, so the first definition holds.
    const auto [first, added] = constants.emplace(name, value);
    if (!added) report(value, fmt::format("the constant \"{}\" is also set at {}", name, first->second.Where()));
}

bool Expander::AddEntry(std::string_view list, const std::string& name, const Json& entry) {
    return entries[list].emplace(name, Entry{&entry}).second;
}

// Arrays are replaced whole, like numbers or text. Laying {"a": {"y": null, "z": 3}} on {"a":
// {"x": 1, "y": 2}} gives {"a": {"x": 1, "z": 3}}.
void Expander::Merge(Json& base, const Json& over) {
    if (!base.IsObject() || !over.IsObject()) {
        base = over;
        return;
    }
    // Faults in the merged object are then reported at the entry that extends, not at its base.
    base.SetPlaceOf(over);
    for (const Json::Member& member : over.Entries()) MergeMember(base, member);
}

Json Expander::Expand(std::string_view list, const Json& entry, bool isObjectTree, bool* cycled) {
    expansionCycled = false;
    Json expanded = Inherit(list, entry, isObjectTree);
    // No scope surrounds the outermost value, so a name outside any params can only be a constant.
    Substitute(expanded, nullptr, 0);
    if (cycled) *cycled = expansionCycled;
    return expanded;
}

Json Expander::Inherit(std::string_view list, const Json& entry, bool isObjectTree) {
    if (!entry.IsObject()) return entry;
    Json result = BaseOf(list, entry, isObjectTree);
    if (isObjectTree) {
        MergeObject(result, entry);
    } else {
        Merge(result, entry);
    }
    result.Remove("extends");
    result.Remove("abstract");
    return result;
}

Json Expander::BaseOf(std::string_view list, const Json& entry, bool isObjectTree) {
    const Json* name = entry.Find("extends");
    if (!name) return Json::MakeObject();
    const auto found = entries[list].find(name->AsString());
    if (found == entries[list].end()) {
        report(*name, fmt::format("nothing named {} to extend among the {}", name->Dump(), list));
        return Json::MakeObject();
    }
    Entry& base = found->second;
    // When A extends B and B extends A, expanding A marks B, then A, and then meets B again here.
    // The empty object returned ends the recursion.
    if (base.inheriting) {
        report(*name, fmt::format("extending {} goes round in a cycle", name->Dump()));
        // Every entry being inherited now is on the cycle, or extends it.
        for (auto& [entryName, other] : entries[list]) other.cycled = other.cycled || other.inheriting;
        expansionCycled = true;
        return Json::MakeObject();
    }
    if (!base.inherited) {
        base.inheriting = true;
        base.inherited = Inherit(list, *base.written, isObjectTree);
        base.inheriting = false;
    }
    // A cached base does not go through the cycle branch again, so its own flag has to pass the
    // news on.
    expansionCycled = expansionCycled || base.cycled;
    Json result = *base.inherited;
    if (isObjectTree) {
        // Ordered from the farthest base to the nearest: if C extends B and B extends A, B's
        // result holds ["A"] and C's becomes ["A", "B"]. A missing list reads as null, which
        // EditItems turns into an array.
        Json bases = result[BasesKey];
        bases.EditItems().push_back(*name);
        result.Set(BasesKey, std::move(bases));
    }
    return result;
}

// Differs from Merge in that children are matched by name. Children [a, b] overlaid with [b, c]
// become [a, b merged, c], so inherited children keep their positions.
void Expander::MergeObject(Json& object, const Json& over) {
    object.SetPlaceOf(over);
    for (const Json::Member& member : over.Entries()) {
        if (member.key != "children" || !member.value.IsArray()) MergeMember(object, member);
    }
    if (!over["children"].IsArray()) return;

    if (!object.Find("children")) object.Set("children", Json::MakeArray());
    Json::Array& children = object.Find("children")->EditItems();
    const auto inheritedCount = std::ssize(children);
    for (const Json& child : over["children"].Items()) {
        // push_back may reallocate the array, so the iterators are taken anew for each child. Only
        // inherited children are searched, so two new ones with the same name both stay.
        const auto inheritedEnd = children.begin() + inheritedCount;
        const auto namesake = std::find_if(children.begin(), inheritedEnd, [&](const Json& inherited) {
            // Without the Find, two unnamed children would match, as both names read as null.
            return child.Find("name") && inherited["name"] == child["name"];
        });
        if (namesake == inheritedEnd) {
            children.push_back(Inherit(TemplatesList, child, true));
        } else if (child.Find("extends")) {
            *namesake = Inherit(TemplatesList, child, true);
        } else {
            MergeObject(*namesake, child);
        }
    }
}

void Expander::Substitute(Json& json, const Scope* scope, int depth) {
    if (json.IsArray()) {
        for (Json& item : json.EditItems()) Substitute(item, scope, depth);
    } else if (json.IsObject()) {
        Json params;
        if (Json* given = json.Find("params")) {
            // Taken out before the members are visited, so the raw values stay available to `own`
            // and are resolved only where they are used.
            params = std::move(*given);
            json.Remove("params");
        }
        const Scope own{params, scope};
        for (Json::Member& member : json.EditEntries()) Substitute(member.value, params.IsNull() ? scope : &own, depth);

        // An entry written in place is extended only when it is read, and its base will need the params then.
        if (json.Find("extends") && params.IsObject()) {
            // A copy, because `own` still looks names up in the unfilled `params` while the values
            // are being filled.
            Json filled = params;
            for (Json::Member& param : filled.EditEntries()) Substitute(param.value, &own, depth);
            json.Set("params", std::move(filled));
        }
    } else if (IsPlaceholder(json)) {
        SubstituteName(json, scope, depth);
    }
}

void Expander::SubstituteName(Json& json, const Scope* scope, int depth) {
    const std::string name = json.AsString().substr(1);
    // Depth counts replacements, not nesting. Constants a = "$b" and b = "$a" would otherwise swap
    // for ever.
    if (depth == MaxSubstitutionDepth) return report(json, fmt::format("\"${}\" goes round in a cycle", name));

    // A param's value may name the object's other params; its own name ("label": "$label") means the outer one.
    for (; scope; scope = scope->outer) {
        if (const Json* value = scope->params.Find(name)) {
            // With "label": "$label" the param found is the placeholder itself, so the search
            // moves to the outer scope instead of finding it again.
            const bool handedDown = *value == json;
            json = *value;
            return Substitute(json, handedDown ? scope->outer : scope, depth + 1);
        }
    }
    const auto constant = constants.find(name);
    if (constant == constants.end()) return report(json, fmt::format("no param or constant named \"{}\"", name));
    Json value = constant->second;
    value.SetPlaceOf(json);
    json = std::move(value);
    // Without a scope, a constant can name other constants but not the params of the object that
    // uses it.
    Substitute(json, nullptr, depth + 1);
}

}  // namespace Veldra
