#pragma once

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Engine {

class Container;

/// Tells bindings of one type apart. It is a text or a member of an enumeration.
struct BindingId {
    BindingId() = default;
    BindingId(const char* text) : text(text) {}
    BindingId(std::string text) : text(std::move(text)) {}

    template <class E>
    requires std::is_enum_v<E> BindingId(E member) : text(std::to_string(static_cast<int>(member))) {}

    friend auto operator<=>(const BindingId&, const BindingId&) = default;

    std::string text;
};

struct BindingKey {
    TypeId type;
    BindingId id = {};

    friend auto operator<=>(const BindingKey&, const BindingKey&) = default;
};

namespace Detail {

/// The part of an injected member that does not depend on its type.
class Slot {
public:
    enum class Need { Now, IfBound, OnFirstUse };

    Slot(BindingKey key, Need need);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    void Fill(Container& container);

protected:
    void* Find() const;
    void* Get() const;

private:
    void Resolve(Container& container) const;

    BindingKey key;
    Need need;
    Handle<Container> scope;
    mutable void* target = nullptr;
    mutable std::weak_ptr<void> life;
    mutable std::shared_ptr<void> owned;  // a transient object belongs to whoever asked for it
};

template <class T, Slot::Need When>
class TypedSlot : public Slot {
public:
    explicit TypedSlot(BindingId id = {}) : Slot({TypeId::Of<T>(), std::move(id)}, When) {}

    T* operator->() const { return static_cast<T*>(Get()); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Find() != nullptr; }
};

}  // namespace Detail

/// A dependency, as a member: `Injected<SignalBus> signalBus;` or `Injected<Player> music{"Music"};`.
/// `T` may be a forward declaration. A service can use it in its constructor; a component from `Awake` on.
template <class T>
struct Injected : Detail::TypedSlot<T, Detail::Slot::Need::Now> {
    Injected() {}
    using Detail::TypedSlot<T, Detail::Slot::Need::Now>::TypedSlot;
};

/// A dependency that is looked up when first used: for two services that need each other, and for
/// bindings that a loading stage adds later.
template <class T>
struct InjectedLate : Detail::TypedSlot<T, Detail::Slot::Need::OnFirstUse> {
    InjectedLate() {}
    using Detail::TypedSlot<T, Detail::Slot::Need::OnFirstUse>::TypedSlot;
};

/// A dependency that a scope may lack; test it before use.
template <class T>
struct InjectedOptional : Detail::TypedSlot<T, Detail::Slot::Need::IfBound> {
    InjectedOptional() {}
    using Detail::TypedSlot<T, Detail::Slot::Need::IfBound>::TypedSlot;
};

/// The injected members of an object that exists before its scope is ready, or outlives it.
/// `Container::Inject` fills them, as often as needed. It must not outlive the object.
class Dependencies {
public:
    /// Notes the injected members that come into being during `construct`, and answers its result.
    template <class Construct>
    auto CollectFrom(Construct construct);

    bool IsEmpty() const { return slots.empty(); }

private:
    friend class Container;
    friend class Detail::Slot;

    std::vector<Detail::Slot*> slots;
};

namespace Detail {

/// While it lives, new injected members are filled by `container` or, without one, noted in `collector`.
class InjectionContext {
public:
    InjectionContext(Container* container, Dependencies* collector);
    ~InjectionContext();
    InjectionContext(const InjectionContext&) = delete;

private:
    friend class Slot;

    Container* container;
    Dependencies* collector;
    InjectionContext* outer;
};

}  // namespace Detail

template <class Construct>
auto Dependencies::CollectFrom(Construct construct) {
    const Detail::InjectionContext context(nullptr, this);
    return construct();
}

}  // namespace Engine
