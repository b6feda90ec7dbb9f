#pragma once

namespace Quarn::Pellando {

/// What the menu shows on arrival: the rewards that wait in the queue fly to their counters, and then the offers
/// have their turn.
class IMenuRewardsShow {
public:
    virtual ~IMenuRewardsShow() = default;
    virtual void Begin() = 0;
    /// Cuts a showing short; the counters catch up and input returns.
    virtual void End() = 0;
};

}  // namespace Quarn::Pellando
