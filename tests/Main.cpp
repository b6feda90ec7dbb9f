#include "engine/host/Allocator.h"

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded, so that the leak check can tell what it leaks from what the game does.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    Engine::TuneAllocator();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
