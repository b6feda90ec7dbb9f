#pragma once

#include "engine/core/TypeId.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <optional>

/// Lists, inside a class, what JSON maps: `ENGINE_FIELDS(PauseWindow, (WindowBase), title, delay, Resume);`
/// Fields may be private. A method in the list is an operation that a template can bind a click to.
#define ENGINE_FIELDS(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ()) static_assert(true)

/// Declares an enumeration and describes its members at once: `ENGINE_DEFINE_ENUM(Phase, Idle, Waiting, Flying);`
#define ENGINE_DEFINE_ENUM(Enum, ...) BOOST_DEFINE_ENUM_CLASS(Enum, __VA_ARGS__) static_assert(true)

/// Lists the members of an enumeration declared apart, for one whose members have values or comments:
/// `ENGINE_ENUM(AntiAliasing, None, EdgeFilter);`
#define ENGINE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__) static_assert(true)

namespace Engine {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace Detail {

template <class T, unsigned Kind, class Visitor>
void ForEachMember(Visitor& visit) {
    using namespace boost::describe;
    if constexpr (Described<T>) {
        boost::mp11::mp_for_each<describe_bases<T, mod_any_access>>(
            [&]<class Base>(Base) { ForEachMember<typename Base::type, Kind>(visit); });
        boost::mp11::mp_for_each<describe_members<T, mod_public | Kind>>(
            [&](auto member) { visit(std::string_view(member.name), member.pointer); });
    }
}

template <template <class...> class List, class... Member>
constexpr auto EnumTable(List<Member...>) {
    return std::array{std::pair{Member::value, std::string_view(Member::name)}...};
}

}  // namespace Detail

/// Calls `visit(name, memberPointer)` for the listed fields of a class, those of its bases first.
template <class T, class Visitor>
void ForEachField(Visitor visit) {
    Detail::ForEachMember<T, 0>(visit);
}

template <class T, class Visitor>
void ForEachOperation(Visitor visit) {
    Detail::ForEachMember<T, boost::describe::mod_function>(visit);
}

/// Every member of an enumeration as a pair of value and name, in the listed order.
template <DescribedEnum E>
inline constexpr auto EnumMembers = Detail::EnumTable(boost::describe::describe_enumerators<E>());

/// The member's name, or the number of a value that has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    for (const auto& [member, name] : EnumMembers<E>) {
        if (member == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [member, name] : EnumMembers<E>) {
        if (name == text) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
