#include "velto/gui/windows/WindowType.h"

#include <algorithm>

namespace Velto::GUI {
namespace {

// Filled while the program starts, in whatever order the types come; read only after.
std::vector<Engine::TypeId>& Named() {
    static std::vector<Engine::TypeId> named;
    return named;
}

}  // namespace

Engine::TypeId Detail::NoteWindowType(Engine::TypeId type) {
    if (std::ranges::find(Named(), type) == Named().end()) {
        Named().push_back(type);
    }
    return type;
}

const std::vector<Engine::TypeId>& WindowTypesNamed() {
    return Named();
}

}  // namespace Velto::GUI
