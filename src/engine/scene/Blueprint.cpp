#include "engine/scene/Blueprint.h"

namespace Engine {

JsonSource Description::Source() const {
    if (inlined) {
        return {*inlined, "an object inside " + inlinedIn, true};
    }
    return {Resources::Current().LoadJson(path), path + ".json", true};
}

void Description::ReadJson(const JsonReader& in) {
    *this = in.IsString() ? Description(in.AsString()) : Description();
    if (!in.IsString()) {
        inlined = CopyJson(in.Raw());
        inlinedIn = in.Source().name;
    } else if (!Resources::Current().Exists(path.substr(0, path.find('#')))) {
        in.Fail("there is no asset " + path);
    }
}

}  // namespace Engine
