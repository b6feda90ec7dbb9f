#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "meta/bank/BankPackData.h"

// The parts in which a shelf or an offer shows what a bundle holds.

namespace Quarn::Pellando {

class GameHelpersIconsConfig;
struct BankConfig;

/// One good with its count.
class PackItem : public Engine::Component {
public:
    void SetCount(int value) { count->SetText("x" + std::to_string(value)); }
    void SetSprite(std::string sprite) { picture->SetSprite(std::move(sprite)); }

private:
    Engine::Handle<Engine::Image> picture;
    Engine::Handle<Engine::Text> count;

    ENGINE_FIELDS(PackItem, (Engine::Component), picture, count);
};

/// The bundle's picture and its coins.
class CoinsSubpack : public Engine::Component {
public:
    void Setup(int coins, BundleType bundleType);

private:
    Engine::Injected<BankConfig> bankConfig;
    Engine::Handle<Engine::Image> picture;
    Engine::Handle<Engine::Text> amount;

    ENGINE_FIELDS(CoinsSubpack, (Engine::Component), picture, amount);
};

/// A row of boosters, or of pre-boosters.
class HelpersSubpack : public Engine::Component {
public:
    /// Replaces whatever the row held.
    void Setup(const HelperCounts& helpers);

private:
    Engine::Injected<GameHelpersIconsConfig> iconConfig;
    Engine::Template packItemPrefab;

    ENGINE_FIELDS(HelpersSubpack, (Engine::Component), packItemPrefab);
};

using BoostersSubpack = HelpersSubpack;
using PreboostersSubpack = HelpersSubpack;

/// The children leave their layout at once, although they last until the end of the frame.
void DiscardChildren(Engine::Object& parent);

}  // namespace Quarn::Pellando
