#pragma once

#include "engine/services/ISocial.h"

namespace Sandbox {

/// Stands in for the social network: it is ready at once, and only counts the activations.
class SandboxSocial : public Engine::ISocial {
public:
    void Initialize(std::function<void()> onFinished) override {
        initialized = true;
        onFinished();
    }

    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activations; }

    int Activations() const { return activations; }

private:
    bool initialized = false;
    int activations = 0;
};

}  // namespace Sandbox
