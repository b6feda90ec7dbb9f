#pragma once

namespace Quarn::Pellando {

/// Chooses the rank of a unit spawned at random. Every unit of a level comes from its merge tree, so there is none.
class SpawnRankDistibutor {
public:
    static constexpr int NoRank = -1;

    int GetRandomRankId() const { return NoRank; }
};

}  // namespace Quarn::Pellando
