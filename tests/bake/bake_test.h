#pragma once

#include <gmock/gmock.h>

#include "bake/atlas.h"
#include "bake/text.h"
#include "bake/workshop.h"

namespace corvessa::bake {

/// A scratch folder to write sources into and to bake them in.
class BakeTest : public testing::Test {
protected:
    std::filesystem::path Write(std::string_view name, std::string_view content) const {
        std::filesystem::path file = scratch.Path(name);
        create_directories(file.parent_path());
        WriteFile(file, content);
        return file;
    }

    static std::string Svg(const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 100'>" + body + "</svg>";
    }

    /// Bakes the sheets written to ui/.
    void BakeAtlas() const {
        const std::string common =
            Svg("<style>.blue{fill:#00f}</style><linearGradient id='leaf'><stop stop-color='#0f0'/></linearGradient>");
        Atlas(scratch.Path("ui"), Write("common.svg", common)).Write(out);
    }

    Workshop scratch;
    std::filesystem::path out = scratch.Path("out");
};

}  // namespace corvessa::bake
