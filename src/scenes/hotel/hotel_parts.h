#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/runtime/scenes.h"
#include "scenes/hotel/hotel_plan.h"

namespace corvessa {

class AssistantCharacter;
class CommandIndexTag;
class RoundClockController;

/// A picture at a place below `parent`.
Object& Decal(Object& parent, std::string name, std::string_view sprite, Vec2 at = {});
/// Something that stands on the floor, in front of what stands higher up.
Object& Standing(Object& parent, std::string name, Vec2 at);

/// The level's small things, made alike for every station, room and person: clocks, step labels, bubbles, items,
/// effects, and the guests themselves.
class Markers {
public:
    Markers(Object& scene, const HotelPlan& plan) : scene_(scene), plan_(plan) {}

    /// A clock of three faces above a thing, at `at` in its space.
    RoundClockController& Clock(Object& parent, std::string name, Vec2 at);
    CommandIndexTag& Tag(Object& parent, Vec2 at);
    /// A bubble over the clerk.
    Template Bubble(std::string_view sprite) const;
    /// A hand item, or the product picture of the same id.
    Template Item(int id, bool asProduct) const;
    /// A puff of particles in one colour that lasts for its effect's life.
    Template Effect(std::string_view sprite, Color color, int count) const;
    Template Guest(int look);
    /// Motion lines behind the clerk.
    Object& Trail(Object& parent, std::string name, Color color) const;

private:
    Object& scene_;
    const HotelPlan& plan_;
};

void BuildRoom(Object& scene, const HotelPlan& plan, const HotelPlan::Room& room, bool inPlay,
               AssistantCharacter& clerk, Markers& markers);
void BuildStation(Object& scene, const HotelPlan& plan, const HotelPlan::Station& station, AssistantCharacter& clerk,
                  Markers& markers);

}  // namespace corvessa
