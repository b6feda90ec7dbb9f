#include "engine/canvas/drawing/CanvasPainter.h"

#include "engine/canvas/drawing/Atlas.h"
#include "engine/render/gl/State.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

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

}  // namespace

/// The pixels a quad may touch: its corners' box within its clip, and a pixel more for what rounding reaches.
Box CanvasPainter::Reach(const Stamp& stamp) {
    const DrawList::Quad& quad = stamp.quad;
    const Box& clip = stamp.clip;
    Box box{quad[0].position, quad[0].position};
    for (const CanvasVertex& corner : quad) {
        box.min = glm::min(box.min, corner.position);
        box.max = glm::max(box.max, corner.position);
    }
    box = box.Intersection(clip);
    return {box.min - 1.0f, box.max + 1.0f};
}

CanvasPainter::CanvasPainter(std::string_view shader)
    : textured("canvas", shader, "TEXTURED"), greyed("greyed canvas", shader, "TEXTURED GREY"),
      flat("flat canvas", shader), geometry(sizeof(CanvasVertex),
                                            {{2, offsetof(CanvasVertex, position)},
                                             {2, offsetof(CanvasVertex, uv)},
                                             {4, offsetof(CanvasVertex, color), Gl::Attribute::Type::UnitByte},
                                             {1, offsetof(CanvasVertex, greyness)}},
                                            Gl::Geometry::Usage::Stream) {}

void CanvasPainter::Paint(const DrawList& list, const Gl::RenderTarget& target, const DrawList* successor) {
    // Writing to a texture between two draw calls would make the driver finish the first one.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.material.sheet != nullptr) {
            batch.material.sheet->Upload();
        }
    }
    Stamps(list, stamps);
    const std::size_t count = stamps.size();
    reaches.clear();
    std::ranges::transform(stamps, std::back_inserter(reaches), Reach);
    const glm::ivec2 size = glm::round(list.Screen().Size());
    if (!list.CoversScreen() || (kept && kept->Size() != size)) {
        kept.reset();  // what lies behind such a list changes under it, as the world does in a level
    }

    // What the kept picture shows of this list: all it holds, if those quads are still where they were in the list and
    // none of them lies over one that is not in it; else nothing.
    showing.assign(count, false);
    bool fits = kept.has_value() && isKept.size() <= count;
    for (std::size_t quad = 0; fits && quad < isKept.size(); ++quad) {
        fits = !isKept[quad] || stamps[quad] == keptStamps[quad];
        showing[quad] = isKept[quad];
    }
    if (!fits || !LiesOverNoOther(showing)) {
        showing.assign(count, false);
    }

    // What has stood still since the last frame, and stays in the list that replaces this one if this is shown until
    // that one's art is ready; and of that, what also stood still on the frame before. Only the latter goes into the
    // picture, so that a part that moves on every other frame does not have the picture painted again each time.
    if (successor != nullptr) {
        Stamps(*successor, successorStamps);
    }
    lasting.assign(count, false);
    settled.assign(count, false);
    for (std::size_t quad = 0; quad < count; ++quad) {
        lasting[quad] =
            quad < lastStamps.size() && stamps[quad] == lastStamps[quad] &&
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
    quadsPainted = 0;
    const std::size_t runsIntoKept = Queue(list, [this](std::size_t quad) { return adding[quad]; });
    Queue(list, [this](std::size_t quad) { return !keeping[quad]; });
    const std::span<const Run> intoKept = std::span(runs).first(runsIntoKept);
    const std::span<const Run> intoTarget = std::span(runs).subspan(runsIntoKept);
    geometry.Upload(list.Quads(), order);

    if (!intoKept.empty()) {
        if (!kept) {
            kept.emplace(Gl::RenderTarget::Description{size});
        }
        kept->Bind();
        PaintRuns(list, intoKept);
        keptStamps = stamps;
        isKept = keeping;
    }
    if (Any(keeping)) {
        kept->CopyTo(target);
    } else {
        isKept.clear();
        target.Bind();
    }
    PaintRuns(list, intoTarget);
    std::swap(stamps, lastStamps);
    std::swap(lasting, lastLasting);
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
    for (const DrawList::Batch& batch : list.Batches()) {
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
    return runs.size() - firstRun;
}

void CanvasPainter::PaintRuns(const DrawList& list, std::span<const Run> which) {
    for (const auto& [batch, firstIndex, indexCount, isGrey] : which) {
        const DrawList::Material& material = batch->material;
        const Gl::Program& program = material.sheet == nullptr ? flat : isGrey ? greyed : textured;
        program.Use();
        program.Set("screenSize", list.Screen().Size());
        if (material.sheet != nullptr) {
            program.Set("sheet", material.sheet->Upload());
        }
        const glm::ivec2 corner = glm::round(material.clip.min);
        Gl::State{.blend = material.isOpaque ? Gl::Blend::Off : Gl::Blend::Premultiplied,
                  .scissor = glm::ivec4(corner, glm::ivec2(glm::round(material.clip.max)) - corner)}
            .Apply();
        geometry.Draw(firstIndex, indexCount);
    }
}

}  // namespace Engine
