/*
 * Turns an account name into a platform token, that token into a user id and an id token, and the
 * id token into access to one JSON file. What a step has to know of the one before travels in the
 * token's subject, behind a prefix that tells its kind. `SubjectOf` checks and removes that
 * prefix, and `WithOwnNode` stands in front of every read, write and removal of a node.
 */
#include "backend/account_routes.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "backend/request_json.h"
#include "engine/base/crypto.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

// Measured in bytes after trimming; 40 bytes become 80 digits in the token's subject.
constexpr std::size_t LONGEST_NAME = 40;
constexpr std::size_t USER_ID_DIGITS = 28;
/// What a token's subject starts with, so that one kind of token never passes for another.
constexpr std::string_view PLATFORM_SUBJECT = "platform-", ACCOUNT_SUBJECT = "account-";

bool IsHexDigits(std::string_view text) {
    // `all_of` holds for an empty text, hence the separate test. The cast is needed because
    // `isxdigit` is undefined for negative values, which a plain char can have.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isxdigit((unsigned char)c) != 0; });
}

/// A name as it is kept in a token, which must hold no '.'.
std::string HexOf(std::string_view text) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (const char c : text) {
        // The high half of the byte comes first: 'A' is 0x41 and gives "41". Without the cast, a
        // byte above 0x7F could be negative and index outside the digits.
        hex += DIGITS[(unsigned char)c >> 4];
        hex += DIGITS[(unsigned char)c & 15];
    }
    return hex;
}

std::optional<std::string> TextOfHex(std::string_view hex) {
    // The inverse of `HexOf`. Once this test has passed, each pair below is two hexadecimal
    // digits, so `stoi` has no reason to throw; "416e" gives "An".
    if (hex.size() % 2 != 0 || !IsHexDigits(hex)) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < hex.size(); i += 2) text += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return text;
}

/// The part of a token's subject after its kind, or nothing when it is of another kind.
std::optional<std::string> SubjectOf(SdkTokens& tokens, const HttpRequest& request, std::string_view kind) {
    const std::optional<std::string> subject = tokens.UserOf(request, SdkSettings::Read(tokens.folder()));
    // With the subject "account-ab12", asking for the account kind gives "ab12", and asking for
    // the platform kind gives nothing.
    if (!subject || !subject->starts_with(kind)) return std::nullopt;
    return subject->substr(kind.size());
}

/// The backend's sign-in and cloud-save answers.
class AccountRoutes {
public:
    explicit AccountRoutes(std::shared_ptr<SdkTokens> tokens) : tokens_(std::move(tokens)) {}

    HttpResponse PlatformLogIn(const RoutedRequest& request) const {
        const std::optional<Json> body = ParseBody(request.http);
        if (!body || !body->is_object()) return ErrorResponse(400, "The log-in takes a JSON object");
        // Trimmed before the tests, so that a name of blanks alone is refused as empty.
        const std::string name(Trim(TextMember(*body, "name")));
        if (name.empty() || name.size() > LONGEST_NAME) {
            return ErrorResponse(400, "An account name has 1 to 40 characters");
        }
        // Without the cast, the bytes of UTF-8 text from 0x80 up would be negative where char is
        // signed, and would be refused as control characters.
        if (std::ranges::any_of(name, [](char c) { return (unsigned char)c < 0x20; })) {
            return ErrorResponse(400, "An account name holds no control characters");
        }
        // The name "Ann" gives the subject "platform-416e6e".
        const std::string token =
            tokens_->Issue(std::string(PLATFORM_SUBJECT) + HexOf(name), SdkSettings::Read(tokens_->folder()));
        return JsonResponse(PrintJson(Json{{"accessToken", token}, {"name", name}}));
    }

    HttpResponse SignIn(const RoutedRequest& request) const {
        const std::optional<Json> body = ParseBody(request.http);
        if (!body || !body->is_object()) return ErrorResponse(400, "The sign-in takes a JSON object");
        if (TextMember(*body, "provider") != "facebook") {
            return ErrorResponse(400, "This backend signs in with the sign-in platform's token alone");
        }
        const std::optional<std::string> hex = SubjectOf(*tokens_, request.http, PLATFORM_SUBJECT);
        // A missing token, one of another kind and a subject that is not hexadecimal all end as no
        // name, and so in the same 401.
        const std::optional<std::string> name = hex ? TextOfHex(*hex) : std::nullopt;
        if (!name) return ErrorResponse(401, "The sign-in platform's token is missing, wrong or expired");
        // The id is computed from the name and not looked up, so signing in needs no list of
        // accounts.
        const std::string userId = AccountUserId(*name);
        const std::string idToken =
            tokens_->Issue(std::string(ACCOUNT_SUBJECT) + userId, SdkSettings::Read(tokens_->folder()));
        return JsonResponse(PrintJson(Json{{"userId", userId}, {"displayName", *name}, {"idToken", idToken}}));
    }

    /// The node's file, once the token has shown that it is the caller's own.
    HttpResponse WithOwnNode(const RoutedRequest& request,
                             const std::function<HttpResponse(const Path& file)>& handle) const {
        const std::optional<std::string> user = SubjectOf(*tokens_, request.http, ACCOUNT_SUBJECT);
        // The user becomes a file name below, so nothing but hexadecimal digits may pass: no dot
        // or separator gets into the path.
        if (!user || !IsHexDigits(*user)) return ErrorResponse(401, "The id token is missing, wrong or expired");
        // `at` throws when the route has no {userId} part, so this method fits just routes that
        // have one.
        if (request.segments.at("userId") != *user) return ErrorResponse(403, "A user reaches only their own node");
        return handle(tokens_->folder() / "accounts" / (*user + ".json"));
    }

    // The file's text goes out unparsed, as `Write` stored it.
    static HttpResponse Read(const Path& file) { return JsonResponse(ReadFile(file).value_or("null")); }

    static HttpResponse Write(const RoutedRequest& request, const Path& file) {
        const std::optional<Json> value = ParseBody(request.http);
        if (!value) return ErrorResponse(400, "A node holds a JSON value");
        // A body that is JSON null is a value and removes the node, whereas a body that cannot be
        // parsed has already been answered with 400.
        if (value->is_null()) return Remove(file);
        ReplaceBackendFile(file, PrintJson(*value));
        return JsonResponse(PrintJson(*value));
    }

    static HttpResponse Remove(const Path& file) {
        std::error_code error;
        std::filesystem::remove(file, error);
        // Removing a file that is not there sets no error, so deleting a node twice answers null
        // both times.
        if (error) throw FileError("remove", file, error.message());
        return JsonResponse("null");
    }

private:
    std::shared_ptr<SdkTokens> tokens_;
};

}  // namespace

std::string AccountUserId(std::string_view name) {
    // Trimming and lowering come before the hash, so " Ann " and "ann" both hash "account:ann" and
    // give one id. Just ASCII letters are lowered. The digits kept are hexadecimal, as
    // `WithOwnNode` demands.
    return Sha256Hex("account:" + ToLowerAscii(Trim(name))).substr(0, USER_ID_DIGITS);
}

void AddAccountRoutes(Router& router, const std::shared_ptr<SdkTokens>& tokens) {
    // Each handler holds a share of this object, which keeps it alive for as long as the router
    // keeps the handlers.
    const auto routes = std::make_shared<AccountRoutes>(tokens);
    router.Add("POST", "/api/sign-in/platform",
               [routes](const RoutedRequest& request) { return routes->PlatformLogIn(request); });
    router.Add("POST", "/api/auth/sign-in", [routes](const RoutedRequest& request) { return routes->SignIn(request); });
    const std::string node = "/api/database/{userId}";
    router.Add("GET", node,
               [routes](const RoutedRequest& request) { return routes->WithOwnNode(request, AccountRoutes::Read); });
    // `Write` also needs the request's body, so it is wrapped. The inner capture by reference
    // holds because `WithOwnNode` calls it before returning.
    router.Add("PUT", node, [routes](const RoutedRequest& request) {
        return routes->WithOwnNode(request,
                                   [&request](const Path& file) { return AccountRoutes::Write(request, file); });
    });
    router.Add("DELETE", node,
               [routes](const RoutedRequest& request) { return routes->WithOwnNode(request, AccountRoutes::Remove); });
}

}  // namespace corvessa
