/*
 * Two signals that carry plain item pointers: several to lock, one to unlock.
 */
#pragma once

#include <vector>

namespace Quarn::Pellando {

class ILocationItem;

struct LockItemSignal {
    std::vector<ILocationItem*> items;
};

struct UnlockItemSignal {
    ILocationItem* item = nullptr;
};

}  // namespace Quarn::Pellando
