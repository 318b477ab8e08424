#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"

namespace corvessa {

/// A cut-out figure: builds the parts of its file as objects below its own, dresses them in a skin, and animates them.
class Rig : public Animator {
public:
    /// `pixelsPerUnit` is 1 below a canvas.
    Rig(const ClipSet& set, float pixelsPerUnit, TimeBase timeBase);

    /// A skin that the rig lacks is reported, and nothing changes.
    void SetSkin(std::string_view name);
    const std::string& skin() const { return skin_; }
    /// Colours every part.
    void Tint(Color color, Material material = Material::Normal);

    /// For attaching things to. Throws when there is none.
    Object& Part(std::string_view name) const { return object().Need(name); }

protected:
    void OnAttach() override;

private:
    struct Dressed {
        const RigPart* part;
        Ref<SpriteRenderer> renderer;
    };

    void Dress(const NameMap<std::string>& words);

    std::vector<Dressed> dressed_;
    std::string skin_;
};

/// Adds the rig of assets/rigs/<name>.json to an object of the world; it moves in game time.
Rig& AddRig(Object& object, std::string_view name);
/// The same below a canvas, where it moves in real time.
Rig& AddUiRig(Object& object, std::string_view name);

}  // namespace corvessa
