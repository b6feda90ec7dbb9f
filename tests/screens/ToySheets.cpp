/*
 * Builds contact sheets of the toy models as JSON scenes and draws each one offscreen to a PNG.
 * WriteToySheets groups the models by the folder that holds them, then takes two sheets for each
 * group through the same steps: instantiate, step, draw, save, destroy. Both sheets share one
 * grid, with a row for each toy, its name at the left and up to six columns beside it. Points are
 * worked out in pixels from the middle of the sheet; labels take them as they are, while toys have
 * them divided by PixelsPerUnit.
 */
#include "tests/screens/ToySheets.h"

#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Picture.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/ModelRecipe.h"
#include "engine/scene/Resources.h"
#include "simulation/units/UnitBodyConfig.h"
#include "tests/support/RestPoses.h"
#include "tests/support/TestEngine.h"

#include <glm/gtx/euler_angles.hpp>
#include <nlohmann/json.hpp>

#include <array>

namespace Testing {
namespace {

using Engine::Json;
using Engine::Vec2;

constexpr Engine::IVec2 SheetSize{1080, 1920};  // the canvas's own, so that its units are pixels
// The row centres run from y = 896 for the first toy to -896 for the fifteenth, which uses up the
// height of 1920.
constexpr float RowHeight = 128;                // fifteen toys to a sheet
constexpr float NameWidth = 230;
// The name and six columns take 230 + 6 * 140 = 1070 of the 1080 pixels, so a seventh column would
// not fit.
constexpr float SideSpacing = 140;
constexpr float PixelsPerUnit = 70;  // a toy's size on the board

/// How a toy may land: on its base, on its head, and on its face, right side, back and left side in turn.
struct Side {
    float tilt, turn;
};
// The sides fill the columns from left to right, and their number also caps the poses that
// RestSheet shows.
constexpr std::array<Side, 6> Sides{{{0, 0}, {180, 0}, {90, 0}, {90, 90}, {90, 180}, {90, 270}}};

// The nesting sets the order of the rotations: the child turns about its own upright axis, and
// then the parent tips it over. So {90, 90} shows the camera another side than {90, 0}; a turn
// made after the tilt would only spin the same view on the sheet.
Json Toy(const std::string& model, Vec2 point, Side side) {
    const Json toy{{"rotation", {0, side.turn, 0}}, {"components", {{"MeshRenderer", {{"model", model}}}}}};
    return {{"position", {point.x / PixelsPerUnit, 0, point.y / PixelsPerUnit}},
            {"rotation", {side.tilt, 0, 0}},
            {"children", {{"Toy", toy}}}};
}

/// The toy as it lay after a drop, seen from above.
Json LandedToy(const std::string& model, Vec2 point, Engine::Quat rotation) {
    float y = 0, x = 0, z = 0;
    // The angles come out in radians and in the order y, x, z, while the scene takes degrees as x,
    // y, z.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
    return {{"position", {point.x / PixelsPerUnit, 0, point.y / PixelsPerUnit}},
            {"rotation", {glm::degrees(x), glm::degrees(y), glm::degrees(z)}},
            {"components", {{"MeshRenderer", {{"model", model}}}}}};
}

Json& AddLabel(Engine::Resources& content, Json& sheet, const std::string& key, const std::string& text, Vec2 point,
               Vec2 size) {
    Json& label = sheet["children"]["Names"]["children"][key];
    // This replaces the whole entry, so the position, size and text have to be set after it. A key
    // used twice would overwrite the earlier label.
    label = content.LoadJson("Prefabs/UI/Kit/Label");
    label["position"] = {point.x, point.y};
    label["components"]["RectTransform"]["size"] = {size.x, size.y};
    label["components"]["Text"]["text"] = text;
    return label;
}

/// Every toy in a row of its own, from six sides, below a camera that looks straight down as the board's lights
/// shine on it.
Json Sheet(Engine::Resources& content, const std::vector<std::string>& models) {
    Json sheet = content.LoadJson("Prefabs/ToySheet");
    // The orthographic size is half the height of the view in units: 1920 / 70 / 2, about 13.7.
    // One unit then covers 70 pixels, which lines the toys up with labels placed in pixels.
    sheet["children"]["Camera"]["components"]["Camera"]["lens"]["orthographicSize"] = SheetSize.y / PixelsPerUnit / 2;
    const Vec2 topLeft = Vec2(-SheetSize.x, SheetSize.y) / 2.0f;
    for (int row = 0; const std::string& model : models) {
        const std::string name = std::filesystem::path(model).filename();
        const float y = topLeft.y - (static_cast<float>(row++) + 0.5f) * RowHeight;
        for (int index = 0; const Side side : Sides) {
            // The first column is centred at -540 + 230 + 70 = -240, the sixth at 460.
            const float x = topLeft.x + NameWidth + (static_cast<float>(index) + 0.5f) * SideSpacing;
            sheet["children"][fmt::format("{} {}", name, index++)] = Toy(model, {x, y}, side);
        }

        AddLabel(content, sheet, name, name, {topLeft.x + NameWidth / 2, y}, {NameWidth - 20, RowHeight});
    }
    return sheet;
}

/// Every toy in a row of its own, in the commonest ways that it comes to rest when dropped, each with its share of
/// the drops.
Json RestSheet(Engine::Resources& content, const std::vector<std::string>& models) {
    Json sheet = content.LoadJson("Prefabs/ToySheet");
    sheet["children"]["Camera"]["components"]["Camera"]["lens"]["orthographicSize"] = SheetSize.y / PixelsPerUnit / 2;
    const Vec2 topLeft = Vec2(-SheetSize.x, SheetSize.y) / 2.0f;
    for (int row = 0; const std::string& model : models) {
        const std::string name = std::filesystem::path(model).filename();
        const float y = topLeft.y - (static_cast<float>(row++) + 0.5f) * RowHeight;
        const auto poses = RestPosesOf(Engine::BuildMesh(*content.Load<Engine::ModelRecipe>(model)),
                                       *content.Load<Quarn::Pellando::UnitBodyConfig>("Configs/UnitBodyConfig"));
        // The poses are taken in the order that RestPosesOf gives them, with no sorting here, so
        // the commonest have to come first. A toy with fewer than six leaves its last columns
        // empty.
        for (std::size_t index = 0; index < std::min<std::size_t>(poses.size(), Sides.size()); ++index) {
            const float x = topLeft.x + NameWidth + (static_cast<float>(index) + 0.5f) * SideSpacing;
            // The toy sits 12 pixels above the middle of its row to make room for the share, which
            // is centred 50 below it.
            sheet["children"][fmt::format("{} {}", name, index)] = LandedToy(model, {x, y + 12}, poses[index].rotation);
            // The index keeps this key apart from the plain name, which labels the row. A share of
            // 0.254 reads as 25%; with the rounding and the cap of six, a row need not add up to
            // 100.
            Json& share = AddLabel(content, sheet, fmt::format("{} {}", name, index),
                                   fmt::format("{:.0f}%", poses[index].share * 100), {x, y - 50}, {SideSpacing, 30});
            share["components"]["Text"]["fontSize"] = 24;
        }
        AddLabel(content, sheet, name, name, {topLeft.x + NameWidth / 2, y}, {NameWidth - 20, RowHeight});
    }
    return sheet;
}

}  // namespace

void WriteToySheets(const std::filesystem::path& folder) {
    // Declared before the engine, so it is destroyed after it.
    Engine::Window window("Toys", SheetSize, Engine::Window::Kind::Offscreen);
    TestEngine engine;
    engine.Scope().Resolve<Engine::Screen>().Resize(SheetSize);

    std::map<std::string, std::vector<std::string>> themes;
    for (const std::string& model : engine.Service<Engine::Resources>().List("Models/Toys")) {
        // The key is the last folder in the model's path: Models/Toys/A/B goes under A.
        themes[std::filesystem::path(model).parent_path().filename()].push_back(model);
    }
    for (const auto& [theme, models] : themes) {
        Engine::Object& sheet = engine.Instantiate(Sheet(engine.Service<Engine::Resources>(), models).dump());
        engine.Step();
        engine.runtime.Draw();
        Engine::WritePng(window.Capture(), folder / fmt::format("toys-{}.png", theme));
        sheet.Destroy();
        // The next sheet fills the same place, so this one is destroyed and a frame passes before
        // the other is instantiated.
        engine.Step();

        Engine::Object& rests = engine.Instantiate(RestSheet(engine.Service<Engine::Resources>(), models).dump());
        engine.Step();
        engine.runtime.Draw();
        Engine::WritePng(window.Capture(), folder / fmt::format("rests-{}.png", theme));
        rests.Destroy();
        engine.Step();
    }
}

}  // namespace Testing
