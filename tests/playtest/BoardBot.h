#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Container;
class Input;
class Screen;
class World;
}  // namespace Engine

namespace Quarn::Pellando {

struct UnitPair;

/// Plays the board as a player would: it may look at anything, but it only ever touches the pointer.
class BoardBot {
public:
    /// `step` runs one frame of 1/60 s. `isBlocked` says whether something, such as a window, is in the way.
    BoardBot(Engine::Container& scope, std::function<void()> step, std::function<bool()> isBlocked);

    /// Plays until it has made this many merges, the level is over or it cannot go on. Answers the merges made.
    int Solve(int mergeLimit);

private:
    /// Where to press to pick a unit up, and the unit to take it to.
    struct Move {
        Engine::Vec2 grip;
        Engine::Entity unit;
        Engine::Entity goal;
    };

    bool IsOver() const;
    std::vector<UnitPair> FreeTwins() const;
    std::optional<Move> ChooseMove();
    std::optional<Engine::Vec2> FindGrip(Engine::Entity unit) const;
    Engine::Vec2 ScreenPointOf(Engine::Entity unit, Engine::Vec3 offset = Engine::Vec3(0)) const;
    void Play(const Move& move);

    Engine::World& world;
    Engine::Container& scope;
    Engine::Input& input;
    Engine::Camera& camera;
    const Engine::Screen& screen;
    std::function<void()> step;
    std::function<bool()> isBlocked;
    std::size_t turn = 0;
};

}  // namespace Quarn::Pellando
