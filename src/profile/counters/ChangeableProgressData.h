#pragma once

#include "profile/counters/Counters.h"
#include "profile/progress/ProfileProgressData.h"

namespace Quarn::Pellando {

/// A progress document that counts goods. It has exactly the entries that its stored form lists.
template <class Key>
class ChangeableProgressData : public ProfileProgressData, public Counters<Key> {};

}  // namespace Quarn::Pellando
