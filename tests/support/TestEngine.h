#pragma once

#include "engine/core/Log.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Scenes.h"

namespace Testing {

/// An empty folder that is removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// A headless, seeded run that starts on 1 June 2025 and also finds content in `tests/assets/` and its save folder.
Engine::RuntimeSettings TestSettings(const std::filesystem::path& saveFolder);

/// The engine with an empty project, as a base or a member of a fixture.
class TestEngine {
public:
    void Step(int frames = 1);
    void Wait(double seconds);

    /// One of the run's own services.
    template <class T>
    T& Service() {
        return runtime.Services().Resolve<T>();
    }

    /// The project scope: bind a test's collaborators here.
    Engine::Container& Scope() { return Service<Engine::Scenes>().Project().Scope(); }
    Engine::Object& Root() { return Service<Engine::Scenes>().Project().Root(); }

    /// Instantiates a template that is given as text.
    Engine::Object& Instantiate(std::string_view json, Engine::Object* parent = nullptr);

    TemporaryFolder folder;
    Engine::Log::Recorder log;
    Engine::Runtime runtime{TestSettings(folder.Path())};

private:
    int inlineTemplates = 0;
};

}  // namespace Testing
