#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/content.h"
#include "platform/scene/game_object.h"

namespace Veldra {

/// What a reference may point to.
struct ReferenceTarget {
    template <class T>
    static ReferenceTarget Of() {
        return {TypeName<T>(), [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }};
    }

    std::string_view typeName;
    bool (*matches)(Object&);
};

/// Where the references of one object of a template are looked up.
///
/// A reference is an object's name: the nearest below this object, or else below its parent, and so on outwards, so a
/// nested template finds its own parts first. "A/B" is B below A, "." this object, ".." its parent, and ":Type" at the
/// end picks one of several components.
class ReferenceScope {
public:
    /// The templates that each object extends. An object above the referrer also answers to those names.
    using Bases = std::unordered_map<const GameObject*, std::vector<std::string>>;

    ReferenceScope(GameObject& object, const Bases& bases) : object(object), bases(bases) {}

    /// The handle that `json` names within `reader`'s scope; an empty one for null, and after a fault.
    static Handle Read(Reader& reader, const Json& json, const ReferenceTarget& target);

private:
    GameObject* FindObject(Reader& reader, const Json& json, std::string_view path) const;
    GameObject* FindOutwards(Reader& reader, const Json& json, std::string_view name) const;

    GameObject& object;
    const Bases& bases;
};

/// A reference to an object or component of the same template or scene. In a clone it names the clone's own.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Reader& reader, const Json& json, Ref<T>& value) {
        value = Ref<T>::FromHandle(ReferenceScope::Read(reader, json, ReferenceTarget::Of<T>()));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
        to = Ref<T>::FromHandle(clones.Map(from.GetHandle()));
    }
};

/// An object tree in content, from which objects are cloned. The tree itself is never active.
class TemplateAsset : public Asset {
public:
    TemplateAsset();
    ~TemplateAsset() override;

    const GameObject& Root() const { return *root; }

    /// The handle of the root, or of its component, of the template that `json` names or spells out.
    static Handle ReadRoot(Reader& reader, const Json& json, const ReferenceTarget& target);

protected:
    void Prepare(Reader& reader, const Json& json) override;
    void Read(Reader& reader, const Json& json) override;
    void Check(ContentCheck& check) const override;

private:
    std::unique_ptr<GameObject> root;
    std::unique_ptr<class ObjectBuilder> builder;
};

/// A template whose root is, or carries, a `T`. `->` reads the fields that content gave it.
template <class T = GameObject>
class Template {
public:
    Template() = default;
    explicit Template(const TemplateAsset* asset) {
        if constexpr (std::same_as<T, GameObject>) {
            if (asset) root = Ref<T>::FromHandle(asset->Root().GetHandle());
        } else {
            if (asset) root = asset->Root().GetComponent<T>();
        }
    }

    /// From the running engine's content; empty if it has no such template.
    static Template Named(std::string_view name) { return Template(GameContent().Find<TemplateAsset>(name)); }

    const T* Get() const { return root.Get(); }
    const T& operator*() const { return *root; }
    const T* operator->() const { return &*root; }
    explicit operator bool() const { return static_cast<bool>(root); }
    bool operator==(const Template& other) const { return root == other.root; }

private:
    friend Codec<Template>;

    Ref<T> root;
};

template <class T>
struct Codec<Template<T>> {
    static void Read(Reader& reader, const Json& json, Template<T>& value) {
        value.root = Ref<T>::FromHandle(TemplateAsset::ReadRoot(reader, json, ReferenceTarget::Of<T>()));
    }
};

/// Where a new object goes. What is left out stays as the original has it, relative to the new parent.
struct Placement {
    Placement() = default;
    Placement(GameObject* parent) : parent(parent) {}
    Placement(const Ref<GameObject>& parent) : parent(parent) {}
    Placement(Vec3 position, Quat rotation = {}, GameObject* parent = nullptr)
        : parent(parent), position(position), rotation(rotation) {}

    /// None: the main scene.
    GameObject* parent = nullptr;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> localScale;
    /// False keeps the clone inactive, to be set up before any of its steps run.
    std::optional<bool> active;
};

namespace Detail {
Object& Instantiate(const Object& original, const Placement& placement);
}

/// Clones an object with everything on and below it: a template's or a live one. Given a component, it answers that
/// component's clone. Only content fields are copied. The creation and enable steps have run when it returns.
template <std::derived_from<Object> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(Detail::Instantiate(original, placement));
}

template <class T>
T& Instantiate(const Template<T>& original, const Placement& placement = {}) {
    return Instantiate(*original, placement);
}

}  // namespace Veldra
