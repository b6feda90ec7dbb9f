/*
 * Registers the windows that add no code of their own to WindowBase.
 */
#include "ui/windows/menu/PlainWindows.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(MapWindow);
ENGINE_COMPONENT(DecorationWindow);
ENGINE_COMPONENT(ShopWindow);
ENGINE_COMPONENT(LoadingWindow);

}  // namespace Quarn::Pellando
