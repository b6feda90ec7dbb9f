/*
 * Turns the canvases and windows of a running game into JSON arrays: windows with their states,
 * buttons with a point that hits them, and the texts in view. Buttons and texts both start from a
 * snapshot of the gathered canvas stack, pick elements by their dynamic type and drop those that
 * cannot be reached or seen. Nothing is kept between calls, so an answer describes only the moment
 * of its call, and a reported point may miss once the interface has moved.
 */
#include "tests/playtest/InterfaceState.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Markup.h"
#include "engine/host/Screen.h"
#include "tests/playtest/Driver.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <nlohmann/json.hpp>
#include <utf8.h>

namespace Quarn::Pellando {
namespace {

using Engine::Json;
using Engine::Vec2;

// One entry of the snapshot. The element is only pointed at, so it must outlive the snapshot,
// while the state is held by value.
struct Element {
    Engine::CanvasElement* element;
    Engine::CanvasState state;  // as seen
};

/// A copy, because asking where a tap lands gathers the stack again.
std::vector<Element> Elements(Engine::CanvasSystem& canvases) {
    const Engine::CanvasStack& stack = canvases.Gather();
    std::vector<Element> elements;
    for (const Engine::CanvasStack::Entry& entry : stack.Entries()) {
        elements.push_back({entry.element, stack.ShownState(entry)});
    }
    return elements;
}

/// The middle of the visible part if that is free, else a point nearer to an edge.
std::optional<Vec2> FindTapPoint(Engine::CanvasSystem& canvases, const Engine::Button& button,
                                 const Engine::Box& clip) {
    // Cutting the button's bounds to its clip first keeps the candidates out of the part that is
    // scrolled or masked away.
    const Engine::Box visible = button.GetRectTransform().ScreenBounds().Intersection(clip);
    // Tries up to 25 points, all x for one y before the next y. In a visible box of 100 by 40 at
    // the origin, the first are (50, 20), (25, 20) and (75, 20).
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
            // Rounded before the hit test, so the point that was tested is the one reported, as
            // whole numbers.
            const Vec2 point = glm::round(visible.PointAt({x, y}));
            // Another element on top makes the handler a different one, and the next candidate is
            // tried.
            if (canvases.Events().HandlerAt(point) == &button) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// Without a named operation, climbs from the button's own object to the root and takes the first
// component whose type belongs to the game; the result is empty if there is none.
std::string OwnerOf(const Engine::Button& button) {
    if (button.ClickOperation()) {
        return button.ClickOperation().OwnerName();
    }
    for (const Engine::Object* object = &button.GetObject(); object; object = object->Parent()) {
        for (const auto& pointer : object->Components()) {
            const Engine::Component& component = *pointer;
            // The raw type name includes the enclosing namespaces, which is what tells the game's
            // components from the engine's.
            if (std::string_view(typeid(component).name()).find("Pellando") != std::string_view::npos) {
                return Engine::ShortTypeName(typeid(component));
            }
        }
    }
    return "";
}

std::string PlainText(Engine::CanvasSystem& canvases, const Engine::Text& text) {
    std::string plain;
    for (const Engine::Symbol& symbol :
         Engine::ParseMarkup(text.GetText(), canvases.Sprites(), text.Style().markup).symbols) {
        // Icons have no character to show, so they vanish from the text; other symbols are code
        // points and are encoded as UTF-8.
        if (symbol.icon == nullptr) {
            utf8::append(symbol.character, plain);
        }
    }
    return plain;
}

}  // namespace

Json DescribeWindows(Engine::Container& scope) {
    Json windows = Json::array();
    for (const Velto::GUI::WindowBase* window : scope.Resolve<Velto::GUI::WindowsContainer>().Windows()) {
        windows.push_back(
            {{"name", Engine::ShortTypeName(typeid(*window))}, {"state", Engine::EnumName(window->CurrentState())}});
    }
    return windows;
}

Json DescribeButtons(Engine::Container& scope) {
    auto& canvases = scope.Resolve<Engine::CanvasSystem>();
    const auto& screen = scope.Resolve<Engine::Screen>();
    Json buttons = Json::array();
    for (const auto& [element, state] : Elements(canvases)) {
        const auto* button = dynamic_cast<const Engine::Button*>(element);
        if (const auto point = button ? FindTapPoint(canvases, *button, state.clip) : std::nullopt) {
            const Engine::IVec2 fromTop = Driver::Flip(screen, *point);
            buttons.push_back({{"owner", OwnerOf(*button)},
                               {"action", button->ClickOperation().Name()},
                               {"object", button->GetObject().Name()},
                               {"x", fromTop.x},
                               {"y", fromTop.y}});
        }
    }
    return buttons;
}

Json DescribeTexts(Engine::Container& scope) {
    auto& canvases = scope.Resolve<Engine::CanvasSystem>();
    Json texts = Json::array();
    for (const auto& [element, state] : Elements(canvases)) {
        auto* text = dynamic_cast<Engine::Text*>(element);
        // Either alpha being zero hides the text, hence the product: a state of 0.5 with a colour
        // of 0 gives 0. The bounds are those of the laid out text, moved to the screen, so a text
        // wholly outside its clip is left out as well.
        if (text && state.alpha * text->GetColor().a > 0 &&
            !state.toScreen.Bounds(text->Layout().Bounds()).Intersection(state.clip).IsEmpty()) {
            texts.push_back(PlainText(canvases, *text));
        }
    }
    return texts;
}

}  // namespace Quarn::Pellando
