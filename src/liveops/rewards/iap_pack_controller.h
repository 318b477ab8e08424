#pragma once

#include "core/config/pack.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Holds the catalogue: every pack that the shop, an offer or the market sells. No remote document replaces it.
class IAPPackController : public Singleton<IAPPackController> {
public:
    Packs packs;

    /// Parses the built-in document. One that cannot be read is logged, and gives an empty catalogue.
    static Packs ReadCatalogue();

    void OnRegistered() override { packs = ReadCatalogue(); }
    /// The catalogue's own record, or null.
    const Pack* GetPackById(std::string_view packId) const { return packs.GetPackById(packId); }
};

}  // namespace corvessa
