#include "engine/canvas/drawing/CanvasPainter.h"

#include "engine/canvas/drawing/Atlas.h"
#include "engine/render/gl/State.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

float Area(const Box& box) {
    return box.Width() * box.Height();
}

bool Overlap(const Box& one, const Box& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

bool Any(const std::vector<bool>& which) {
    return std::ranges::find(which, true) != which.end();
}

/// The box around a quad's corners.
Box Corners(const DrawList::Quad& quad) {
    Box box{quad[0].position, quad[0].position};
    for (const CanvasVertex& corner : quad) {
        box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
    }
    return box;
}

/// The smallest box around both; an empty one adds nothing.
Box Joined(const Box& one, const Box& other) {
    if (one.IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return one;
    }
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// Quads of canvas vertices, written anew for every frame.
Gl::Geometry QuadGeometry() {
    return Gl::Geometry(sizeof(CanvasVertex),
                        {{2, offsetof(CanvasVertex, position)},
                         {2, offsetof(CanvasVertex, uv)},
                         {4, offsetof(CanvasVertex, color), Gl::Attribute::Type::UnitByte},
                         {1, offsetof(CanvasVertex, greyness)}},
                        Gl::Geometry::Usage::Stream);
}

/// The whole pixels that a box touches: x, y from the bottom left, width and height.
glm::ivec4 Pixels(const Box& box) {
    const glm::ivec2 low = glm::floor(box.min);
    const glm::ivec2 high = glm::ceil(box.max);
    return {low, glm::max(high - low, glm::ivec2(0))};
}

glm::ivec4 SharedArea(glm::ivec4 one, glm::ivec4 other) {
    const glm::ivec2 low = glm::max(glm::ivec2(one.x, one.y), glm::ivec2(other.x, other.y));
    const glm::ivec2 high =
        glm::min(glm::ivec2(one.x + one.z, one.y + one.w), glm::ivec2(other.x + other.z, other.y + other.w));
    return {low, glm::max(high - low, glm::ivec2(0))};
}

}  // namespace

/// The pixels a quad may touch: its corners' box within its clip, and a pixel more for what rounding reaches.
Box CanvasPainter::Reach(const Stamp& stamp) {
    const Box box = Corners(stamp.quad).Intersection(stamp.clip);
    return {box.min - 1.0f, box.max + 1.0f};
}

CanvasPainter::CanvasPainter(std::string_view shader)
    : textured("canvas", shader, "TEXTURED"), greyed("greyed canvas", shader, "TEXTURED GREY"),
      flat("flat canvas", shader), geometry(QuadGeometry()), pictureGeometry(QuadGeometry()) {}

void CanvasPainter::Paint(const DrawList& list, const Gl::RenderTarget& target, const DrawList* successor,
                          bool preparesSuccessor) {
    // Writing to a texture between two draw calls would make the driver finish the first one.
    const auto upload = [](const DrawList& which) {
        for (const DrawList::Batch& batch : which.Batches()) {
            if (batch.material.sheet != nullptr) {
                batch.material.sheet->Upload();
            }
        }
    };
    upload(list);
    preparesSuccessor = preparesSuccessor && successor != nullptr && !successor->Layers().empty();
    if (preparesSuccessor) {
        upload(*successor);
    }
    for (const auto& picture : layerPictures) {
        picture->isUsed = false;
    }
    quadsPainted = 0;
    if (successor != nullptr) {
        Stamps(*successor, successorStamps);
        if (preparesSuccessor) {
            successorReaches.clear();
            std::ranges::transform(successorStamps, std::back_inserter(successorReaches), Reach);
            const Vec2 screen = successor->Screen().Size();
            PaintLayers(*successor, successorStamps, successorReaches, screen.x * screen.y * PreparedPerFrame);
        } else {
            for (const DrawList::Layer& layer : successor->Layers()) {
                if (LayerPicture* picture = PictureOf(layer.id)) {
                    picture->isUsed = true;
                }
            }
        }
    }
    Stamps(list, stamps);
    const std::size_t count = stamps.size();
    reaches.clear();
    std::ranges::transform(stamps, std::back_inserter(reaches), Reach);
    for (const auto& picture : layerPictures) {
        picture->isShown = false;
    }
    PaintLayers(list, stamps, reaches, std::nullopt);
    std::erase_if(layerPictures, [this](const auto& picture) {
        if (!picture->isUsed) {
            PutAway(picture->target);
        }
        return !picture->isUsed;
    });
    PlaceLayers(list);
    const glm::ivec2 size = glm::round(list.Screen().Size());
    if (!list.CoversScreen() || (kept && kept->Size() != size)) {
        kept.reset();  // what lies behind such a list changes under it, as the world does in a level
    }

    // What the kept picture shows of this list: all it holds, if those quads are still where they were in the list and
    // none of them lies over one that is not in it; else nothing.
    showing.assign(count, false);
    bool fits = kept.has_value() && isKept.size() <= count;
    for (std::size_t quad = 0; fits && quad < isKept.size(); ++quad) {
        fits = !isKept[quad] || (stamps[quad] == keptStamps[quad] && !isLayered[quad]);
        showing[quad] = isKept[quad];
    }
    if (!fits || !LiesOverNoOther(showing)) {
        showing.assign(count, false);
    }

    // What has stood still since the last frame, and stays in the list that replaces this one if this is shown until
    // that one's art is ready; and of that, what also stood still on the frame before. Only the latter goes into the
    // picture, so that a part that moves on every other frame does not have the picture painted again each time.
    lasting.assign(count, false);
    settled.assign(count, false);
    for (std::size_t quad = 0; quad < count; ++quad) {
        lasting[quad] =
            !isLayered[quad] && quad < lastStamps.size() && stamps[quad] == lastStamps[quad] &&
            (successor == nullptr || (quad < successorStamps.size() && stamps[quad] == successorStamps[quad]));
        settled[quad] = lasting[quad] && quad < lastLasting.size() && lastLasting[quad];
    }
    DropThoseOverOthers(lasting);
    DropThoseOverOthers(settled);

    // What the picture is to show. It is painted anew with all that has settled when it shows nothing of this list, or
    // when a large part that has settled before its last quad is painted on every frame (a list scrolled and let go);
    // else what has settled after its last quad is added to it as it stands. A small part that comes to rest before
    // that, as a timer's digits, stays out of it rather than have it all painted again.
    keeping = showing;
    bool isAnew = false;
    // Anew, the picture begins with the quad that hides the whole screen, so that no pixel of it is left from before;
    // one that has not settled would have taken every other quad out.
    if (list.CoversScreen() && count > 0 && settled[0]) {
        const auto lastKept = std::ranges::find(showing.rbegin(), showing.rend(), true);
        const auto keptEnd = static_cast<std::size_t>(showing.rend() - lastKept);
        float missed = 0.0f;
        for (std::size_t quad = 0; quad < keptEnd; ++quad) {
            if (settled[quad] && !showing[quad]) {
                missed += Area(reaches[quad]);
            }
        }
        isAnew = keptEnd == 0 || missed > static_cast<float>(size.x * size.y) * LargestPartLeftOut;
        if (isAnew) {
            keeping = settled;
        } else {
            std::copy(settled.begin() + static_cast<std::ptrdiff_t>(keptEnd), settled.end(),
                      keeping.begin() + static_cast<std::ptrdiff_t>(keptEnd));
            DropThoseOverOthers(keeping);
        }
    }
    adding.assign(count, false);
    for (std::size_t quad = 0; quad < count; ++quad) {
        adding[quad] = keeping[quad] && (isAnew || !showing[quad]);
    }

    order.clear();
    runs.clear();
    const std::size_t runsIntoKept = Queue(list, [this](std::size_t quad) { return adding[quad]; });
    Queue(list, [this](std::size_t quad) { return !keeping[quad]; });
    const std::span<const Run> intoKept = std::span(runs).first(runsIntoKept);
    const std::span<const Run> intoTarget = std::span(runs).subspan(runsIntoKept);
    if (!intoKept.empty() && !kept) {
        kept.emplace(Gl::RenderTarget::Description{size});
    }
    geometry.Upload(list.Quads(), order);
    if (!pictureQuads.empty()) {
        pictureGeometry.Upload(pictureQuads, pictureOrder);
    }

    if (!intoKept.empty()) {
        kept->Bind();
        PaintRuns(list, intoKept);
        keptStamps = stamps;
        isKept = keeping;
    }
    std::span<const Run> overTarget = intoTarget;
    if (Any(keeping)) {
        kept->CopyTo(target);
    } else if (!intoTarget.empty() && intoTarget.front().hidesAll) {
        isKept.clear();
        intoTarget.front().picture->target->CopyTo(target);
        overTarget = intoTarget.subspan(1);
    } else {
        isKept.clear();
        target.Bind();
    }
    PaintRuns(list, overTarget);
    std::swap(stamps, lastStamps);
    std::swap(lasting, lastLasting);
}

bool CanvasPainter::LacksPicturesFor(const DrawList& list) const {
    // What the pictures of new layers, and of those still being prepared, lack; a picture that has been whole once
    // is mended on the frame that shows it, as are small new ones, so that a window whose parts pop in one by one
    // does not hold the canvas each time.
    float lacking = 0.0f;
    const Vec2 screen = list.Screen().Size();
    for (const DrawList::Layer& layer : list.Layers()) {
        const auto found =
            std::ranges::find_if(layerPictures, [&](const auto& picture) { return picture->id == layer.id; });
        if (found != layerPictures.end() && (*found)->isReady) {
            continue;
        }
        const std::size_t held = found != layerPictures.end() ? (*found)->stamps.size() : 0;
        const auto& quads = list.Quads();
        for (std::size_t quad = layer.firstQuad + std::min(held, layer.quadCount);
             quad < layer.firstQuad + layer.quadCount; ++quad) {
            lacking += Area(Corners(quads[quad]).Intersection(list.Screen()));
        }
    }
    return lacking > screen.x * screen.y * LargestLayerRepair;
}

CanvasPainter::LayerPicture* CanvasPainter::PictureOf(const void* id) {
    const auto found = std::ranges::find_if(layerPictures, [id](const auto& picture) { return picture->id == id; });
    return found != layerPictures.end() ? found->get() : nullptr;
}

void CanvasPainter::PaintLayers(const DrawList& list, std::span<const Stamp> listStamps,
                                std::span<const Box> listReaches, std::optional<float> budget) {
    // Each step paints runs into a picture, having cleared `area` first and painting nothing outside it if it has one.
    struct Step {
        LayerPicture* picture;
        std::optional<glm::ivec4> area;
        std::size_t firstRun;
        std::size_t runCount;
    };
    const glm::ivec2 size = glm::round(list.Screen().Size());
    const glm::ivec4 whole(0, 0, size);
    const float screenArea = static_cast<float>(size.x * size.y);
    std::vector<Step> steps;
    std::vector<Box> changed;
    std::erase_if(spareTargets, [&](const Gl::RenderTarget& spare) { return spare.Size() != size; });
    order.clear();
    runs.clear();
    for (const DrawList::Layer& layer : list.Layers()) {
        LayerPicture* picture = PictureOf(layer.id);
        if (picture == nullptr) {
            picture = layerPictures.emplace_back(std::make_unique<LayerPicture>(layer.id)).get();
        }
        // One that the list shown has too is mended on the frame that shows its successor: painted here, it would be
        // painted back for the list shown.
        if (budget && picture->isShown) {
            picture->isUsed = true;
            continue;
        }
        picture->isShown = !budget;
        if (picture->target && picture->target->Size() != size) {
            picture->target.reset();
            picture->stamps.clear();
        }
        picture->isUsed = true;
        picture->isPaintedDirectly = false;
        const std::span<const Stamp> now = listStamps.subspan(layer.firstQuad, layer.quadCount);
        // The picture holds the front of the layer's quads, as they were. Where those have changed since, the pixels
        // that they reached then and reach now are painted again.
        std::vector<Stamp>& held = picture->stamps;
        bool isWhole = held.empty() || held.size() > now.size();
        changed.clear();
        for (std::size_t quad = 0; !isWhole && quad < held.size(); ++quad) {
            if (now[quad] != held[quad]) {
                AddChange(changed, Reach(now[quad]));
                AddChange(changed, Reach(held[quad]));
            }
        }
        float changedArea = 0.0f;
        for (const Box& box : changed) {
            changedArea += Area(box.Intersection(list.Screen()));
        }
        const bool changedMuch = changedArea > screenArea * LargestLayerRepair;
        // A layer at rest is painted as if it were none while that costs less than laying its picture over: while it
        // changes much, as a list that scrolls, until it is still; and always if its quads are few and far apart, as
        // a HUD's along the edges of the screen, whose picture would be mostly clear.
        Box drawn;
        float quadArea = 0.0f;
        for (std::size_t quad = layer.firstQuad; quad < layer.firstQuad + layer.quadCount; ++quad) {
            const Box reach = listReaches[quad].Intersection(list.Screen());
            if (!reach.IsEmpty()) {
                drawn = Joined(drawn, reach);
                quadArea += Area(reach);
            }
        }
        const bool isSparse = quadArea < Area(drawn) * SparsestPicture;
        if (!budget && layer.IsAtRest(list.Screen()) && ((changedMuch && held.size() == now.size()) || isSparse)) {
            picture->isPaintedDirectly = true;
            picture->isReady = true;
            PutAway(picture->target);
            held.assign(now.begin(), now.end());
            continue;
        }
        if (!picture->target) {
            const auto spare = std::ranges::find(spareTargets, size, &Gl::RenderTarget::Size);
            if (spare != spareTargets.end()) {
                picture->target.emplace(std::move(*spare));
                spareTargets.erase(spare);
                picture->target->Color().SetFilter(Gl::Filter::Bilinear);
            } else {
                picture->target.emplace(Gl::RenderTarget::Description{size});
            }
            picture->filter = Gl::Filter::Bilinear;
            isWhole = true;
        }
        isWhole = isWhole || changedMuch;
        if (isWhole) {
            held.clear();
            changed.clear();
            steps.push_back({picture, whole, runs.size(), 0});
        }
        const auto queue = [&](std::size_t from, std::size_t to, const std::function<bool(std::size_t)>& which) {
            const std::size_t firstRun = runs.size();
            for (std::size_t batch = layer.firstBatch; batch < layer.firstBatch + layer.batchCount; ++batch) {
                const DrawList::Batch& each = list.Batches()[batch];
                if (each.firstQuad + each.quadCount > from && each.firstQuad < to) {
                    QueueBatch(list, each, [&](std::size_t quad) { return quad >= from && quad < to && which(quad); });
                }
            }
            return runs.size() - firstRun;
        };
        const std::size_t first = layer.firstQuad;
        for (const Box& box : changed) {
            const glm::ivec4 area = SharedArea(Pixels(box), whole);
            const Box limit{Vec2(area.x, area.y), Vec2(area.x + area.z, area.y + area.w)};
            const std::size_t firstRun = runs.size();
            const std::size_t runCount =
                queue(first, first + held.size(), [&](std::size_t quad) { return Overlap(listReaches[quad], limit); });
            steps.push_back({picture, area, firstRun, runCount});
        }
        // Then what it does not hold yet, as much as the budget allows.
        std::size_t end = first + held.size();
        for (float spent = 0.0f; end < first + now.size() && (!budget || spent < *budget); ++end) {
            spent += Area(listReaches[end]);
        }
        const std::size_t firstRun = runs.size();
        steps.push_back(
            {picture, std::nullopt, firstRun, queue(first + held.size(), end, [](std::size_t) { return true; })});
        std::copy(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(held.size()), held.begin());
        held.insert(held.end(), now.begin() + static_cast<std::ptrdiff_t>(held.size()),
                    now.begin() + static_cast<std::ptrdiff_t>(end - first));
        picture->isReady = picture->isReady || held.size() == now.size();
    }
    std::erase_if(steps, [](const Step& step) { return step.runCount == 0 && !step.area; });
    if (steps.empty()) {
        return;
    }
    geometry.Upload(list.Quads(), order);
    for (const Step& step : steps) {
        step.picture->target->Bind();
        if (step.area) {
            Gl::ClearPart(glm::vec4(0.0f), *step.area);
        }
        PaintRuns(list, std::span(runs).subspan(step.firstRun, step.runCount),
                  step.area == whole ? std::nullopt : step.area);
    }
}

void CanvasPainter::PutAway(std::optional<Gl::RenderTarget>& target) {
    if (target && spareTargets.size() < MostSpareTargets) {
        spareTargets.push_back(std::move(*target));
    }
    target.reset();
}

void CanvasPainter::AddChange(std::vector<Box>& changes, Box box) {
    // Boxes that overlap are joined, so that no pixel is painted twice; past a few, all are.
    constexpr std::size_t mostBoxes = 8;
    for (auto merged = changes.begin(); merged != changes.end();) {
        if (Overlap(*merged, box)) {
            box = Joined(box, *merged);
            changes.erase(merged);
            merged = changes.begin();
        } else {
            ++merged;
        }
    }
    changes.push_back(box);
    if (changes.size() > mostBoxes) {
        for (const Box& other : changes) {
            box = Joined(box, other);
        }
        changes.assign(1, box);
    }
}

void CanvasPainter::PlaceLayers(const DrawList& list) {
    isLayered.assign(stamps.size(), false);
    pictureQuads.clear();
    pictureOrder.clear();
    const Box screen = list.Screen();
    for (const DrawList::Layer& layer : list.Layers()) {
        const LayerPicture* picture = PictureOf(layer.id);
        if (picture->isPaintedDirectly) {
            AddPictureQuad({}, {}, 0.0f, screen);  // keeps the layers' quads in their order
            continue;
        }
        Box drawn;
        for (std::size_t quad = layer.firstQuad; quad < layer.firstQuad + layer.quadCount; ++quad) {
            drawn = Joined(drawn, reaches[quad]);
            isLayered[quad] = true;
        }
        drawn = drawn.Intersection(screen);
        const Box shown = drawn.IsEmpty() ? Box{} : layer.toShown.Bounds(drawn).Intersection(layer.clip);
        const Box reach = shown.IsEmpty() ? Box{} : Box{shown.min - 1.0f, shown.max + 1.0f};
        std::fill(reaches.begin() + static_cast<std::ptrdiff_t>(layer.firstQuad),
                  reaches.begin() + static_cast<std::ptrdiff_t>(layer.firstQuad + layer.quadCount), reach);
        AddPictureQuad(drawn, layer.toShown, layer.alpha, screen);
    }
}

void CanvasPainter::AddPictureQuad(const Box& part, const Affine2& toShown, float alpha, const Box& screen) {
    // Premultiplied, every channel is scaled alike.
    const auto scale = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    DrawList::Quad quad;
    const std::array<Vec2, 4> corners{part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        quad[corner] = {
            .position = toShown * corners[corner], .uv = corners[corner] / screen.Size(), .color = glm::u8vec4(scale)};
    }
    const auto first = static_cast<std::uint32_t>(pictureQuads.size() * 4);
    for (const std::uint32_t corner : QuadIndices) {
        pictureOrder.push_back(first + corner);
    }
    pictureQuads.push_back(quad);
}

void CanvasPainter::Stamps(const DrawList& list, std::vector<Stamp>& into) const {
    into.clear();
    for (const auto& [material, firstQuad, quadCount] : list.Batches()) {
        const std::uint64_t texture = material.sheet != nullptr ? material.sheet->Serial() : 0;
        for (std::size_t quad = firstQuad; quad < firstQuad + quadCount; ++quad) {
            into.push_back({list.Quads()[quad], material.clip, material.isOpaque, texture});
        }
    }
}

bool CanvasPainter::DropThoseOverOthers(std::vector<bool>& which) {
    repainted.clear();
    bool dropped = false;
    for (std::size_t quad = 0; quad < which.size(); ++quad) {
        const Box& reach = reaches[quad];
        if (which[quad] && std::ranges::any_of(repainted, [&](const Box& under) { return Overlap(reach, under); })) {
            which[quad] = false;
            dropped = true;
        }
        if (!which[quad]) {
            repainted.push_back(reach);
        }
    }
    return dropped;
}

bool CanvasPainter::LiesOverNoOther(const std::vector<bool>& which) {
    trial = which;
    return !DropThoseOverOthers(trial);
}

std::size_t CanvasPainter::Queue(const DrawList& list, const std::function<bool(std::size_t)>& which) {
    const std::size_t firstRun = runs.size();
    const std::span<const DrawList::Batch> batches = list.Batches();
    const std::span<const DrawList::Layer> layers = list.Layers();
    std::size_t next = 0;  // the next layer
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        if (next < layers.size() && batch == layers[next].firstBatch) {
            const DrawList::Layer& layer = layers[next];
            LayerPicture* picture = PictureOf(layer.id);
            if (!picture->isPaintedDirectly) {
                if (which(layer.firstQuad)) {
                    const bool isAtRest = layer.IsAtRest(list.Screen());
                    runs.push_back({.firstIndex = next * QuadIndices.size(),
                                    .indexCount = QuadIndices.size(),
                                    .clip = layer.clip,
                                    .picture = picture,
                                    .isAtRest = isAtRest,
                                    .hidesAll = isAtRest && layer.firstQuad == 0 && list.CoversScreen()});
                    ++quadsPainted;
                }
                batch += layer.batchCount - 1;
                ++next;
                continue;
            }
            ++next;
        }
        QueueBatch(list, batches[batch], which);
    }
    return runs.size() - firstRun;
}

void CanvasPainter::QueueBatch(const DrawList& list, const DrawList::Batch& batch,
                               const std::function<bool(std::size_t)>& which) {
    Run run{&batch, order.size()};
    for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
        if (which(quad)) {
            for (const std::uint32_t corner : QuadIndices) {
                order.push_back(static_cast<std::uint32_t>(quad * 4) + corner);
            }
            run.isGrey = run.isGrey || list.Quads()[quad][0].greyness > 0.0f;
            ++quadsPainted;
        }
    }
    run.indexCount = order.size() - run.firstIndex;
    if (run.indexCount > 0) {
        runs.push_back(run);
    }
}

void CanvasPainter::PaintRuns(const DrawList& list, std::span<const Run> which, std::optional<glm::ivec4> within) {
    for (const auto& [batch, firstIndex, indexCount, isGrey, pictureClip, picture, isAtRest, hidesAll] : which) {
        const bool isPicture = picture != nullptr;
        const Box& clip = isPicture ? pictureClip : batch->material.clip;
        Sheet* const sheet = isPicture ? nullptr : batch->material.sheet;
        const Gl::Program& program = !isPicture && sheet == nullptr ? flat : isGrey ? greyed : textured;
        program.Use();
        program.Set("screenSize", list.Screen().Size());
        if (isPicture) {
            // One at rest is shown texel for pixel.
            const Gl::Filter filter = isAtRest ? Gl::Filter::Nearest : Gl::Filter::Bilinear;
            if (picture->filter != filter) {
                picture->target->Color().SetFilter(filter);
                picture->filter = filter;
            }
            program.Set("sheet", picture->target->Color());
        } else if (sheet != nullptr) {
            program.Set("sheet", sheet->Upload());
        }
        const glm::ivec2 corner = glm::round(clip.min);
        glm::ivec4 scissor(corner, glm::ivec2(glm::round(clip.max)) - corner);
        if (within) {
            scissor = SharedArea(scissor, *within);
        }
        Gl::State{.blend = !isPicture && batch->material.isOpaque ? Gl::Blend::Off : Gl::Blend::Premultiplied,
                  .scissor = scissor}
            .Apply();
        (isPicture ? pictureGeometry : geometry).Draw(firstIndex, indexCount);
    }
}

}  // namespace Engine
