#include "tests/screens/ToySheets.h"

#include <gtest/gtest.h>

// Not a check: `scripts/screens` switches it on to get the contact sheets.
TEST(Screens, DISABLED_ToySheets) {
    Testing::WriteToySheets(std::getenv("PELLANDO_SCREENS"));
}
