/*
 * Sends requests through the shared AdsBackend fixture to check which files of the creatives
 * folder a client can fetch and with what type. The fixture gives each test its own copy of the
 * folder, so a test can add, link or delete files before it asks. The last test sends no request
 * and calls the name check and the address builder directly.
 */
#include "backend/creatives.h"

#include "backend/ads_fixture.h"

namespace corvessa {
namespace {

using testing::HasSubstr, testing::Not;

using Creatives = AdsBackend;

TEST_F(Creatives, AreServedWithTheTypeOfTheirEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"house_icon.png", "image/png"},
        {"house_full_portrait.jpg", "image/jpeg"},
        {"house_video_portrait.mp4", "video/mp4"},
        {"campaigns.json", "application/json"},
    };
    for (const auto& [name, type] : cases) {
        const HttpResponse answer = Send("GET", std::string("/creatives/") + name);
        EXPECT_EQ(answer.status, 200) << name;
        EXPECT_EQ(FindHeader(answer.headers, "Content-Type"), type) << name;
        EXPECT_EQ(answer.body, TestData(std::string("creatives/") + name)) << name;
    }
    // Capitals, a hyphen and two dots in one name: the type comes from the last ending, whatever
    // its case.
    ReplaceFile(creatives / "House-2.Banner.PNG", "picture");
    EXPECT_EQ(FindHeader(Send("GET", "/creatives/House-2.Banner.PNG").headers, "Content-Type"), "image/png");
    ReplaceFile(creatives / "notes.txt", "text");
    EXPECT_EQ(FindHeader(Send("GET", "/creatives/notes.txt").headers, "Content-Type"), "application/octet-stream");
    // 405 and not 404, because the path is known and only the method is wrong.
    EXPECT_EQ(Send("POST", "/creatives/house_icon.png").status, 405);
}

TEST_F(Creatives, NothingOutsideTheFolderIsReachable) {
    const std::string secret = "the backend's secret";
    ReplaceFile(folder.path() / "secret.txt", secret);
    std::filesystem::create_directory(creatives / "inner");
    ReplaceFile(creatives / "inner" / "house_icon.png", secret);
    // leak.png is as plain a name as house_icon.png, so its refusal must come from the link and
    // not from the name.
    std::filesystem::create_symlink(folder.path() / "secret.txt", creatives / "leak.png");
    std::filesystem::create_directory_symlink(folder.path(), creatives / "up");

    // An encoded slash stays inside one path segment, so inner%2fhouse_icon.png reaches the name
    // check as a single name, while a raw slash makes one segment more.
    const char* refused[] = {
        "/creatives/../secret.txt",
        "/creatives/%2e%2e%2fsecret.txt",
        "/creatives/%2E%2E%2Fsecret.txt",
        "/creatives/..%5csecret.txt",
        "/creatives/%2e%2e",
        "/creatives/.",
        "/creatives/",
        "/creatives/%2Fetc%2Fpasswd",
        "/creatives//etc/passwd",
        "/creatives/%2e%2e%2f%2e%2e%2f%2e%2e%2f%2e%2e%2f%2e%2e%2f%2e%2e%2f%2e%2e%2f%2e%2e%2fetc%2fpasswd",
        "/creatives/inner",
        "/creatives/inner/house_icon.png",
        "/creatives/inner%2fhouse_icon.png",
        "/creatives/leak.png",
        "/creatives/up%2fsecret.txt",
        "/creatives/missing.png",
        "/creatives/house_icon.png%00.txt",
        "/creatives/house%20icon.png",
    };
    for (const char* path : refused) {
        const HttpResponse answer = Send("GET", path);
        EXPECT_EQ(answer.status, 404) << path;
        // The status alone would not show a leak in the error text. "root:" is how a Unix passwd
        // file usually begins.
        EXPECT_THAT(answer.body, Not(HasSubstr(secret))) << path;
        EXPECT_THAT(answer.body, Not(HasSubstr("root:"))) << path;
    }
    // Shows that the refusals above come from their paths and not from a folder that serves
    // nothing.
    EXPECT_EQ(Send("GET", "/creatives/house_icon.png").status, 200);
}

TEST_F(Creatives, AMissingFolderServesNothingAndBreaksNothing) {
    // The backend was built while the folder still existed, so this also covers a folder that
    // vanishes while it runs.
    std::filesystem::remove_all(creatives);
    EXPECT_EQ(Send("GET", "/creatives/house_icon.png").status, 404);
    EXPECT_EQ(Send("GET", "/api/remote-config").status, 200);
}

TEST_F(Creatives, OnlyPlainNamesAreCreatives) {
    // Dots are harmless beside other characters; only the whole names "." and ".." are refused
    // below.
    for (const char* name : {"a", "house_icon.png", "A-1_b.c.d", "..a", "a.."})
        EXPECT_TRUE(IsCreativeName(name)) << name;
    for (const char* name : {"", ".", "..", "a/b", "/a", "a\\b", "a b", "a:b", "é.png", "a\n"}) {
        EXPECT_FALSE(IsCreativeName(name)) << name;
    }
    EXPECT_EQ(CreativeAddress("http://127.0.0.1:8080", "x.png"), "http://127.0.0.1:8080/creatives/x.png");
    // Everything before the @ is user info in a URL, so this origin is replaced by
    // LOCAL_BACKEND_URL.
    EXPECT_EQ(CreativeAddress("http://evil.example@x", "x.png"), std::string(LOCAL_BACKEND_URL) + "/creatives/x.png");
}

}  // namespace
}  // namespace corvessa
