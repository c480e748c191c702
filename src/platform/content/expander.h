#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/content/json.h"

namespace Veldra {

/// Spells out what content writes in short: `extends`, `params` and constants. It knows nothing of what entries mean.
class Expander {
public:
    using ErrorSink = std::function<void(const Json& at, std::string_view message)>;

    /// The list that the children of every object tree extend from.
    static constexpr std::string_view TemplatesList = "templates";
    /// Left on an expanded object: the names of the templates it extends, which references inside it may use for it.
    static constexpr std::string_view BasesKey = "@bases";

    explicit Expander(ErrorSink report) : report(std::move(report)) {}

    void AddConstant(const std::string& name, const Json& value);
    /// Makes an entry available to `extends`. False when the name is taken. The entry must outlive the expander.
    bool AddEntry(std::string_view list, const std::string& name, const Json& entry);

    /// `cycled`, when given, learns whether the entry extends, at any remove, an entry whose `extends` goes round in a
    /// cycle: then it lacks what it would inherit.
    Json Expand(std::string_view list, const Json& entry, bool isObjectTree, bool* cycled = nullptr);

    /// Lays `over` on `base`: objects merge member by member, null removes a member, anything else replaces.
    static void Merge(Json& base, const Json& over);

private:
    struct Entry {
        const Json* written = nullptr;
        std::optional<Json> inherited;
        bool inheriting = false;
        /// On a cycle of `extends`, or extending one.
        bool cycled = false;
    };

    /// The `params` of one object, and those of the objects around it.
    struct Scope {
        const Json& params;
        const Scope* outer;
    };

    Json Inherit(std::string_view list, const Json& entry, bool isObjectTree);
    Json BaseOf(std::string_view list, const Json& entry, bool isObjectTree);
    void MergeObject(Json& object, const Json& over);
    void Substitute(Json& json, const Scope* scope, int depth);
    void SubstituteName(Json& json, const Scope* scope, int depth);

    ErrorSink report;
    std::map<std::string, Json, std::less<>> constants;
    std::map<std::string_view, std::map<std::string, Entry, std::less<>>> entries;
    bool expansionCycled = false;
};

}  // namespace Veldra
