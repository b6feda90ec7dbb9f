/*
 * Connects injected members to the container that is making their owner. Each thread keeps a stack
 * of contexts, and a new slot turns to the innermost: it is filled at once by that context's
 * container, or noted in its collector to be filled later.
 */
#include "engine/inject/Injected.h"

#include "engine/inject/Container.h"

#include <fmt/format.h>

#include <utility>

namespace Engine::Detail {
namespace {

thread_local InjectionContext* innermost = nullptr;

}  // namespace

InjectionContext::InjectionContext(Container* container, Dependencies* collector)
    : container(container), collector(collector), outer(std::exchange(innermost, this)) {}

InjectionContext::~InjectionContext() {
    innermost = outer;
}

Slot::Slot(BindingKey bindingKey, Need need) : key(std::move(bindingKey)), need(need) {
    if (!innermost) {
        throw InjectionError(fmt::format("An object that needs {} was not made by a container", key.type.Name()));
    }
    if (innermost->container) {
        Fill(*innermost->container);
    } else {
        innermost->collector->slots.push_back(this);
    }
}

void Slot::Fill(Container& container) {
    scope = container;
    life.reset();
    // A late slot just remembers its scope here, and an optional one without a binding stays
    // empty.
    if (need == Need::Now || (need == Need::IfBound && container.IsBound(key))) {
        Resolve(container);
    }
}

void Slot::Resolve(Container& container) const {
    std::shared_ptr<void> object = container.Resolve(key);
    target = object.get();
    life = object;
    // A shared object is held weakly, so a slot does not prolong its life. A count of one marks a
    // transient, which would vanish without this owner.
    owned = object.use_count() == 1 ? std::move(object) : nullptr;
}

void* Slot::Find() const {
    if (life.expired() && need == Need::OnFirstUse && scope && scope->IsBound(key)) {
        Resolve(*scope);
    }
    return life.expired() ? nullptr : target;
}

void* Slot::Get() const {
    void* object = Find();
    if (!object) {
        throw InjectionError(fmt::format("{} is used while it is not bound or not yet injected", key.type.Name()));
    }
    return object;
}

}  // namespace Engine::Detail
