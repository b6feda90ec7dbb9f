/*
 * Reads the bank and offer files when they are first asked for and hands out references to the
 * kept records.
 */
#include "meta/economy/EconomyFiles.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Quarn::Pellando {

namespace {

// The `try` spans the whole function, so a failure anywhere in the file gives up all of its
// records, not just the bad one.
template <class Data>
Data ReadOrEmpty(const Engine::Resources& content, const std::string& path) try {
    return Engine::FromJsonText<Data>(content.ReadText(path));
} catch (const std::exception& error) {
    Engine::Log::Error("Nothing of {} is on sale: {}", path, error.what());
    return {};
}

}  // namespace

void ItemList::AfterRead() const {
    if ((InAppItemId::IsBooster(id) || InAppItemId::IsPreooster(id)) && !InAppItemId::GameHelperIdMap.contains(id)) {
        throw Engine::JsonError(fmt::format("no helper has the id {}", id));
    }
}

const JsonBankData& EconomyFiles::Bank(const std::string& path) {
    // An empty result is kept as well, so a file that failed is not read again.
    if (!banks.contains(path)) {
        banks[path] = ReadOrEmpty<JsonBankData>(content, path);
    }
    // A map's entries do not move, so references given out earlier outlast the reading of another
    // bank.
    return banks.at(path);
}

const JsonOffersData& EconomyFiles::Offers() {
    if (!offers) {
        offers = ReadOrEmpty<JsonOffersData>(content, OffersPath);
    }
    return *offers;
}

}  // namespace Quarn::Pellando
