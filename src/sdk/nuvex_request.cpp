#include "sdk/nuvex_request.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace corvessa {
namespace {

/// The user's mailbox, as the backend sends it.
struct MailBox {
    std::vector<MailBoxItem> Items;
    JSON_FIELDS(Items)
};

}  // namespace

std::string RequestInfo::GetDataString() const {
    return !bodyRaw.empty() && contentType == "application/json" ? NuvexDecodeText(bodyRaw) : std::string();
}

HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
    HttpRequest request{.method = method, .url = uri, .headers = {{"Content-Type", contentType}}, .body = bodyRaw};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    request.timeoutSeconds = timeout;
    return request;
}

HttpRequest RequestInfo::ToMultiPartRequest(const std::vector<std::pair<std::string, std::string>>& formData,
                                            const std::string& token) const {
    // A boundary that no field holds.
    std::string boundary = "nuvex-form-boundary";
    const auto clashes = [&formData](const std::string& candidate) {
        return std::ranges::any_of(formData, [&candidate](const auto& field) {
            return field.first.find(candidate) != std::string::npos ||
                   field.second.find(candidate) != std::string::npos;
        });
    };
    while (clashes(boundary)) boundary += "-x";
    std::string body;
    for (const auto& [name, value] : formData) {
        std::string quotedName;
        for (const char c : name) {
            if (c == '"' || c == '\r' || c == '\n') continue;
            quotedName += c;
        }
        body.append("--").append(boundary).append("\r\nContent-Disposition: form-data; name=\"");
        body.append(quotedName).append("\"\r\n\r\n").append(value).append("\r\n");
    }
    body += "--" + boundary + "--\r\n";
    HttpRequest request{.method = "POST",
                        .url = uri,
                        .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
                        .body = std::move(body)};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    request.timeoutSeconds = timeout;
    return request;
}

HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
    HttpRequest request{.method = method, .url = uri, .body = bodyRaw};
    if (!bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

void NuvexRequestResolver::Resolve(RequestInfo& request, const std::vector<EventItem>& events) {
    std::string body = "[";
    for (const EventItem& event : events) {
        if (body.size() > 1) body += ',';
        body += event.ToJson();
    }
    request.SetBodyRaw(body + "]");
}

std::string NuvexDecodeText(std::string_view body) {
    return EncodeUtf8(DecodeUtf8(body)) == body ? std::string(body) : std::string();
}

std::vector<MailBoxItem> NuvexDecodeMailBox(std::string_view body) {
    if (body.empty()) return {};
    auto box = NuvexDeserialize<MailBox>(body);
    return box ? std::move(box->Items) : std::vector<MailBoxItem>{};
}

}  // namespace corvessa
