/*
 * Drives the cross-promotion controller against scripted hosts: it fetches campaigns, caches their
 * creatives in the data folder, shows them, and reports shows and clicks. Velmora offers two ways
 * in: Serve scripts the hosts for a fetch, while Store fills the data folder beforehand. Start
 * then adds the controller and waits past its delay. Requests pile up in the shared fake client
 * until Downloads, Reports or Take removes them, so a check sees what came since the last one.
 * VelmoraViews leaves the controller out and spawns the advert views directly, with the game clock
 * stopped.
 */
#include <nlohmann/json.hpp>

#include "backend/embedded_http_client.h"
#include "core/small_game_test.h"
#include "engine/services/download.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/nrbf.h"
#include "engine/ui/video_player.h"
#include "online/ads/ad_view_templates.h"
#include "online/ads/velmora_ad_views.h"
#include "online/ads/velmora_ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "sdk/nuvex_ad_views.h"
#include "support/fake_http.h"
#include "support/outside_services.h"
#include "support/test_data.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr, testing::IsEmpty;

constexpr std::string_view PROD = "https://promo.example", DEV = "https://promo-dev.example";
const std::string CDN = "https://cdn.example/creatives/";
const std::string GET = std::string(PROD) + "/api/camp/get", UPDATE = std::string(PROD) + "/api/camp/update";

// The braces evaluate from left to right, so url is built from name before the last member moves
// name away.
AdsElement Creative(std::string type, std::string name) {
    return {.type = std::move(type), .url = CDN + name, .name = std::move(name)};
}

// The landscape campaign: icon, banner, picture and video. Its time is a parameter because a
// changed time marks a known id as new; 1798848000, used further down, is the default plus one day
// of 86400 seconds.
AdsCampaign Tide(std::int64_t time = 1798761600) {
    return {.id = "tide-2027-01",
            .pknId = "com.example.tidewater",
            .targetUrl = "https://store.example.com/tidewater-inn",
            .arrImages = {Creative("1", "tide_icon.png"), Creative("2", "tide_banner.png"),
                          Creative("5", "tide_full_landscape.jpg"), Creative("7", "tide_video_landscape.mp4")},
            .time = time};
}

// The portrait counterpart, with types 4 and 6 only. Its own target address lets a test tell which
// campaign a shown creative came from.
AdsCampaign Orchard() {
    return {.id = "orchard-2027-01",
            .pknId = "com.example.orchard",
            .targetUrl = "https://store.example.com/pocket-orchard",
            .arrImages = {Creative("4", "orchard_full_portrait.jpg"), Creative("6", "orchard_video_portrait.mp4")},
            .time = 1798761600};
}

// The same JSON serves as the host's answer and as the content of the stored file, which is why
// tests can compare the file byte for byte.
std::string Answer(std::vector<AdsCampaign> campaigns) {
    return ToJson(AdsCampaignCollection{.result = std::move(campaigns)});
}

/// The cross-promotion source in a small game of three hotels of six levels, each of which opens the next once it is
/// done, so that any level can be the player's next. Its hosts are scripted, and every creative is a real picture.
class Velmora : public SmallGameTest {
protected:
    // The icon cases need hotels deep enough for 1_6 and 2_5 to exist.
    static constexpr int LEVELS = 6;

    Velmora() {
        // Each test makes the controller that it watches.
        extendBoot = [](Object& boot) { Destroy(boot.Need("Ads/CrossPromotion")); };
        for (int hotel = 1; hotel <= HOTELS; ++hotel) {
            HotelData data = Hotel(hotel);
            // Asking for all six levels makes 2_1 the next level exactly when hotel 1 is complete,
            // as the icon cases expect.
            data.requirement = LEVELS;
            SetBuiltIn(fmt::format("HotelsData/hotel_{}", hotel), ToJson(data));
            for (int id = LEVELS_EACH + 1; id <= LEVELS; ++id) {
                SetBuiltIn(fmt::format("LevelsData/level_{}_{}", hotel, id), ToJson(Level(hotel, id)));
            }
        }
        // The earlier hook is captured before the assignment replaces it, and runs first. Without
        // that capture, whatever was set up before this constructor would be lost.
        driver.options().adjustSetup = [this, earlier = driver.options().adjustSetup](RuntimeSetup& setup) {
            if (earlier) earlier(setup);
            http->Launch(std::make_unique<EmbeddedHttpClient>(setup.dataFolder->path() / "local-backend",
                                                              setup.assetFolder / "creatives"));
            setup.services.Provide<HttpClient>(http);
            setup.settings.Set("DOMAIN_PROD", std::string(PROD));
            setup.settings.Set("DOMAIN_DEV", std::string(DEV));
            // The space and the ampersand show the escaping: the query must carry them as %20 and
            // %26, while the JSON reports carry them unchanged.
            setup.settings.Set("zvmAppKey", "hotel corvessa&co");
        };
    }

    // Needs a controller that the test has added itself, since the one in the boot scene is
    // destroyed.
    static VelmoraAdsController& controller() { return *VelmoraAdsController::Instance(); }
    Path DataFile(std::string_view name) const { return folder.path() / name; }

    /// Answers the campaign request with these, and serves their creatives.
    void Serve(const std::vector<AdsCampaign>& campaigns) {
        // Registered under the bare address, although the real request adds appId and os as a
        // query.
        http->Put(GET, {200, Answer(campaigns)});
        for (const AdsCampaign& campaign : campaigns) {
            // Videos get the bytes of the JPEG as well; the download tests look only at names and
            // bytes, not at whether a file plays.
            for (const AdsElement& element : campaign.arrImages) http->Put(element.url, {200, TestData("red.jpg")});
        }
    }

    /// As a start before this one would have left them.
    void Store(const std::vector<AdsCampaign>& campaigns) {
        ReplaceFile(DataFile(VelmoraAdsController::FILE_NAME), nrbf::WriteString(Answer(campaigns)));
        for (const AdsCampaign& campaign : campaigns) {
            for (const AdsElement& element : campaign.arrImages)
                ReplaceFile(DataFile(element.name), TestData("red.jpg"));
        }
    }

    /// The controller with the game's view templates, once its start has run.
    VelmoraAdsController& Start() {
        // The templates are set while the object is being built, so they are in place well before
        // the start delay ends.
        InstantiateUnder(scene(), [](Object& parent) -> Object& {
            auto& made = parent.AddChild("VelmoraAds").Add<VelmoraAdsController>();
            made.landscapeInterstitialAdsTemplate = BuildVelmoraInterstitialLandscape;
            made.verticalInterstitialAdsTemplate = BuildVelmoraInterstitialPortrait;
            made.landscapeVideoAdsTemplate = BuildVelmoraVideoLandscape;
            made.verticalVideoAdsTemplate = BuildVelmoraVideoPortrait;
            return made;
        });
        // The extra half second leaves room for the campaign request and the downloads queued
        // behind it, so callers can check the results straight away.
        driver.Wait(VelmoraAdsController::START_DELAY_SECONDS + 0.5);
        return controller();
    }

    /// The creatives that were asked for, by name.
    std::vector<std::string> Downloads() {
        // Take without an address empties the whole log, including campaign requests and reports.
        // A test that wants those must take them before it calls this.
        std::vector<std::string> names;
        for (const HttpRequest& request : http->Take()) {
            if (request.url.starts_with(CDN)) names.push_back(request.url.substr(CDN.size()));
        }
        return names;
    }

    /// The bodies of the reports to that host.
    std::vector<std::string> Reports(std::string_view host = PROD) {
        std::vector<std::string> bodies;
        // Takes the update requests of one host and leaves other traffic in the log. The checks
        // inside are EXPECT because ASSERT cannot be used in a function that returns a value.
        for (const HttpRequest& request : http->Take(std::string(host) + "/api/camp/update")) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(FindHeader(request.headers, "Content-Type"), "application/json");
            bodies.push_back(request.body);
        }
        return bodies;
    }

    // Compared as exact text, so the order of the fields matters. In the tests below act is 1 for
    // a show and 2 for a click, and type is the creative's own type. The doubled braces are how
    // fmt writes a single one.
    static std::string Report(std::string_view campId, int act, int type) {
        return fmt::format(R"({{"appId":"hotel corvessa&co","deviceId":"lab-device","campId":"{}","os":2,"act":{},)"
                           R"("type":{}}})",
                           campId, act, type);
    }

    // Held by the fixture as well as by the game's services, so scripted answers and recorded
    // requests survive a Restart.
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
};

TEST_F(Velmora, ANewCampaignIsStoredAndEachCreativeDownloadedInTurnIntoTheDataFolder) {
    Serve({Tide(), Orchard()});
    InstantiateUnder(
        scene(), [](Object& parent) -> Object& { return parent.AddChild("VelmoraAds").Add<VelmoraAdsController>(); });
    // Stops a tenth of a second short of the delay: no request may have gone out and no campaigns
    // may be loaded yet.
    driver.Wait(VelmoraAdsController::START_DELAY_SECONDS - 0.1);
    EXPECT_THAT(http->Take(), IsEmpty());
    EXPECT_FALSE(controller().campaigns);

    driver.Wait(0.5);
    // Taken ahead of Downloads, which would otherwise discard the campaign request.
    const std::vector<HttpRequest> asked = http->Take(GET);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].url, GET + "?appId=hotel%20corvessa%26co&os=2");
    EXPECT_TRUE(asked[0].headers.empty());
    EXPECT_THAT(Downloads(),
                ElementsAre("tide_icon.png", "tide_banner.png", "tide_full_landscape.jpg", "tide_video_landscape.mp4",
                            "orchard_full_portrait.jpg", "orchard_video_portrait.mp4"));
    // At most one request was open at any moment, so each creative waited for the one before it.
    EXPECT_EQ(http->mostAtOnce(), 1u);
    EXPECT_EQ(ReadFile(DataFile("orchard_video_portrait.mp4")), TestData("red.jpg"));
    // The answer is kept with its campaigns in the order received, wrapped as a single NRBF
    // string.
    EXPECT_EQ(ReadFile(DataFile(VelmoraAdsController::FILE_NAME)), nrbf::WriteString(Answer({Tide(), Orchard()})));
    EXPECT_TRUE(controller().IsInterstitialAdsReady() && controller().IsVideoRewardAdsReady());
}

TEST_F(Velmora, OnlyANewOrUncachedCampaignIsDownloadedAgain) {
    Serve({Tide(), Orchard()});
    Start();
    // Throws away the requests of the first run, so that the cases count only their own.
    Downloads();

    // The cases share one data folder and build on each other. The same answer with every file
    // present fetches nothing. One missing Orchard file fetches both Orchard creatives, even the
    // one still on disk, but none of Tide's. A later time fetches all four of Tide's although
    // their files are there.
    const struct {
        std::vector<AdsCampaign> answer;
        std::vector<std::string> removed, downloads;
    } cases[] = {
        {{Tide(), Orchard()}, {}, {}},
        {{Tide(), Orchard()},
         {"orchard_video_portrait.mp4"},
         {"orchard_full_portrait.jpg", "orchard_video_portrait.mp4"}},
        {{Tide(1798848000), Orchard()},
         {},
         {"tide_icon.png", "tide_banner.png", "tide_full_landscape.jpg", "tide_video_landscape.mp4"}},
    };
    for (const auto& [answer, removed, downloads] : cases) {
        SCOPED_TRACE(testing::PrintToString(downloads));
        for (const std::string& name : removed) std::filesystem::remove(DataFile(name));
        Serve(answer);
        Restart();
        Start();
        EXPECT_THAT(Downloads(), ElementsAreArray(downloads));
        EXPECT_EQ(ReadFile(DataFile(VelmoraAdsController::FILE_NAME)), nrbf::WriteString(Answer(answer)));
    }
}

TEST_F(Velmora, AnAnswerWithoutCampaignsLeavesTheStoredOnesAndTheirCreatives) {
    Store({Tide()});
    const std::string stored = *ReadFile(DataFile(VelmoraAdsController::FILE_NAME));
    // A missing result and a null result are both quiet. The 503 carries a valid Orchard campaign,
    // which shows that the status decides before the body is used. The page of HTML arrives with
    // status 200, fails to parse and is the one case that logs an error.
    const struct {
        FakeHttp::Answer answer;
        bool error;
    } cases[] = {
        {{200, R"({"code": 1})"}, false},
        {{200, R"({"code": 0, "result": null})"}, false},
        {{503, Answer({Orchard()})}, false},
        {{200, "<html>"}, true},
    };
    for (const auto& [answer, error] : cases) {
        SCOPED_TRACE(answer.body);
        http->Put(GET, answer);
        Restart();
        Start();
        EXPECT_THAT(Downloads(), IsEmpty());
        EXPECT_EQ(ReadFile(DataFile(VelmoraAdsController::FILE_NAME)), stored);
        // The stored campaign stays loaded as well as on disk, so adverts remain available after a
        // useless answer.
        EXPECT_EQ(controller().campaigns->result->front().id, "tide-2027-01");
        EXPECT_TRUE(controller().IsInterstitialAdsReady());
        EXPECT_EQ(TakeErrors().size(), error ? 1u : 0u);
    }
}

TEST_F(Velmora, AFailedDownloadLeavesNothingAndTheCampaignUncached) {
    AdsCampaign tide = Tide();
    Serve({tide});
    // These two replace what Serve has just scripted, so they must follow it. One is a server
    // error with a partial body, the other a successful answer a single byte above the size limit.
    http->Put(CDN + "tide_banner.png", {500, "half a banner"});
    http->Put(CDN + "tide_full_landscape.jpg", {200, std::string(MAX_DOWNLOAD_BYTES + 1, 'x')});
    Start();
    // The last name shows that the queue goes on after a failure instead of stopping at the
    // banner.
    EXPECT_THAT(Downloads(),
                ElementsAre("tide_icon.png", "tide_banner.png", "tide_full_landscape.jpg", "tide_video_landscape.mp4"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("tide_banner.png")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("tide_full_landscape.jpg")));
    EXPECT_TRUE(std::filesystem::exists(DataFile("tide_video_landscape.mp4")));
    // A single missing creative leaves the whole campaign uncached, and here that also means no
    // interstitial, as the picture itself was refused.
    EXPECT_FALSE(controller().campaigns->result->front().IsCampaignCached());
    EXPECT_FALSE(controller().IsInterstitialAdsReady());

    Serve({tide});
    Restart();
    Start();
    // The campaign has the same id and time as before, but being uncached is enough: all four are
    // fetched again, including the two that had arrived.
    EXPECT_THAT(Downloads(),
                ElementsAre("tide_icon.png", "tide_banner.png", "tide_full_landscape.jpg", "tide_video_landscape.mp4"));
    EXPECT_TRUE(controller().campaigns->result->front().IsCampaignCached());
    EXPECT_TRUE(controller().IsInterstitialAdsReady());
}

TEST_F(Velmora, ANameIsCutToItsLastPartAndNeverTakesTheGamesOwnFiles) {
    // Read before the start, to prove afterwards that the player's save still has the same
    // content.
    const std::optional<std::string> save = ReadFile(DataFile("data.dat"));
    AdsCampaign campaign = Tide();
    campaign.arrImages.clear();
    // None of these may be fetched. Cutting comes first, so "art/.." ends as ".." and
    // "../data.dat" as "data.dat"; the rest are empty, dots or names that the game keeps for its
    // own files and folders.
    for (const char* name : {"", ".", "..", "art/..", "../data.dat", "data.dat", "preferences.json", "journal.jsonl.1",
                             "adinhouse", "local-backend", "ads_inhouse_data.dat", "lock"}) {
        campaign.arrImages.push_back(Creative("5", name));
    }
    // An ordinary name, but an address that is not HTTP, so it is skipped as well.
    campaign.arrImages.push_back({.type = "5", .url = "ftp://cdn.example/old.jpg", .name = "old.jpg"});
    campaign.arrImages.push_back(Creative("5", "../../promo/tide_full_landscape.jpg"));
    Serve({campaign});
    Start();

    // The address is requested as given, with its full path; only the local file name is cut, here
    // to "tide_full_landscape.jpg".
    EXPECT_THAT(Downloads(), ElementsAre("../../promo/tide_full_landscape.jpg"));
    EXPECT_EQ(ReadFile(DataFile("tide_full_landscape.jpg")), TestData("red.jpg"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("old.jpg")));
    EXPECT_EQ(ReadFile(DataFile("data.dat")), save);
    // Fourteen elements have type 5, yet only the one whose file was stored is offered for
    // showing.
    const std::vector<AdsElement> shown = controller().GetAdsElementWithType("5");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].GetAdsPath(), DataFile("tide_full_landscape.jpg").string());
}

TEST_F(Velmora, TheFileIsOneStringOfJsonAndAnOlderLongerStreamsTailIsIgnored) {
    Store({Orchard()});
    Start();
    const std::string longer = nrbf::WriteString(Answer({Tide(), Orchard(), Tide(7)}));
    const std::string shorter = nrbf::WriteString(Answer({Orchard()}));
    ASSERT_GT(longer.size(), shorter.size());

    // The first file is a short stream followed by the rest of a longer one: only the first string
    // counts. An absent file is quiet, while a stream cut at 40 bytes and a time that is not a
    // number each log an error.
    const struct {
        std::optional<std::string> file;
        std::optional<std::string> firstId;
        bool error;
    } cases[] = {
        {shorter + longer.substr(shorter.size()), "orchard-2027-01", false},
        {std::nullopt, std::nullopt, false},
        {longer.substr(0, 40), std::nullopt, true},
        {nrbf::WriteString("{\"result\": [{\"time\": \"soon\"}]}"), std::nullopt, true},
    };
    for (const auto& [file, firstId, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(file));
        std::filesystem::remove(DataFile(VelmoraAdsController::FILE_NAME));
        if (file) ReplaceFile(DataFile(VelmoraAdsController::FILE_NAME), *file);
        controller().LoadData();
        // Read through campaigns in every case, so LoadData has to leave a collection behind even
        // when it fails, with its result empty rather than still holding the previous load.
        const auto& result = controller().campaigns->result;
        EXPECT_EQ(result ? std::optional(result->front().id) : std::nullopt, firstId);
        EXPECT_EQ(TakeErrors().size(), error ? 1u : 0u);
    }

    controller().campaigns = FromJson<AdsCampaignCollection>(Answer({Orchard()}));
    // The longer file is put there first, so the comparison proves that saving replaces the file
    // whole and leaves no tail.
    ReplaceFile(DataFile(VelmoraAdsController::FILE_NAME), longer);
    controller().SaveData();
    EXPECT_EQ(ReadFile(DataFile(VelmoraAdsController::FILE_NAME)), shorter);
}

TEST_F(Velmora, AShowTakesARandomCreativeInTheViewOfItsOwnOrientation) {
    AdsCampaign tide = Tide();
    // A second landscape picture, so that the choice within one type can be seen as well as the
    // choice between orientations.
    tide.arrImages.push_back(Creative("5", "tide_full_landscape_2.jpg"));
    Store({tide, Orchard()});
    VelmoraAdsController& source = Start();
    std::vector<std::string> views;
    // Each wrapper notes its name and then builds the real view, so views records which template
    // the controller picked.
    source.landscapeInterstitialAdsTemplate = [&views](Object& parent) -> Object& {
        views.push_back("landscape picture");
        return BuildVelmoraInterstitialLandscape(parent);
    };
    source.verticalInterstitialAdsTemplate = [&views](Object& parent) -> Object& {
        views.push_back("portrait picture");
        return BuildVelmoraInterstitialPortrait(parent);
    };
    source.landscapeVideoAdsTemplate = [&views](Object& parent) -> Object& {
        views.push_back("landscape video");
        return BuildVelmoraVideoLandscape(parent);
    };
    source.verticalVideoAdsTemplate = [&views](Object& parent) -> Object& {
        views.push_back("portrait video");
        return BuildVelmoraVideoPortrait(parent);
    };

    std::map<std::string, int> shown;
    for (int show = 0; show < 60; ++show) {
        views.clear();
        source.ShowInterstitial();
        ASSERT_EQ(views.size(), 1u);
        ++shown[views[0] + " " + source.adsData.name];
        // Type 4 exists only in Orchard, so the link must come from the same campaign as the
        // picture.
        EXPECT_EQ(source.adsData.targetUrl, source.adsData.type == "4" ? Orchard().targetUrl : tide.targetUrl);
        source.ShowVideoAds({}, {});
        ASSERT_EQ(views.size(), 2u);
        EXPECT_EQ(views[1], source.adsData.type == "6" ? "portrait video" : "landscape video");
        ++shown[views[1]];
    }
    // An even choice over 60 rounds gives about 20 for each of three pictures and 30 for each of
    // two videos; the limits of 10 and 15 leave room for chance. The list is exact and in the
    // map's sorted order, so an icon or banner among the pictures would fail it.
    EXPECT_THAT(shown, ElementsAre(testing::Pair("landscape picture tide_full_landscape.jpg", testing::Gt(10)),
                                   testing::Pair("landscape picture tide_full_landscape_2.jpg", testing::Gt(10)),
                                   testing::Pair("landscape video", testing::Gt(15)),
                                   testing::Pair("portrait picture orchard_full_portrait.jpg", testing::Gt(10)),
                                   testing::Pair("portrait video", testing::Gt(15))));

    // Only what the screen cannot show is left: banners are never shown.
    for (const char* name : {"tide_full_landscape.jpg", "tide_full_landscape_2.jpg", "orchard_full_portrait.jpg",
                             "tide_video_landscape.mp4", "orchard_video_portrait.mp4"}) {
        std::filesystem::remove(DataFile(name));
    }
    // Nothing has been reloaded since the files went, so readiness follows what is on disk now.
    EXPECT_FALSE(source.IsInterstitialAdsReady() || source.IsVideoRewardAdsReady());
    views.clear();
    bool called = false;
    source.ShowInterstitial();
    source.ShowVideoAds([&called] { called = true; }, [&called] { called = true; });
    // Longer than the ten seconds a video counts down, so a callback that came late would still be
    // caught.
    driver.Wait(12);
    EXPECT_THAT(views, IsEmpty());
    EXPECT_FALSE(called);
}

TEST_F(Velmora, ShowsAreReportedAtOnceAndClicksOnceWhenTheAppComesBack) {
    Store({Tide()});
    VelmoraAdsController& source = Start();
    // Drops anything reported during the start.
    Reports();
    source.ShowInterstitial();
    driver.Step(2);
    EXPECT_THAT(Reports(), ElementsAre(Report("tide-2027-01", 1, 5)));

    // Two taps open the link twice but are owed only one click report, sent when the game resumes.
    driver.Tap("Creative");
    driver.Wait(0.2);
    driver.Tap("Creative");
    EXPECT_THAT(driver.device().openedLinks, ElementsAre(Tide().targetUrl, Tide().targetUrl));
    driver.runtime().SetPaused(true);
    driver.Step(2);
    EXPECT_THAT(Reports(), IsEmpty()) << "a pause itself reports nothing";
    driver.runtime().SetPaused(false);
    driver.Step(2);
    EXPECT_THAT(Reports(), ElementsAre(Report("tide-2027-01", 2, 5)));
    // A second pause and return without a new tap: the click was used up by the first report.
    driver.runtime().SetPaused(true);
    driver.runtime().SetPaused(false);
    driver.Step(2);
    EXPECT_THAT(Reports(), IsEmpty());

    source.ShowVideoAds({}, {});
    driver.Step(2);
    EXPECT_THAT(Reports(), ElementsAre(Report("tide-2027-01", 1, 7)));
    // Calls the handler directly, twice, to check the same rule of one report per return for the
    // video.
    FindOfType<VelmoraVideoAds>()->OnClickAds();
    FindOfType<VelmoraVideoAds>()->OnClickAds();
    driver.runtime().SetPaused(true);
    driver.runtime().SetPaused(false);
    driver.Step(2);
    EXPECT_THAT(Reports(), ElementsAre(Report("tide-2027-01", 2, 7)));

    driver.device().reachable = false;
    source.ShowInterstitial();
    driver.Step(2);
    // The one found is the first interstitial, which was never closed; the offline call added no
    // second.
    EXPECT_EQ(FindAllOfType<VelmoraInterstitialAds>().size(), 1u) << "nothing more shows offline";
    EXPECT_FALSE(source.IsInterstitialAdsReady());
}

TEST_F(Velmora, ATestDeviceAsksAndReportsToTheDevelopmentHost) {
    // The listed id is the deviceId that the reports carry, which makes this device a test device
    // after the restart.
    WriteRemoteConfig(folder.path(), R"({"gd_ids": {"ids": ["lab-device"]}})");
    Restart();
    // The remote config arrives some time after the restart. The controller is started only once
    // it is known, so that its first request already goes to the development host.
    ASSERT_TRUE(driver.RunUntil(FirebaseServiceController::IsTestDevice, 2));
    // Cached files with an unchanged time mean that no creative is fetched, so the last check can
    // demand an empty log.
    Store({Tide()});
    // Serve scripts only the production host, so this answer is set by hand.
    http->Put(std::string(DEV) + "/api/camp/get", {200, Answer({Tide()})});
    VelmoraAdsController& source = Start();
    source.ShowInterstitial();
    driver.Step(2);

    EXPECT_THAT(http->Take(std::string(DEV) + "/api/camp/get"), testing::SizeIs(1));
    EXPECT_THAT(Reports(DEV), ElementsAre(Report("tide-2027-01", 1, 5)));
    EXPECT_THAT(http->Take(), IsEmpty()) << "nothing went to the production host";
}

TEST_F(Velmora, TheIconShowsFromTheRemoteLevelOnAndOnlyOnline) {
    WriteRemoteConfig(folder.path(), R"({"inhouse_unlock": "2_5"})");
    Restart();
    // The unlock level comes from the remote config, so the icon must not be judged before that
    // has loaded.
    ASSERT_TRUE(driver.RunUntil([] { return FirebaseServiceController::Instance()->hasCompleteInitFirebase; }, 2));
    Store({Tide()});
    Start();
    http->Take();
    Object& screen = InstantiateUnder(scene(), [](Object& parent) -> Object& {
        Object& lobby = kit::Screen(parent, "Lobby", theme::SCREEN);
        BuildVelmoraAdsIcon(lobby);
        return lobby;
    });
    const Ref<VelmoraAdsIcon> icon = *screen.GetInChildren<VelmoraAdsIcon>();
    // Switching the screen off and on makes the icon decide again; the steps let its report go
    // out.
    const auto showAgain = [&] {
        screen.SetActive(false);
        screen.SetActive(true);
        driver.Step(2);
    };

    // With an unlock of 2_5, four passed levels in hotel 2 make 2_5 the next level and the icon
    // appears; with three, 2_4 is next and it stays hidden. The unlock level itself therefore
    // counts.
    const struct {
        std::array<int, HOTELS> passed;
        std::string_view latest;
        bool shown;
    } cases[] = {
        {{0, 0, 0}, "1_1", false}, {{5, 0, 0}, "1_6", false}, {{6, 0, 0}, "2_1", false},
        {{6, 3, 0}, "2_4", false}, {{6, 4, 0}, "2_5", true},  {{6, 6, 0}, "3_1", true},
    };
    for (const auto& [passed, latest, shown] : cases) {
        SCOPED_TRACE(latest);
        // Clears the progress of the previous case, so that the counts do not add up.
        data().ResetData();
        for (int hotel = 1; const int count : passed) PassLevels(hotel++, count);
        ASSERT_EQ(levels().GetLatestLevel()->Name(), latest);
        showAgain();
        EXPECT_EQ(icon->iconBackground->active(), shown);
        EXPECT_EQ(driver.IsShown("Lobby/VelmoraAdsIcon/Look"), shown);
        // Each appearance is reported once, and a hidden icon reports nothing.
        EXPECT_THAT(Reports(), testing::SizeIs(shown ? 1 : 0));
    }
    EXPECT_EQ(icon->adsData->targetUrl, Tide().targetUrl);
    driver.Tap("VelmoraAdsIcon/Look");
    EXPECT_THAT(driver.device().openedLinks, ElementsAre(Tide().targetUrl));
    driver.runtime().SetPaused(true);
    driver.runtime().SetPaused(false);
    driver.Step(2);
    EXPECT_THAT(Reports(), ElementsAre(Report("tide-2027-01", 2, 1)));

    driver.device().reachable = false;
    // The player is past the unlock level here, so only the lost connection can hide the icon, and
    // no request is attempted.
    showAgain();
    EXPECT_FALSE(icon->iconBackground->active());
    EXPECT_THAT(http->Take(), IsEmpty());
}

TEST_F(Velmora, AnUnlockOfAnotherFormCountsAsTheDefaultWithAWarning) {
    // The neighbours 1_6 and 2_1 bracket the default: it must lock the first and unlock the
    // second.
    const LevelData& last = *levels().GetLevelData(1, 6);
    const LevelData& next = *levels().GetLevelData(2, 1);
    std::vector<std::string> warnings;
    const LogListener listener([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // All but the last are malformed and fall back to the default. "1_10" is well formed, though
    // beyond the six levels: 1_6 comes before it, and 2_1 after it because the hotel is compared
    // first.
    const struct {
        std::string_view unlock;
        bool warns;
    } cases[] = {{"2-5", true},   {"", true},      {"2_", true},   {"_5", true},
                 {"2_5_1", true}, {"two_5", true}, {"1_10", false}};
    for (const auto& [unlock, warns] : cases) {
        SCOPED_TRACE(unlock);
        EXPECT_FALSE(VelmoraAdsIcon::IsUnlocked(last, unlock));
        EXPECT_TRUE(VelmoraAdsIcon::IsUnlocked(next, unlock));
        // Two calls were made, so a malformed value gives two warnings. The exchange also empties
        // the list for the next case.
        EXPECT_EQ(std::exchange(warnings, {}).size(), warns ? 2u : 0u);
    }
    // The unlock level is inclusive: 1_6 is enough for "1_6", while 2_1 falls short of "2_2".
    EXPECT_TRUE(VelmoraAdsIcon::IsUnlocked(last, "1_6"));
    EXPECT_FALSE(VelmoraAdsIcon::IsUnlocked(next, "2_2"));
}

class VelmoraViews : public Velmora {
protected:
    void SetUp() override {
        Velmora::SetUp();
        ReplaceFile(DataFile("tide_full_landscape.jpg"), TestData("red.jpg"));
        // A real video this time, since the player has to be seen playing it.
        ReplaceFile(DataFile("tide_video_landscape.mp4"),
                    ReadRequiredFile(Assets::DefaultFolder() / "creatives/tide_video_landscape.mp4"));
        // With game time standing still, a countdown can finish only if it runs on real time.
        Time::SetScale(0);
        InstantiateUnder(scene(), [](Object& parent) -> Object& {
            Object& screen = kit::Screen(parent, "Lobby", theme::SCREEN);
            kit::Button(screen, "Behind", kit::Primary, "Play");
            return screen;
        });
    }

    // Creative leaves the campaign's id and link unset, and here no controller fills them in, so
    // they are added by hand for the views to use.
    static AdsElement Element(std::string type, std::string name) {
        AdsElement element = Creative(std::move(type), std::move(name));
        element.id = Tide().id;
        element.targetUrl = Tide().targetUrl;
        return element;
    }

    /// Each text that the countdown shows, until the close button appears; and the real time that took.
    std::pair<std::vector<std::string>, double> CountDown(const Ref<Label>& text, const Ref<Object>& close) {
        std::vector<std::string> seen;
        const double began = Time::RealNow();
        // The limit of 30 real seconds turns a close button that never appears into a failed check
        // instead of an endless loop.
        while (!close->active() && Time::RealNow() - began < 30) {
            const std::string& shown = text->text();
            // A number stays up for many steps, so it is noted only when it differs from the last
            // one; hidden or empty text is skipped.
            if (text->object().active() && !shown.empty() && (seen.empty() || seen.back() != shown)) {
                seen.push_back(shown);
            }
            driver.Step();
        }
        return {seen, Time::RealNow() - began};
    }
};

TEST_F(VelmoraViews, ThePictureCountsThreeSecondsInRealTimeThenCanBeClosed) {
    auto& view =
        VelmoraInterstitialAds::Spawn(BuildVelmoraInterstitialLandscape, Element("5", "tide_full_landscape.jpg"));
    // The plain reference must not be used once the view is destroyed; this Ref then tests false
    // and can still be asked.
    const Ref<VelmoraInterstitialAds> shown = view;
    driver.Step();
    EXPECT_TRUE(view.adsImage->sprite && view.adsImage->object().active());
    EXPECT_THROW(driver.Tap("Behind"), DriverError) << "the advert keeps the finger from the screen behind it";
    EXPECT_FLOAT_EQ(view.countDownCircle->fillAmount, 1);

    const auto [seen, seconds] = CountDown(view.countDownText, view.closeBtn);
    // Three seconds show three texts, and the button replaces the countdown without a "0".
    EXPECT_THAT(seen, ElementsAre("3", "2", "1"));
    EXPECT_NEAR(seconds, 3, 0.05);
    EXPECT_FALSE(view.countDownCircle->object().active());
    driver.Tap("Close");
    driver.Step();
    EXPECT_FALSE(shown);
    EXPECT_THAT(Reports(), IsEmpty());
    // Throws no error now, so the finger reaches the screen again.
    driver.Tap("Behind");
}

TEST_F(VelmoraViews, TheVideoCountsTenSecondsWhateverItsTemplateSaysAndRewardsBeforeClosing) {
    // Sets a wait of 4 on the template, which spawning has to override with ten seconds.
    const Template shorter = [](Object& parent) -> Object& {
        VelmoraVideoAds& made = BuildVelmoraVideoLandscape(parent);
        made.waitTime = 4;
        return made;
    };
    std::vector<std::string> calls;
    const auto spawn = [&] {
        return Ref(VelmoraVideoAds::Spawn(
            shorter, Element("7", "tide_video_landscape.mp4"), [&calls] { calls.push_back("reward"); },
            [&calls] { calls.push_back("close"); }));
    };

    const Ref<VelmoraVideoAds> early = spawn();
    // Five seconds lie past the template's 4 but short of ten, so both buttons must still be
    // hidden.
    driver.Wait(5);
    EXPECT_TRUE(early->videoPlayer->IsPlaying());
    EXPECT_FALSE(early->closeBtn->active() || early->installBtn->active());
    // The button cannot be tapped yet, so the handler is called directly: leaving early closes
    // without a reward.
    early->OnClickClose();
    EXPECT_THAT(calls, ElementsAre("close"));
    driver.Step();
    EXPECT_FALSE(early);

    calls.clear();
    const Ref<VelmoraVideoAds> view = spawn();
    const auto [seen, seconds] = CountDown(view->countDownText, view->closeBtn);
    EXPECT_THAT(seen, ElementsAre("10", "9", "8", "7", "6", "5", "4", "3", "2", "1"));
    EXPECT_NEAR(seconds, 10, 0.05);
    EXPECT_TRUE(view->installBtn->active());
    driver.Tap("Install");
    EXPECT_THAT(driver.device().openedLinks, ElementsAre(Tide().targetUrl));
    // Following the link neither rewards nor closes; both wait for the close button.
    EXPECT_THAT(calls, IsEmpty());
    driver.Tap("Close");
    // The order matters: the reward is given first, and both calls come from the same tap, before
    // the next step.
    EXPECT_THAT(calls, ElementsAre("reward", "close"));
    driver.Step();
    EXPECT_FALSE(view);
}

TEST_F(VelmoraViews, TheBackendsOwnViewsShareTheLayout) {
    // The test writes no file under fileName; filePath points at the picture from SetUp, so that
    // is where the sprite has to come from.
    const NuvexAdsData data{.id = "house-2027-01",
                            .type = NuvexAdsType::AdFullPortrait,
                            .fileName = "house_full_portrait.jpg",
                            .filePath = DataFile("tide_full_landscape.jpg").string()};
    const Ref<NuvexInterstitialAds> view = NuvexInterstitialAds::Spawn(BuildNuvexInterstitialPortrait, data);
    const auto [seen, seconds] = CountDown(view->countDownText, view->closeBtn);
    // This view counts from five, unlike the three seconds of the other picture view.
    EXPECT_THAT(seen, ElementsAre("5", "4", "3", "2", "1"));
    EXPECT_TRUE(view->adsImage->sprite);
    driver.Tap("Close");
    driver.Step();
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace corvessa
