#pragma once

namespace Quarn::Pellando {

/// A signal that a sound can be tied to. It says so with a constant, as a base class would spoil its braces.
template <class Signal>
concept ISoundSignal = Signal::TriggersSound;

}  // namespace Quarn::Pellando
