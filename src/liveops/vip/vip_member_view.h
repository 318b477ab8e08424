#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class VipMember;

/// The VIP popup, built switched off: the currency bar's `popUpVipMember` is its object.
VipMember& BuildVipMember(Object& parent);

}  // namespace corvessa
