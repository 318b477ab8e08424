#include "core/config/document_source.h"

#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

/// Where documents come from: the source the game wired in, and the built-in copies under it.
struct Sources {
    Ref<DocumentSource> wired;
    DocumentSource builtIn;
};

}  // namespace

const DocumentSource& DocumentSource::Current() {
    const Sources& sources = ClassWide<Sources>();
    return sources.wired ? *sources.wired : sources.builtIn;
}

void DocumentSource::Use(Ref<DocumentSource> source) {
    ClassWide<Sources>().wired = source;
}

DocumentSource::Text DocumentSource::Get(std::string_view key, std::string_view builtInName) const {
    std::string remote = UsableRemoteText(key);
    if (remote.empty()) return FindDocument(builtInName);
    return remote;
}

}  // namespace corvessa
