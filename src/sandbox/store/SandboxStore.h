#pragma once

#include "engine/canvas/Text.h"
#include "engine/services/IStore.h"

namespace Sandbox {

/// The sheet on which the player agrees to a pretended payment, or does not.
class SandboxStore : public Engine::Component {
public:
    void Ask(const Engine::StoreProduct& product, std::function<void(bool)> onAnswer);
    void Confirm() { Finish(true); }
    void Cancel() { Finish(false); }

private:
    void Finish(bool isConfirmed);

    Engine::Handle<Engine::Text> productText;
    Engine::Handle<Engine::Text> priceText;
    std::function<void(bool)> answer;

    ENGINE_FIELDS(SandboxStore, (Engine::Component), productText, priceText, Confirm, Cancel);
};

}  // namespace Sandbox
