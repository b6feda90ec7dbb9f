/*
 * Counts the available items of the current location that the star balance can pay for, and shows
 * the number in a badge that is hidden at zero. The count is renewed on enable, when the balance
 * changes and when the available items change. The star counter and the locations window must both
 * be found on enable; otherwise nothing is subscribed and the badge stays hidden.
 */
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "profile/counters/IValueProvider.h"
#include "ui/windows/locations/LocationsWindow.h"
#include "velto/common/values/ObservableProperty.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <algorithm>

namespace Quarn::Pellando {

/// A badge with the number of tasks that the player can afford.
class CanBuyBuildingsCountView : public Engine::Component {
    void OnEnable() override {
        view->SetActive(false);
        auto* stars = resourceValueProvider->TryProvideValue(ResourceType::Star);
        locationsWindow = windowsContainer->TryGetWindow<LocationsWindow>();
        if (stars && locationsWindow) {
            // Captures the counter, not its value, so a change of the items is measured against
            // the balance of that moment.
            const auto refresh = [this, stars] { UpdateView(stars->Value()); };
            KeepWhileEnabled(stars->AddListener([this](int, int count) { UpdateView(count); }));
            KeepWhileEnabled(locationsWindow->AvailableBuildItemsChanged.Subscribe(refresh));
            refresh();
        }
    }

    void UpdateView(int stars) {
        // There may be no current location even though the window exists; the badge then keeps
        // what it last showed.
        if (!locationsWindow || !locationsWindow->CurrentLocation()) {
            return;
        }
        // Each item is compared with the whole balance, not with what the others would leave: with
        // 5 stars, prices of 3, 4 and 6 give a count of 2.
        const auto count = std::ranges::count_if(locationsWindow->CurrentLocation()->AvailableItems(),
                                                 [stars](const ILocationItem* item) { return CanPay(*item, stars); });
        view->SetActive(count > 0);
        text->SetText(std::to_string(count));
    }

    static bool CanPay(const ILocationItem& item, int stars) {
        // A price in another resource cannot be compared with stars, so such an item is not
        // counted.
        if (const ResourceType resource = item.Config().resourceType; resource != ResourceType::Star) {
            Engine::Log::Warning("Expecting that item.ResourceType is always Star, but got {0}",
                                 Engine::EnumName(resource));
            return false;
        }
        return item.Price() <= stars;
    }

    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<ICounterProvider<ResourceType>> resourceValueProvider;
    Engine::Handle<Engine::Object> view;
    Engine::Handle<Engine::Text> text;
    Engine::Handle<LocationsWindow> locationsWindow;

    ENGINE_FIELDS(CanBuyBuildingsCountView, (Engine::Component), view, text);
};

ENGINE_COMPONENT(CanBuyBuildingsCountView);

}  // namespace Quarn::Pellando
