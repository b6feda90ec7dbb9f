#pragma once

namespace Engine {
class Container;
}

namespace Velto::Backend {
class ProfileProgress;
}

namespace Quarn::Pellando {

/// Turns the stored progress map into the documents that the game works on.
struct ProfileProgressBinder {
    /// Gives `progress` the start progress's section wherever its own is missing or not an object. A value that a
    /// section's document cannot take costs only that value: the device's own progress stands in for it, when it
    /// is given and has another value there, else the start progress, else the document's default; each such value
    /// is warned of, naming its section and key.
    static void FillMissingSections(Velto::Backend::ProfileProgress& progress,
                                    const Velto::Backend::ProfileProgress& startProgress,
                                    const Velto::Backend::ProfileProgress* deviceProgress = nullptr);

    /// Binds every class of progress document in the project scope, once a run. One whose section cannot be
    /// read starts empty; values out of range are brought into it, in the map too.
    static void BindProgress(Velto::Backend::ProfileProgress& progress, Engine::Container& project);
};

}  // namespace Quarn::Pellando
