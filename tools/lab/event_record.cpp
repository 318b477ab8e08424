/*
 * Collects journal entries, links and error lines as JSON text under one mutex, and hands them
 * over as an array that empties the record.
 */
#include "lab/event_record.h"

#include <nlohmann/json.hpp>

namespace corvessa {

EventRecord::EventRecord()
    : errors_([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) Add(PrintJson({{"kind", "error"}, {"line", line}}));
      }) {}

void EventRecord::Add(std::string entry) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back(std::move(entry));
}

void EventRecord::AddLink(const std::string& link) {
    Add(PrintJson({{"kind", "link"}, {"url", link}}));
}

Json EventRecord::Take() {
    const std::scoped_lock lock(mutex_);
    Json events = Json::array();
    for (const std::string& entry : std::exchange(entries_, {})) events.push_back(*ParseJson(entry));
    return events;
}

}  // namespace corvessa
