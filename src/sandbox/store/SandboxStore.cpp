#include "sandbox/store/SandboxStore.h"

#include <fmt/format.h>

namespace Sandbox {

ENGINE_COMPONENT(SandboxStore);

void SandboxStore::Ask(const Engine::StoreProduct& product, std::function<void(bool)> onAnswer) {
    productText->SetText(product.id);
    priceText->SetText(fmt::format("{:.2f} {}", product.localizedPrice, product.isoCurrencyCode));
    answer = std::move(onAnswer);
}

void SandboxStore::Finish(bool isConfirmed) {
    GetObject().Destroy();
    if (const auto onAnswer = std::exchange(answer, nullptr)) {
        onAnswer(isConfirmed);
    }
}

}  // namespace Sandbox
