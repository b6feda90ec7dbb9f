/*
 * Keeps the tree of scene objects: each object owns its children, and moving one means detaching
 * it from one list and adopting it into another. World poses are worked out from the local ones by
 * walking up the parents. A change of activity first updates the flags of the whole subtree and
 * then tells its components. Destroy merely queues the object with the driver; Retire makes the
 * closing callbacks, and Expire ends the tracked life of everything below.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <deque>

namespace Engine {
namespace {

/// Division that leaves alone the axes on which a parent has shrunk to nothing.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // The mask swaps zero divisors for 1: (6, 4, 2) by (2, 0, 1) gives (3, 4, 2).
    return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

}  // namespace

Object::Object(std::string name, Container& scope) : name(std::move(name)), scope(scope) {}

Object::~Object() {
    Expire();
}

Container& Object::Scope() const {
    // An object that was kept across scenes has outlived the scope that made it.
    return scope || !parent ? *scope : parent->Scope();
}

Scenes& Object::Driver() const {
    if (!driver) {
        driver = parent ? &parent->Driver() : &Scope().Resolve<Scenes>();
    }
    return *driver;
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) {
        RefreshActivity();
    }
}

void Object::Destroy() {
    // The parent is tested first, so a root is neither marked nor queued; the exchange keeps a
    // second call from queueing the object twice.
    if (parent && !std::exchange(doomed, true)) {
        Driver().doomed.emplace_back(this);
    }
}

Object& Object::CreateChild(std::string childName) {
    Object& child = Adopt(std::make_unique<Object>(std::move(childName), Scope()));
    // A new child has no components to tell, so updating the flags is enough.
    child.UpdateActiveFlags();
    return child;
}

void Object::SetParent(Object& newParent, bool keepWorldPose) {
    // Starts at the new parent itself, so an object cannot become its own parent either.
    for (const Object* ancestor = &newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) {
            throw std::logic_error(fmt::format("{} cannot be moved below itself", name));
        }
    }

    // The world pose has to be read before Detach, which cuts the link to the old ancestors.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    newParent.Adopt(Detach());
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        localScale = Unscale(scale, newParent.Scale());
    }
    // Components hear of the new place before the move can wake, enable or disable them.
    NoteNewPlace(keepWorldPose);
    RefreshActivity();
}

void Object::NoteNewPlace(bool keptWorldPose) {
    // Iterates over a copy, whose shared pointers keep the loop valid if a callback adds a
    // component.
    for (const auto& component : std::vector(components)) {
        component->OnParentChanged(keptWorldPose);
    }
}

int Object::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // Detach clears `parent`, so the owner is held here first.
    Object& owner = *parent;
    std::unique_ptr<Object> self = Detach();
    // The index counts in the finished list. Moving A in A, B, C to 2 leaves B, C and inserts at
    // 2, giving B, C, A; larger values also mean the end.
    const int position = std::clamp(index, 0, static_cast<int>(owner.children.size()));
    owner.children.insert(owner.children.begin() + position, std::move(self));
    parent = &owner;
    NoteNewPlace(false);
}

// Searches level by level, so the shallowest match wins. With a path, the first match for the
// leading name settles the branch: if nothing below it fits the rest, the result is null even if
// another object has that leading name.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == path.substr(0, slash)) {
                return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
            }
            open.push_back(child.get());
        }
    }
    return nullptr;
}

Vec3 Object::Position() const {
    Vec3 position = localPosition;
    for (const Object* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        // Scales, rotates, then moves, one ancestor at a time. Local x 1 under an unrotated root
        // at 10 with scale 2 gives 12.
        position = ancestor->localPosition + ancestor->localRotation * (ancestor->localScale * position);
    }
    return position;
}

Quat Object::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::Scale() const {
    // Multiplies axis by axis and leaves rotation out.
    return parent ? parent->Scale() * localScale : localScale;
}

void Object::SetPosition(Vec3 position) {
    // Undoes the steps of Position in reverse: for the same parent, 12 becomes (12 - 10) / 2 = 1.
    localPosition = parent
                        ? Unscale(glm::inverse(parent->Rotation()) * (position - parent->Position()), parent->Scale())
                        : position;
}

void Object::SetRotation(Quat rotation) {
    localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

Mat4 Object::LocalToWorld() const {
    const Mat4 local = glm::scale(glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation), localScale);
    return parent ? parent->LocalToWorld() * local : local;
}

void Object::ThrowMissing(std::string_view componentName) const {
    throw std::logic_error(fmt::format("The object {} has no {}", name, componentName));
}

void Object::Attach(std::shared_ptr<Component> component, const Dependencies& dependencies) {
    Component& added = *component;
    // Injection comes first because Refresh, at the end, may call Awake and OnEnable at once.
    Scope().Inject(dependencies, ShortTypeName(typeid(added)));
    added.object = this;
    components.push_back(std::move(component));
    added.OnAssembled();
    added.Refresh();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    // `self` already owns the object, so erasing the emptied slot does not free it.
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

std::vector<Component*> Object::ComponentsOfTree() const {
    std::vector<Component*> all;
    for (std::vector<const Object*> open{this}; !open.empty();) {
        const Object& object = *open.back();
        open.pop_back();
        std::ranges::transform(object.components, std::back_inserter(all), &std::shared_ptr<Component>::get);
        // Pushed in reverse so that the last-in, first-out list yields siblings in order, each
        // followed by its own descendants.
        std::transform(object.children.rbegin(), object.children.rend(), std::back_inserter(open),
                       [](const auto& child) { return child.get(); });
    }
    return all;
}

void Object::RefreshActivity() {
    UpdateActiveFlags();
    // Callbacks may rearrange the tree, but nothing is freed before the end of the frame.
    const std::vector<Component*> affected = ComponentsOfTree();
    // Refresh wakes components too, but without this separate pass one component's OnEnable could
    // run before another's Awake.
    std::ranges::for_each(affected, &Component::WakeIfActive);
    std::ranges::for_each(affected, &Component::Refresh);
}

void Object::UpdateActiveFlags() {
    // Reads the parent's flag, so parents must be updated before their children.
    activeInHierarchy = activeSelf && !assembling && (!parent || parent->activeInHierarchy);
    for (const auto& child : children) {
        child->UpdateActiveFlags();
    }
}

void Object::Retire() {
    doomed = true;
    // Switching off first lets OnDisable run before OnDestroy.
    SetActive(false);
    std::ranges::for_each(ComponentsOfTree(), &Component::Retire);
}

void Object::Expire() {
    // From the destructor this reaches the whole subtree before any of it is freed; each child's
    // own destructor then repeats it for its part.
    EndLife();
    for (const auto& component : components) {
        component->EndLife();
    }
    for (const auto& child : children) {
        child->Expire();
    }
}

}  // namespace Engine
