#pragma once

namespace Engine {
class Container;
}

namespace Quarn::Pellando {

/// Binds, in the scope of a scene with a board, the systems that DefaultWorld does not start out with.
void BindSimulationSystems(Engine::Container& container);

}  // namespace Quarn::Pellando
