#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "backend/sdk_access.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace corvessa {

/// What clients report of the ads that they showed and that were tapped, kept in the backend's folder.
///
/// Each report is a line of "ad_reports.jsonl": {"time", "source", "campId", "act", "type", ...}, with the details of
/// its source after these. Past 256 KiB the journal's older half goes. "ad_report_counts.json" counts them for good,
/// by source, campaign and kind: {"inHouse": {"house-2027-01": {"6": {"shows": 2, "clicks": 1}}}}.
class AdReports {
public:
    static constexpr std::string_view JOURNAL = "ad_reports.jsonl", COUNTS = "ad_report_counts.json";
    static constexpr std::size_t JOURNAL_BYTES = std::size_t{256} << 10;
    /// The sources, as the files name them.
    static constexpr std::string_view IN_HOUSE = "inHouse", CROSS_PROMOTION = "crossPromotion";
    /// The acts.
    static constexpr int SHOW = 1, CLICK = 2;

    AdReports(Path folder, BackendClock clock) : folder_(std::move(folder)), clock_(std::move(clock)) {}

    /// `act` is `SHOW` or `CLICK`, and `details` an object of further members for the line.
    void Record(std::string_view source, const std::string& campId, int act, int type, const Json& details) const;

private:
    Path folder_;
    BackendClock clock_;
};

}  // namespace corvessa
