/*
 * Makes living copies of templates. The constructor of `Assembly` builds the objects with their
 * components and then fills the fields; its caller injects, places and finally wakes the copy,
 * which `Instantiate` does in one go. `parts` links the steps: it gathers the injected members met
 * while building and reading, and `Inject` fills them later. Until `Place` the assembly owns the
 * copy, so a failure before that leaves nothing in the scene.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

template <class T>
void ReadIfPresent(const JsonReader& in, std::string_view key, T& value) {
    if (const auto member = in.Find(key)) {
        ReadJson(*member, value);
    }
}

auto MembersOf(const JsonReader& in, std::string_view key) {
    const auto member = in.Find(key);
    return member ? member->Members() : decltype(member->Members())();
}

// `UI/Popup#Row` gives `Row`. With neither sign in the path, npos + 1 wraps to 0 and the whole
// path is the name.
std::string RootName(const Template& from) {
    return from.Path().substr(from.Path().find_last_of("/#") + 1);
}

}  // namespace

Object& Template::Instantiate(Container& scope, Object* parent) const {
    Assembly assembly(*this, scope);
    assembly.Inject([](const Component&) { return true; });
    assembly.Place(parent ? *parent : scope.Resolve<Scene>().Root());
    assembly.Wake();
    return assembly.Root();
}

Assembly::Assembly(const Template& from, Container& scope)
    : scope(scope), unplaced(std::make_unique<Object>(RootName(from), scope)), root(unplaced.get()) {
    JsonSource source = from.Source(scope.Resolve<Resources>());
    root->assembling = true;
    ReadIfPresent(JsonReader(source), "name", root->name);
    Build(*root, JsonReader(source));
    root->UpdateActiveFlags();

    // Fields refer to other objects, so they are read only once the whole tree stands.
    for (Part& part : parts) {
        // `Scenes::Fill` passes a temporary template, so `fields` is for use within this
        // constructor alone.
        source.owner = part.component->object;
        part.dependencies.CollectFrom([&] { part.type->read(JsonReader(source, *part.fields), *part.component); });
    }
    // A loop of its own, so that each component finds the fields of the whole tree read. Injected
    // members are still unfilled here.
    for (const Part& part : parts) {
        part.component->OnAssembled();
    }
}

void Assembly::Build(Object& object, const JsonReader& in) {
    static constexpr std::string_view Keys[] = {"name",     "active", "layer",      "position",
                                                "rotation", "scale",  "components", "children"};
    in.RejectUnknownKeys(Keys);
    ReadIfPresent(in, "active", object.activeSelf);
    ReadIfPresent(in, "layer", object.layer);
    if (const auto position = in.Find("position")) {
        // On a canvas there is no z to write.
        const bool isFlat = position->IsArray() && position->Items().size() == 2;
        object.localPosition = isFlat ? Vec3(Engine::ReadJson<Vec2>(*position), 0) : Engine::ReadJson<Vec3>(*position);
    }
    ReadIfPresent(in, "rotation", object.localRotation);
    ReadIfPresent(in, "scale", object.localScale);

    for (const auto& [key, fields] : MembersOf(in, "components")) {
        // `Tweener#2` looks up `Tweener`; the suffix only keeps the JSON keys apart.
        const auto type = Detail::ComponentTypes().find(key.substr(0, key.find('#')));
        if (type == Detail::ComponentTypes().end()) {
            fields.Fail("there is no such component");
        }
        Part& part = parts.emplace_back(Part{nullptr, &type->second, &fields.Raw(), {}});
        // The component is constructed before it learns its object on the next line, so its
        // constructor can't use the object.
        part.component = object.components.emplace_back(part.dependencies.CollectFrom(part.type->make)).get();
        part.component->object = &object;
    }
    for (const auto& [name, child] : MembersOf(in, "children")) {
        Build(object.CreateChild(std::string(name)), child);
    }
}

void Assembly::Inject(const std::function<bool(const Component&)>& select) {
    for (const Part& part : parts) {
        if (const Component& component = *part.component; select(component) && !part.dependencies.IsEmpty()) {
            scope.Inject(part.dependencies, ShortTypeName(typeid(component)));
        }
    }
}

// Works once, as `unplaced` is empty afterwards. `root` stays valid because the parent now owns
// the same object.
void Assembly::Place(Object& parent) {
    parent.Adopt(std::move(unplaced)).NoteNewPlace(false);
}

void Assembly::Wake() {
    // Only the root carries this flag; the objects below were kept inactive through it.
    root->assembling = false;
    root->RefreshActivity();
}

}  // namespace Engine
