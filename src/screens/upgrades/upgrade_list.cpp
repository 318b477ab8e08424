/*
 * Turns a hotel's configuration into the entries of its upgrade list, and those entries into a
 * scrolling grid of cards. UpgradeEntries gathers, sorts and filters the items and lets
 * AddPictures choose a sprite for each level. BuildUpgradeList then makes one card from each
 * entry, in the same order, through BuildElement, which copies the entry's ids, kinds and sprites
 * into the card's element. ScrollToElement works on the object that BuildUpgradeList returned and
 * counts its rows with the same number of columns.
 */
#include "screens/upgrades/upgrade_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config/hotel_data_controller.h"
#include "engine/graphics/particles.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "widgets/effects/button_effect.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr Vec2 ELEMENT_SIZE{176, 190};
constexpr float PICTURE = 92;
constexpr float STAR = 26;

/// Machines come before rooms, and rooms before ingredients, among the items that a level unlocks together.
int KindOrder(IdType kind) {
    // The enum's own numbers put RestRoom before Machine, so the sort needs this separate ranking.
    switch (kind) {
        case IdType::Machine: return 0;
        case IdType::RestRoom: return 1;
        case IdType::Ingredient: return 2;
    }
    return 3;
}

/// Its own pictures as far as they go, then the last of them; before any, its picture as a hand item.
void AddPictures(UpgradeEntry& entry, int levels) {
    // `last` is what a level without its own picture shows. It stays null while no art is found,
    // and the entry still gets one sprite per level, null or not, so the vector's length equals
    // the item's highest level.
    const Sprite* last = FindOptionalSprite(fmt::format("items/item_{}", entry.id));
    for (int level = 1; level <= levels; ++level) {
        if (const Sprite* own = FindOptionalSprite(UpgradeSpriteName(entry.hotelId, entry.id, level))) {
            last = own;
            // Grows only while the run from level 1 is unbroken. With pictures for levels 1 and 3
            // of 3 it stops at 1, while the sprites become those of levels 1, 1 and 3.
            if (entry.drawnLevels == level - 1) entry.drawnLevels = level;
        }
        entry.sprites.push_back(last);
    }
}

/// A burst of sparkles over a delivered item.
Object& UpgradeEffect(Object& parent) {
    Object& burst = parent.AddChild("UpgradeEffect", {0, 0.4f});
    burst.Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("fx/sparkle"),
                                             .burst = 14,
                                             .seconds = {0.4f, 0.7f},
                                             .speed = {90, 180},
                                             .scale = {0.3f, 0.6f},
                                             .colors = {theme::GOLD, WHITE},
                                             .clock = TimeBase::Real});
    return burst;
}

UpgradeElement& BuildElement(Object& parent, const UpgradeEntry& entry) {
    // Reported, so that the gallery and the tests name each picture that the art lacks.
    for (int level = entry.drawnLevels + 1; level <= int(entry.sprites.size()); ++level) {
        // Looked up for the report alone; the result is dropped. The loop starts after the
        // unbroken run, so a level beyond a gap is looked up too, even when it has a picture.
        FindSprite(UpgradeSpriteName(entry.hotelId, entry.id, level));
    }
    Stack& card = kit::Card(parent, fmt::format("Item{}", entry.id));
    card.align = Align::Center;
    card.gap = 6;
    Box::Of(card).Sized(ELEMENT_SIZE.x, ELEMENT_SIZE.y);
    auto& element = card.object().Add<UpgradeElement>();
    element.id = entry.id;
    element.idType = entry.idType;
    element.additionalIds = entry.additionalIds;
    element.additionalIdTypes = entry.additionalIdTypes;
    element.elementSprites = entry.sprites;
    // Only the builder function is stored here; the burst itself is made when the template is
    // instantiated.
    element.upgradeEffectTemplate = UpgradeEffect;

    Image& selection = kit::Picture(card, "Selection", "ui/glow");
    Box::Of(selection).Fill({-14, -14, -14, -14});
    selection.color = theme::GOLD;
    element.selection = selection.object();
    selection.object().SetActive(false);

    Object& picture = card.object().AddChild("Picture");
    Box::Of(picture).Sized(PICTURE, PICTURE);
    // UpgradeEntries gives at least two sprites per entry, though they may be null. The check
    // covers an entry that was filled in some other way.
    Image& icon = kit::Icon(picture, "Icon", entry.sprites.empty() ? nullptr : entry.sprites[0], PICTURE);
    element.elementIcon = icon;
    Image& truck = kit::Icon(picture, "Truck", "upgrades/truck", PICTURE * 0.9f);
    element.truckIcon = truck.object();
    truck.object().SetActive(false);

    element.elementName = kit::Text(card, "Name", "", theme::HEADING.Sized(22));
    Box::Of(*element.elementName).Sized(ELEMENT_SIZE.x - 24, 28);

    Stack& unlocked = kit::Row(card, 2, "Stars");
    Box::Of(unlocked).Sized(AUTO, STAR);
    element.unlockPanel = unlocked.object();
    // Each card gets HIGHEST_LEVEL stars, whatever its own item's highest level is. Both vectors
    // grow in step, so one index means the same star in each, and the reached mark is a child of
    // its empty star.
    for (int star = 0; star < ItemData::HIGHEST_LEVEL; ++star) {
        Image& empty = kit::Icon(unlocked, fmt::format("Star{}", star), "ui/icon_star_empty", STAR);
        element.upgradeStars.emplace_back(empty.object());
        Image& reached = kit::Icon(empty, "Reached", "ui/icon_star", STAR);
        element.upgradeLevels.emplace_back(reached.object());
    }

    Image& mask = kit::Picture(card, "Mask", "ui/white");
    Box::Of(mask).Fill({6, 6, 6, 6});
    mask.color = Color::Hex(0x43284a, 0.45f);
    element.mask = mask.object();
    Box::Of(kit::Icon(mask, "Lock", "ui/icon_lock", 64)).CenteredOn(Anchor::CENTER, {0, -22});
    element.unlockText = kit::Text(card, "UnlockText", "", theme::ON_COLOR.Sized(20));
    Box::Of(*element.unlockText).Sized(ELEMENT_SIZE.x - 20, 26).CenteredOn(Anchor::BOTTOM, {0, -20});

    Image& advice = kit::Icon(card, "Recommend", "ui/icon_alert", 40);
    Box::Of(advice).CenteredOn(Anchor::TOP_RIGHT, {-8, -8});
    element.recommmend = advice.object();

    auto& button = card.object().Add<Button>();
    card.object().Add<PointerEvents>();
    card.object().Add<ButtonEffect>().hasCustomMaterial = false;
    button.onClick.Add(element, &UpgradeElement::OnClick);
    element.button = button;
    return element;
}

}  // namespace

// Hotel 2, item 31, level 3 gives "hotel_2/upgrade_31_3". AddPictures and BuildElement both take
// the name from here, so the search and the report agree.
std::string UpgradeSpriteName(int hotelId, int itemId, int level) {
    return fmt::format("hotel_{}/upgrade_{}_{}", hotelId, itemId, level);
}

std::vector<UpgradeEntry> UpgradeEntries(const HotelData& hotel) {
    struct Listed {
        // Points into the hotel's own vectors, which do not change while the list is sorted.
        const ItemData* item;
        IdType kind;
        // The place in the configuration, as the last tie-break. std::ranges::sort is not stable,
        // so without it items of one kind that unlock together could change places.
        std::size_t order;
    };
    std::vector<Listed> listed;
    listed.reserve(hotel.machines.size() + hotel.rooms.size() + hotel.ingredients.size());
    for (const MachineData& machine : hotel.machines) listed.push_back({&machine, IdType::Machine, listed.size()});
    for (const RoomData& room : hotel.rooms) listed.push_back({&room, IdType::RestRoom, listed.size()});
    for (const IngredientData& ingredient : hotel.ingredients)
        listed.push_back({&ingredient, IdType::Ingredient, listed.size()});
    std::ranges::sort(listed, [](const Listed& a, const Listed& b) {
        if (a.item->unlock != b.item->unlock) return a.item->unlock < b.item->unlock;
        if (a.kind != b.kind) return KindOrder(a.kind) < KindOrder(b.kind);
        return a.order < b.order;
    });
    std::vector<UpgradeEntry> entries;
    for (const Listed& one : listed) {
        // An item with a single level has nothing to sell.
        if (one.item->MaxLevel() < 2) continue;
        // The reference is good only until the next emplace_back, which may move the storage, so
        // the pictures are added before the loop goes on.
        UpgradeEntry& entry =
            entries.emplace_back(UpgradeEntry{.id = one.item->id, .idType = one.kind, .hotelId = hotel.id});
        AddPictures(entry, one.item->MaxLevel());
    }
    return entries;
}

std::vector<std::vector<UpgradeEntry>> AllUpgradeLists() {
    std::vector<std::vector<UpgradeEntry>> lists;
    const auto hotels = HotelDataController::Find();
    // Without the controller the outer vector is empty, so callers must check an index against its
    // size.
    if (!hotels) return lists;
    for (const HotelData& hotel : hotels->hotelsData()) {
        // Such an id would give an index below zero.
        if (hotel.id < 1) continue;
        // Hotel n is kept at n - 1, and ids may come in any order. If hotel 3 comes first, three
        // lists are made and index 2 is filled; the others stay empty until their hotels come. A
        // repeated id keeps the later list.
        if (int(lists.size()) < hotel.id) lists.resize(std::size_t(hotel.id));
        lists[std::size_t(hotel.id - 1)] = UpgradeEntries(hotel);
    }
    return lists;
}

// The pointer goes into `lists`, so it must not outlive that vector or a change to it. The first
// match wins.
const UpgradeEntry* FindUpgradeEntry(const std::vector<std::vector<UpgradeEntry>>& lists, int itemId) {
    for (const auto& list : lists) {
        for (const UpgradeEntry& entry : list) {
            if (entry.id == itemId) return &entry;
        }
    }
    return nullptr;
}

Object& BuildUpgradeList(Object& parent, const std::vector<UpgradeEntry>& entries) {
    // Room for three columns and two rows: 176 * 3 + 44 = 572 wide, where the cards and two gaps
    // of 12 take 552, and 190 * 2 + 30 = 410 high, where two rows and one gap take 392.
    ScrollView& view = kit::ScrollList(parent, "Items", {ELEMENT_SIZE.x * 3 + 44, ELEMENT_SIZE.y * 2 + 30});
    Stack& grid = view.content->object().Need<Stack>();
    grid.flow = Stack::Flow::Grid;
    grid.columns = UPGRADE_LIST_COLUMNS;
    grid.gap = 12;
    for (const UpgradeEntry& entry : entries) BuildElement(*view.content, entry);
    return view.object();
}

// Position 1 is the top row and 0 the last. With 7 cards there are (7 + 2) / 3 = 3 rows; place 4
// is in row 1, which gives 1 - 1/2 = 0.5.
void ScrollToElement(Object& list, int elementID) {
    auto* view = list.Get<ScrollView>();
    if (!view || !view->content) return;
    const int count = view->content->object().ChildCount();
    const int rows = (count + UPGRADE_LIST_COLUMNS - 1) / UPGRADE_LIST_COLUMNS;
    // A single row has nowhere to scroll, and the division below would be by zero.
    if (rows <= 1) return;
    const int row = std::clamp(elementID / UPGRADE_LIST_COLUMNS, 0, rows - 1);
    view->SetVerticalPosition(1 - float(row) / float(rows - 1));
}

}  // namespace corvessa
