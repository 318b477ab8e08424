#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace corvessa {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        id_.slot = std::uint32_t(generations.size());
        generations.push_back(1);
    } else {
        id_.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    id_.generation = generations[id_.slot];
}

void Tracked::Retire() {
    if (!id_.Alive()) return;
    // A slot whose generations have run out is never handed out again.
    if (++generations[id_.slot] != 0) freeSlots.push_back(id_.slot);
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("the " + TypeName(type) + " that it needs is gone or was never set");
}

}  // namespace corvessa
