#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/inject/Factory.h"
#include "velto/common/states/TypedStateMachine.h"

namespace Quarn::Pellando {

class ILocationItem;
class TaskItem;

/// The request to build an item that has been paid for.
struct LocationInput {
    ILocationItem* locationItem = nullptr;
    Engine::Handle<TaskItem> taskItem;
    Engine::Vec2 to{0};  // where on the screen the stars land
    int price = 0;
};

/// How long a new item is left in full view before the menu returns.
struct LocationItemAfterBuildDelayConfig {
    float delay = 0;  // seconds

    ENGINE_FIELDS(LocationItemAfterBuildDelayConfig, (), delay);
};

/// Stages a build: the stars fly to the task, the windows leave, the item goes up, the menu returns.
/// It is only a show; the build is stored before it starts. It must not outlive the location.
class LocationStateMachine : public Velto::Common::TypedStateMachine {
public:
    using Factory = Engine::Factory<LocationStateMachine>;

    void Initialize(const LocationInput& input);

private:
    Engine::Injected<Engine::Container> container;
};

}  // namespace Quarn::Pellando
