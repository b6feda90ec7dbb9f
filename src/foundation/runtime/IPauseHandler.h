#pragma once

namespace Quarn::Pellando {

/// Holds the game still and lets it go on. Pauses do not add up: one resume ends any number of them.
class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Quarn::Pellando
