#pragma once

#include "velto/gui/windows/WindowBase.h"

// Windows whose behaviour is all in their templates.

namespace Quarn::Pellando {

class MapWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(MapWindow, (Velto::GUI::WindowBase));
};

// The game never opens these three, so they have no template.

class DecorationWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(DecorationWindow, (Velto::GUI::WindowBase));
};

class ShopWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(ShopWindow, (Velto::GUI::WindowBase));
};

class LoadingWindow : public Velto::GUI::WindowBase {
    ENGINE_FIELDS(LoadingWindow, (Velto::GUI::WindowBase));
};

}  // namespace Quarn::Pellando
