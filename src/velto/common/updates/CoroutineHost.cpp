/*
 * Makes `CoroutineHost` known to the engine as a component.
 */
#include "velto/common/updates/CoroutineHost.h"

namespace Velto::Common {

ENGINE_COMPONENT(CoroutineHost);

}  // namespace Velto::Common
