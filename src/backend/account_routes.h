#pragma once

#include <memory>

#include "backend/router.h"
#include "backend/sdk_access.h"

namespace corvessa {

/// The player's account, in three steps:
///
/// - POST /api/sign-in/platform with {"name": ...}: the sign-in platform's log-in, which asks for no more than an
///   account name. It answers {"accessToken": ..., "name": ...}, a token that vouches for that name.
/// - POST /api/auth/sign-in with {"provider": "facebook"} and the platform's token as "Authorization: Bearer ...": the
///   hosted backend's sign-in. It answers {"userId", "displayName", "idToken"}; the same name always has the same user.
/// - GET, PUT and DELETE /api/database/{userId} with the id token as "Authorization: Bearer ...": the user's node of
///   the realtime database, a JSON value kept in "accounts/{userId}.json". GET answers the value, or null when there is
///   none; PUT takes any JSON value (null removes it); DELETE removes it.
///
/// Every token is signed and runs out; each kind is good for its own step alone. A user reaches only their own node:
/// another's answers 403.
void AddAccountRoutes(Router& router, const std::shared_ptr<SdkTokens>& tokens);

/// The user that an account name signs in as: 28 hexadecimal digits. Names differ in letter case and blanks around
/// them alone count as one.
std::string AccountUserId(std::string_view name);

}  // namespace corvessa
