#pragma once

#include "engine/inject/Container.h"
#include "engine/scene/Resources.h"

namespace Engine {

/// A piece of an asset that is kept as JSON until it is needed: in JSON a resource path, or the object itself.
class Description {
public:
    Description() = default;
    explicit Description(std::string path) : path(std::move(path)) {}

    explicit operator bool() const { return inlined || !path.empty(); }

    /// Empty when the object was written in place.
    const std::string& Path() const { return path; }

    /// What to read it from: its file in `resources`, or the object that was written in place.
    JsonSource Source(Resources& resources) const;
    void ReadJson(const JsonReader& in);

private:
    std::string path;
    std::string inlinedIn;
    std::shared_ptr<const Json> inlined;
};

/// An asset with injected members, made anew in whichever scope needs it.
template <class T>
class Blueprint : public Description {
public:
    using Description::Description;

    std::unique_ptr<T> Create(Container& scope) const {
        const JsonSource source = Source(scope.Resolve<Resources>());
        return scope.With([&] { return Engine::ReadJson<std::unique_ptr<T>>(JsonReader(source)); });
    }
};

}  // namespace Engine
