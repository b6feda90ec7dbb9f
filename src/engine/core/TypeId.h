#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// The qualified name of a type, which need not be complete.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// A type's name without its namespaces.
constexpr std::string_view Unqualified(std::string_view name) {
    const std::size_t separator = name.substr(0, name.find('<')).rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

template <class T>
constexpr std::string_view ShortTypeName() {
    return Unqualified(TypeName<T>());
}

/// The unqualified name of an object's dynamic class: `ShortTypeName(typeid(object))`.
std::string ShortTypeName(const std::type_info& type);

/// Identifies a type. Unlike `typeid` it works on forward declarations, which keeps headers light.
class TypeId {
public:
    template <class T>
    static constexpr TypeId Of() {
        return TypeId(&NameOf<std::remove_cv_t<T>>);
    }

    std::string_view Name() const { return *name; }

    friend auto operator<=>(TypeId, TypeId) = default;

private:
    template <class T>
    static constexpr std::string_view NameOf = TypeName<T>();

    constexpr explicit TypeId(const std::string_view* name) : name(name) {}

    const std::string_view* name;
};

}  // namespace Engine
