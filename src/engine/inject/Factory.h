#pragma once

#include "engine/inject/Container.h"

namespace Engine {

/// Makes injected objects in the scope where it is bound. A product declares
/// `using Factory = Engine::Factory<Product, ConstructorArguments...>;` and its installer binds that.
template <class Product, class... Args>
class Factory {
public:
    std::unique_ptr<Product> Create(Args... args) const {
        return container->Create<Product>(std::forward<Args>(args)...);
    }

private:
    Injected<Container> container;
};

}  // namespace Engine
