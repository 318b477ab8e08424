/*
 * Asks the current mesh for a list of corners and walks along it each frame, erasing corners as
 * they are reached; an empty list means there is no way to follow.
 */
#include "engine/world/nav_agent.h"

#include "engine/world/nav_mesh.h"

namespace corvessa {

bool NavAgent::SetDestination(Vec2 point) {
    const NavMesh* mesh = NavMesh::Current();
    if (!mesh || !enabled()) return false;
    // Lines tell their members where to stand in every frame; that needs no new search.
    const Vec2 here = object().WorldPosition();
    if (askedFor_ == point && (HasPath() || glm::distance(here, wayEnd_) < 1e-3f)) return true;
    askedFor_ = point;
    corners_ = mesh->FindPath(here, point);
    // A way may end short of the point, so its end is kept to recognise arrival once the corners
    // are used up.
    wayEnd_ = HasPath() ? corners_.back() : point;
    return HasPath();
}

void NavAgent::ResetPath() {
    corners_.clear();
    askedFor_.reset();
    velocity_ = {};
}

void NavAgent::Warp(Vec2 point) {
    ResetPath();
    object().SetWorldPosition(point);
}

void NavAgent::OnUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    // Cleared before the checks, so that a halted walker reports no speed.
    velocity_ = {};
    if (isStopped || corners_.empty()) return;

    const Vec2 start = object().WorldPosition();
    Vec2 here = start;
    // One stride may pass several corners: with 3 to go and a corner 2 away, the last 1 goes
    // towards the next.
    for (float stride = speed * seconds; stride > 0 && !corners_.empty();) {
        const float distance = glm::distance(here, corners_.front());
        here = distance > stride ? Lerp(here, corners_.front(), stride / distance) : corners_.front();
        if (distance <= stride) corners_.erase(corners_.begin());
        stride -= distance;
    }
    object().SetWorldPosition(here);
    velocity_ = (here - start) / seconds;
}

}  // namespace corvessa
