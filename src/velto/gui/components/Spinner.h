#pragma once

#include "engine/scene/Component.h"

namespace Velto::GUI {

/// Turns its rectangle, to show that something is under way.
class Spinner : public Engine::Component {
    void Awake() override;
    void LateUpdate() override;

    float speed = 0;  // degrees a second of game time, anticlockwise

    ENGINE_FIELDS(Spinner, (Engine::Component), speed);
};

}  // namespace Velto::GUI
