#pragma once

#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"
#include "simulation/board/BoardAuthoring.h"

namespace Engine {
class Screen;
}  // namespace Engine

namespace Quarn::Pellando {

/// Moves the camera, without turning it, to where the board is as large as the screen between the bars allows,
/// whenever the screen or the board changes size.
class BoardFraming : public Engine::Component {
    void Start() override;
    void Frame();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Screen> screen;
    Engine::Handle<BoardAuthoring> board;
    Engine::Vec3 rim{0};  // width, height and depth of the tray's rim, in world units

    // What the interface takes of the screen, in pixels of its reference size.
    Engine::Vec2 referenceSize{1};
    float topInset = 0;
    float bottomInset = 0;
    float sideInset = 0;

    ENGINE_FIELDS(BoardFraming, (Engine::Component), board, rim, referenceSize, topInset, bottomInset, sideInset);
};

}  // namespace Quarn::Pellando
