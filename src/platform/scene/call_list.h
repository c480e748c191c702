#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// An event whose listeners are set in content: `[{"target": "Door", "method": "Open", "argument": 2}, ...]`.
/// The target (this object if left out) is one whose component exposes the method in its schema; every object has
/// "SetActive". Code can listen too, and is called after the content's calls.
class CallList : public Event<> {
public:
    void Raise() const;

    struct Call {
        Ref<GameObject> target;
        std::string method;
        Json argument;
    };

    const std::vector<Call>& Calls() const { return calls; }

private:
    friend Codec<CallList>;

    std::vector<Call> calls;
};

template <>
struct Codec<CallList> {
    static void Read(Reader& reader, const Json& json, CallList& list);
    static void Copy(const CallList& from, CallList& to, const CloneMap& clones);
};

/// Reports a fault at `at` unless a component of `target` exposes `method` and `argument` suits it.
void CheckCall(Reader& reader, const Json& at, const GameObject& target, std::string_view method, const Json& argument);

}  // namespace Veldra
