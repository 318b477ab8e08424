/*
 * Carries a request from model to wire and picks the reader for its answer. A resolver writes the
 * JSON body into a `RequestInfo`, and one of three converters then turns that into an
 * `HttpRequest`; they differ in content type, time-out and body. On the way back,
 * `ResponseResolver` maps the wanted C++ type to a formatter, which decodes the answer's bytes.
 */
#include "sdk/nuvex_request.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace corvessa {

std::string RequestInfo::GetDataString() const {
    return !bodyRaw.empty() && contentType == "application/json" ? StringFormatter().Deserialize(bodyRaw)
                                                                 : std::string();
}
HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
    HttpRequest request{.method = method, .url = uri, .headers = {{"Content-Type", contentType}}, .body = bodyRaw};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    request.timeoutSeconds = timeout;
    return request;
}

// The method, `bodyRaw` and `contentType` of this object are not used: the form fields make the
// whole body. With no fields the body is just the closing boundary.
HttpRequest RequestInfo::ToMultiPartRequest(const std::vector<std::pair<std::string, std::string>>& formData,
                                            const std::string& token) const {
    // A boundary that no field holds.
    std::string boundary = "nuvex-form-boundary";
    // Names and values are both searched. A value holding "nuvex-form-boundary" leads to
    // "nuvex-form-boundary-x"; the loop ends because the candidate soon outgrows the longest
    // field.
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
            // A quote would end the quoted name early and a line break would end the header line,
            // so these characters are left out of the name. Values go in unchanged.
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
    // Unlike `ToWebRequest`, a request without a body gets no content type here, and `timeout` is
    // not passed on.
    if (!bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

void NuvexRequestResolver::Resolve(RequestInfo& request, const std::vector<EventItem>& events) const {
    std::string body = "[";
    for (const EventItem& event : events) {
        // A size of 1 means that just the opening bracket is there, so the first event gets no
        // comma. An empty list gives "[]".
        if (body.size() > 1) body += ',';
        body += event.ToJson();
    }
    request.SetBodyRaw(body + "]");
}

void NuvexRequestResolver::Resolve(RequestInfo& request, const LoginInfo& loginInfo) const {
    request.SetBodyRaw(corvessa::ToJson(loginInfo));
}

void NuvexRequestResolver::Resolve(RequestInfo& request, const ISerializableObject& model) const {
    request.SetBodyRaw(model.ToJson());
}

std::string StringFormatter::Deserialize(std::string_view buffer) const {
    // Bytes that are not valid UTF-8 do not come back the same from decoding and encoding, so the
    // comparison fails. An empty result can thus mean an empty body or an unreadable one.
    return EncodeUtf8(DecodeUtf8(buffer)) == buffer ? std::string(buffer) : std::string();
}

std::vector<MailBoxItem> MailBoxItemFormatter::Deserialize(std::string_view buffer) const {
    // Empty text is not a JSON document, so this case has to leave before the parse.
    if (buffer.empty()) return {};
    return JsonHelper::ArrayFromJson<MailBoxItem>(StringFormatter().Deserialize(buffer));
}

// The numbers tie each type to its case in `GetFormatter`; a new entry needs a case there too, or
// its lookup gives null.
ResponseResolver::ResponseResolver(std::shared_ptr<const INuvexResponseResolver> resolver)
    : lookup{{typeid(std::string), 0},
             {typeid(std::optional<LoginResponse>), 1},
             {typeid(std::vector<MailBoxItem>), 2}},
      responseResolver(std::move(resolver)) {}

std::shared_ptr<const IFormatter> ResponseResolver::GetFormatter(std::type_index type) const {
    const auto found = lookup.find(type);
    if (found == lookup.end()) return nullptr;
    switch (found->second) {
        case 0: return std::make_shared<StringFormatter>();
        // The formatter returned must be an `IResponseFormatter` of exactly the type looked up,
        // because the typed `GetFormatter` casts to that and gets null on a mismatch.
        case 1: return responseResolver->GetLoginResponseFormatter();
        case 2: return responseResolver->GetMailBoxResponseFormatter();
        default: return nullptr;
    }
}

}  // namespace corvessa
