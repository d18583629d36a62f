/*
 * Asks each enabled collider for its own nearest hit and combines the answers. The single-hit
 * Raycast narrows its range as it goes, while RaycastAll gives every collider the full range and
 * sorts afterwards.
 */
#include "platform/scene3d/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/scene3d/Collider.h"

#include <algorithm>

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool found = false;
    float limit = maxDistance;
    // After a hit at 4, later colliders are asked only up to 4. One that also answers 4 is dropped
    // by the >= test, so the first found wins.
    for (Collider* c : FindObjectsOfType<Collider>()) {
        if (!c->enabled()) continue;
        RaycastHit candidate;
        if (!c->Raycast(ray, candidate, limit)) continue;
        if (found && candidate.distance >= hit.distance) continue;
        hit = candidate;
        limit = candidate.distance;
        found = true;
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* c : FindObjectsOfType<Collider>()) {
        if (!c->enabled()) continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // Stable, so hits at equal distance keep the order in which the colliders were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
