#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A tree of objects, described in JSON:
///
///     {"name": "Popup", "active": true, "layer": "UI", "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": 1,
///      "components": {"Image": {...}, "Tweener": {...}, "Tweener#2": {...}},
///      "children": {"Title": {...}}}
///
/// Every key is optional. The root is named after its file, and a child after its key.
class Template : public Description {
public:
    using Description::Description;

    /// Makes a copy, injects it from `scope` and wakes it. Without a parent it goes into the scope's scene.
    Object& Instantiate(Container& scope, Object* parent = nullptr) const;
    Object& Instantiate(Object& parent) const { return Instantiate(parent.Scope(), &parent); }

    /// The same, answering the copy's first `T`.
    template <class T>
    T& Instantiate(Container& scope, Object* parent = nullptr) const {
        Object& copy = Instantiate(scope, parent);
        T* component = copy.GetComponentInChildren<T>();
        if (!component) {
            copy.Destroy();
            copy.ThrowMissing(TypeName<T>());
        }
        return *component;
    }

    template <class T>
    T& Instantiate(Object& parent) const {
        return Instantiate<T>(parent.Scope(), &parent);
    }
};

/// A copy of a template on its way to life. A scene runs its installers between the steps.
class Assembly {
public:
    /// Builds the objects and fills their fields.
    Assembly(const Template& from, Container& scope);

    Object& Root() const { return *root; }

    /// Fills the injected members of those components for which `select` holds.
    void Inject(const std::function<bool(const Component&)>& select);

    /// Puts the copy, still asleep, below `parent`.
    void Place(Object& parent);

    void Wake();

private:
    struct Part {
        Component* component;
        const Detail::ComponentType* type;
        const Json* fields;
        Dependencies dependencies;
    };

    void Build(Object& object, const JsonReader& in);

    Container& scope;
    std::unique_ptr<Object> unplaced;
    Object* root;
    std::vector<Part> parts;
};

}  // namespace Engine
