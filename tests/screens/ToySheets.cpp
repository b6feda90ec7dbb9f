#include "tests/screens/ToySheets.h"

#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "tests/support/TestEngine.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using Engine::Json;
using Engine::Vec2;

constexpr Engine::IVec2 SheetSize{1080, 1920};  // the canvas's own, so that its units are pixels
constexpr int Columns = 3;
constexpr Vec2 Cell{360, 300};
constexpr float PixelsPerUnit = 125;
constexpr float NameDrop = 120;

Vec2 CellCenter(int index) {
    const Vec2 fromTopLeft = (Vec2(index % Columns, index / Columns) + 0.5f) * Cell;
    return (fromTopLeft - Vec2(SheetSize) / 2.0f) * Vec2(1, -1);
}

Json Toy(const std::string& model, Vec2 point, float tilt, float turn) {
    const Json toy{{"rotation", {0, turn, 0}}, {"components", {{"MeshRenderer", {{"model", model}}}}}};
    return {{"position", {point.x / PixelsPerUnit, 0, point.y / PixelsPerUnit}},
            {"rotation", {tilt, 0, 0}},
            {"children", {{"Toy", toy}}}};
}

/// The toys lie below a camera that looks straight down, as they do under the board's lights.
Json Sheet(const std::vector<std::string>& models) {
    Json sheet = Engine::Resources::Current().LoadJson("Prefabs/ToySheet");
    sheet["children"]["Camera"]["components"]["Camera"]["lens"]["orthographicSize"] = SheetSize.y / PixelsPerUnit / 2;
    for (int index = 0; const std::string& model : models) {
        const std::string name = std::filesystem::path(model).filename();
        const Vec2 center = CellCenter(index++);
        sheet["children"][name + " front"] = Toy(model, center - Vec2(Cell.x / 4.5f, 0), 70, 25);
        sheet["children"][name + " back"] = Toy(model, center + Vec2(Cell.x / 4.5f, 0), 115, 205);

        Json& label = sheet["children"]["Names"]["children"][name];
        label = Engine::Resources::Current().LoadJson("Prefabs/UI/Kit/Label");
        label["position"] = {center.x, center.y - NameDrop};
        label["components"]["Text"]["text"] = name;
    }
    return sheet;
}

}  // namespace

void WriteToySheets(const std::filesystem::path& folder) {
    Engine::Window window("Toys", SheetSize, Engine::Window::Kind::Offscreen);
    TestEngine engine;
    Engine::Screen::Current().Resize(SheetSize);

    std::map<std::string, std::vector<std::string>> themes;
    for (const std::string& model : Engine::Resources::Current().List("Models/Toys")) {
        themes[std::filesystem::path(model).parent_path().filename()].push_back(model);
    }
    for (const auto& [theme, models] : themes) {
        Engine::Object& sheet = engine.Instantiate(Sheet(models).dump());
        engine.Step();
        engine.runtime.Draw();
        Engine::WritePng(window.Capture(), folder / fmt::format("toys-{}.png", theme));
        sheet.Destroy();
        engine.Step();
    }
}

}  // namespace Testing
