#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace Engine {

/// A missing binding, a second binding or a cycle. The message names the chain of types.
class InjectionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {

struct Binding {
    BindingKey key;
    std::function<std::shared_ptr<void>(Container&)> make;
    IInitializable* (*asInitializable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;
    std::shared_ptr<void> instance = nullptr;
    bool eager = false;
    bool transient = false;
    bool beingMade = false;
};

using Upcast = void* (*)(void*);

template <class From, class To>
To* Cast(void* object) {
    return static_cast<From*>(object);
}

}  // namespace Detail

template <class T>
class Binder;

/// One scope of services. It sees the bindings of the scopes above it, makes each of its own once, when
/// first asked, and destroys them newest first. `Injected<Container>` gives the scope itself.
class Container : public Tracked {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();

    /// Binds a class by its own type; copies of the arguments go to its constructor.
    template <class T, class... Args>
    Binder<T> Bind(Args... args) {
        return BindWithId<T>({}, std::move(args)...);
    }

    template <class T, class... Args>
    Binder<T> BindWithId(BindingId id, Args... args) {
        return BindMethod<T>([args...](Container&) mutable { return std::make_shared<T>(args...); }, std::move(id));
    }

    /// Binds what `make(container)` returns, as a smart pointer. Objects constructed inside are injected.
    template <class T, class Make>
    Binder<T> BindMethod(Make make, BindingId id = {}) {
        Detail::Binding& binding = Add({TypeId::Of<T>(), std::move(id)}, [make](Container& scope) mutable {
            return std::shared_ptr<void>(std::shared_ptr<T>(make(scope)));
        });
        if constexpr (std::derived_from<T, IInitializable>) {
            binding.asInitializable = &Detail::Cast<T, IInitializable>;
            binding.eager = true;
        }
        if constexpr (std::derived_from<T, IDisposable>) {
            binding.asDisposable = &Detail::Cast<T, IDisposable>;
        }
        return {*this, binding};
    }

    /// Binds an object as it is: it is neither injected, initialised nor disposed.
    template <class T>
    Binder<T> BindInstance(std::shared_ptr<T> object, BindingId id = {}) {
        return {*this, AddInstance({TypeId::Of<T>(), std::move(id)}, std::move(object))};
    }

    /// The same for an object that someone else owns for at least as long as the scope lasts.
    template <class T>
    Binder<T> BindReference(T& object, BindingId id = {}) {
        return BindInstance(std::shared_ptr<T>(&object, [](T*) {}), std::move(id));
    }

    /// Answers requests for `Contract` with whatever is bound as `T`, here or above.
    template <class Contract, class T>
    void BindAlias() {
        Add({TypeId::Of<Contract>()}, [](Container& scope) {
            return std::shared_ptr<Contract>(std::static_pointer_cast<T>(scope.Resolve({TypeId::Of<T>()})));
        });
    }

    Detail::Binding& AddInstance(BindingKey key, std::shared_ptr<void> object);

    /// Not for transient bindings, whose objects need an owner such as an `Injected` member.
    template <class T>
    T& Resolve(BindingId id = {}) {
        return *static_cast<T*>(ResolveShared({TypeId::Of<T>(), std::move(id)}));
    }

    template <class T>
    T* TryResolve(BindingId id = {}) {
        return IsBound({TypeId::Of<T>(), id}) ? &Resolve<T>(id) : nullptr;
    }

    std::shared_ptr<void> Resolve(const BindingKey& key);
    bool IsBound(const BindingKey& key) const;

    /// Constructs an injected object that the caller owns.
    template <class T, class... Args>
    std::unique_ptr<T> Create(Args&&... args) {
        const Making making(*this, TypeName<T>());
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

    /// Runs `construct`; whatever it constructs is injected from this scope.
    template <class Construct>
    auto With(Construct construct) {
        const Detail::InjectionContext context(this, nullptr);
        return construct();
    }

    void Inject(const Dependencies& dependencies, std::string_view ownerName);

    /// Makes the eager services and initialises them. Call it again after adding such bindings later.
    void Start();

    /// Runs the dispose steps, newest first; the destructor does so if nobody has.
    void Dispose();

    Container* Parent() const { return parent; }

private:
    template <class>
    friend class Binder;

    /// Marks the construction of one object, for injection and for the chain in error messages.
    class Making {
    public:
        Making(Container& container, std::string_view typeName);
        ~Making();

    private:
        Detail::InjectionContext context;
    };

    struct Entry {
        Detail::Binding* binding;
        Detail::Upcast upcast;
    };

    Detail::Binding& Add(BindingKey key, std::function<std::shared_ptr<void>(Container&)> make);
    void AddContract(const BindingKey& key, Detail::Binding& binding, Detail::Upcast upcast);
    std::shared_ptr<void> Obtain(Detail::Binding& binding);
    void* ResolveShared(const BindingKey& key);

    Container* parent;
    std::deque<Detail::Binding> bindings;
    std::map<BindingKey, Entry> contracts;
    std::vector<Detail::Binding*> made;  // oldest first
    std::size_t startedCount = 0;
    bool ending = false;
};

/// Refines a binding: `container.Bind<SimplePauseHandler>().As<IPauseHandler>();`
template <class T>
class Binder {
public:
    Binder(Container& container, Detail::Binding& binding) : container(container), binding(binding) {}

    /// The same object also answers for these bases.
    template <class... Contracts>
    Binder& As() {
        (container.AddContract({TypeId::Of<Contracts>(), binding.key.id}, binding,
                               [](void* object) -> void* { return Detail::Cast<T, Contracts>(object); }),
         ...);
        return *this;
    }

    /// Made when the scope starts, even if nothing asks for it.
    Binder& Eager() {
        binding.eager = true;
        return *this;
    }

    /// A new object for every request.
    Binder& Transient() {
        binding.transient = true;
        return *this;
    }

private:
    Container& container;
    Detail::Binding& binding;
};

}  // namespace Engine
