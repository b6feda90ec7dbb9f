#pragma once

#include "meta/economy/EconomyData.h"

#include <optional>

namespace Engine {
class Resources;
}

namespace Quarn::Pellando {

/// Reads each file of the economy once, for everyone. One that is missing or wrong logs an error and sells nothing.
class EconomyFiles {
public:
    static constexpr const char* BankPath = "Data/Economics/Bank/BANK_v1";
    static constexpr const char* BankMiniPath = "Data/Economics/Bank/bank_mini";
    static constexpr const char* OffersPath = "Data/Economics/Offers/OFFER_v1";

    explicit EconomyFiles(Engine::Resources& content) : content(content) {}

    const JsonBankData& Bank(const std::string& path = BankPath);
    const JsonOffersData& Offers();

private:
    Engine::Resources& content;
    std::map<std::string, JsonBankData> banks;
    std::optional<JsonOffersData> offers;
};

}  // namespace Quarn::Pellando
