#pragma once

#include "engine/core/Handle.h"
#include "velto/common/states/TypedStateMachine.h"

namespace Engine {
class Graphic;
class Object;
}  // namespace Engine

namespace Quarn::Pellando {

/// The parts of a card that its states switch.
struct MapItemDTO {
    std::vector<Engine::Handle<Engine::Graphic>> greyscale;
    Engine::Handle<Engine::Object> donePanel;
    Engine::Handle<Engine::Object> progressPanel;
    Engine::Handle<Engine::Object> lockImage;
};

/// Shows one panel of a card for as long as it lasts.
class MapItemState : public Velto::Common::IState {
public:
    explicit MapItemState(Engine::Handle<Engine::Object> panel) : panel(std::move(panel)) {}

    void Enter() override { Show(true); }
    void Update() override {}
    void Exit() override { Show(false); }

protected:
    virtual void Show(bool shown);

private:
    Engine::Handle<Engine::Object> panel;
};

class OpenState : public MapItemState {
    using MapItemState::MapItemState;
};

class InProgressState : public MapItemState {
    using MapItemState::MapItemState;
};

/// Locked and grey.
class CloseState : public MapItemState {
public:
    explicit CloseState(const MapItemDTO& card) : MapItemState(card.lockImage), greyscale(card.greyscale) {}

private:
    void Show(bool shown) override;

    std::vector<Engine::Handle<Engine::Graphic>> greyscale;
};

/// Whether a card is locked, in progress or done. It starts locked.
class MapItemStateMachine : public Velto::Common::TypedStateMachine {
public:
    void Initialize(const MapItemDTO& card);
};

}  // namespace Quarn::Pellando
