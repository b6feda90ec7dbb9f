/*
 * Runs two blur passes against a render context that draws nothing and compares the blits they
 * issue. `Record` executes a pass once, and both `Blit` and `Copy` end in `Note`, which turns each
 * step into text: the size of the target, then the material pass or "copy". A pass has to request
 * a target through `GetTemporary` before it writes to it, "out" included, because `Note` looks its
 * size up with `at`, which throws for an unknown name.
 */
#include "level/presentation/outline/BlurPasses.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Steps = std::vector<std::string>;

/// Notes the size that each blit fills, and the material pass that it uses.
class BlitRecorder : public Engine::RenderContext {
public:
    static Steps Record(const Engine::RenderPass& pass, Engine::IVec2 cameraSize) {
        BlitRecorder recorder;
        recorder.sizes["in"] = cameraSize;
        pass.Execute(recorder);
        return recorder.steps;
    }

    Engine::IVec2 CameraSize() const override { return sizes.at("in"); }
    void GetTemporary(const std::string& name, Engine::IVec2 size, bool) override { sizes[name] = size; }
    void SetTarget(const std::string&, DepthSource) override {}
    void Clear(bool) override {}
    void DrawMeshes(const Engine::MeshFilter&, const Engine::Material&) override {}
    void DrawFullScreen(const Engine::Material&) override {}
    void Confine(const Engine::MeshFilter&, float) override {}
    void Unconfine() override {}
    void Blit(const std::string& from, const std::string& to, const Engine::Material&, int pass) override {
        Note(from, to, std::to_string(pass));
    }
    void Copy(const std::string& from, const std::string& to) override { Note(from, to, "copy"); }

private:
    // `latest` starts as "in", so the first step must read the camera's picture, and no step may
    // read and write the same texture.
    void Note(const std::string& from, const std::string& to, const std::string& how) {
        EXPECT_EQ(from, latest) << "each step reads what the one before it wrote";
        EXPECT_NE(from, to);
        latest = to;
        steps.push_back(fmt::format("{}{}x{} {}", to == "out" ? "out " : "", sizes.at(to).x, sizes.at(to).y, how));
    }

    std::map<std::string, Engine::IVec2> sizes;
    std::string latest = "in";
    Steps steps;
};

TEST(DualFilteringBlurPass, GoesDownAndUpThroughItsLevels) {
    const auto blur = [](int levels, Engine::IVec2 size) {
        DualFilteringBlurSettings settings;
        settings.levelsCount = levels;
        return BlitRecorder::Record(DualFilteringBlurPass(settings, "in", "out"), size);
    };

    EXPECT_EQ(blur(0, {1080, 1920}), Steps({"out 1080x1920 copy"}));
    EXPECT_EQ(blur(1, {1080, 1920}), Steps({"out 1080x1920 0"}));
    // Three levels halve the size twice with material pass 0, then double it twice with pass 1,
    // the last time into "out".
    EXPECT_EQ(blur(3, {1080, 1920}), Steps({"540x960 0", "270x480 0", "540x960 1", "out 1080x1920 1"}));
    // Half of 1 would be 0 in whole numbers, so the size stays at 1.
    EXPECT_EQ(blur(2, {1, 1}), Steps({"1x1 0", "out 1x1 1"}));
}

TEST(BlurPass, PassesASmallerCopyBackAndForth) {
    const auto blur = [](int passes) {
        BlurSettings settings;
        settings.downSample = 2;
        settings.passesCount = passes;
        return BlitRecorder::Record(BlurPass(settings, "in", "out"), {40, 80});
    };

    // A `downSample` of 2 halves twice, 40x80 to 20x40 to 10x20, and "out" has that small size
    // too.
    EXPECT_EQ(blur(0), Steps({"out 10x20 copy"}));
    EXPECT_EQ(blur(3), Steps({"10x20 0", "10x20 0", "10x20 0", "out 10x20 copy"}));
}

}  // namespace
}  // namespace Quarn::Pellando
