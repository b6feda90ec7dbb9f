#pragma once

#include "engine/scene/Component.h"
#include "engine/services/IAds.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Sandbox {

/// The placeholder ad on the screen. It can be closed after its countdown; a rewarded one can be skipped before.
class SandboxAd : public Engine::Component {
public:
    void Play(Engine::AdFormat format) { Launch(CountDown(format == Engine::AdFormat::Rewarded)); }
    void Close() { dismissed = true; }
    void Skip() { dismissed = true; }

    bool IsDismissed() const { return dismissed; }
    bool WasWatched() const { return watched; }

private:
    Engine::Routine CountDown(bool isRewarded);

    float seconds = 0;
    Engine::Handle<Engine::Text> status;
    Engine::Handle<Engine::Slider> progress;
    Engine::Handle<Engine::Object> skipButton;
    Engine::Handle<Engine::Object> closeButton;
    bool watched = false;
    bool dismissed = false;

    ENGINE_FIELDS(SandboxAd, (Engine::Component), seconds, status, progress, skipButton, closeButton, Close, Skip);
};

}  // namespace Sandbox
