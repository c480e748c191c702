/*
 * Reads variable values from JSON, where the form of the JSON picks the kind, and recognizes
 * references to variables by their mark.
 */
#include "platform/behavior/shared.h"

#include "platform/behavior/behavior_source.h"

namespace Veldra {
namespace {

constexpr char VariableMark = '@';

// One tree with a variable of this name and kind is enough. Kinds are compared by variant index,
// so the values play no part.
bool IsDeclared(const Content& content, std::string_view name, const VariableValue& kind) {
    return std::ranges::any_of(content.All<BehaviorSource>(), [&](const BehaviorSource* source) {
        const VariableValue* declared = FindIn(source->Variables(), name);
        return declared && declared->held.index() == kind.held.index();
    });
}

}  // namespace

void Codec<VariableValue>::Read(Reader& reader, const Json& json, VariableValue& value) {
    if (json.IsBool()) {
        value.held = json.AsBool();
    } else if (json.IsNumber()) {
        reader.Read(json, value.held.emplace<float>());
    } else if (json.IsArray()) {
        reader.Read(json, value.held.emplace<Vec3>());
    } else {
        // Null leaves `held` untouched; in a fresh value that is an empty object reference, the
        // variant's first alternative.
        reader.Expect(json.IsNull(), json, "true, false, a number, three numbers or null");
    }
}

std::string Detail::ReadVariableName(Reader& reader, const Json& json, const VariableValue& kind) {
    if (!json.AsString().starts_with(VariableMark)) return {};
    const std::string name = json.AsString().substr(1);
    // The check waits until the content can be searched for trees. Name and kind are captured by
    // copy because the caller passes a temporary kind, which is gone by then.
    reader.CheckLater(json, [name, kind](const Content& content) {
        return IsDeclared(content, name, kind) ? "" : fmt::format("no tree has a variable \"{}\" of this kind", name);
    });
    return name;
}

}  // namespace Veldra
