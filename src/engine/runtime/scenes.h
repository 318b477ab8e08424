#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/strings.h"
#include "engine/runtime/object.h"

namespace corvessa {

class World;

/// A load or an unload that is under way.
struct SceneProgress {
    /// 0 when asked for, a half once the scene is built or taken down, 1 when a frame has run since.
    float progress = 0;
    bool done = false;
    /// The scene is unknown or could not be built; the log says why.
    bool failed = false;
};

/// The scenes by name, any number of which are loaded side by side. A loaded scene is an object without a transform
/// of its own; later ones are drawn over earlier ones.
class Scenes {
public:
    using Builder = std::function<void(Object& scene)>;
    using Operation = std::shared_ptr<const SceneProgress>;

    static Scenes& Instance();

    explicit Scenes(World& world);

    void Define(std::string name, Builder build);
    bool IsDefined(std::string_view name) const { return builders_.contains(name); }

    /// Builds a scene before it returns, and makes it the active one. Throws when it is unknown or cannot be built.
    Object& LoadNow(const std::string& name);
    /// Each of these does its work at the start of the next frame.
    Operation LoadAdditive(std::string name);
    Operation Unload(std::string name);

    /// The loaded scene of that name, or null.
    Object* Find(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return Find(name) != nullptr; }
    bool Busy() const { return !pending_.empty(); }

    /// Where new objects go. While the active scene is gone, the one loaded last stands in.
    Object& Active() const;
    void SetActive(std::string_view name);

    /// Moves an object to where no scene change destroys it.
    void KeepAlive(Object& object) const;
    Object& persistent() const { return *persistent_; }

    void Update();

private:
    struct Pending {
        std::string name;
        bool isLoad;
        std::shared_ptr<SceneProgress> state = std::make_shared<SceneProgress>();
    };

    Object& BuildScene(const std::string& name);
    void Advance(const Pending& operation);

    World& world_;
    NameMap<Builder> builders_;
    Ref<Object> persistent_, active_;
    std::vector<Pending> pending_;
};

/// A function that builds a subtree below `parent` and returns its top (or a component there).
using Template = std::function<Object&(Object& parent)>;

/// Runs `build`, holding back the hooks of what it adds until it has finished.
void BuildWhole(const std::function<void()>& build);

/// Makes a copy of a template below `parent`: `build(parent, args...)`, then the hooks. Returns what `build` returns.
template <class Build, class... Args>
auto& InstantiateUnder(Object& parent, Build&& build, Args&&... args) {
    std::remove_reference_t<std::invoke_result_t<Build, Object&, Args...>>* made = nullptr;
    BuildWhole([&] { made = &build(parent, std::forward<Args>(args)...); });
    return *made;
}

/// Makes a copy of a template in the active scene.
template <class Build, class... Args>
auto& Instantiate(Build&& build, Args&&... args) {
    return InstantiateUnder(Scenes::Instance().Active(), std::forward<Build>(build), std::forward<Args>(args)...);
}

/// Makes a copy of a template in the active scene, at a position in the world that its hooks already see.
template <class Build, class... Args>
auto& InstantiateAt(Vec2 position, Build&& build, Args&&... args) {
    return Instantiate([&](Object& parent) -> auto& {
        auto& made = build(parent, std::forward<Args>(args)...);
        static_cast<Object&>(made).SetWorldPosition(position);
        return made;
    });
}

/// The top of the tree, above all scenes.
Object& WorldRoot();

/// The first active object in any scene whose path ends so, or null.
Object* FindObject(std::string_view pathEnd);
Object* FindObjectWithTag(std::string_view tag);

/// The components of that class or interface on the active objects of all scenes. Walks the whole tree.
template <class T>
std::vector<T*> FindAllOfType() {
    std::vector<T*> all = WorldRoot().GetAllInChildren<T>();
    std::erase_if(all, [](T* found) { return !dynamic_cast<Component&>(*found).object().active(); });
    return all;
}

template <class T>
T* FindOfType() {
    const std::vector<T*> all = FindAllOfType<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace corvessa
