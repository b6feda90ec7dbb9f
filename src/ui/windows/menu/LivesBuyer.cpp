#include "foundation/economy/ResourceType.h"
#include "profile/counters/IValueProvider.h"
#include "ui/windows/levelshop/GainLivesWindow.h"
#include "velto/common/values/ObservableProperty.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

/// The button on the lives counter. Lives are only sold to a player who has none.
class LivesBuyer : public Engine::Component {
public:
    void Buy() {
        const auto* lives = valueProvider->TryProvideValue(ResourceType::Life);
        if (auto* window = lives ? windowShower->Show<GainLivesWindow>(Velto::GUI::WindowLayer::Foreground) : nullptr) {
            window->Init(lives->Value() <= 0, false);
        }
    }

private:
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<ICounterProvider<ResourceType>> valueProvider;

    ENGINE_FIELDS(LivesBuyer, (Engine::Component), Buy);
};

ENGINE_COMPONENT(LivesBuyer);

}  // namespace Quarn::Pellando
