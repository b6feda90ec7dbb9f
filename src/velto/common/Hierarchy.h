#pragma once

#include "engine/scene/Component.h"

namespace Velto::Common {

/// The `T` of the first direct child that has one; grandchildren are not searched.
/// Nothing calls it yet; a component that looks for a part among its own children only would.
template <class T>
T* GetComponentInChildrenFirstDepth(const Engine::Object& parent) {
    for (const auto& child : parent.Children()) {
        if (T* component = child->GetComponent<T>()) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace Velto::Common
