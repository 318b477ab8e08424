#pragma once

#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace corvessa {

/// The gift codes of "gift_codes.json", each with its gift and a quota of redemptions, and who has redeemed which in
/// "gift_code_redemptions.json". A player redeems a code once; codes are the same in any letter case. Without the file
/// of codes, the first check writes the house's own codes into it, for a developer to edit.
class GiftCodes {
public:
    explicit GiftCodes(Path folder) : folder_(std::move(folder)) {}

    /// The answer's "code" (0 granted, 1 refused) and its "result".
    struct Outcome {
        int code = 1;
        /// A pack's JSON when granted.
        std::string gift;
        std::string message;
    };

    static constexpr std::string_view UNKNOWN = "This giftcode does not exist";
    static constexpr std::string_view USED_UP = "This giftcode out of quota";
    static constexpr std::string_view ALREADY_REDEEMED = "You have already used this giftcode";

    /// Counts the redemption when it is granted.
    Outcome Redeem(std::string_view code, const std::string& userId) const;

    /// The house's codes, as the file holds them.
    static const char* const DEFAULT_CODES;

private:
    Path folder_;
};

}  // namespace corvessa
