/*
 * Judges how alike two toys look by drawing their meshes from above with a small software
 * rasteriser and comparing the pictures. LookOf draws the mesh in its resting poses, counts the
 * colour families that show, and reduces the common poses to an outline, a fill and a size.
 * OutlineDistance then matches the outlines of two such looks in both directions, and LookAlike
 * adds the tests of colour and size. The steps share one pixel grid, in which a height of Empty
 * marks a pixel that nothing covers.
 */
#include "tests/support/ToyLooks.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace Testing {
namespace {

constexpr int Pixels = 96;           // across the picture
constexpr float PixelsPerUnit = 48;  // a toy is about one unit across
// A marker far below any real height. It is compared exactly, so it must only ever be stored and
// never computed with.
constexpr float Empty = -1e9f;
constexpr float MarkingShare = 0.15f;  // of the seen area, for a colour to count in how a toy reads

/// The name a player would give the colour, from its hue, saturation and value.
std::string FamilyOf(Engine::Vec3 rgb) {
    const float high = std::max({rgb.r, rgb.g, rgb.b}), low = std::min({rgb.r, rgb.g, rgb.b});
    const float value = high, saturation = high > 0 ? (high - low) / high : 0;
    if (value < 0.25f) {
        return "black";
    }
    if (saturation < 0.18f) {
        return value > 0.8f ? "white" : "grey";
    }
    float hue = 0;
    // The range is above zero here, as value is at least 0.25 and saturation at least 0.18, so the
    // divisions below are sound.
    const float range = high - low;
    if (high == rgb.r) {
        // Adding 6 before the remainder keeps the hue positive when blue exceeds green: -0.5
        // becomes 5.5, which is 330 degrees.
        hue = std::fmod((rgb.g - rgb.b) / range + 6, 6.0f);
    } else if (high == rgb.g) {
        hue = (rgb.b - rgb.r) / range + 2;
    } else {
        hue = (rgb.r - rgb.g) / range + 4;
    }
    hue *= 60;
    // Must come before the red, orange and yellow bands, which it overlaps. The colour (0.5, 0.3,
    // 0.1) has hue 30 and value 0.5, so it is brown and not orange.
    if (hue < 50 && value < 0.62f) {
        return "brown";
    }
    if (hue < 12 || hue >= 345) {
        return saturation < 0.7f ? "pink" : "red";
    }
    if (hue < 40) {
        return "orange";
    }
    if (hue < 68) {
        return "yellow";
    }
    if (hue < 160) {
        return "green";
    }
    if (hue < 200) {
        return "teal";
    }
    if (hue < 250) {
        return "blue";
    }
    if (hue < 290) {
        return "purple";
    }
    return "pink";
}

/// The toy drawn from straight above, unlit: the colour of the nearest surface in each pixel, or none.
struct TopView {
    std::array<float, Pixels * Pixels> height{};
    std::array<Engine::Vec3, Pixels * Pixels> colour{};

    TopView() { height.fill(Empty); }

    // Rasterises the triangles with a height buffer, so their order does not matter except where
    // heights are equal. The picture spans 96 / 48 = 2 units with the mesh's origin in the middle,
    // and whatever reaches beyond that is cut off.
    void Draw(const Engine::MeshData& mesh, Engine::Quat rotation) {
        std::vector<Engine::Vec3> points;
        for (const Engine::MeshVertex& vertex : mesh.vertices) {
            const Engine::Vec3 p = rotation * vertex.position;
            // The model's x and z become the pixel position, while its upward y moves into the
            // third component as the height.
            points.emplace_back(p.x * PixelsPerUnit + Pixels / 2.0f, p.z * PixelsPerUnit + Pixels / 2.0f, p.y);
        }
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            const Engine::Vec3 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
            // Twice the signed area. Its sign depends on the winding, but the weights below are
            // divided by it, so they come out positive inside a triangle of either winding.
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            // A triangle seen edge-on covers no pixels and would lead to a division by almost
            // zero.
            if (std::abs(area) < 1e-6f) {
                continue;
            }
            const int left = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int right = std::min(Pixels - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            const int bottom = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int top = std::min(Pixels - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) {
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    // The weights of the corners at the pixel's centre. They add up to 1, and one
                    // below zero means that the centre lies outside the triangle.
                    const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                    const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                    const float wc = 1 - wa - wb;
                    if (wa < 0 || wb < 0 || wc < 0) {
                        continue;
                    }
                    const float depth = wa * a.z + wb * b.z + wc * c.z;
                    const int pixel = y * Pixels + x;
                    // The highest surface wins, being the nearest to a viewer above. At equal
                    // heights the triangle drawn first stays.
                    if (depth > height[pixel]) {
                        height[pixel] = depth;
                        colour[pixel] = wa * mesh.vertices[corners[0]].color + wb * mesh.vertices[corners[1]].color +
                                        wc * mesh.vertices[corners[2]].color;
                    }
                }
            }
        }
    }
};

constexpr int Directions = 48;
constexpr float CommonView = 0.05f;  // of the drops, for a way of resting to count

/// The reach of the outline from its middle along each direction: the farthest drawn pixel on that ray.
std::vector<float> Reach(const TopView& view, Engine::Vec2 middle) {
    std::vector<float> reach(Directions, 0);
    for (int direction = 0; direction < Directions; ++direction) {
        const float angle = glm::two_pi<float>() * static_cast<float>(direction) / Directions;
        const Engine::Vec2 along(std::cos(angle), std::sin(angle));
        // Walks on to the edge of the picture instead of stopping at the first gap, so a later
        // drawn pixel overwrites the reach and holes or notches are passed over. A ray that meets
        // nothing keeps 0.
        for (float distance = 0; distance < Pixels; distance += 0.5f) {
            const Engine::Vec2 at = middle + along * distance;
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            if (x < 0 || y < 0 || x >= Pixels || y >= Pixels) {
                break;
            }
            if (view.height[y * Pixels + x] != Empty) {
                reach[direction] = distance;
            }
        }
    }
    return reach;
}

/// The share of what lies inside the outline that is drawn, the rest being holes that open to no side.
float Fill(const TopView& view) {
    // Floods the undrawn pixels from the border inwards. What the flood cannot reach is either
    // drawn or an enclosed hole.
    std::vector<bool> outside(Pixels * Pixels, false);
    std::vector<int> open;
    for (int i = 0; i < Pixels; ++i) {
        for (const int pixel : {i, (Pixels - 1) * Pixels + i, i * Pixels, i * Pixels + Pixels - 1}) {
            open.push_back(pixel);
        }
    }
    while (!open.empty()) {
        const int pixel = open.back();
        open.pop_back();
        // Tested when a pixel is taken out, so one that was pushed several times, such as a
        // corner, is handled once.
        if (outside[pixel] || view.height[pixel] != Empty) {
            continue;
        }
        outside[pixel] = true;
        const int x = pixel % Pixels, y = pixel / Pixels;
        // Only the four direct neighbours are joined, so the flood does not slip through a
        // diagonal chain of drawn pixels.
        for (const auto& [dx, dy] : {std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1)}) {
            if (x + dx >= 0 && x + dx < Pixels && y + dy >= 0 && y + dy < Pixels) {
                open.push_back(pixel + dy * Pixels + dx);
            }
        }
    }
    float drawn = 0, inside = 0;
    for (int pixel = 0; pixel < Pixels * Pixels; ++pixel) {
        drawn += view.height[pixel] != Empty;
        inside += !outside[pixel];
    }
    // At least one pixel must be drawn, or this divides by zero; LookOf asks for three. A ring of
    // 300 pixels around a hole of 100 gives 0.75.
    return drawn / inside;
}

/// How unlike two outlines are at their best fit, each turned by a step of the directions or mirrored, and how much
/// more of one is holes.
float Unlikeness(const ToyLook::View& first, const ToyLook::View& second) {
    const std::vector<float>& a = first.reach;
    const std::vector<float>& b = second.reach;
    float best = std::numeric_limits<float>::max();
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int turn = 0; turn < Directions; ++turn) {
            float sum = 0;
            for (int k = 0; k < Directions; ++k) {
                // Mirroring walks the second outline backwards. Adding Directions keeps the index
                // from going negative: turn 0 and k 1 give 47.
                const int other = mirror ? (turn - k + Directions) % Directions : (turn + k) % Directions;
                sum += std::abs(a[k] - b[other]);
            }
            best = std::min(best, sum / Directions);
        }
    }
    // The fill does not change with turning or mirroring, so it is added once, after the best fit
    // is found.
    return best + std::abs(first.fill - second.fill);
}

/// How far the views of one toy lie from the nearest views of another, weighted by how often each is seen.
float Reaching(const ToyLook& from, const ToyLook& to) {
    float sum = 0, weight = 0;
    for (const ToyLook::View& view : from.views) {
        float nearest = std::numeric_limits<float>::max();
        for (const ToyLook::View& other : to.views) {
            nearest = std::min(nearest, Unlikeness(view, other));
        }
        sum += view.share * nearest;
        weight += view.share;
    }
    return sum / weight;
}

}  // namespace

ToyLook LookOf(const Engine::MeshData& mesh, const std::vector<RestPose>& poses) {
    ToyLook look;
    std::map<std::string, float> families;
    float seen = 0, reach = 0, weight = 0;
    for (const RestPose& pose : poses) {
        TopView view;
        view.Draw(mesh, pose.rotation);
        Engine::Vec2 sum{0};
        float count = 0;
        for (int pixel = 0; pixel < Pixels * Pixels; ++pixel) {
            if (view.height[pixel] != Empty) {
                // Colours are counted in all poses, even those too rare for an outline. A pixel
                // weighs as much as its pose's share, and seen adds up the same weights, so the
                // family shares sum to 1.
                families[FamilyOf(view.colour[pixel])] += pose.share;
                sum += Engine::Vec2(pixel % Pixels, pixel / Pixels) + 0.5f;
                count += 1;
            }
        }
        seen += pose.share * count;
        if (pose.share < CommonView || count < 3) {
            continue;
        }
        std::vector<float> outline = Reach(view, sum / count);
        const float mean = std::accumulate(outline.begin(), outline.end(), 0.0f) / Directions;
        // Dividing by the mean leaves only the shape, so a small and a large disc have the same
        // outline. The size is kept apart, in units: a mean of 24 pixels is 0.5.
        for (float& distance : outline) {
            distance /= mean;
        }
        look.views.push_back({std::move(outline), Fill(view), pose.share});
        reach += pose.share * mean / PixelsPerUnit;
        weight += pose.share;
    }
    look.size = reach / weight;
    std::vector<std::pair<float, std::string>> byShare;
    for (const auto& [family, share] : families) {
        byShare.emplace_back(share / seen, family);
    }
    std::ranges::sort(byShare, std::greater());
    for (const auto& [share, family] : byShare) {
        // The list is sorted from the largest share down, and the first family is kept even below
        // the limit. Shares of 0.7, 0.2 and 0.1 keep two colours.
        if (share >= MarkingShare || look.colours.empty()) {
            look.colours.push_back(family);
        }
    }
    return look;
}

float OutlineDistance(const ToyLook& a, const ToyLook& b) {
    // Reaching looks one way only. If one toy has an extra view that the other lacks, only the
    // direction starting from that toy shows it, so the larger result counts.
    return std::max(Reaching(a, b), Reaching(b, a));
}

bool LookAlike(const ToyLook& a, const ToyLook& b) {
    constexpr float LikeOutline = 0.15f;
    constexpr float LikeSize = 1.25f;  // of one over the other
    // Sorted copies make the comparison ignore which colour dominates. The size ratio is
    // symmetric: 0.5 against 0.6 gives 1.2 and passes, 0.5 against 0.65 gives 1.3 and fails.
    auto colours = a.colours, others = b.colours;
    std::ranges::sort(colours);
    std::ranges::sort(others);
    return colours == others && std::max(a.size, b.size) / std::min(a.size, b.size) < LikeSize &&
           OutlineDistance(a, b) < LikeOutline;
}

}  // namespace Testing
