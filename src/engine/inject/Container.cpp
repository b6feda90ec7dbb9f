/*
 * Stores bindings, makes their objects on request and ends them in reverse order. A request finds
 * its contract in this scope or goes to the parent, so an object is made, and gets its own
 * dependencies, in the scope that binds it. While a constructor runs, a marker makes this scope
 * the source for injected members and adds the type to the chain that error messages print.
 */
#include "engine/inject/Container.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine {
namespace {

/// The types under construction, outermost first.
thread_local std::vector<std::string_view> chain;

// For a C that B needs while A is being made, the text reads "Missing binding: A -> B -> C".
[[noreturn]] void Fail(std::string_view problem, const BindingKey& key) {
    std::string message = fmt::format("{}: ", problem);
    for (const std::string_view link : chain) {
        message += fmt::format("{} -> ", link);
    }
    message += key.type.Name();
    throw InjectionError(key.id.text.empty() ? message : fmt::format("{} with id \"{}\"", message, key.id.text));
}

}  // namespace

Container::Making::Making(Container& container, std::string_view typeName) : context(&container, nullptr) {
    chain.push_back(typeName);
}

Container::Making::~Making() {
    chain.pop_back();
}

Container::Container(Container* parent) : parent(parent) {
    BindReference(*this);
}

Container::~Container() {
    Dispose();
    // From here on, a destructor that asks for a service already gone gets an error instead of a
    // new object.
    ending = true;
    while (!made.empty()) {
        Detail::Binding& binding = *made.back();
        made.pop_back();
        binding.instance.reset();
    }
}

Detail::Binding& Container::Add(BindingKey key, std::function<std::shared_ptr<void>(Container&)> make) {
    // A deque keeps its elements in place as it grows at the end, so the pointers held by
    // contracts, made and each Binder stay valid.
    Detail::Binding& binding = bindings.emplace_back(Detail::Binding{std::move(key), std::move(make)});
    AddContract(binding.key, binding, [](void* object) { return object; });
    return binding;
}

Detail::Binding& Container::AddInstance(BindingKey key, std::shared_ptr<void> object) {
    if (!object) {
        Fail("Nothing to bind", key);
    }
    Detail::Binding& binding = Add(std::move(key), nullptr);
    binding.instance = std::move(object);
    made.push_back(&binding);
    return binding;
}

void Container::AddContract(const BindingKey& key, Detail::Binding& binding, Detail::Upcast upcast) {
    if (!contracts.try_emplace(key, Entry{&binding, upcast}).second) {
        Fail("Bound twice in one scope", key);
    }
}

bool Container::IsBound(const BindingKey& key) const {
    return contracts.contains(key) || (parent && parent->IsBound(key));
}

std::shared_ptr<void> Container::Resolve(const BindingKey& key) {
    if (const auto found = contracts.find(key); found != contracts.end()) {
        const std::shared_ptr<void> object = Obtain(*found->second.binding);
        // The result shares ownership of the whole object but points at the base that was asked
        // for, whose address may differ.
        return {object, found->second.upcast(object.get())};
    }
    if (!parent) {
        Fail("Missing binding", key);
    }
    return parent->Resolve(key);
}

void* Container::ResolveShared(const BindingKey& key) {
    const std::shared_ptr<void> object = Resolve(key);
    // A count of one means that no scope holds the object, so it would die on return and leave a
    // dangling pointer.
    if (object.use_count() == 1) {
        Fail("A transient object needs an owner", key);
    }
    return object.get();
}

std::shared_ptr<void> Container::Obtain(Detail::Binding& binding) {
    if (binding.instance) {
        return binding.instance;
    }
    if (ending) {
        Fail("The scope has ended", binding.key);
    }
    // If A needs B and B needs A, the second request for A finds the flag still set.
    if (std::exchange(binding.beingMade, true)) {
        Fail("Dependency cycle", binding.key);
    }

    std::shared_ptr<void> object;
    try {
        const Making making(*this, binding.key.type.Name());
        object = binding.make(*this);
    } catch (...) {
        // Clearing the flag lets a later request try again instead of reporting a false cycle.
        binding.beingMade = false;
        throw;
    }
    binding.beingMade = false;

    if (!binding.transient) {
        binding.instance = object;
        // Dependencies made during construction were added earlier, so going backwards ends an
        // object before what it was built with.
        made.push_back(&binding);
    }
    return object;
}

void Container::Inject(const Dependencies& dependencies, std::string_view ownerName) {
    const Making making(*this, ownerName);
    for (Detail::Slot* slot : dependencies.slots) {
        slot->Fill(*this);
    }
}

void Container::Start() {
    std::vector<IInitializable*> initializables;
    // The count persists, so another call handles just the bindings added since, including those
    // added while services are being made.
    while (startedCount < bindings.size()) {
        if (Detail::Binding& binding = bindings[startedCount++]; binding.eager && !binding.transient) {
            void* object = Obtain(binding).get();
            if (binding.asInitializable) {
                initializables.push_back(binding.asInitializable(object));
            }
        }
    }
    for (IInitializable* service : initializables) {
        CallLogged([service] { service->Initialize(); });
    }
}

void Container::Dispose() {
    for (std::size_t i = made.size(); i-- > 0;) {
        // Clearing the step before running it keeps a second Dispose, such as the destructor's,
        // from repeating it.
        if (const auto asDisposable = std::exchange(made[i]->asDisposable, nullptr)) {
            CallLogged([&] { asDisposable(made[i]->instance.get())->Dispose(); });
        }
    }
}

}  // namespace Engine
