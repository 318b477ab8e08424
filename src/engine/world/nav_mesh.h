#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/object.h"

namespace corvessa {

/// Where one can walk, in world units.
struct FloorPlan {
    /// These may touch and overlap.
    std::vector<Rect> floors;
    std::vector<Rect> obstacles;
    /// How far a walker keeps from walls and obstacles.
    float clearance = 0.2f;
};

/// The walkable floor of a scene, and the shortest ways across it. Agents use the one that was enabled last.
class NavMesh : public Component {
public:
    /// Null while none is enabled.
    static NavMesh* Current();

    /// Throws when the plan leaves nowhere to walk.
    explicit NavMesh(const FloorPlan& plan);
    ~NavMesh() override;

    /// The walkable point nearest to `point`, unless that is farther than `maxDistance`.
    std::optional<Vec2> Nearest(Vec2 point, float maxDistance) const;

    /// The corners of the way, without its start. It ends as near to `to` as one can get from `from`.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Mesh;

    std::unique_ptr<Mesh> mesh_;
};

}  // namespace corvessa
