/*
 * Builds the engine's services in one container and drives them through the phases of each frame.
 * InstallCore comes first, because the later services are resolved from what it binds, and the
 * container starts once everything is bound. RunFrame and Draw then only run phases of the shared
 * FrameLoop, in which the modules do their work.
 */
#include "engine/host/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Preferences.h"
#include "engine/core/Routine.h"
#include "engine/core/SaveFolder.h"
#include "engine/core/ThreadPool.h"
#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/net/WebClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace Engine {

Runtime::Runtime(RuntimeSettings runSettings)
    : settings(std::move(runSettings)), clock(settings.simulatedStart), random(settings.seed) {
    InstallCore();

    // Modules that share a phase run in the order in which they are made.
    auto& loop = services.Resolve<FrameLoop>();
    auto& content = services.Resolve<Resources>();
    // std::ref hands over the loop and the resources themselves; without it the binding would be
    // given copies.
    services.Bind<Renderer>(std::ref(loop), std::ref(content)).Eager();
    services.Bind<CanvasSystem>(std::ref(loop), std::ref(content)).Eager();
    // The CanvasSystem owns its event system and sprite cache. The empty deleters let the
    // container hand them out without ever deleting them.
    services.BindMethod<EventSystem>([](Container& scope) {
        return std::shared_ptr<EventSystem>(&scope.Resolve<CanvasSystem>().Events(), [](EventSystem*) {});
    });
    services.BindMethod<SpriteCache>([](Container& scope) {
        return std::shared_ptr<SpriteCache>(&scope.Resolve<CanvasSystem>().Sprites(), [](SpriteCache*) {});
    });

    InstallAudio();
    services.Bind<Scenes>(std::ref(services), std::ref(services.Resolve<FrameLoop>())).Eager();
    services.Start();
}

Runtime::~Runtime() {
    // The destructor's body runs before any member is destroyed, so scenes unload while the
    // services still exist. Members then go in reverse order: `hooks` first, which refer to
    // services, then the container.
    services.Resolve<Scenes>().UnloadAll();
}

void Runtime::InstallCore() {
    // Binds a service and returns a reference to it, for those made after it to use.
    const auto add = [this]<class T>(std::shared_ptr<T> service) -> T& {
        services.BindInstance(service);
        return *service;
    };
    std::vector<std::filesystem::path> content = settings.extraContent;
    std::ranges::copy(Resources::ShippedRoots(), std::back_inserter(content));

    // Bound by reference, which holds because `settings` is declared before the container and so
    // outlives it.
    services.BindReference(settings);
    add(std::make_shared<SaveFolder>(settings.saveFolder));
    add(std::make_shared<Resources>(content));
    add(std::make_shared<Screen>(settings.screenSize));
    add(std::make_shared<Input>(settings.developerKeys));
    auto& loop = add(std::make_shared<FrameLoop>());
    auto& application = add(std::make_shared<Application>(settings.version, !settings.offline));
    auto& preferences = add(std::make_shared<Preferences>(settings.saveFolder / "preferences.json"));
    // Needs the preferences, where Detect may have to store an id for the machine.
    add(std::make_shared<Device>(Device::Detect(preferences)));
    add(std::make_shared<ThreadPool>(loop));
    // Takes a function and not a bool, so that it can ask again after a SetOnline.
    add(std::make_shared<WebClient>(loop, [&application] { return application.IsOnline(); }));
    auto& scheduler = add(std::make_shared<RoutineScheduler>());

    hooks += loop.On(Phase::Routines, [&scheduler] { scheduler.Update(); });
    // PauseChanged is raised on a pause and on a resume, so the preferences are saved at both.
    hooks += application.PauseChanged.Subscribe(&preferences, &Preferences::Save);
}

void Runtime::InstallAudio() {
    const auto audio = std::make_shared<Audio>(services.Resolve<Resources>(), services.Resolve<FrameLoop>(),
                                               services.Resolve<Application>());
    // A headless run still has its Audio service, just with no sound card connected, so those who
    // resolve it need no special case.
    if (!settings.headless) {
        audio->Mixer().Connect(AudioOutput::OpenSoundCard());
    }
    services.BindInstance(audio);
}

void Runtime::RunFrame(double elapsedSeconds) {
    auto& loop = services.Resolve<FrameLoop>();

    if (settings.headless) {
        loop.Run(Phase::Settle);  // for what was started between two frames, by a resume for instance
    }
    // The clock that everything reads: the newest run's, as with every ambient service.
    Clock& newest = Clock::Current();
    newest.BeginFrame(elapsedSeconds);
    loop.Run(Phase::Arrivals);
    loop.Run(Phase::Input);
    // Runs as often as the clock has a fixed step due, which can be several times in a frame or
    // not at all.
    while (newest.TakeFixedStep()) {
        loop.Run(Phase::FixedUpdate);
    }
    for (const Phase phase :
         {Phase::Update, Phase::Routines, Phase::Simulation, Phase::LateUpdate, Phase::Cleanup, Phase::Present}) {
        loop.Run(phase);
    }
    // Comes after the phases that read the input, so a press fed in between two frames is seen
    // throughout the next one and not in the one after.
    services.Resolve<Input>().EndFrame();
    if (settings.headless) {
        // Settles what this frame started, before the caller looks at the result.
        loop.Run(Phase::Settle);
    }
}

void Runtime::Draw() {
    services.Resolve<FrameLoop>().Run(Phase::Draw);
}

}  // namespace Engine
