/*
 * Checks the mapping between JSON text and C++ objects in both directions, and the messages for
 * bad input. `Basket` gathers the kinds of field to be covered: a renamed key, a number, an enum,
 * a map, a list and a polymorphic pointer.
 */
#include "engine/core/TypeRegistry.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

ENGINE_DEFINE_ENUM(Fruit, Apple, Pear);

// The "type" member of the JSON object picks the registered kind to create. The destructor is
// virtual because `Basket` deletes tokens through this base.
struct Token {
    static constexpr std::string_view JsonDiscriminator = "type";
    static constexpr bool JsonWritable = true;
    virtual ~Token() = default;
};

struct PinToken : Token {
    int pin = 0;
    ENGINE_FIELDS(PinToken, (Token), pin);
};
ENGINE_REGISTER_AS(Token, PinToken, "Pin");

// The defaults are not empty, so that the result shows whether reading replaces a field or adds to
// it.
struct Basket {
    std::string id = "none";
    float weight = 0.1f;
    Fruit favourite = Fruit::Apple;
    std::map<Fruit, int> counts{{Fruit::Apple, 1}};
    std::vector<int> days{1};
    std::unique_ptr<Token> token;

    static constexpr JsonKey JsonKeys[] = {{"id", "_id"}};
    ENGINE_FIELDS(Basket, (), id, weight, favourite, counts, days, token);
};

TEST(JsonMapping, FillsInPlaceAndWritesItBack) {
    const auto basket = FromJsonText<Basket>(
        R"({"_id": "b", "favourite": "Pear", "counts": {"Pear": 2}, "days": [2], "other": 0, "token": {"type": "Pin", "pin": 7}})");
    // Map entries and list items join the defaults, and the unknown key "other" is skipped. An
    // enum is read by name and written as a number, but as a map key it is written by name.
    EXPECT_EQ(
        ToJsonText(basket),
        R"({"_id":"b","weight":0.1,"favourite":1,"counts":{"Apple":1,"Pear":2},"days":[1,2],"token":{"type":"Pin","pin":7}})");
}

TEST(JsonMapping, AnErrorGivesPlaceAndCause) {
    // The place counts items in the text, not in the field: "two" is item 1 although `days`
    // already held a default. 3,000,000,000 exceeds the largest 32-bit `int`, 2,147,483,647.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"days": [1, "two"]})", "/days/1: expected a number"},
        {R"({"days": [3000000000]})", "/days/0: the number is out of range"},
        {R"({"favourite": "Plum"})", "/favourite: \"Plum\" is no Fruit"},
        {R"({"token": {"type": "Key"}})", "/token/type: \"Key\" is no kind of Token"},
        {"[]", "expected an object"},
        {R"({"days": [)", "line 1"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJsonText<Basket>(text); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
