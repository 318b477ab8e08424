#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/services/http.h"
#include "engine/storage/json.h"
#include "sdk/nuvex_models.h"

namespace corvessa {

/// One backend request, made for one send.
class RequestInfo {
public:
    RequestInfo(std::string apiUrl, std::string method, std::function<void(std::string)> callback = {})
        : uri(std::move(apiUrl)), method(std::move(method)), callback(std::move(callback)) {}

    std::string uri;
    std::string method;
    /// Gets the answer text of a background send.
    std::function<void(std::string)> callback;
    std::string bodyRaw;
    std::string contentType = "application/json";
    /// Seconds.
    int timeout = 5;

    void SetTimeout(int seconds) { timeout = seconds; }
    void SetBodyRaw(std::string body) { bodyRaw = std::move(body); }

    /// The body for the log, when it is JSON.
    std::string GetDataString() const;
    /// For the main thread's client: the time-out, "Content-Type" always, "Authorization" with a token.
    HttpRequest ToWebRequest(const std::string& token) const;
    /// A POST of form fields as "multipart/form-data", with the time-out and the token as for the main thread.
    HttpRequest ToMultiPartRequest(const std::vector<std::pair<std::string, std::string>>& formData,
                                   const std::string& token) const;
    /// For a background client: no time-out of its own.
    HttpRequest ToHttpRequestMessage(const std::string& token) const;
};

/// The request bodies.
namespace NuvexRequestResolver {
void Resolve(RequestInfo& request, const std::vector<EventItem>& events);
template <json::Record T>
void Resolve(RequestInfo& request, const T& record) {
    request.SetBodyRaw(ToJson(record));
}
}  // namespace NuvexRequestResolver

/// The answer as text: empty for a body that is not UTF-8.
std::string NuvexDecodeText(std::string_view body);
/// A mailbox answer: the array "Items"; empty for an empty body.
std::vector<MailBoxItem> NuvexDecodeMailBox(std::string_view body);

/// A record from an answer body: nothing for an empty body, and nothing, with an error line, for one that does not fit.
template <class T>
std::optional<T> NuvexDeserialize(std::string_view body) {
    if (body.empty()) return std::nullopt;
    try {
        return FromJson<T>(body);
    } catch (const JsonError& error) {
        Log::Error("Failed to NuvexSerializer Deserialize {} error: ${}", TypeName(typeid(T)), error.what());
        return std::nullopt;
    }
}

}  // namespace corvessa
