/*
 * Gives a test its own throwaway save folder and a headless engine on top of it that advances in
 * steps of a sixtieth of a second.
 */
#include "tests/support/TestEngine.h"

#include "engine/core/Files.h"
#include "engine/scene/Template.h"

#include <cstdlib>

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    // Every save is flushed, which is far quicker in memory than on a disk.
    const fs::path parent = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    std::string pattern = parent / "pellando-XXXXXX";
    // mkdtemp overwrites the X characters in place, so the pattern holds the real name only after
    // this call.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

Engine::RuntimeSettings TestSettings(const fs::path& saveFolder) {
    return {.saveFolder = saveFolder,
            .headless = true,
            .seed = 1,
            .simulatedStart = Engine::FromUnixSeconds(1'748'779'200),
            .extraContent = {Engine::Resources::ShippedRoots().front().replace_filename("test-assets"), saveFolder}};
}

void TestEngine::Step(int frames) {
    for (; frames > 0; --frames) {
        runtime.RunFrame(1.0 / 60);
    }
}

void TestEngine::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds become 30 frames and 1.1 become 66.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

Engine::Object& TestEngine::Instantiate(std::string_view json, Engine::Object* parent) {
    // The counter gives a later template a file of its own. It is found by name because
    // TestSettings lists the save folder as a content root.
    const std::string name = "Inline" + std::to_string(++inlineTemplates);
    Engine::Files::Replace(folder.Path() / (name + ".json"), json);
    return Engine::Template(name).Instantiate(Scope(), parent);
}

}  // namespace Testing
