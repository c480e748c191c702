/*
 * Reads lists of calls from content, checks each call against its target at that time, and later
 * raises them in list order by method name. SetActive is handled apart in both places, because it
 * belongs to the object and not to a component's schema.
 */
#include "platform/scene/call_list.h"

namespace Veldra {
namespace {

constexpr std::string_view SetActiveMethod = "SetActive";

// Adds a schema but no data, so moving one into the list as a plain Call loses nothing.
struct WrittenCall : CallList::Call {
    static void Describe(Schema<WrittenCall>& schema) {
        schema.Link(VELDRA_MEMBER(WrittenCall, target));
        schema.Field(VELDRA_MEMBER(WrittenCall, method)).Required();
        schema.Field(VELDRA_MEMBER(WrittenCall, argument));
    }
};

}  // namespace

void CallList::Raise() const {
    for (const Call& call : calls) {
        if (!call.target) continue;
        if (call.method == SetActiveMethod) {
            call.target->SetActive(call.argument.AsBool());
        } else {
            call.target->Call(call.method, call.argument);
        }
    }
    Event::Raise();
}

void CheckCall(Reader& reader, const Json& at, const GameObject& target, std::string_view method,
               const Json& argument) {
    Json placed = argument;
    placed.SetPlaceOf(at);
    for (const Component* component : target.Components()) {
        // The first component with the method settles the check. No component is passed, unlike in
        // GameObject::Call.
        if (const MethodInfo* exposed = component->Type().FindMethod(method))
            return exposed->call(nullptr, reader, placed);
    }
    reader.Error(at, fmt::format("nothing on {} has a method \"{}\"", target.Path(), method));
}

void Codec<CallList>::Read(Reader& reader, const Json& json, CallList& list) {
    if (!reader.Expect(json.IsArray(), json, "a list of calls")) return;
    // Reading again replaces the calls, but JSON that is not a list leaves the old ones.
    list.calls.clear();
    for (const Json& item : json.Items()) {
        WrittenCall call;
        reader.Read(item, call);
        if (call.method == SetActiveMethod) {
            reader.Expect(call.argument.IsBool(), item, "an \"argument\" of true or false");
        } else if (call.target) {
            CheckCall(reader, item, *call.target, call.method, call.argument);
        }
        list.calls.push_back(std::move(call));
    }
}

void Codec<CallList>::Copy(const CallList& from, CallList& to, const CloneMap& clones) {
    to.calls = from.calls;
    // Targets go through the clone map. Listeners added by code are not copied.
    for (CallList::Call& call : to.calls) CopyValue(call.target, call.target, clones);
}

}  // namespace Veldra
