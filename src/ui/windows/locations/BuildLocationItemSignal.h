#pragma once

namespace Quarn::Pellando {

struct LocationInput;

/// The player has paid for an item. Whoever needs the request later copies it.
struct BuildLocationItemSignal {
    const LocationInput& input;
};

}  // namespace Quarn::Pellando
