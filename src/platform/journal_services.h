#pragma once

#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "engine/storage/settings.h"
#include "platform/journal.h"

namespace corvessa {

/// Analytics that go to the journal, and nowhere else.
class JournalAnalytics final : public Analytics {
public:
    explicit JournalAnalytics(Journal& journal) : journal_(journal) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    Journal& journal_;
};

/// Attribution that goes to the journal, under the app and environment that the settings name.
class JournalAttribution final : public Attribution {
public:
    JournalAttribution(Journal& journal, const Settings& settings);

    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;

private:
    Journal& journal_;
    std::string app_, environment_;
};

}  // namespace corvessa
