#pragma once

#include "engine/core/TypeId.h"

#include <vector>

namespace Velto::GUI {

namespace Detail {
Engine::TypeId NoteWindowType(Engine::TypeId type);
}

/// The type of a window class that need only be declared, for code that cannot include the window:
/// `Show(WindowType<BriefingWindow>, Main)`. Each one is noted as the program starts, so that a test can see that
/// the game has a window of every type asked for; a class that is misnamed in its declaration would otherwise
/// open, find and close nothing, with no more than an error in the log.
template <class T>
inline const Engine::TypeId WindowType = Detail::NoteWindowType(Engine::TypeId::Of<T>());

/// Every type named through `WindowType`, once each, in no particular order.
const std::vector<Engine::TypeId>& WindowTypesNamed();

}  // namespace Velto::GUI
