/*
 * Draws one row of the leaderboard, for a player or blank. Both ways end in Fill, which sets or
 * hides each part, so a reused cell shows nothing of its earlier player.
 */
#include "meta/leaderboard/Cell.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "meta/leaderboard/LeaderboardConfig.h"
#include "meta/leaderboard/LeaderboardContainer.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(Cell);

void Cell::Show(const PlayerInfo& player) {
    // The player's own row is told by its rank in the region on show, not by name.
    const int ownRank =
        switcher->regionType == LeaderboardRegionType::Global ? config->playerGlobalRank : config->playerLocalRank;
    Fill(player.position == ownRank ? ownColor : Engine::Color(), std::to_string(player.position), player);
}

void Cell::ShowEmpty() {
    Fill(emptyColor, "", {});
}

void Cell::Fill(Engine::Color tint, const std::string& place, const PlayerInfo& player) {
    background->SetColor(tint);
    avatar->SetActive(!place.empty());
    position->SetText(place);
    nickName->SetText(player.nickName);
    passedLevel->SetText(player.passedLevel);

    // Places count from 1: with three medals, place 3 takes index 2 and place 4 gets none.
    const bool hasMedal = player.position >= 1 && player.position <= std::ssize(medals);
    medal->SetActive(hasMedal);
    if (hasMedal) {
        medal->SetSprite(medals[static_cast<std::size_t>(player.position - 1)]);
    }
}

}  // namespace Quarn::Pellando
