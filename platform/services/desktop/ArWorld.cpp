/*
 * Describes one fixed room twice and draws it by casting a ray per pixel. Room() lists the planes
 * and feature points with the delays after which they count as detected, while Trace, Albedo and
 * Light hold the same room as surfaces to be hit, coloured and lit. Both sides share the constants
 * for the walls and the crate, so what is detected lies where it is drawn. Render sends each
 * pixel's ray through Trace, then multiplies Albedo by Light at the hit. Drawing changes nothing
 * in the world, so a picture depends on the arguments alone.
 */
#include "platform/services/desktop/ArWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace services {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// The room's measures.
constexpr float kCeiling = 2.8f;
constexpr float kBackWall = 6.0f;
constexpr float kSideWall = 3.0f;
constexpr float kTile = 0.5f;
// The crate: a box standing on the floor.
constexpr Vector3 kCrateMin{-2.1f, 0.0f, 5.1f};
constexpr Vector3 kCrateMax{-1.5f, 0.6f, 5.7f};
// The picture on the back wall.
constexpr float kFrameLeft = 0.5f, kFrameRight = 1.5f, kFrameBottom = 1.3f, kFrameTop = 2.0f,
                kFrameBorder = 0.05f;
// The ceiling lamp.
constexpr Vector3 kLamp{0.6f, 2.6f, 3.2f};

// Small deterministic hashes, so the room and its points are the same on every machine.
uint32_t Hash(uint32_t x) {
    // Each step can be undone on 32 bits, so different inputs never give the same result; 0 stays
    // 0.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float Hash01(uint32_t x) {
    // A float holds 24 bits exactly, so the result stays below 1 and cannot round up to it.
    return static_cast<float>(Hash(x) & 0xFFFFFF) / float(0x1000000);
}

struct Sequence {
    uint32_t state;
    // Every draw moves the state on, so a draw added or removed in Room() changes all the values
    // drawn after it.
    float Next() { return Hash01(state++ * 2654435761U); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Outlines are written in world x-z (floor) or x-y (wall) and turned into each plane's own x-z.
std::vector<Vector2> ToPlaneOutline(const Pose& pose, const std::vector<Vector3>& world) {
    // This plane exists for its ToPlane conversion alone, hence the zero id and the empty outline.
    DetectedPlane plane(0, DetectedPlaneType::HorizontalUpwardFacing, pose, {});
    std::vector<Vector2> out;
    for (const Vector3& w : world)
        out.push_back(plane.ToPlane(w));
    return out;
}

float Smooth(float edge0, float edge1, float x) {
    // The edges may be given in falling order for a ramp that goes down: Smooth(0.08, 0.02, 0.05)
    // has t = 0.5 and gives 0.5. They must not be equal, as their difference is the divisor.
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// 1 on a grid line of spacing `cell`, 0 away from it, with lines `width` wide.
float GridLine(float v, float cell, float width) {
    // The floor keeps f in 0..1 for negative v too, and d is the distance to the nearest line.
    // With cell 0.5 and width 0.012, v = 0.52 gives f = 0.04 and d = 0.02, beyond the width, so
    // the result is 0.
    float f = v / cell - std::floor(v / cell);
    float d = std::min(f, 1 - f) * cell;
    return 1 - Smooth(width * 0.5f, width, d);
}

Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

struct Surface {
    // Infinity lets the first valid hit win; a ray that hits nothing keeps kind -1, which Render
    // tests for.
    float t = std::numeric_limits<float>::infinity();
    Vector3 normal{0, 1, 0};
    int kind = -1; // 0 floor, 1 back wall, 2 side wall, 3 ceiling, 4 crate
};

void Consider(Surface& best, float t, int kind, const Vector3& normal) {
    // The lower bound drops hits behind the ray's start or right at it. On a tie the surface
    // considered first stays.
    if (t > 1e-4f && t < best.t) {
        best.t = t;
        best.kind = kind;
        best.normal = normal;
    }
}

Surface Trace(const Vector3& o, const Vector3& d) {
    // Floor, ceiling and walls are tested as endless planes: seen from inside the room, the
    // nearest one is the one in view. No wall stands behind the device, so a ray straight along -z
    // hits nothing.
    Surface s;
    if (d.y < 0) Consider(s, -o.y / d.y, 0, {0, 1, 0});
    if (d.y > 0) Consider(s, (kCeiling - o.y) / d.y, 3, {0, -1, 0});
    if (d.z > 0) Consider(s, (kBackWall - o.z) / d.z, 1, {0, 0, -1});
    if (d.x > 0) Consider(s, (kSideWall - o.x) / d.x, 2, {-1, 0, 0});
    if (d.x < 0) Consider(s, (-kSideWall - o.x) / d.x, 2, {1, 0, 0});
    // The crate, a slab test.
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    Vector3 n{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
        float lo = kCrateMin[axis], hi = kCrateMax[axis];
        // A ray parallel to this pair of faces would divide by nearly zero. If it starts outside
        // them it cannot meet the crate, and the room surface found so far is the answer.
        if (std::abs(d[axis]) < 1e-8f) {
            if (o[axis] < lo || o[axis] > hi) return s;
            continue;
        }
        float t1 = (lo - o[axis]) / d[axis], t2 = (hi - o[axis]) / d[axis];
        Vector3 axisNormal{0, 0, 0};
        // When t1 < t2 the ray travels towards + on this axis and enters by the low face, whose
        // normal points to -. This must be settled before the swap.
        axisNormal[axis] = t1 < t2 ? -1.0f : 1.0f;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            n = axisNormal;
        }
        tmax = std::min(tmax, t2);
    }
    // The ray meets the crate only if its last entry comes before its first exit. From inside the
    // crate, or past it, tmin is not positive and Consider drops it.
    if (tmin <= tmax) Consider(s, tmin, 4, n);
    return s;
}

Vector3 Albedo(const Surface& s, const Vector3& p, float footprint) {
    switch (s.kind) {
    case 0: { // floor tiles with grout lines
        // Rounding down rather than towards zero keeps the tiles on both sides of x = 0 apart, so
        // they get shades of their own.
        int tx = static_cast<int>(std::floor(p.x / kTile)), tz = static_cast<int>(std::floor(p.z / kTile));
        float shade = 0.94f + 0.08f * Hash01(uint32_t(tx * 73856093) ^ uint32_t(tz * 19349663));
        Vector3 tile = Vector3(0.74f, 0.71f, 0.66f) * shade;
        // Lines widen to at least one and a half pixels' footprint, so that distant ones do not
        // slip between pixels.
        float width = std::max(0.012f, footprint * 1.5f);
        float line = std::max(GridLine(p.x, kTile, width), GridLine(p.z, kTile, width));
        // Fine lines fade into the tile colour far away instead of shimmering.
        line *= Smooth(0.08f, 0.02f, footprint);
        return Mix(tile, {0.46f, 0.44f, 0.42f}, line);
    }
    case 1: { // back wall, skirting board and a framed picture
        if (p.y < 0.09f) return {0.93f, 0.92f, 0.90f};
        if (p.x > kFrameLeft && p.x < kFrameRight && p.y > kFrameBottom && p.y < kFrameTop) {
            bool border = p.x < kFrameLeft + kFrameBorder || p.x > kFrameRight - kFrameBorder ||
                          p.y < kFrameBottom + kFrameBorder || p.y > kFrameTop - kFrameBorder;
            if (border) return {0.36f, 0.23f, 0.13f};
            float u = (p.x - kFrameLeft) / (kFrameRight - kFrameLeft);
            float v = (p.y - kFrameBottom) / (kFrameTop - kFrameBottom);
            // The two sines keep hill between 0.25 and 0.51, so neither v / hill nor the division
            // by 1 - hill can meet zero.
            float hill = 0.38f + 0.08f * std::sin(u * 7.0f) + 0.05f * std::sin(u * 17.0f + 1.0f);
            if (v < hill) return Mix({0.24f, 0.52f, 0.22f}, {0.36f, 0.64f, 0.30f}, v / hill);
            return Mix({0.62f, 0.80f, 0.95f}, {0.36f, 0.58f, 0.90f}, (v - hill) / (1 - hill));
        }
        return Vector3(0.84f, 0.80f, 0.74f) * (0.97f + 0.03f * p.y / kCeiling);
    }
    case 2:
        if (p.y < 0.09f) return {0.93f, 0.92f, 0.90f};
        return {0.80f, 0.77f, 0.72f};
    case 3:
        return {0.92f, 0.92f, 0.91f};
    case 4: { // crate: planks with dark edges
        Vector3 rel = (p - kCrateMin) / (kCrateMax - kCrateMin);
        float edge = 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            // Across the face's own normal rel is 0 or 1, which would turn the whole face into
            // edge; only the two axes within the face count.
            if (std::abs(s.normal[axis]) > 0.5f) continue;
            edge = std::min(edge, std::min(rel[axis], 1 - rel[axis]) * (kCrateMax[axis] - kCrateMin[axis]));
        }
        Vector3 wood{0.62f, 0.45f, 0.26f};
        // The top is split into planks along x, the upright faces by height.
        float plank = GridLine(s.normal.y > 0.5f ? p.x : p.y, 0.15f, std::max(0.01f, footprint * 1.5f));
        wood = Mix(wood, {0.45f, 0.31f, 0.17f}, plank * 0.7f);
        return edge < 0.045f ? Vector3(0.38f, 0.26f, 0.14f) : wood;
    }
    default:
        return {0, 0, 0};
    }
}

// Soft light: ambient, the lamp, and a contact shadow around the crate's foot.
float Light(const Surface& s, const Vector3& p) {
    Vector3 toLamp = kLamp - p;
    float dist2 = glm::dot(toLamp, toLamp);
    float lambert = std::max(0.0f, glm::dot(s.normal, toLamp / std::sqrt(dist2)));
    // On the floor right under the lamp dist2 is 2.6 squared, 6.76, and lambert is 1, so the light
    // is 0.50 + 0.75 / 1.4056, about 1.03. Values above 1 are cut in ToByte.
    float light = 0.50f + 0.75f * lambert / (1.0f + 0.06f * dist2);
    if (s.kind == 0) {
        // Distance to the crate's base rectangle, zero within it. At the foot the light falls to
        // 65%, 0.1 m away to about 86%; at the 0.6 m limit the shadow is under 0.2%, so the cut
        // leaves no visible rim.
        float dx = std::max({kCrateMin.x - p.x, 0.0f, p.x - kCrateMax.x});
        float dz = std::max({kCrateMin.z - p.z, 0.0f, p.z - kCrateMax.z});
        float d2 = dx * dx + dz * dz;
        if (d2 < 0.36f) light *= 1 - 0.35f * std::exp(-std::sqrt(d2) * 9.0f);
    }
    if (s.kind == 1 || s.kind == 2) light *= 0.9f + 0.1f * Smooth(0.0f, 0.6f, p.y); // floor corner
    return light;
}

uint8_t ToByte(float v) {
    // Clamping comes first because converting a float outside the byte's range is undefined; the
    // added half rounds to nearest.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

ArWorld ArWorld::Room() {
    ArWorld w;

    // The floor: its pose faces the device (forward is -z), so an object placed with it and turned
    // half round looks at the camera.
    Pose floorPose{{0, 0, 3.5f}, Quaternion::LookRotation({0, 0, -1}, {0, 1, 0})};
    // The slanted side from (-0.9, 5.6) to (-2.3, 4.2) runs along z - x = 6.5. The crate's nearest
    // corner (-1.5, 5.1) has 6.6 and so lies just outside. These numbers do not follow the crate's
    // constants: move both together.
    std::vector<Vector3> floorOutline = {{-1.9f, 0, 1.5f}, {1.9f, 0, 1.5f},  {2.3f, 0, 2.4f}, {2.3f, 0, 5.6f},
                                         {-0.9f, 0, 5.6f}, {-2.3f, 0, 4.2f}, {-2.3f, 0, 2.4f}};
    w.planes.push_back(
        {DetectedPlaneType::HorizontalUpwardFacing, floorPose, ToPlaneOutline(floorPose, floorOutline), 1.0});

    // The wall: its normal faces the room; its forward is up.
    Pose wallPose{{0, 1.3f, kBackWall}, Quaternion::LookRotation({0, 1, 0}, {0, 0, -1})};
    std::vector<Vector3> wallOutline = {
        {-2.0f, 0.2f, kBackWall}, {2.0f, 0.2f, kBackWall}, {2.0f, 2.4f, kBackWall}, {-2.0f, 2.4f, kBackWall}};
    w.planes.push_back({DetectedPlaneType::Vertical, wallPose, ToPlaneOutline(wallPose, wallOutline), 2.0});

    Sequence rnd{12345};
    auto delay = [&] { return rnd.Range(0.2f, 2.2f); };
    // The floor must be the first plane pushed. Adding planes while this reference is in use could
    // leave it dangling.
    const auto& floorPlane = w.planes[0];
    // Floor points outside the floor's outline (and off the crate).
    for (int i = 0; w.points.size() < 40 && i < 2000; ++i) {
        // Candidates are drawn and rejected until 40 points are found; the limit of 2000 tries
        // ends the loop even if an outline leaves hardly any room.
        Vector3 p{rnd.Range(-2.9f, 2.9f), 0, rnd.Range(0.9f, 5.9f)};
        DetectedPlane probe(0, floorPlane.type, floorPlane.pose, floorPlane.outline);
        if (probe.OutlineContains(probe.ToPlane(p))) continue;
        if (p.x > kCrateMin.x - 0.05f && p.x < kCrateMax.x + 0.05f && p.z > kCrateMin.z - 0.05f &&
            p.z < kCrateMax.z + 0.05f)
            continue;
        w.points.push_back({p, Vector3(0, 1, 0), delay()});
    }
    // Wall points above and beside the wall's outline.
    for (int i = 0; i < 30; ++i) {
        // The first 14 points lie above the outline's top edge at 2.4, the other 16 to the left or
        // right of its sides at x = -2 and 2.
        Vector3 p = i < 14 ? Vector3(rnd.Range(-2.9f, 2.9f), rnd.Range(2.45f, 2.75f), kBackWall)
                           : Vector3(rnd.Next() < 0.5f ? rnd.Range(-2.9f, -2.05f) : rnd.Range(2.05f, 2.9f),
                                     rnd.Range(0.15f, 2.7f), kBackWall);
        w.points.push_back({p, Vector3(0, 0, -1), delay()});
    }
    // The crate: its top, its front and its right side carry normals; its edges do not.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            // The jitter is at most 0.3 of a cell either way, so each point stays within its own
            // cell: i = 0 gives 0.2/7 to 0.8/7.
            float fx = (static_cast<float>(i) + 0.5f + rnd.Range(-0.3f, 0.3f)) / 7,
                  fz = (static_cast<float>(j) + 0.5f + rnd.Range(-0.3f, 0.3f)) / 7;
            w.points.push_back({{kCrateMin.x + fx * (kCrateMax.x - kCrateMin.x), kCrateMax.y,
                                 kCrateMin.z + fz * (kCrateMax.z - kCrateMin.z)},
                                Vector3(0, 1, 0),
                                delay()});
        }
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // Each cell centre is used twice, for the front face (low z, towards the device) and
            // for the right side.
            float fx = (static_cast<float>(i) + 0.5f) / 5, fy = (static_cast<float>(j) + 0.5f) / 5;
            w.points.push_back(
                {{kCrateMin.x + fx * (kCrateMax.x - kCrateMin.x), fy * kCrateMax.y, kCrateMin.z},
                 Vector3(0, 0, -1),
                 delay()});
            w.points.push_back(
                {{kCrateMax.x, fy * kCrateMax.y, kCrateMin.z + fx * (kCrateMax.z - kCrateMin.z)},
                 Vector3(1, 0, 0),
                 delay()});
        }
    for (int i = 0; i < 8; ++i) {
        // Eight evenly spaced points along the top front edge, where two faces meet.
        float f = (static_cast<float>(i) + 0.5f) / 8;
        w.points.push_back({{kCrateMin.x + f * (kCrateMax.x - kCrateMin.x), kCrateMax.y, kCrateMin.z},
                            std::nullopt,
                            delay()});
    }
    return w;
}

std::shared_ptr<const ArWorld> ArWorld::Default() {
    // Made on the first call, once even with several threads. It is shared and const, so a caller
    // that wants MakeStill() needs a Room() of its own.
    static const std::shared_ptr<const ArWorld> room = std::make_shared<const ArWorld>(Room());
    return room;
}

Pose ArWorld::DevicePose(double time) const {
    // Three slow sines of unrelated periods: a hand holding a phone.
    auto wave = [time](double period, double phase) {
        return static_cast<float>(std::sin(time * 2 * 3.14159265358979 / period + phase));
    };
    // With the default amplitude of 0.025 the device moves up to 2.5 cm sideways, 1.75 cm in
    // height and 1.25 cm in depth. Its rotation never changes.
    Vector3 sway{wave(7.0, 0.0), 0.7f * wave(5.3, 1.1), 0.5f * wave(9.1, 2.3)};
    return {deviceOrigin + sway * swayAmplitude, deviceRotation};
}

void ArWorld::MakeStill() {
    swayAmplitude = 0;
    for (auto& p : planes)
        p.detectAfter = 0;
    for (auto& p : points)
        p.detectAfter = 0;
}

void ArWorld::Render(const Pose& pose, float fieldOfView, int width, int height, double time,
                     std::span<uint8_t> rgba) const {
    // Widening to size_t before multiplying keeps large sizes from overflowing int. A 270 x 480
    // picture needs 518400 bytes; a larger buffer is accepted and its rest left alone.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4)
        throw std::invalid_argument("ArWorld::Render: the picture buffer does not fit " +
                                    std::to_string(width) + " x " + std::to_string(height));
    const float tanHalf = std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const float aspect = float(width) / float(height);
    const glm::mat3 rot = glm::mat3_cast(pose.rotation.q);
    const Vector3 origin = pose.position;
    // Size of one pixel at one metre, for lines that stay smooth at any distance.
    const float pixelAngle = 2 * tanHalf / static_cast<float>(height);
    // The noise pattern changes 30 times per second of `time`, whatever pictureFrameRate says.
    const uint32_t frame = static_cast<uint32_t>(time * 30);

    for (int y = 0; y < height; ++y) {
        // The half aims at the pixel's centre; row 0 gives ny near -1, the bottom of the view.
        float ny = ((static_cast<float>(y) + 0.5f) / static_cast<float>(height)) * 2 - 1;
        for (int x = 0; x < width; ++x) {
            float nx = ((static_cast<float>(x) + 0.5f) / static_cast<float>(width)) * 2 - 1;
            Vector3 d = glm::normalize(rot * Vector3(nx * tanHalf * aspect, ny * tanHalf, 1));
            Surface s = Trace(origin, d);
            Vector3 colour{0.1f, 0.1f, 0.1f};
            if (s.kind >= 0) {
                Vector3 p = origin + d * s.t;
                // A surface seen at a slant stretches the pixel's footprint by one over this
                // cosine. The lower limit caps the stretch at about 6.7 times and avoids dividing
                // by zero.
                float grazing = std::max(0.15f, std::abs(glm::dot(d, s.normal)));
                float footprint = s.t * pixelAngle / grazing;
                colour = Albedo(s, p, footprint) * Light(s, p);
            }
            // A soft vignette and a little sensor noise that changes every frame.
            float r2 = nx * nx * 0.6f + ny * ny * 0.4f;
            // r2 nears 1 in the corners, which are darkened to about 72%.
            colour *= 1 - 0.28f * r2;
            float noise =
                (Hash01(uint32_t(x) * 1973U + uint32_t(y) * 9277U + frame * 26699U) - 0.5f) * (3.0f / 255);
            uint8_t* px = rgba.data() + (size_t(y) * width + x) * 4;
            px[0] = ToByte(colour.x + noise);
            px[1] = ToByte(colour.y + noise);
            px[2] = ToByte(colour.z + noise);
            px[3] = 255;
        }
    }
}

} // namespace services
