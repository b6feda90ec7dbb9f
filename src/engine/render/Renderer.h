#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/inject/Injected.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/passes/RenderPass.h"

namespace Engine {

class Camera;
class Resources;
class Screen;
class WorldPainter;

/// Draws the world, under the canvas. It keeps no list of what to draw but asks for it with every frame it draws, so a
/// run without pictures spends nothing here.
class Renderer {
public:
    Renderer(FrameLoop& loop, Resources& content);
    ~Renderer();

    /// The camera that was enabled last, if it still is.
    Camera* MainCamera() const { return cameras.empty() ? nullptr : cameras.back(); }

    /// An index into `Data/Graphics/QualityLevels`. The expensive part of a change is to free the old level's
    /// textures, which makes the next frame allocate all of its own.
    void SetQualityLevel(int level, bool applyExpensiveChanges);
    int QualityLevel() const { return qualityLevel; }

    void SetPipeline(RenderPipeline newPipeline) { pipeline = std::move(newPipeline); }
    const RenderPipeline& Pipeline() const { return pipeline; }

    /// A value that every material's shader can read.
    void SetGlobal(const std::string& uniform, float value) { globals[uniform] = value; }

    /// Before the world is drawn. A listener that is going to paint over all of it sets the flag, which saves the work.
    Event<bool&> AskingIfHidden;

    /// Listeners add what they show to the frame.
    Event<RenderFrame&> Collecting;

private:
    friend class Camera;

    void Draw();

    Injected<Screen> screen;
    std::vector<Camera*> cameras;
    std::vector<QualitySettings> qualityLevels;
    int qualityLevel;  // the best, until the game has chosen
    bool dropsTargets = false;
    RenderPipeline pipeline;
    std::map<std::string, float> globals;
    Resources& content;                     // for the painter's shaders and pictures
    std::unique_ptr<WorldPainter> painter;  // made by the first draw: there may never be a GL context
    Subscription drawing;
};

}  // namespace Engine
