/*
 * Runs the game through its driver and compares the buttons on offer after an update check, first
 * with the configuration as it starts and then with a minimum version far above the app's own.
 */
#include "foundation/configs/UpdateAvailabilityReactor.h"

#include "foundation/configs/ConfigsRepository.h"
#include "foundation/configs/MinimumClientVersion.h"
#include "tests/playtest/Driver.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

TEST(UpdateAvailabilityReactor, LeavesATooOldVersionNothingButTheUpdate) {
    const Testing::TemporaryFolder folder;
    Driver game({Testing::TestSettings(folder.Path())});
    const auto actionsAfterCheck = [&] {
        game.Resolve<UpdateAvailabilityReactor>().Check();
        // The buttons are read a second after the check, so that a window it opens has time to
        // appear.
        game.Wait(1);
        // The state needs a name: looping straight over a part of a temporary would read it after
        // its destruction.
        const Engine::Json state = game.State();
        std::vector<std::string> actions;
        for (const Engine::Json& button : state["buttons"]) {
            actions.push_back(button["action"]);
        }
        return actions;
    };
    game.Wait(1);
    EXPECT_THAT(actionsAfterCheck(), testing::Not(testing::Contains("Download")));

    const auto minimum = std::make_shared<MinimumClientVersion>();
    minimum->version = "999";
    game.Resolve<ConfigsRepository>().Commit(minimum);
    // ElementsAre demands exactly one button, so any way past the update would fail here.
    EXPECT_THAT(actionsAfterCheck(), testing::ElementsAre("Download"));
}

}  // namespace
}  // namespace Quarn::Pellando
