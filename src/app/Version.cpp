/*
 * Returns the version text fixed at compile time by PELLANDO_VERSION.
 */
#include "app/Version.h"

std::string Quarn::Pellando::GameVersion() {
    return PELLANDO_VERSION;
}
