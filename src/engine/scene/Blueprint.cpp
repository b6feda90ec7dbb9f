/*
 * Holds a description as a path or as a copied JSON object, and makes a source to read from out of
 * whichever it has.
 */
#include "engine/scene/Blueprint.h"

namespace Engine {

JsonSource Description::Source(Resources& resources) const {
    if (inlined) {
        return {*inlined, "an object inside " + inlinedIn, true, {}, &resources};
    }
    return resources.Source(resources.LoadJson(path), path);
}

void Description::ReadJson(const JsonReader& in) {
    *this = in.IsString() ? Description(in.AsString()) : Description();
    // For `a.json#b` the existence check below looks for `a.json`.
    if (!in.IsString()) {
        inlined = CopyJson(in.Raw());
        inlinedIn = in.Source().name;
    } else if (!Resources::Of(in).Exists(path.substr(0, path.find('#')))) {
        in.Fail("there is no asset " + path);
    }
}

}  // namespace Engine
