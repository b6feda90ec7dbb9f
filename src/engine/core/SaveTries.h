#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// The writes of one thing that must reach the disk. A full disk fails every try until room is made: after a failed
/// write the thing stays unsaved, for its owner to write again, and a run of failures is warned about once.
class SaveTries {
public:
    /// Runs `write`, and throws on what it throws.
    void Run(const std::function<void()>& write);

    /// The same, but a failure is logged instead, when the try before it succeeded. `what` names the thing for the
    /// log, as in "The preferences".
    void RunLogged(std::string_view what, const std::function<void()>& write) noexcept;

    /// From a failed write until a write succeeds: what is in memory is not on disk.
    bool IsUnsaved() const { return unsaved; }

private:
    bool unsaved = false;
};

}  // namespace Engine
