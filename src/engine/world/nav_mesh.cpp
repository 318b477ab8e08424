/*
 * Builds a navigation mesh from the floors and obstacles of a plan and finds ways across it. The
 * constructor has Recast mark the floors on a grid of cells, cut out the obstacles, shrink the
 * rest by the clearance and trace polygons, which Detour then packs into one tile for queries.
 * Each step needs the result of the one before, and a failed step throws. Nearest and FindPath
 * snap points to that mesh and convert between the plan's two dimensions and the libraries' three.
 */
#include "engine/world/nav_mesh.h"

#include <array>
#include <stdexcept>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/runtime/roster.h"

namespace corvessa {
namespace {

// Recast works in three dimensions with y up. The floor is its plane y = 0, and our y is its z.
using Point3 = std::array<float, 3>;

Point3 Lift(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

Vec2 Flatten(const Point3& point) {
    return {point[0], point[2]};
}

constexpr float CELL = 0.1f, HEADROOM = 1;
constexpr int WALKER_HEIGHT_CELLS = 3, CLIMB_CELLS = 1, CORNERS_PER_POLYGON = 6, LONGEST_PATH = 256;

// Recast and Detour objects must go back through their own free functions, so each pointer carries
// its function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the floor plan gives no navigation mesh");
}

Owned<rcCompactHeightfield> Rasterize(rcContext& context, const FloorPlan& plan) {
    Require(!plan.floors.empty());
    Rect bounds = plan.floors.front();
    for (const Rect& floor : plan.floors) bounds = bounds.Including(floor.min).Including(floor.max);
    // The grid reaches one cell beyond the floors, and the floor at height 0 lies midway between
    // its bottom and top.
    const Point3 low = Lift(bounds.min - CELL, -HEADROOM), high = Lift(bounds.max + CELL, HEADROOM);
    int columns = 0, rows = 0;
    rcCalcGridSize(low.data(), high.data(), CELL, &columns, &rows);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), &rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, columns, rows, low.data(), high.data(), CELL, CELL));
    for (const Rect& whole : plan.floors) {
        // A hair smaller, or an edge on a grid line would claim the cells beyond it.
        const Rect floor = whole.Inset(CELL / 100);
        const Point3 a = Lift(floor.min), c = Lift(floor.max);
        // Each floor is two triangles that share the diagonal from a to c. They wind in opposite
        // ways, which does not matter, as the area is passed in and not derived from a normal.
        for (const Point3& b : {Lift({floor.min.x, floor.max.y}), Lift({floor.max.x, floor.min.y})}) {
            Require(rcRasterizeTriangle(&context, a.data(), b.data(), c.data(), RC_WALKABLE_AREA, *field));
        }
    }

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, WALKER_HEIGHT_CELLS, CLIMB_CELLS, *field, *compact));
    // Obstacles are cut out before the erosion, so the clearance is kept from them as from the
    // floor's edges.
    for (const Rect& whole : plan.obstacles) {
        const Rect obstacle = whole.Inset(CELL / 100);
        rcMarkBoxArea(&context, Lift(obstacle.min, -HEADROOM).data(), Lift(obstacle.max, HEADROOM).data(), RC_NULL_AREA,
                      *compact);
    }
    // A clearance of 0.28 is 2.8 cells and rounds to 3; below half a cell nothing is eroded.
    Require(rcErodeWalkableArea(&context, int(std::lround(plan.clearance / CELL)), *compact));
    return compact;
}

Owned<rcPolyMesh> TracePolygons(const FloorPlan& plan) {
    constexpr int SMALLEST_REGION_CELLS = 8, MERGED_REGION_CELLS = 400, UNLIMITED_EDGE = 0;
    constexpr float OUTLINE_ERROR_CELLS = 0.8f;

    rcContext context(false);
    const auto compact = Rasterize(context, plan);
    Require(rcBuildDistanceField(&context, *compact));
    // The regions grow along the distance field, which therefore comes first. With cells of 0.1 by
    // 0.1, an isolated region under 8 cells, or 0.08 square units, is dropped, and one under 400
    // is merged into a neighbour where possible.
    Require(rcBuildRegions(&context, *compact, 0, SMALLEST_REGION_CELLS, MERGED_REGION_CELLS));
    const Owned<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
    Require(rcBuildContours(&context, *compact, OUTLINE_ERROR_CELLS, UNLIMITED_EDGE, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), &rcFreePolyMesh);
    // No contour is left when the clearance has eaten up the whole floor.
    Require(contours->nconts > 0 && rcBuildPolyMesh(&context, *contours, CORNERS_PER_POLYGON, *polygons));
    std::fill_n(polygons->flags, polygons->npolys, 1);  // a query skips polygons without any flag
    return polygons;
}

}  // namespace

/// The navigation mesh and its query.
struct NavMesh::Mesh {
    struct Spot {
        dtPolyRef polygon = 0;
        Point3 point{};
    };

    Owned<dtNavMesh> polygons{dtAllocNavMesh(), &dtFreeNavMesh};
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), &dtFreeNavMeshQuery};
    dtQueryFilter filter;
    Rect bounds;

    /// The polygon is 0 when there is none within that reach along either axis.
    Spot Nearest(Vec2 point, float reach) const {
        // Detour visits every tile that could lie within the reach, although there is only one.
        reach = std::min(reach, glm::distance(point, bounds.Center()) + glm::length(bounds.Size()) / 2);
        Spot spot;
        query->findNearestPoly(Lift(point).data(), Lift(Vec2{reach}, HEADROOM).data(), &filter, &spot.polygon,
                               spot.point.data());
        return spot;
    }
};

NavMesh* NavMesh::Current() {
    return Roster<NavMesh>::Latest();
}

NavMesh::NavMesh(const FloorPlan& plan) : mesh_(std::make_unique<Mesh>()) {
    const auto traced = TracePolygons(plan);
    mesh_->bounds = {{traced->bmin[0], traced->bmin[2]}, {traced->bmax[0], traced->bmax[2]}};
    // With the detail fields left at zero, Detour derives its height detail from the polygons. The
    // pointers set below are borrowed from the traced mesh, which must live until the data is
    // built.
    dtNavMeshCreateParams params{};
    params.verts = traced->verts;
    params.vertCount = traced->nverts;
    params.polys = traced->polys;
    params.polyAreas = traced->areas;
    params.polyFlags = traced->flags;
    params.polyCount = traced->npolys;
    params.nvp = traced->nvp;
    rcVcopy(params.bmin, traced->bmin);
    rcVcopy(params.bmax, traced->bmax);
    params.cs = params.ch = CELL;
    params.walkableHeight = params.walkableClimb = HEADROOM;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The flag makes the Detour mesh the owner of the data, so it must not be freed here.
    Require(dtStatusSucceed(mesh_->polygons->init(data, size, DT_TILE_FREE_DATA)));
    // A search has 1024 nodes; when they run out it yields a way as far as it got.
    Require(dtStatusSucceed(mesh_->query->init(mesh_->polygons.get(), 4 * LONGEST_PATH)));
}

NavMesh::~NavMesh() = default;

std::optional<Vec2> NavMesh::Nearest(Vec2 point, float maxDistance) const {
    const Mesh::Spot spot = mesh_->Nearest(point, maxDistance);
    // The search box is square, so at a reach of 1 its corner lies 1.41 away and has to be ruled
    // out by distance.
    if (spot.polygon == 0 || glm::distance(Flatten(spot.point), point) > maxDistance) return std::nullopt;
    return Flatten(spot.point);
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
    // A point on the mesh is settled by a tiny search; only the others pay for the wide one.
    const auto locate = [this](Vec2 point) {
        constexpr float NEAR = 0.01f, ANYWHERE = 1000;
        const Mesh::Spot spot = mesh_->Nearest(point, NEAR);
        const bool isOnMesh = spot.polygon != 0 && glm::distance(Flatten(spot.point), point) <= NEAR;
        return isOnMesh ? spot : mesh_->Nearest(point, ANYWHERE);
    };
    const Mesh::Spot start = locate(from), end = locate(to);

    std::array<dtPolyRef, LONGEST_PATH> corridor;
    int length = 0;
    // When the end cannot be reached, Detour gives the corridor to the polygon it found nearest to
    // it, and the way ends there.
    mesh_->query->findPath(start.polygon, end.polygon, start.point.data(), end.point.data(), &mesh_->filter,
                           corridor.data(), &length, LONGEST_PATH);
    std::array<Point3, LONGEST_PATH> corners;
    int count = 0;
    if (length > 0) {
        mesh_->query->findStraightPath(start.point.data(), end.point.data(), corridor.data(), length, corners[0].data(),
                                       nullptr, nullptr, &count, LONGEST_PATH);
    }

    // The first corner is the start, which is only worth a visit for one who stands off the mesh.
    const bool standsOnMesh = glm::distance(Flatten(start.point), from) < CELL;
    std::vector<Vec2> path;
    // A lone corner is kept, so that a way that was found does not come back empty.
    for (int i = standsOnMesh && count > 1 ? 1 : 0; i < count; ++i) path.push_back(Flatten(corners[std::size_t(i)]));
    return path;
}

void NavMesh::OnEnable() {
    Roster<NavMesh>::Join(*this);
}

void NavMesh::OnDisable() {
    Roster<NavMesh>::Leave(*this);
}

}  // namespace corvessa
