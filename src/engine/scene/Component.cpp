/*
 * Carries components through their life and resolves the names by which templates refer to
 * operations and objects. Refresh compares what a component was last told with the current state
 * of its object and makes the callbacks that close the gap, so a repeated call without a change
 * does nothing. References are read relative to the object that owns the JSON source, and the
 * searches climb from there.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// A template is assembled before it gets a parent, so a walk upwards ends at the template's root.
Object& OwnerOf(const JsonReader& in) {
    const auto* owner = std::any_cast<Object*>(&in.Source().owner);
    if (!owner) {
        in.Fail("only a template can refer to scene objects");
    }
    return **owner;
}

// Checks each object before its parent. If the chain has no match, `root` has become the topmost
// object and its whole tree is searched, which also reaches components below or beside `from`.
Component* FindNearest(Object& from, const Detail::ComponentType& type) {
    Object* root = &from;
    for (Object* object = &from; object; object = object->Parent()) {
        root = object;
        for (const auto& component : object->Components()) {
            if (type.isInstance(*component)) {
                return component.get();
            }
        }
    }
    const auto all = root->GetComponentsInChildren<Component>();
    const auto found =
        std::ranges::find_if(all, [&](const Component* component) { return type.isInstance(*component); });
    return found != all.end() ? *found : nullptr;
}

}  // namespace

void Component::SetEnabled(bool on) {
    enabled = on;
    if (object) {
        Refresh();
    }
}

void Component::WakeIfActive() {
    if (object->IsActiveInHierarchy() && !std::exchange(awake, true)) {
        // Set before Awake runs: if Awake switches the object off, Refresh then sees a change and
        // stops the routines that Awake started.
        active = true;
        CallLogged([this] { Awake(); });
    }
}

void Component::Refresh() {
    WakeIfActive();
    // Tests the object and not `enabled`, so routines go on running when just the component is
    // disabled.
    if (std::exchange(active, object->IsActiveInHierarchy()) && !active) {
        routines.StopAll();
    }
    if (running == (active && enabled)) {
        return;
    }
    // Flipped before the callbacks, so a nested Refresh compares with the new state. If OnEnable
    // disables the component, OnDisable runs inside that call.
    running = !running;
    if (running) {
        object->Driver().Enlist(*this);
        CallLogged([this] { OnEnable(); });
    } else {
        keptWhileEnabled.Clear();
        CallLogged([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(awake, false)) {
        CallLogged([this] { OnDestroy(); });
    }
    routines.StopAll();
    kept.Clear();
    keptWhileEnabled.Clear();
}

void Operation::operator()() const {
    if (target) {
        call(*target);
    }
}

std::string Operation::OwnerName() const {
    const Component* component = target.Get();
    return component ? ShortTypeName(typeid(*component)) : "";
}

void Operation::ReadJson(const JsonReader& in) {
    const std::string_view text = in.AsString();
    const std::size_t dot = text.find('.');
    const auto type = Detail::ComponentTypes().find(text.substr(0, dot));
    // Without a dot the lookup above used the whole text, so even a known class name on its own is
    // refused here.
    if (dot == std::string_view::npos || type == Detail::ComponentTypes().end()) {
        in.Fail("expected a component's class and one of its operations, as in PauseWindow.Resume");
    }
    name = text.substr(dot + 1);
    call = type->second.findOperation(name);
    if (!call) {
        in.Fail(fmt::format("{} lists no operation {}", type->first, name));
    }
    target = FindNearest(OwnerOf(in), type->second);
    if (!target) {
        in.Fail(fmt::format("the template has no {}", type->first));
    }
}

std::map<std::string_view, Detail::ComponentType>& Detail::ComponentTypes() {
    // Built on the first call, so static registrations in other source files can fill it whatever
    // order they run in.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

std::map<std::type_index, std::vector<TypeId>>& Detail::ComponentLineages() {
    static std::map<std::type_index, std::vector<TypeId>> lineages;
    return lineages;
}

std::optional<TypeId> ClassOf(const Component& component) {
    const auto found = Detail::ComponentLineages().find(typeid(component));
    // AddLineage pushes the class itself before its bases, so the front entry is the exact class.
    return found != Detail::ComponentLineages().end() ? std::optional(found->second.front()) : std::nullopt;
}

bool IsInstanceOf(const Component& component, TypeId type) {
    const auto found = Detail::ComponentLineages().find(typeid(component));
    return found != Detail::ComponentLineages().end() && std::ranges::find(found->second, type) != found->second.end();
}

Object* Detail::FindReferenced(const JsonReader& in) {
    const std::string& path = in.AsString();
    Object& owner = OwnerOf(in);
    if (path.empty() || path == ".") {
        return path.empty() ? nullptr : &owner;
    }
    if (path == ".." && owner.Parent()) {
        return owner.Parent();
    }
    // Find looks below its starting object, so an ancestor's own name matches once the loop has
    // climbed above it; the topmost object cannot be found by name.
    for (const Object* scope = &owner; scope; scope = scope->Parent()) {
        if (Object* found = scope->Find(path)) {
            return found;
        }
    }
    in.Fail("the template has no object " + path);
}

}  // namespace Engine
