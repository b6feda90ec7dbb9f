/*
 * Runs the whole game in a test from a prepared first progress, and acts as a player does: it
 * reads the driver's State() as JSON, finds a button there and clicks its place. Start writes the
 * progress file and hands over to Relaunch, which makes the game and walks it past consent and
 * loading, so Start has to come before the other steps. Waiting goes through Await, which looks,
 * lets the game run a little and looks again, and throws when its patience is spent. TearDown
 * checks the logged errors, both after a test and before a relaunch.
 */
#include "tests/support/Journey.h"

#include "engine/scene/Resources.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {

using Engine::Json;

namespace {

constexpr double Patience = 30;        // seconds
constexpr double GlanceSeconds = 0.1;  // between two looks at the screen

std::ptrdiff_t ShippedLevelCount() {
    return std::ranges::distance(
        std::filesystem::directory_iterator(Engine::Resources::ShippedRoots().front() / "Data/Levels"));
}

Json Shipped(const std::string& file) {
    return Json::parse(std::ifstream(Engine::Resources::ShippedRoots().front() / file));
}

}  // namespace

void Journey::Start(const Player& player) {
    Json progress = Shipped("Data/Profile/start_progress.json");
    progress["CurrencyProgressData"]["currencies"]["Soft"]["value"] = player.coins;
    progress["ResourcesProgressData"]["resources"]["Star"]["value"] = player.stars;
    progress["ResourcesProgressData"]["resources"]["Life"]["value"] = player.lives;
    progress["LevelProgressData"]["currentLevel"]["value"] = player.level;
    progress["LevelProgressData"]["visualLevel"]["value"] = player.level;
    progress["LevelProgressData"]["lastLevelCount"]["value"] =  // or the level is set back
        player.lastLevelCount > 0 ? player.lastLevelCount : ShippedLevelCount();
    progress["LevelProgressData"]["victoryStreak"] = player.streak;
    progress["LocationProgressData"]["currentLocation"]["value"] = player.location;
    progress["LocationProgressData"]["builtItemsIndexes"] = player.builtItems;
    for (Json& stock : progress["GameHelpersProgressData"]["gameHelpers"]) {
        stock["value"] = player.helpers;
    }
    // With knowsTheGame, each tutorial type gets a record, complete unless it is listed in unseen.
    // Without it the shipped tutorial records stand and unseen is not read.
    if (player.knowsTheGame) {
        for (const auto& [type, name] : Engine::EnumMembers<Quarn::Pellando::TutorialTypes>) {
            const bool isSeen = std::ranges::count(player.unseen, type) == 0;
            progress["TutorialProgressData"]["tutorialProgress"][name] = {{"WasComplete", isSeen},
                                                                          {"NeedToShow", false}};
        }
    }
    // An offer whose run ended in 2020 and whose retry comes in 2100 is neither running now nor
    // due again while a test lasts.
    if (!player.seesOffers) {
        const Json offers = Shipped("Data/Economics/Offers/OFFER_v1.json")["offers"];
        for (const Json& offer : offers) {
            const std::string productId = offer["offerContent"]["price"]["productId"];
            progress["PurchaseProgressData"]["offers"][productId] = {{"StartTime", "2020-01-01T00:00:00"},
                                                                     {"EndTime", "2020-01-02T00:00:00"},
                                                                     {"RetryTime", "2100-01-01T00:00:00"}};
        }
    }
    options.startProgressFile = folder.Path() / "start_progress.json";
    // The temporary stream is closed, and so flushed, at the end of this statement, before
    // Relaunch makes the game that is given the file.
    std::ofstream(options.startProgressFile) << progress;
    Relaunch();
}

Engine::RuntimeSettings Journey::PictureSettings(const std::filesystem::path& saveFolder) {
    Engine::RuntimeSettings settings = TestSettings(saveFolder);
    if (const char* size = std::getenv("PELLANDO_SCREEN_SIZE")) {
        // A value such as 1080x1920 sets both sides; a side that cannot be read keeps the size
        // from the test settings.
        std::sscanf(size, "%dx%d", &settings.screenSize.x, &settings.screenSize.y);
    }
    return settings;
}

void Journey::Relaunch() {
    // The errors belong to the game that is about to go, so they are checked while it still
    // exists. On the first start there is none, and this does nothing.
    TearDown();
    if (game) {
        Quitting();
    }
    game.reset();
    game.emplace(options);
    Launched();

    const auto isIn = [this](std::string_view scene) {
        return game->Resolve<Engine::Scenes>().Active().Name() == scene;
    };
    const auto hasLoaded = [&] { return isIn("CoreGame") || isIn("TutorialGameplay"); };
    Await([&] { return isIn("GDPR") || hasLoaded(); }, "the boot");
    if (isIn("GDPR")) {
        Picture("consent");
        Tap("SignAgreement");
    }
    Await(hasLoaded, "the loading");
    game->Wait(1);
}

// The search runs to the end, so of several matches the last one in the list wins. Fields that are
// not strings count as empty text.
std::optional<Engine::Vec2> Journey::FindButton(const std::string& name) {
    std::optional<Engine::Vec2> found;
    const Json state = game->State();
    for (const Json& button : state["buttons"]) {
        const auto text = [&](const char* key) {
            return button[key].is_string() ? button[key].get<std::string>() : "";
        };
        if (name == text("action") || name == text("object") || name == text("owner") + "." + text("action")) {
            found = Engine::Vec2(button["x"].get<float>(), button["y"].get<float>());
        }
    }
    return found;
}

bool Journey::CanTap(const std::string& button) {
    return FindButton(button).has_value();
}

void Journey::Tap(const std::string& button) {
    Await([&] { return CanTap(button); }, "the button " + button);
    game->Click(*FindButton(button));
    game->Wait(0.4);  // windows have come and gone by then
}

// The condition is tested before the first wait, so one that already holds costs no game time.
// Time is added up from the glances, not read from a clock: after some 300 waits of 0.1 seconds it
// gives up and reports state, windows and buttons.
void Journey::Await(const std::function<bool()>& condition, const std::string& what) {
    for (double waited = 0; !condition(); waited += GlanceSeconds) {
        if (waited > Patience) {
            const Json state = game->State();
            throw std::runtime_error("Waited in vain for " + what + ": " +
                                     Json::array({state["gameState"], state["windows"], state["buttons"]}).dump());
        }
        game->Wait(GlanceSeconds);
    }
}

void Journey::AwaitWindow(const std::string& name) {
    const auto isOpened = [&](const Json& window) { return window["name"] == name && window["state"] == "Opened"; };
    Await([&] { return std::ranges::any_of(Json(game->State()["windows"]), isOpened); }, name);
}

void Journey::AwaitState(const std::string& name) {
    Await([&] { return GameState() == name; }, name);
}

// Counts a window in whatever state it is listed, while AwaitWindow asks for one that is Opened.
bool Journey::HasWindow(const std::string& name) {
    const Json windows = game->State()["windows"];
    return std::ranges::any_of(windows, [&](const Json& window) { return window["name"] == name; });
}

bool Journey::Shows(const std::string& text) {
    const Json texts = game->State()["texts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string Journey::GameState() {
    const Json state = game->State()["gameState"];
    return state.is_string() ? state.get<std::string>() : "";
}

int Journey::SecondsLeft() {
    return game->State()["timer"];
}

void Journey::OpenBriefing() {
    AwaitState("GameMetaIdleState");
    Tap("MainMenuWindow.Play");
    AwaitWindow("BriefingWindow");
}

void Journey::StartLevel() {
    OpenBriefing();
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
}

void Journey::WinLevel() {
    game->Solve();
    Tap("LevelCompleteWindow.SkipRewardAnimations");
    Tap("LevelCompleteWindow.Continue");
    AwaitState("GameMetaIdleState");
}

void Journey::OpenBank() {
    Tap("CommonHUDWindow.ShowBankWindow");
    AwaitWindow("BankWindow");
}

void Journey::ScrollTo(const std::string& button) {
    const Engine::Vec2 size = options.runtime.screenSize;
    const auto dragUp = [&] {
        game->Press(size * Engine::Vec2(0.3f, 0.7f));
        game->Move(size * Engine::Vec2(0.3f, 0.65f));
        game->Move(size * Engine::Vec2(0.3f, 0.4f));
        game->Wait(0.3);
        game->Release();
        game->Wait(0.5);
    };
    // While the button is not there yet, the comma expression drags once and yields false, so
    // Await looks again after the drag.
    Await([&] { return CanTap(button) || (dragUp(), false); }, "the shelf to show " + button);
}

void Journey::Pay(const std::string& bundle) {
    ScrollTo(bundle);
    Tap(bundle);
    Tap("SandboxStore.Confirm");
}

void Journey::Buy(const std::string& bundle) {
    Pay(bundle);
    AwaitWindow("PurchaseSuccessWindow");
    Picture("purchase_success");
    Tap("Ok");
}

void Journey::BuildOne() {
    Tap("ShowTasksWindow");
    game->Wait(3);  // the last task is ticked off, and new ones come in
    Tap("TaskItem.OnClick");
    // The menu has to go before its return is awaited, or the wait below could be met at once by
    // the menu that is still open.
    Await([&] { return !HasWindow("MainMenuWindow"); }, "the build");
    AwaitWindow("MainMenuWindow");
}

void Journey::WatchAd() {
    Tap("WatchAd");
    Tap("SandboxAd.Close");
}

void Journey::Picture(const std::string& name) {
    if (const char* screens = std::getenv("PELLANDO_SCREENS")) {
        game->Shot(std::filesystem::path(screens) / (name + ".png"));
    }
}

int Journey::Stored(const std::string& pointer) {
    // A pointer that leads nowhere throws, and so fails the test, instead of reading as 0.
    return game->State()["progress"].at(Json::json_pointer(pointer));
}

void Journey::TearDown() {
    if (game) {
        std::vector<std::string> errors = game->Errors();
        // Empty text is found in every string, so without this check a test that expects no error
        // would have them all erased.
        if (!expectedError.empty()) {
            std::erase_if(errors, [&](const std::string& error) { return error.find(expectedError) != error.npos; });
        }
        EXPECT_THAT(errors, testing::IsEmpty());
    }
}

}  // namespace Testing
