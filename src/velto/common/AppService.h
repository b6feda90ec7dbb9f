#pragma once

#include "engine/scene/Installer.h"

namespace Velto::Common {

/// A component of the services template, which the project scope offers under its own class.
class IAppService {
public:
    virtual ~IAppService() = default;
    virtual void BindTo(Engine::Container& container) = 0;
};

/// Marks a component as one: `class Timer : public Engine::Component, public AppService<Timer>`.
template <class Self>
class AppService : public IAppService {
public:
    void BindTo(Engine::Container& container) final { Engine::BindComponent(container, static_cast<Self&>(*this)); }
};

}  // namespace Velto::Common
