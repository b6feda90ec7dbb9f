#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Promise.h"
#include "engine/inject/Container.h"
#include "engine/scene/Object.h"

namespace Engine {

/// A tree of objects with the scope that serves it; `Injected<Scene>` gives the scope's own.
class Scene {
public:
    Scene(std::string name, Container& parentScope);

    const std::string& Name() const { return root->Name(); }
    Object& Root() const { return *root; }
    Container& Scope() { return scope; }

private:
    Container scope;
    std::unique_ptr<Object> root;  // goes before the services that its components use
};

/// The project, which lasts the whole run, and the scenes loaded below it. Drives their components.
class Scenes {
public:
    enum class Mode { Single, Additive };

    Scenes(Container& engineScope, FrameLoop& loop);
    ~Scenes();
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;

    /// Fills the project from a template; its installers build the project scope.
    void LoadProject(const std::string& path);

    /// Loads the template `Scenes/<name>` at the start of the next frame.
    Promise<> Load(std::string name, Mode mode = Mode::Single);

    Scene& Project() { return *project; }

    /// The scene that was last loaded on its own, or the project before there is one.
    Scene& Active() { return loaded.empty() ? *project : *loaded.front(); }

    void KeepAcrossScenes(Object& object) { object.SetParent(project->Root(), true); }

    /// Ends every scene and then the project.
    void UnloadAll();

private:
    friend class Component;
    friend class Object;

    struct Request {
        std::string name;
        Mode mode;
        Promise<> done = {};
    };

    void ServeRequests();
    void Fill(Scene& scene, const std::string& path);
    void UnloadScenes();
    static void Unload(std::unique_ptr<Scene>& scene);

    void Enlist(Component& component);
    void RunComponents(void (Component::*step)());
    void DestroyDoomed();

    std::vector<Request> requests;
    std::vector<Handle<Component>> updated;
    std::vector<Handle<Object>> doomed;
    std::unique_ptr<Scene> project;
    std::vector<std::unique_ptr<Scene>> loaded;
    Subscriptions hooks;
};

}  // namespace Engine
