/*
 * Lets JSON create and write objects of a class hierarchy by name. Registration fills one table
 * per base during static initialization, with functions that make, read and write each class.
 * `PointerJsonMapping` uses that table for polymorphic bases with a discriminator key: reading
 * looks a class up by name, writing by the object's dynamic type. Pointers to other types are
 * mapped directly as the object they hold.
 */
#pragma once

#include "engine/core/JsonMapping.h"

#include <boost/preprocessor/cat.hpp>

#include <typeindex>

/// In a source file, makes a class known to JSON under its own name: `ENGINE_REGISTER(LoadingStage, IdfaStage);`
#define ENGINE_REGISTER(Base, Class) ENGINE_REGISTER_AS(Base, Class, ::Engine::ShortTypeName<Class>())

// `__COUNTER__` gives each registration its own variable name, and `BOOST_PP_CAT` expands it
// before joining the parts. The variable exists only so that its initializer calls `Add`.
#define ENGINE_REGISTER_AS(Base, Class, name)                                                                          \
    [[maybe_unused]] static const bool BOOST_PP_CAT(registered, __COUNTER__) =                                         \
        ::Engine::TypeRegistry<Base>::Add<Class>(name)

namespace Engine {

/// The classes of a hierarchy that JSON can name. The base says which key holds the name, with
/// `static constexpr std::string_view JsonDiscriminator = "type";`, and is then mapped behind a `unique_ptr`
/// or `shared_ptr`. To be written as well as read it adds `static constexpr bool JsonWritable = true;`.
template <class Base>
class TypeRegistry {
public:
    // `name` is a view, so its text must live as long as the table. The functions are plain
    // pointers, which works because the lambdas in `Add` capture nothing.
    struct Type {
        std::string_view name;
        std::type_index index;
        std::unique_ptr<Base> (*make)();
        void (*read)(const JsonReader&, Base&);
        void (*write)(const JsonWriter&, const Base&) = nullptr;
    };

    template <std::derived_from<Base> T>
    static bool Add(std::string_view name) {
        static_assert(Described<T>, "A registered class needs ENGINE_FIELDS, even if it adds no field");
        Type& type = Types().emplace_back(
            Type{.name = name,
                 .index = typeid(T),
                 .make = []() -> std::unique_ptr<Base> { return std::make_unique<T>(); },
                 .read = [](const JsonReader& in, Base& value) { ReadJson(in, static_cast<T&>(value)); }});
        // For a base without `JsonWritable`, `write` stays null, and the `static_assert` in
        // `PointerJsonMapping::Write` stops such a base from being written through a pointer.
        if constexpr (requires { Base::JsonWritable; }) {
            type.write = [](const JsonWriter& out, const Base& value) { WriteJson(out, static_cast<const T&>(value)); };
        }
        return true;
    }

    /// The class that a JSON object names.
    static const Type& Of(const JsonReader& in) {
        const JsonReader name = in.At(Base::JsonDiscriminator);
        // The search runs in registration order, so the first of two equal names wins.
        const auto found = std::ranges::find(Types(), name.AsString(), &Type::name);
        if (found == Types().end()) {
            name.Fail("\"" + name.AsString() + "\" is no kind of " + std::string(ShortTypeName<Base>()));
        }
        return *found;
    }

    static const Type& Of(const Base& value) {
        // Matches the exact dynamic class: an object of an unregistered subclass throws, even if
        // its parent is registered.
        const auto found = std::ranges::find(Types(), std::type_index(typeid(value)), &Type::index);
        if (found == Types().end()) {
            throw std::logic_error(ShortTypeName(typeid(value)) + " is not registered");
        }
        return *found;
    }

private:
    static std::vector<Type>& Types() {
        // Built on first use, because registrations in different source files run in no fixed
        // order and any of them may come first.
        static std::vector<Type> types;
        return types;
    }
};

// Requires a virtual function, without which `typeid` would give the base instead of the object's
// real class.
template <class T>
concept Discriminated = std::is_polymorphic_v<T> && requires {
    T::JsonDiscriminator;
};

template <class Pointer, class T = typename Pointer::element_type>
struct PointerJsonMapping {
    static void Read(const JsonReader& in, Pointer& value) {
        if (in.IsNull()) {
            value = nullptr;
        } else if constexpr (Discriminated<T>) {
            const auto& type = TypeRegistry<T>::Of(in);
            // Makes a new object even if the pointer holds one, since the JSON may name another
            // class.
            value = type.make();
            type.read(in, *value);
        } else {
            if (!value) {
                // An existing object is kept and read into, so other owners of a `shared_ptr` see
                // the new values. `make_unique` serves both pointer kinds, as a `shared_ptr` can
                // take over a `unique_ptr`.
                value = std::make_unique<T>();
            }
            ReadJson(in, *value);
        }
    }

    static void Write(const JsonWriter& out, const Pointer& value) {
        if (!value) {
            out.SetNull();
        } else if constexpr (Discriminated<T>) {
            static_assert(T::JsonWritable);
            const auto& type = TypeRegistry<T>::Of(*value);
            // The name goes into the same JSON object as the fields. With the key "type", a
            // registered `IdfaStage` starts as `"type": "IdfaStage"`.
            out.Member(T::JsonDiscriminator).SetString(type.name);
            type.write(out, *value);
        } else {
            WriteJson(out, *value);
        }
    }
};

template <class T>
struct JsonMapping<std::unique_ptr<T>> : PointerJsonMapping<std::unique_ptr<T>> {};

template <class T>
struct JsonMapping<std::shared_ptr<T>> : PointerJsonMapping<std::shared_ptr<T>> {};

}  // namespace Engine
