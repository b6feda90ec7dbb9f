#pragma once

#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Object.h"

#include <optional>
#include <vector>

/// In the component's source file, lets templates name it: `ENGINE_COMPONENT(OfferTimer);`
#define ENGINE_COMPONENT(Class)                                                                                        \
    [[maybe_unused]] static const bool BOOST_PP_CAT(registered, __COUNTER__) = ::Engine::RegisterComponent<Class>()

namespace Engine {

/// A behaviour on a scene object. Its fields are filled and its dependencies injected before `Awake`.
class Component : public Tracked, public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object; }

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    template <class T>
    T& RequireComponent() const {
        return object->RequireComponent<T>();
    }

    /// Switches the whole object.
    void SetActive(bool active) { object->SetActive(active); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const { return running; }

    /// Routines and tweens of a component stop when its object is switched off or destroyed.
    RunningRoutine Run(Routine routine) { return routines.Run(std::move(routine)); }
    void Launch(Routine routine) { routines.Launch(std::move(routine)); }
    void StopRoutines() { routines.StopAll(); }

protected:
    /// Once the fields of the whole template are read, even if the object is inactive.
    virtual void OnAssembled() {}

    /// Once, when the object is first active; every component that wakes with it does so before any is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before its first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// Only for a component that woke.
    virtual void OnDestroy() {}

    /// The object has got its first parent, another one, or another place among its siblings.
    virtual void OnParentChanged([[maybe_unused]] bool keptWorldPose) {}

    /// Holds a subscription until the component is destroyed.
    void Keep(Subscription subscription) { kept += std::move(subscription); }

    /// Holds a subscription until the component is next disabled.
    void KeepWhileEnabled(Subscription subscription) { keptWhileEnabled += std::move(subscription); }

private:
    friend class Assembly;
    friend class Object;
    friend class Scenes;

    void WakeIfActive();
    void Refresh();
    void Retire();

    Object* object = nullptr;
    bool enabled = true;
    bool awake = false;
    bool active = false;   // its object is, as far as it has been told
    bool running = false;  // between OnEnable and OnDisable
    bool started = false;
    bool listed = false;  // in the scenes' update list
    Routines routines;
    Subscriptions kept;
    Subscriptions keptWhileEnabled;

    ENGINE_FIELDS(Component, (), enabled);
};

/// A method of a component, chosen by a template: `"onClick": "PauseWindow.Resume"`. The component is the
/// nearest one of that class, on the same object, above it or else anywhere in the template.
class Operation {
public:
    explicit operator bool() const { return static_cast<bool>(target); }

    /// Does nothing if none is set.
    void operator()() const;

    std::string OwnerName() const;
    std::string_view Name() const { return name; }

    void ReadJson(const JsonReader& in);

private:
    Handle<Component> target;
    std::string name;
    std::function<void(Component&)> call;
};

namespace Detail {

struct ComponentType {
    std::shared_ptr<Component> (*make)();
    void (*read)(const JsonReader&, Component&);
    bool (*isInstance)(const Component&);
    std::function<void(Component&)> (*findOperation)(std::string_view);
};

std::map<std::string_view, ComponentType>& ComponentTypes();

/// For each registered class, the class itself and then every class it derives from through the bases that
/// its `ENGINE_FIELDS`, and theirs, name.
std::map<std::type_index, std::vector<TypeId>>& ComponentLineages();

template <class T>
void AddLineage(std::vector<TypeId>& lineage) {
    lineage.push_back(TypeId::Of<T>());
    if constexpr (Described<T>) {
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
            [&]<class Base>(Base) { AddLineage<typename Base::type>(lineage); });
    }
}

/// The object that a template's reference names; null for an empty name.
Object* FindReferenced(const JsonReader& in);

}  // namespace Detail

template <std::derived_from<Component> T>
bool RegisterComponent() {
    static_assert(Described<T>, "A component needs ENGINE_FIELDS, even if it adds no field");
    const Detail::ComponentType type{
        .make = []() -> std::shared_ptr<Component> { return std::shared_ptr<Component>(std::make_unique<T>()); },
        .read = [](const JsonReader& in, Component& component) { ReadJson(in, static_cast<T&>(component)); },
        .isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
        .findOperation =
            [](std::string_view wanted) {
                std::function<void(Component&)> found;
                ForEachOperation<T>([&](std::string_view name, auto method) {
                    if (name == wanted) {
                        found = [method](Component& component) { (static_cast<T&>(component).*method)(); };
                    }
                });
                return found;
            }};
    if (std::vector<TypeId>& lineage = Detail::ComponentLineages()[typeid(T)]; lineage.empty()) {
        Detail::AddLineage<T>(lineage);
    }
    return Detail::ComponentTypes().emplace(ShortTypeName<T>(), type).second;
}

/// The class of a component as a `TypeId`; none for a class that no `ENGINE_COMPONENT` registered.
std::optional<TypeId> ClassOf(const Component& component);

/// Whether a component's class is `type` or derives from it, as `dynamic_cast` would say for a class whose bases
/// are all named in the `ENGINE_FIELDS` up to `type`. Unlike `dynamic_cast` it needs no definition of `type`.
bool IsInstanceOf(const Component& component, TypeId type);

/// In a template a handle is an object's name: the nearest one below the owner, else below its ancestors.
/// "Panel/Title" narrows the search, "." is the owner's own object and ".." its parent.
template <class T>
struct JsonMapping<Handle<T>> {
    static void Read(const JsonReader& in, Handle<T>& handle) {
        Object* object = Detail::FindReferenced(in);
        if constexpr (std::same_as<T, Object>) {
            handle = object;
        } else {
            handle = object ? object->GetComponent<T>() : nullptr;
            if (object && !handle) {
                in.Fail(object->Name() + " has no " + std::string(ShortTypeName<T>()));
            }
        }
    }
};

}  // namespace Engine
