/*
 * Reads the table of help for losing streaks when it registers, and picks the row for a given
 * streak. Until then, or when no document could be had, the table is empty and lookups give null.
 */
#include "core/config/pass_helper_controller.h"

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/lookup.h"

namespace corvessa {
namespace {

constexpr std::string_view DOCUMENT = "guarantee_pass_data";

void Check(const PassHelper& document) {
    for (int streak = 0; streak <= PassHelperController::LONGEST_STREAK; ++streak) {
        Require(FindById(document.passHelpers, streak), "the row for a streak of {} is missing", streak);
    }
}

}  // namespace

void PassHelperController::OnRegistered() {
    const auto text = DocumentSource::Current().GetPassHelperData(DOCUMENT);
    passHelpers = ReadDocument<PassHelper>(DOCUMENT, text, Check).value_or(PassHelper{});
}

const HelperData* PassHelperController::GetHelperData(int lostCount) const {
    return FindIf(passHelpers.passHelpers, [lostCount](const HelperData& row) {
        // With rows 0 to 4, a streak of 3 takes row 3 and a streak of 7 takes row 4.
        return row.id == lostCount || (row.id == LONGEST_STREAK && lostCount > LONGEST_STREAK);
    });
}

}  // namespace corvessa
