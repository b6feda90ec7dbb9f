#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Makes components, each on a new object in the scene of the scope where it is bound.
template <class T>
class ComponentFactory {
public:
    T& Create() const { return scene->Root().CreateChild(std::string(ShortTypeName<T>())).template AddComponent<T>(); }

private:
    Injected<Scene> scene;
};

/// Makes copies of templates, injected from the scope where it is bound, and answers their `T`.
template <class T>
class TemplateFactory {
public:
    TemplateFactory() = default;
    explicit TemplateFactory(Template usual) : usual(std::move(usual)) {}

    T& Create(const Template& from, Object* parent = nullptr) const { return from.Instantiate<T>(*container, parent); }

    /// Copies the template that the factory was bound with.
    T& Create(Object* parent = nullptr) const { return Create(usual, parent); }

private:
    Injected<Container> container;
    Template usual;
};

/// Lends out copies of a template. Those that are not in use wait, inactive, below a group object.
template <class T>
class Pool {
public:
    Pool(Template from, std::string groupName, int initialSize)
        : from(std::move(from)), group(scene->Root().CreateChild(std::move(groupName))) {
        while (std::ssize(idle) < initialSize) {
            Despawn(Make());
        }
    }

    T& Spawn() {
        std::erase_if(idle, [](const Handle<T>& item) { return !item; });
        if (idle.empty()) {
            Despawn(Make());
        }
        T& item = *idle.back();
        idle.pop_back();
        item.SetActive(true);
        return item;
    }

    void Despawn(T& item) {
        if (std::ranges::find(idle, Handle<T>(item)) == idle.end()) {
            idle.emplace_back(item);
            item.SetActive(false);
            item.GetObject().SetParent(*group);
        }
    }

    std::size_t IdleCount() const { return idle.size(); }

private:
    T& Make() { return from.Instantiate<T>(*group); }

    Injected<Scene> scene;
    Template from;
    Handle<Object> group;
    std::vector<Handle<T>> idle;
};

}  // namespace Engine
