/*
 * Makes and checks ids against one shared pattern, so both agree on length and dashes.
 */
#include "engine/core/Guid.h"

#include <algorithm>
#include <random>

namespace Engine {

namespace {

constexpr std::string_view Form = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view Digits = "0123456789abcdef";

}  // namespace

std::string NewGuid() {
    std::random_device entropy;
    std::string guid(Form);
    for (char& place : guid) {
        if (place != '-') {
            place = Digits[entropy() % Digits.size()];
        }
    }
    return guid;
}

// A text of another length, an empty one included, is not equal to the pattern; capitals fail
// because `Digits` has none.
bool IsGuid(std::string_view text) {
    return std::ranges::equal(text, Form, [](char letter, char place) {
        return place == '-' ? letter == '-' : Digits.find(letter) != std::string_view::npos;
    });
}

}  // namespace Engine
