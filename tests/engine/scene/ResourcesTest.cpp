/*
 * Checks how assets written as JSON files are found by name, cached and read again through a
 * Resources built over a list of folders. Small types declared with ENGINE_FIELDS serve as the
 * assets, and two of them refer to another by name, so building the outer one must also resolve
 * the inner one. The tests write the files first, then compare Load, which keeps what it made,
 * with Read, which goes back to the file.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Engine {
namespace {

using namespace testing;

struct Shade {
    std::string color;
    float size = 1;

    ENGINE_FIELDS(Shade, (), color, size);
};

struct Lampshade {
    Asset<Shade> shade;

    ENGINE_FIELDS(Lampshade, (), shade);
};

class ShadedLamp : public Component {
public:
    Asset<Shade> shade;

    ENGINE_FIELDS(ShadedLamp, (Component), shade);
};
ENGINE_COMPONENT(ShadedLamp);

TEST(Resources, AnAssetNamedInContentComesFromThatContentAndFromNowhereElse) {
    // Both folders hold the same two names, so the colour alone tells which content the nested
    // reference was resolved against. Load and Read are each tried once.
    const Testing::TemporaryFolder warm, cold;
    Files::Replace(warm.Path() / "Shade.json", R"({"color": "amber"})");
    Files::Replace(cold.Path() / "Shade.json", R"({"color": "blue"})");
    for (const Testing::TemporaryFolder* folder : {&warm, &cold}) {
        Files::Replace(folder->Path() / "Lampshade.json", R"({"shade": "Shade"})");
    }
    Resources warmContent({warm.Path()});
    Resources coldContent({cold.Path()});

    EXPECT_EQ(warmContent.Load<Lampshade>("Lampshade")->shade->color, "amber");
    EXPECT_EQ(coldContent.Read<Lampshade>("Lampshade").shade->color, "blue");
    // A stored document or an answer names no asset.
    EXPECT_THAT([] { FromJsonText<Lampshade>(R"({"shade": "Shade"})"); },
                ThrowsMessage<JsonError>(HasSubstr("only read from the game's content")));
}

TEST(Resources, EachRunBuildsItsTemplatesFromItsOwnContent) {
    Testing::TestEngine first;
    // Nothing uses this run again. It is built last so that a reference looked up in the newest
    // run's content, instead of the run's own, would not find the amber shade.
    Testing::TestEngine second;
    Files::Replace(first.folder.Path() / "Shade.json", R"({"color": "amber"})");

    const auto& lamp =
        first.Instantiate(R"({"components": {"ShadedLamp": {"shade": "Shade"}}})").RequireComponent<ShadedLamp>();

    EXPECT_EQ(lamp.shade->color, "amber");
}

TEST(Resources, AReadKeepsNeitherTheObjectNorItsFile) {
    const Testing::TemporaryFolder folder;
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder.Path() / name) << text; };
    write("Base.json", R"({"color": "red"})");
    write("Lamp.json", R"({"$use": "Base", "size": 2})");
    Resources resources({folder.Path()});

    // The pointer is dropped within this expression, yet a later Load still gives 2 after the file
    // says 3, so Resources itself must hold on to the object.
    EXPECT_EQ(resources.Load<Shade>("Lamp")->size, 2);
    write("Lamp.json", R"({"$use": "Base", "size": 3})");
    const Shade read = resources.Read<Shade>("Lamp");
    EXPECT_EQ(read.color, "red");
    EXPECT_EQ(read.size, 3);
    EXPECT_EQ(resources.Load<Shade>("Lamp")->size, 2);
    write("Lamp.json", R"({"$use": "Base", "size": 4})");
    EXPECT_EQ(resources.Read<Shade>("Lamp").size, 4);

    // A string where a number belongs has to fail with a message that names both the file and the
    // field.
    write("Lamp.json", R"({"$use": "Base", "size": "large"})");
    EXPECT_THAT([&] { resources.Read<Shade>("Lamp"); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("Lamp.json"), HasSubstr("size"))));
}

}  // namespace
}  // namespace Engine
