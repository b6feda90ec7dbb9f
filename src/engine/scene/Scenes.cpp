/*
 * Loads and ends scenes, and drives their components from the phases of the frame loop. `Load`
 * only queues a request; the next Arrivals phase builds the scene and settles its promise. The
 * update phases step the components in `updated`, and Cleanup frees the objects in `doomed`. A
 * scene ends in a fixed order: its components are told while its services still stand, then its
 * scope is disposed of, then the scene is freed.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Installer.h"

namespace Engine {
namespace {

bool IsInstaller(const Component& component) {
    return dynamic_cast<const Installer*>(&component) != nullptr;
}

}  // namespace

Scene::Scene(std::string name, Container& parentScope)
    : scope(&parentScope), root(std::make_unique<Object>(std::move(name), scope)) {
    scope.BindReference(*this);
}

Scenes::Scenes(Container& engineScope, FrameLoop& loop) : project(std::make_unique<Scene>("Project", engineScope)) {
    hooks += loop.On(Phase::Arrivals, [this] { ServeRequests(); });
    hooks += loop.On(Phase::FixedUpdate, [this] { RunComponents(&Component::FixedUpdate); });
    hooks += loop.On(Phase::Update, [this] { RunComponents(&Component::Update); });
    hooks += loop.On(Phase::LateUpdate, [this] { RunComponents(&Component::LateUpdate); });
    hooks += loop.On(Phase::Cleanup, [this] { DestroyDoomed(); });
}

Scenes::~Scenes() {
    UnloadAll();
}

void Scenes::LoadProject(const std::string& path) {
    Fill(*project, path);
}

Promise<> Scenes::Load(std::string name, Mode mode) {
    return requests.emplace_back(Request{std::move(name), mode}).done;
}

void Scenes::UnloadAll() {
    UnloadScenes();
    if (project) {
        Unload(project);
    }
}

void Scenes::ServeRequests() {
    // The list is taken out first, so a `Load` made while a scene is being built waits for the
    // next Arrivals.
    for (const Request& request : std::exchange(requests, {})) {
        if (request.mode == Mode::Single) {
            UnloadScenes();
        }
        try {
            Fill(*loaded.emplace_back(std::make_unique<Scene>(request.name, project->Scope())),
                 "Scenes/" + request.name);
            request.done.Resolve();
        } catch (...) {
            request.done.Reject(std::current_exception());
        }
    }
}

void Scenes::Fill(Scene& scene, const std::string& path) {
    Assembly assembly(Template(path), scene.Scope());
    assembly.Place(scene.Root());
    // All installers are injected before the first one binds, and the other components after the
    // last, since their members may need those bindings.
    assembly.Inject(IsInstaller);
    for (Installer* installer : assembly.Root().GetComponentsInChildren<Installer>()) {
        installer->InstallBindings(scene.Scope());
    }
    assembly.Inject(std::not_fn(IsInstaller));
    scene.Scope().Start();
    assembly.Wake();
}

void Scenes::UnloadScenes() {
    for (; !loaded.empty(); loaded.pop_back()) {
        Unload(loaded.back());
    }
}

void Scenes::Unload(std::unique_ptr<Scene>& scene) {
    scene->Root().Retire();
    scene->Scope().Dispose();
    scene.reset();
}

void Scenes::Enlist(Component& component) {
    if (!std::exchange(component.listed, true)) {
        updated.emplace_back(component);
    }
}

void Scenes::RunComponents(void (Component::*step)()) {
    std::erase_if(updated, [](const Handle<Component>& component) {
        // `listed` is cleared along with the entry, so a component that stopped can be enlisted
        // again.
        return !component || !(component->listed = component->running);
    });

    for (std::size_t i = 0; i < updated.size(); ++i) {  // a start may add to the list
        // `started` is set before the call, so a `Start` that throws is not repeated.
        if (Component& component = *updated[i]; component.running && !std::exchange(component.started, true)) {
            CallLogged([&] { component.Start(); });
        }
    }
    // The count is fixed: with 3 entries, a fourth enlisted by a step waits for the next phase,
    // which starts it first. A listed component that a step has just switched on for the first
    // time waits likewise.
    for (std::size_t i = 0, count = updated.size(); i < count; ++i) {
        if (Component& component = *updated[i]; component.running && component.started) {
            CallLogged([&] { (component.*step)(); });
        }
    }
}

void Scenes::DestroyDoomed() {
    while (!doomed.empty()) {
        // Retiring may doom more objects, hence the outer loop. A handle is dead if the object
        // went with a parent earlier in the list.
        for (const Handle<Object>& object : std::exchange(doomed, {})) {
            if (object) {
                object->Retire();
                object->Detach();
            }
        }
    }
}

}  // namespace Engine
