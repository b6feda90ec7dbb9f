#pragma once

#include "engine/core/Math.h"
#include "engine/inject/Injected.h"

#include <cstdint>
#include <span>

namespace Engine {

class Component;
class Scenes;

/// A node of the scene: a name, a pose, components and children. Its parent owns it.
class Object : public Tracked {
public:
    /// A root. Every other object comes from `CreateChild` or from a template.
    Object(std::string name, Container& scope);
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// The scope that injects its components.
    Container& Scope() const;

    /// The render layer, by name.
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string newLayer) { layer = std::move(newLayer); }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// The object and all below it go at the end of the frame; until then they work as before.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

    Object* Parent() const { return parent; }
    std::span<const std::unique_ptr<Object>> Children() const { return children; }
    Object& CreateChild(std::string childName);

    /// Makes it the last child of `newParent`.
    void SetParent(Object& newParent, bool keepWorldPose = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The nearest descendant with that name; "Panel/Title" looks for one below the other.
    Object* Find(std::string_view path) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { localPosition = position; }
    void SetLocalRotation(Quat rotation) { localRotation = rotation; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Mat4 LocalToWorld() const;

    std::span<const std::shared_ptr<Component>> Components() const { return components; }

    /// Injects the component and, if the object is active, wakes it.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        Dependencies dependencies;
        const auto component =
            dependencies.CollectFrom([&] { return std::make_shared<T>(std::forward<Args>(args)...); });
        Attach(component, dependencies);
        return *component;
    }

    /// `T` can be any base or interface of the component.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// Throws if there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        return component ? *component : (ThrowMissing(TypeName<T>()), *component);
    }

    /// The searches below start with the object itself and include inactive objects.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template GetComponentInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsOfTree()) {
            if (T* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    [[noreturn]] void ThrowMissing(std::string_view componentName) const;

private:
    friend class Assembly;
    friend class Component;
    friend class Scenes;

    /// The scenes that drive its components: its parent's, or those of its scope, looked up once.
    Scenes& Driver() const;

    void Attach(std::shared_ptr<Component> component, const Dependencies& dependencies);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    std::vector<Component*> ComponentsOfTree() const;
    void NoteNewPlace(bool keptWorldPose);
    void RefreshActivity();
    void UpdateActiveFlags();

    /// Tells the components of the whole tree that it is going.
    void Retire();

    /// Kills the handles to the whole tree.
    void Expire();

    std::string name;
    std::string layer = "Default";
    Handle<Container> scope;
    mutable Scenes* driver = nullptr;
    Object* parent = nullptr;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool assembling = false;  // keeps it inactive until its components are filled and injected
    bool doomed = false;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
};

}  // namespace Engine
