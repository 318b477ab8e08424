/*
 * Builds a tree of objects from the parts of a clip set and gives them sprites whose names are
 * filled in from the words of a skin. `OnAttach` creates the pieces and lists those with a sprite
 * in `dressed_`; dressing and tinting then walk that list, so they do nothing for parts without
 * one.
 */
#include "engine/motion/rig.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"

namespace corvessa {

Rig::Rig(const ClipSet& set, float pixelsPerUnit, TimeBase timeBase) : Animator(set, timeBase) {
    // Scales both the resting places in `OnAttach` and the offsets of the clips, so the two agree.
    unitsPerPixel = 1 / pixelsPerUnit;
}

void Rig::OnAttach() {
    // The empty name is the rig's own object, so a part without a parent hangs from it. `at` finds
    // the others because a parent is listed before its children.
    NameMap<Object*> built{{"", &object()}};
    for (const RigPart& part : clipSet().parts) {
        Object& piece = built.at(part.parent)->AddChild(part.name, part.at * unitsPerPixel);
        piece.rotation = part.rotation;
        piece.scale = part.scale;
        piece.opacity = part.opacity;
        built[part.name] = &piece;
        // Keeps a pointer to the part, so the clip set must outlive the rig.
        if (!part.sprite.empty()) dressed_.push_back({&part, piece.Add<SpriteRenderer>(nullptr, 1 / unitsPerPixel)});
    }
    // Even without skins the parts need dressing, as a sprite name may have no braces to fill.
    if (clipSet().skins.empty()) return Dress({});
    SetSkin(clipSet().skins.front().name);
}

void Rig::SetSkin(std::string_view name) {
    const auto skin = std::ranges::find(clipSet().skins, name, &ClipSet::Skin::name);
    if (skin == clipSet().skins.end()) {
        return Runtime::Current().assets().ReportMissing("skin", fmt::format("{}/{}", clipSet().name, name));
    }
    skin_ = name;
    Dress(skin->words);
}

void Rig::Dress(const NameMap<std::string>& words) {
    for (const auto& [part, renderer] : dressed_) {
        const std::string name = FillBraces(part->sprite, [&words](std::string_view word) {
            const auto found = words.find(word);
            return found == words.end() || found->second.empty() ? std::nullopt : std::optional(found->second);
        });
        // A name that still has a brace in it gets no sprite and is not looked up.
        renderer->SetSprite(Contains(name, "{") ? nullptr : FindSprite(name));
    }
}

void Rig::Tint(Color color, Material material) {
    for (const Dressed& piece : dressed_) {
        piece.renderer->color = color;
        piece.renderer->material = material;
    }
}

Rig& AddRig(Object& object, std::string_view name) {
    return object.Add<Rig>(FindClipSet(name), PIXELS_PER_UNIT, TimeBase::Game);
}

Rig& AddUiRig(Object& object, std::string_view name) {
    return object.Add<Rig>(FindClipSet(name), 1, TimeBase::Real);
}

}  // namespace corvessa
