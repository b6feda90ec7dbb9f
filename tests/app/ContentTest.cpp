#include "engine/canvas/controls/Button.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "level/preboosters/PreboostersConfig.h"
#include "tests/support/Journey.h"
#include "ui/gui/windows/WindowsContainer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// One pass over everything under `assets/`, in the running game.
struct ContentTest : Testing::Journey {
    void SetUp() override { Start({}); }

    /// Without the tests' own content, some of which is wrong on purpose.
    std::vector<std::string> Shipped(std::string_view folder, std::string_view extension = ".json") const {
        return Resources({root}).List(folder, extension);
    }

    static void ForEachText(const Json& json, const std::function<void(const std::string&)>& visit) {
        if (json.is_string()) {
            visit(json.get_ref<const std::string&>());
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
            const Json flat = Json::parse(Resources::Current().ReadText(path)).flatten();
            for (const auto& [place, value] : flat.items()) {
                if (place.find("$use") != std::string::npos) {
                    const auto use = value.get<std::string>();
                    included.insert(use.substr(0, use.find('#')));
                }
            }
        }
        return included;
    }

    std::filesystem::path root = Resources::ShippedRoots().front();
};

TEST_F(ContentTest, EveryAssetLoadsAndWhatItNamesExists) {
    for (const std::string& path : Shipped("")) {
        ForEachText(Resources::Current().LoadJson(path), [&](const std::string& text) {
            const std::filesystem::path named = text.substr(0, text.find('#'));
            if (named.has_parent_path() && named.is_relative() &&
                std::filesystem::is_directory(root / *named.begin()) && !std::filesystem::is_directory(root / named)) {
                const auto existsAs = [&](const char* extension) {
                    return Resources::Current().Exists(named.string(), extension);
                };
                EXPECT_TRUE(existsAs(".json") || existsAs(".svg") || existsAs(".glsl")) << path << " names " << text;
            }
        });
    }
    EXPECT_FALSE(game->Resolve<Quarn::Pellando::PreboostersConfig>().HasInvalidPreboostersForActivatePriority())
        << "only a pre-booster has a turn among the pre-boosters";
    for (const std::string& path : Shipped("Art", ".svg")) {
        const Engine::Picture picture = RasterizeSvg(Resources::Current().ReadText(path, ".svg"), {64, 64});
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](auto pixel) { return pixel.a > 0; })) << path;
    }
}

TEST_F(ContentTest, EverySkeletonLoads) {
    const auto included = IncludedAssets();
    for (const std::string& path : Shipped("Skeletons")) {
        if (!included.contains(path)) {
            EXPECT_NO_THROW(Resources::Current().Load<SkeletonData>(path)) << path;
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
            for (const Button* button : copy.GetComponentsInChildren<Button>()) {
                EXPECT_TRUE(button->ClickOperation() || button->Clicked.HasListeners() ||
                            !button->GetObject().IsActiveInHierarchy())
                    << button->GetObject().Name() << " does nothing";
            }
            copy.Destroy();
            game->Step();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine
