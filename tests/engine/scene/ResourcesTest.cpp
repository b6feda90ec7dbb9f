#include "engine/scene/Resources.h"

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

TEST(Resources, AReadKeepsNeitherTheObjectNorItsFile) {
    const Testing::TemporaryFolder folder;
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder.Path() / name) << text; };
    write("Base.json", R"({"color": "red"})");
    write("Lamp.json", R"({"$use": "Base", "size": 2})");
    Resources resources({folder.Path()});

    EXPECT_EQ(resources.Load<Shade>("Lamp")->size, 2);
    write("Lamp.json", R"({"$use": "Base", "size": 3})");
    const Shade read = resources.Read<Shade>("Lamp");
    EXPECT_EQ(read.color, "red");
    EXPECT_EQ(read.size, 3);
    EXPECT_EQ(resources.Load<Shade>("Lamp")->size, 2);
    write("Lamp.json", R"({"$use": "Base", "size": 4})");
    EXPECT_EQ(resources.Read<Shade>("Lamp").size, 4);

    write("Lamp.json", R"({"$use": "Base", "size": "large"})");
    EXPECT_THAT([&] { resources.Read<Shade>("Lamp"); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("Lamp.json"), HasSubstr("size"))));
}

}  // namespace
}  // namespace Engine
