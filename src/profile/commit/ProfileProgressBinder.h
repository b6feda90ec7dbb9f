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
    /// Gives `progress` the start progress's section wherever its own is missing or unreadable.
    static void FillMissingSections(Velto::Backend::ProfileProgress& progress,
                                    const Velto::Backend::ProfileProgress& startProgress);

    /// Binds every class of progress document in the project scope, once a run. One whose section cannot be
    /// read starts empty; values out of range are brought into it, in the map too.
    static void BindProgress(Velto::Backend::ProfileProgress& progress, Engine::Container& project);
};

}  // namespace Quarn::Pellando
