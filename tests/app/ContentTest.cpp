#include "engine/audio/SoundRecipe.h"
#include "engine/canvas/controls/Button.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "engine/render/Picture.h"
#include "engine/render/models/ModelRecipe.h"
#include "engine/scene/Template.h"
#include "meta/economy/EconomyData.h"
#include "simulation/automerge/PreboostersConfig.h"
#include "simulation/levels/LevelConfig.h"
#include "tests/support/Journey.h"
#include "velto/gui/components/UISafeArea.h"
#include "velto/gui/windows/UserInterfaceConfig.h"
#include "velto/gui/windows/WindowType.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace Engine {
namespace {

/// One pass over everything under `assets/`, in the running game.
struct ContentTest : Testing::Journey {
    void SetUp() override { Start({}); }

    /// The game's, with the tests' own.
    Resources& Content() { return game->Resolve<Resources>(); }

    /// Without the tests' own content, some of which is wrong on purpose.
    std::vector<std::string> Shipped(std::string_view folder, std::string_view extension = ".json") const {
        return Resources({root}).List(folder, extension);
    }

    /// Every string, and every picture that a string's markup shows.
    static void ForEachText(const Json& json, const std::function<void(const std::string&)>& visit) {
        static const std::regex icon("<icon=([^>]+)>");
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            visit(text);
            for (auto match = std::sregex_iterator(text.begin(), text.end(), icon); match != std::sregex_iterator();
                 ++match) {
                visit((*match)[1]);
            }
        } else if (json.is_structured()) {
            for (const Json& member : json) {
                ForEachText(member, visit);
            }
        }
    }

    /// Some templates are only parts of others, and are checked with those.
    std::set<std::string> IncludedAssets() {
        std::set<std::string> included;
        for (const std::string& path : Shipped("")) {
            const Json flat = Json::parse(Content().ReadText(path)).flatten();
            for (const auto& [place, value] : flat.items()) {
                if (place.find("$use") != std::string::npos) {
                    const auto use = value.get<std::string>();
                    included.insert(use.substr(0, use.find('#')));
                }
            }
        }
        return included;
    }

    /// Reads as strictly as an asset, whether or not the game does.
    template <class T>
    static void ReadStrictly(Resources& content, const std::string& path) {
        ReadJson<T>(JsonReader(content.Source(content.LoadJson(path), path)));
    }

    static void ShowAll(Object& object) {
        object.SetActive(true);
        for (const auto& child : object.Children()) {
            ShowAll(*child);
        }
    }

    /// Hidden ones too: a button that is shown later must do something as well.
    static void ExpectEveryButtonBound(const Object& copy) {
        for (const Button* button : copy.GetComponentsInChildren<Button>()) {
            EXPECT_TRUE(button->ClickOperation() || button->Clicked.HasListeners())
                << button->GetObject().Name() << " does nothing";
        }
    }

    std::filesystem::path root = Resources::ShippedRoots().front();
};

TEST_F(ContentTest, EveryAssetLoadsAndWhatItNamesExists) {
    for (const std::string& path : Shipped("")) {
        ForEachText(Content().LoadJson(path), [&](const std::string& text) {
            const std::filesystem::path named = text.substr(0, text.find('#'));
            if (named.has_parent_path() && named.is_relative() &&
                std::filesystem::is_directory(root / *named.begin()) && !std::filesystem::is_directory(root / named)) {
                const auto existsAs = [&](const char* extension) {
                    return Content().Exists(named.string(), extension);
                };
                EXPECT_TRUE(existsAs(".json") || existsAs(".svg") || existsAs(".glsl")) << path << " names " << text;
            }
        });
    }
    EXPECT_FALSE(game->Resolve<Quarn::Pellando::PreboostersConfig>().HasInvalidPreboostersForActivatePriority())
        << "only a pre-booster has a turn among the pre-boosters";
    for (const std::string& path : Shipped("Art", ".svg")) {
        const Engine::Picture picture = RasterizeSvg(Content().ReadText(path, ".svg"), {64, 64});
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](auto pixel) { return pixel.a > 0; })) << path;
    }
}

// What the game reads only later, when a level, a sound or a shelf comes up, read now as what it is.
TEST_F(ContentTest, EveryFileReadsAsWhatItIs) {
    using namespace Quarn::Pellando;
    const std::pair<std::string_view, void (*)(Resources&, const std::string&)> kinds[] = {
        {"Skeletons", ReadStrictly<SkeletonData>},
        {"Models", ReadStrictly<ModelRecipe>},
        {"Sounds/Events", ReadStrictly<SoundRecipes>},
        {"Data/Levels", ReadStrictly<LevelConfig>},
        {"Data/Tutorial/TutorialLevel", ReadStrictly<LevelConfig>},
        {"Data/Economics/Bank", ReadStrictly<JsonBankData>},
        {"Data/Economics/Offers", ReadStrictly<JsonOffersData>},
    };
    const auto included = IncludedAssets();
    for (const auto& [folder, read] : kinds) {
        const auto paths = Content().Exists(folder) ? std::vector{std::string(folder)} : Shipped(folder);
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            try {
                if (!included.contains(path)) {
                    read(Content(), path);
                }
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
}

TEST_F(ContentTest, EveryTemplateCanBeInstantiatedAndEveryClickIsBound) {
    const auto included = IncludedAssets();
    // Rows and cards expect a window around them.
    Object& window = game->Resolve<Velto::GUI::WindowsContainer>().Windows().back()->GetObject();
    for (const std::string& path : Shipped("Prefabs")) {
        if (included.contains(path) || path.starts_with("Prefabs/UI/Kit/")) {
            continue;
        }
        SCOPED_TRACE(path);
        try {
            Object& copy = Template(path).Instantiate(game->Scope(), &window);
            // Shown, as each part of it may be later, a button gets the listeners that subscribe when enabled.
            ShowAll(copy);
            ExpectEveryButtonBound(copy);
            copy.Destroy();
            game->Step();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// The fade moves what lies under the safe area, and the safe area keeps it clear of the phone's notches.
TEST_F(ContentTest, EveryWindowHasASafeArea) {
    Object& window = game->Resolve<Velto::GUI::WindowsContainer>().Windows().back()->GetObject();
    for (const std::string& path : Shipped("Prefabs/UI/Windows")) {
        if (std::filesystem::path(path).parent_path() != "Prefabs/UI/Windows") {
            continue;  // the parts of windows
        }
        SCOPED_TRACE(path);
        Object& copy = Template(path).Instantiate(game->Scope(), &window);
        EXPECT_NE(copy.GetComponent<Velto::GUI::WindowBase>(), nullptr);
        EXPECT_NE(copy.GetComponentInChildren<Velto::GUI::UISafeArea>(), nullptr);
        copy.Destroy();
        game->Step();
    }
}

// Code below the windows names some of them by a declared class alone; a misnamed one would find no window.
TEST_F(ContentTest, EveryWindowNamedByTypeIsOneTheGameHas) {
    const auto& config = game->Resolve<Velto::GUI::UserInterfaceConfig>();
    Object& window = game->Resolve<Velto::GUI::WindowsContainer>().Windows().back()->GetObject();
    const auto& named = Velto::GUI::WindowTypesNamed();
    ASSERT_FALSE(named.empty());
    for (const TypeId type : named) {
        const std::string_view name = Unqualified(type.Name());
        const auto path = config.TryGetPath(name, Content());
        if (!path) {
            ADD_FAILURE() << name << " is asked for by its type, and the game has no window of it";
            continue;
        }
        Object& copy = Template(*path).Instantiate(game->Scope(), &window);
        const auto* shown = copy.GetComponent<Velto::GUI::WindowBase>();
        EXPECT_TRUE(shown && Velto::GUI::IsA(*shown, type)) << *path << " holds no " << name;
        copy.Destroy();
        game->Step();
    }
}

// A scene is built but not woken, for its installers would take over the running game; so its buttons must name
// what they call.
TEST_F(ContentTest, EverySceneBuildsAndEveryClickIsBound) {
    for (const std::string& path : Shipped("Scenes")) {
        SCOPED_TRACE(path);
        try {
            const Assembly scene(Template(path), game->Scope());
            ExpectEveryButtonBound(scene.Root());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(ContentTest, TheShippedNumbersAreTheDesignedOnes) {
    Resources& resources = Content();
    const struct {
        const char* path;
        const char* place;
        int value;
    } numbers[] = {
        {"Configs/LivesConfig", "/maxValue", 5},
        {"Configs/LivesConfig", "/delayBetweenRecovering", 30 * 60},
        {"Configs/LivesConfig", "/amountToRecover", 1},
        {"Data/Profile/start_progress", "/ResourcesProgressData/resources/Life/value", 5},
        {"Data/Profile/start_progress", "/CurrencyProgressData/currencies/Soft/value", 500},
        {"cfg/src/AdsConfigSrc", "/interstitialFirstImpressionLevel", 11},  // the twelfth, counted from 0
        {"cfg/src/AdsConfigSrc", "/interstitialInterval", 180},
    };
    for (const auto& [path, place, value] : numbers) {
        EXPECT_EQ(resources.LoadJson(path).at(Json::json_pointer(place)).get<int>(), value) << path << place;
    }
    const Json& start = resources.LoadJson("Data/Profile/start_progress");
    for (const auto& [helper, count] : start.at("GameHelpersProgressData").at("gameHelpers").items()) {
        EXPECT_EQ(count.at("value").get<int>(), 3) << helper;
    }

    std::set<std::string> skins, usedSkins;
    const Json& skinNames = resources.LoadJson("Configs/OfferSkinConfig");
    for (const auto& [skin, name] : skinNames.at("offerSkins").items()) {
        skins.insert(skin);
    }
    const Json& offers = resources.LoadJson("Data/Economics/Offers/OFFER_v1");
    for (const Json& offer : offers.at("offers")) {
        usedSkins.insert(offer.at("skin").get<std::string>());
    }
    EXPECT_THAT(usedSkins, testing::ContainerEq(skins));
    EXPECT_EQ(skins.size(), 5u);

    // A tutorial for stars, for the streak, and for each booster and pre-booster.
    std::vector<std::string> tutorials = {"Star_Use", "StreakVictory"};
    const Json& boosters = resources.LoadJson("Configs/BoostersConfig");
    for (const auto& [booster, config] : boosters.at("boosterConfigs").items()) {
        tutorials.push_back("Booster_" + booster);
    }
    const Json& preboosters = resources.LoadJson("Configs/PreboostersConfig");
    for (const auto& [booster, turn] : preboosters.at("activatePriority").items()) {
        tutorials.push_back("Prebooster_" + booster);
    }
    for (const std::string& tutorial : tutorials) {
        EXPECT_TRUE(resources.Exists("Prefabs/Tutorial/" + tutorial)) << tutorial;
    }

    int locations = 0, stars = 0;
    for (const std::string& path : Shipped("Prefabs/UI/Locations")) {
        if (std::ranges::count(path, '/') != 3) {
            continue;  // the parts that locations are made of
        }
        ++locations;
        int items = 0;
        const Json flat = resources.LoadJson(path).flatten();
        for (const auto& [place, value] : flat.items()) {
            if (place.ends_with("/config/price")) {
                ++items;
                stars += value.get<int>();
            }
        }
        EXPECT_EQ(items, 8) << path;
    }
    EXPECT_EQ(locations, 5);
    EXPECT_NEAR(stars, 60, 6);

    // Nothing clips, the tunes loop for half a minute or more, and effects stand above the music.
    float loudestTune = -100;
    std::map<std::string, float> effects;  // peaks, dBFS
    for (const std::string& path : Shipped(std::string(SoundEventsFolder))) {
        for (const auto& [key, recipe] : *resources.Load<SoundRecipes>(path)) {
            EXPECT_LE(recipe.peak, -1) << path << " " << key;
            if (recipe.group == "Music") {
                loudestTune = std::max(loudestTune, recipe.peak);
                EXPECT_GE(static_cast<float>(recipe.loop) * recipe.step, 30) << key;
            } else if (!path.ends_with("/ambience")) {
                effects[path + " " + key] = recipe.peak;
            }
        }
    }
    EXPECT_GT(loudestTune, -100);
    for (const auto& [name, peak] : effects) {
        EXPECT_GE(peak, loudestTune + 2) << name;
    }
}

}  // namespace
}  // namespace Engine
