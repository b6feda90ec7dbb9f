#pragma once

#include "engine/scene/Factories.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

struct LeaderboardConfig;
struct Switcher;

/// What one row of the leaderboard says.
struct PlayerInfo {
    std::string nickName;
    int position = 0;  // from 1
    std::string passedLevel;
};

/// One row of the leaderboard; the player's own stands out.
class Cell : public Engine::Component {
public:
    using Factory = Engine::TemplateFactory<Cell>;

    void Show(const PlayerInfo& player);

    /// The gap between the top of a list and its lower part.
    void ShowEmpty();

private:
    void Fill(Engine::Color tint, const std::string& place, const PlayerInfo& player);

    Engine::Injected<LeaderboardConfig> config;
    Engine::Injected<Switcher> switcher;

    Engine::Handle<Engine::Image> avatar;
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Image> medal;
    Engine::Handle<Engine::Text> nickName;
    Engine::Handle<Engine::Text> position;
    Engine::Handle<Engine::Text> passedLevel;
    std::vector<std::string> medals;  // from the first place down
    Engine::Color ownColor{0, 1, 0};
    Engine::Color emptyColor{0.5f, 0.5f, 0.5f};

    ENGINE_FIELDS(Cell, (Engine::Component), avatar, background, medal, nickName, position, passedLevel, medals,
                  ownColor, emptyColor);
};

}  // namespace Quarn::Pellando
