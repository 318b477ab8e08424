#include "sdk/nuvex_ads.h"

#include <filesystem>
#include <fstream>

#include "engine/runtime/runtime.h"
#include "engine/services/download.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "engine/ui/video_player.h"
#include "sdk/ad_inhouse_controller.h"
#include "sdk/nuvex_ad_manager.h"
#include "sdk/nuvex_ad_views.h"
#include "sdk/nuvex_fixture.h"

namespace corvessa::nuvex_test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Paths on the fake backend, used both to set an answer and to count or take the requests that
// arrived.
constexpr const char* CAMPAIGN = "/api/ads/request";
constexpr const char* INTERACT = "/api/ads/interact";
constexpr const char* SOURCE = "/api/ads/getAdSource";

/// An outside source that shows nothing but counts what it is asked.
class FakeSource final : public Component, public IAdsInterface {
public:
    // Set by the tests to decide whether the manager may choose this source.
    bool videoReady = false, interstitialReady = false;
    int videos = 0, interstitials = 0;

    bool IsVideoRewardAdsReady() override { return videoReady; }
    void LoadRewardedVideo() override {}
    // Grants the reward at once and leaves the closing action uncalled. The check is needed
    // because the tests also pass empty actions.
    void ShowVideoAds(Action onUserEarnedReward, Action) override {
        ++videos;
        if (onUserEarnedReward) onUserEarnedReward();
    }
    bool IsInterstitialAdsReady() override { return interstitialReady; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override { ++interstitials; }
};

/// The manager as a game would derive it, telling when a video found no source.
class Manager final : public NuvexAdManager {
public:
    int notShown = 0;

protected:
    // Replaces the hook the manager calls when a video found no source. Interstitials do not come
    // through here.
    void OnVideoNotShown() override { ++notShown; }
};

/// A view template as the game's would be, with every widget the views use.
template <class View>
Template ViewTemplate() {
    return [](Object& parent) -> Object& {
        Object& root = parent.AddChild("AdView");
        auto& view = root.Add<View>();
        view.closeBtn = &root.AddChild("Close");
        view.countDownText = &root.AddChild("Count").Add<Label>();
        view.countDownCircle = &root.AddChild("Circle").Add<Image>();
        // Decided at compile time because the two views have different members: the picture view
        // has no install button or player, and the video view no picture field.
        if constexpr (std::is_same_v<View, NuvexVideoAds>) {
            view.installBtn = &root.AddChild("Install");
            // Hidden at first, so a later check that it is shown proves that the view itself
            // turned it on.
            view.installBtn->SetActive(false);
            Object& video = root.AddChild("Video");
            video.Add<Image>();
            view.videoPlayer = &video.Add<VideoPlayer>();
        } else {
            view.adsImage = &root.AddChild("Picture").Add<Image>();
        }
        return root;
    };
}

class NuvexAdsTest : public NuvexFixture {
protected:
    /// Serves the campaign's files from the fake backend too.
    std::string Item(int type, const std::string& name, const std::string& path = "") {
        const std::string served = path.empty() ? "/files/" + name : path;
        // Videos get the bytes of a real clip because a player has to open them; for other files a
        // text that differs by name is enough.
        const bool video = name.ends_with(".mp4");
        backend.Put(served,
                    {200, video ? ReadRequiredFile(Assets::DefaultFolder() / "creatives/house_video_landscape.mp4")
                                : "bytes of " + name});
        return R"({"type":)" + std::to_string(type) + R"(,"url":")" + backend.host + served + R"(","name":")" + name +
               R"(","installLink":"https://store.example.com/app"})";
    }
    void PutCampaign(const std::vector<std::string>& items) {
        std::string ads;
        // The comma goes before each entry but the first, so an empty list still gives valid JSON.
        for (const std::string& item : items) ads += (ads.empty() ? "" : ",") + item;
        backend.Put(CAMPAIGN, {200, R"({"id":"camp-1","ads":[)" + ads + "]}"});
    }
    fs::path Creatives() const { return folder_.path() / "adinhouse"; }

    AdInhouseController& MakeInHouse(Object& parent) {
        AdInhouseController* made = nullptr;
        // All four templates are assigned within the same build as the controller, before the step
        // below runs a frame, so it does not start with a view template missing.
        BuildWhole([&] {
            made = &parent.AddChild("AdInhouse").Add<AdInhouseController>();
            made->landscapeVideoAdsTemplate = made->verticalVideoAdsTemplate = ViewTemplate<NuvexVideoAds>();
            made->landscapeInterstitialAdsTemplate = made->verticalInterstitialAdsTemplate =
                ViewTemplate<NuvexInterstitialAds>();
        });
        driver_.Step();
        return *made;
    }

    /// Logs in, refreshes and waits until every download has landed.
    AdInhouseController& Refreshed(std::size_t files) {
        // The login comes before the controller is made, so its first refresh can go out at once.
        // The campaign must therefore be on the backend before this is called, and the number
        // given is that of the files expected to land.
        LoggedIn();
        AdInhouseController& ads = MakeInHouse(Scenes::Instance().Active());
        // An EXPECT and not an ASSERT, since the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(RealUntil([&] { return CountFiles() == files && backend.Count(CAMPAIGN) >= 1; }));
        // A file can be on disk a moment before the controller has taken it into its store, so two
        // more frames follow.
        driver_.Step(2);
        return ads;
    }
    std::size_t CountFiles() const {
        // Counts entries of the folder, a subfolder included. A folder that does not exist yet
        // counts as zero.
        std::error_code ignored;
        if (!fs::is_directory(Creatives(), ignored)) return 0;
        return std::size_t(std::distance(fs::directory_iterator(Creatives()), fs::directory_iterator()));
    }
};

TEST_F(NuvexAdsTest, TheThreeCallsCarryWhatTheAdsHostExpects) {
    NuvexCore& core = LoggedIn();
    (void)core;
    PutCampaign({Item(7, "v.mp4")});
    std::optional<Campaign> campaign;
    NuvexAds::RequestAdsCampaign([&](std::optional<Campaign> got) { campaign = std::move(got); }, {});
    ASSERT_TRUE(driver_.RunUntil([&] { return campaign.has_value(); }, 5));
    EXPECT_EQ(campaign->id, "camp-1");
    ASSERT_EQ(campaign->ads.size(), 1);
    EXPECT_EQ(campaign->ads[0].installLink, "https://store.example.com/app");
    const auto requests = backend.Take(CAMPAIGN);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "GET");
    // The token is the one the fake login handed out, which ties the ad calls to the session.
    EXPECT_EQ(requests[0].authorization, "Bearer token-1");

    bool reported = false;
    // The quote in the campaign id checks that it is escaped in the JSON body; unescaped, it would
    // end the string early. The body also fixes the numbers sent: 2 for a click and 7 for a
    // landscape video.
    NuvexAds::ActionAds(ActionAdsData::Click, NuvexAdsType::VideoAdLandscape, "c\"1", [&] { reported = true; });
    ASSERT_TRUE(driver_.RunUntil([&] { return reported; }, 5));
    const auto reports = backend.Take(INTERACT);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].body, R"({"campId":"c\"1","act":2,"type":7})");
    EXPECT_EQ(reports[0].contentType, "application/json");

    // The in-house source needs status 200 and a body that reads as zero, with blanks and a plus
    // sign allowed. Other text, an empty body, an error status, even with "0" in it, or an answer
    // after 1500 ms against a time-out of one second gives the outside sources.
    const struct {
        FakeBackend::Answer answer;
        AdSourceType expected;
    } answers[] = {
        {{200, "1"}, AdSourceType::OutHouse},         {{200, " 0 \n"}, AdSourceType::InHouse},
        {{200, "+0"}, AdSourceType::InHouse},         {{200, "in house"}, AdSourceType::OutHouse},
        {{200, ""}, AdSourceType::OutHouse},          {{500, "0"}, AdSourceType::OutHouse},
        {{200, "0", 1500ms}, AdSourceType::OutHouse}, {{0, "", 0ms, true}, AdSourceType::OutHouse},
    };
    for (const auto& [answer, expected] : answers) {
        backend.Put(SOURCE, answer);
        std::optional<AdSourceType> source;
        NuvexAds::GetAdSource(NuvexAdsType::AdFullPortrait, [&](AdSourceType got) { source = got; });
        // Waits in real time, since one of the answers is held back by the server and the time-out
        // has to pass.
        ASSERT_TRUE(RealUntil([&] { return source.has_value(); }, 4)) << answer.body;
        EXPECT_EQ(*source, expected) << answer.status << " " << answer.body;
    }
    EXPECT_EQ(backend.Take(SOURCE)[0].query, "type=4");
    TakeErrors();
}

TEST_F(NuvexAdsTest, WithoutAnAnswerNoSourceIsChosenAndTheHostHears) {
    NuvexCore& core = MakeCore();
    Manager* manager = nullptr;
    BuildWhole([&] { manager = &Scenes::Instance().Active().AddChild("Ads").Add<Manager>(); });
    driver_.Step();
    // Both callbacks share one flag because neither may run when no source is chosen.
    bool called = false;
    manager->ShowVideoAds([&] { called = true; }, [&] { called = true; });
    driver_.Step(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(manager->notShown, 1) << "logged out";
    // The logged-out case is settled locally: no request is sent at all.
    EXPECT_EQ(backend.Count(SOURCE), 0);

    backend.Put(LOGIN, {200, R"({"accessToken":"token-1"})"});
    core.Init(NuvexEnvironment::Production);
    ASSERT_TRUE(driver_.RunUntil([&] { return core.IsLoggedIn(); }, 5));
    // Status 600 is treated as maintenance and chooses no source, unlike status 500, which falls
    // back to the outside sources. The count goes to 2 because the logged-out attempt already
    // added one.
    backend.Put(SOURCE, {600, ""});
    manager->ShowVideoAds([&] { called = true; }, [&] { called = true; });
    ASSERT_TRUE(RealUntil([&] { return manager->notShown == 2; }));
    EXPECT_FALSE(called) << "maintenance";
}

TEST_F(NuvexAdsTest, TheChoiceFallsBackEitherWay) {
    // The video is portrait and the picture landscape, so which of them can be shown depends on
    // the screen size set further down.
    PutCampaign({Item(6, "portrait.mp4"), Item(5, "wide.png")});
    AdInhouseController& inHouse = Refreshed(2);
    Object& root = Scenes::Instance().Active();
    Manager* manager = nullptr;
    FakeSource *mediation = nullptr, *skipped = nullptr;
    BuildWhole([&] {
        Object& ads = root.AddChild("Ads");
        manager = &ads.Add<Manager>();
        manager->adInhouseController = inHouse;
        mediation = &ads.AddChild("Mediation").Add<FakeSource>();
        // Has no source of its own. It is here as child 1, to hold the deeper source that the
        // manager must not pick up.
        ads.AddChild("Empty");
        // A grandchild is not a source of the manager's.
        skipped = &ads.Child(1).AddChild("Deeper").Add<FakeSource>();
    });
    driver_.Step();
    ASSERT_EQ(manager->adOutHouseController().size(), 1);
    // Ready from the start: if the manager did count it, the later request for an outside source
    // would be served by it and no in-house view would open.
    skipped->videoReady = true;

    // The number of requests is read before the call, so the wait ends on this call's own request
    // and not on an earlier one. The steps after it let the answer take effect.
    const auto show = [&](const std::string& answer) {
        backend.Put(SOURCE, {200, answer});
        const std::size_t asked = backend.Count(SOURCE);
        manager->ShowVideoAds({}, {});
        EXPECT_TRUE(RealUntil([&] { return backend.Count(SOURCE) > asked; }));
        driver_.Step(3);
    };
    const auto views = [&] { return root.GetAllInChildren<NuvexVideoAds>().size(); };

    // The screen is landscape and only a portrait video is kept: the in-house source says it is ready, but opens
    // no view.
    std::vector<std::string> failures;
    AdInhouseController::OnAdLoadFailEvent.Add(inHouse, [&](const std::string& text) { failures.push_back(text); });
    show("0");
    EXPECT_EQ(views(), 0);
    EXPECT_THAT(failures, ElementsAre("Load Ad VideoAdLandscape failed"));
    // The in-house source was chosen and failed on its own, which is told through its event. The
    // hook for a missing source is not called.
    EXPECT_EQ(manager->notShown, 0);

    // Asked for the outside sources with none ready, the in-house source serves; in portrait it shows.
    driver_.runtime().SetScreenSize({720, 1280});
    show("1");
    EXPECT_EQ(views(), 1);
    EXPECT_EQ(mediation->videos, 0);

    // In-house first, with the in-house store emptied by a failed refresh: the mediation serves.
    backend.Put(CAMPAIGN, {500, ""});
    inHouse.RequestAds();
    ASSERT_TRUE(RealUntil([&] { return !inHouse.IsVideoRewardAdsReady(); }));
    mediation->videoReady = true;
    // Read before the show, so that the check below sees a refresh caused by choosing the unready
    // in-house source.
    const std::size_t refreshes = backend.Count(CAMPAIGN);
    show("0");
    EXPECT_EQ(mediation->videos, 1);
    EXPECT_TRUE(RealUntil([&] { return backend.Count(CAMPAIGN) > refreshes; })) << "the in-house source refreshes";

    // Now neither kind of source is ready, so the hook runs for the first time in this test.
    mediation->videoReady = false;
    show("0");
    EXPECT_EQ(manager->notShown, 1);

    // Interstitials: the in-house picture is landscape and the screen portrait; the completion still runs.
    driver_.runtime().SetScreenSize({1280, 720});
    PutCampaign({Item(5, "wide.png")});
    inHouse.RequestAds();
    ASSERT_TRUE(RealUntil([&] { return inHouse.IsInterstitialAdsReady(); }));
    int completed = 0;
    backend.Put(SOURCE, {200, "0"});
    manager->ShowInterstitial([&] { ++completed; });
    ASSERT_TRUE(RealUntil([&] { return completed == 1; }));
    driver_.Step(2);
    EXPECT_EQ(root.GetAllInChildren<NuvexInterstitialAds>().size(), 1);
    // The latest request carries type 5, the number of a landscape picture, which shows that the
    // screen's shape is part of the question.
    EXPECT_EQ(backend.Take(SOURCE).back().query, "type=5");
    TakeErrors();
}

TEST_F(NuvexAdsTest, TheStoreFollowsTheCampaignAndKeepsNamesInItsFolder) {
    NuvexCore& core = MakeCore();
    AdInhouseController& ads = MakeInHouse(Scenes::Instance().Active());
    fs::create_directories(Creatives());
    // Present before the campaign arrives, to show that a file with the right name is used without
    // being downloaded again.
    std::ofstream(Creatives() / "icon.png") << "old";
    EXPECT_FALSE(ads.IsVideoRewardAdsReady()) << "nothing is ready before a login";

    PutCampaign({Item(1, "icon.png"), Item(6, "../../data.dat", "/files/escape"), Item(7, "..", "/files/dots"),
                 Item(9, "nine.bin"), Item(4, "big.jpg")});
    // One byte above the limit, and put after the campaign so that it replaces the small answer
    // which building the entry had stored under this path.
    backend.Put("/files/big.jpg", {200, std::string(MAX_DOWNLOAD_BYTES + 1, 'x')});
    backend.Put(LOGIN, {200, R"({"accessToken":"token-1"})"});
    core.Init(NuvexEnvironment::Production);
    ASSERT_TRUE(RealUntil([&] { return ads.adsStore().videoPortrait.has_value(); }));
    // The wait above ends with the portrait video. These frames give the other downloads time to
    // land or to be refused before the store is examined.
    driver_.Step(30);
    // The present icon is taken as it is; the escaping name lands inside the folder; ".." and the oversize picture
    // never land; kind 9 is downloaded but has no slot.
    EXPECT_EQ(ads.adsStore().icon->filePath, Creatives().string() + "/icon.png");
    EXPECT_EQ(ads.adsStore().videoPortrait->filePath, Creatives().string() + "/data.dat");
    EXPECT_FALSE(fs::exists(folder_.path() / "data.dat.tmp"));
    EXPECT_TRUE(ads.IsVideoRewardAdsReady());
    // The one full-screen picture of the campaign was the oversize one, so no interstitial is left
    // to show.
    EXPECT_FALSE(ads.IsInterstitialAdsReady());
    EXPECT_FALSE(ads.adsStore().videoLandscape);
    EXPECT_FALSE(fs::exists(Creatives() / "big.jpg"));
    EXPECT_TRUE(fs::exists(Creatives() / "nine.bin"));

    // The index holds what was downloaded, and a refresh with every file present does not rewrite it.
    const fs::path index = folder_.path() / AdInhouseController::INDEX_FILE;
    const std::string saved = ReadRequiredFile(index);
    EXPECT_THAT(saved, testing::StartsWith(R"({"icon":{"id":"camp-1","type":1,"fileName":"icon.png",)"));
    // With the index deleted, a rewrite would show up as a new file, so its absence after the
    // refresh proves that nothing was written.
    fs::remove(index);
    ads.RequestAds();
    ASSERT_TRUE(RealUntil([&] { return backend.Count(CAMPAIGN) >= 2; }));
    driver_.Step(5);
    EXPECT_FALSE(fs::exists(index));

    // A campaign of a portrait video alone leaves the icon in its slot; a deleted file makes its slot unusable.
    PutCampaign({Item(6, "other.mp4")});
    ads.RequestAds();
    ASSERT_TRUE(RealUntil([&] { return fs::exists(Creatives() / "other.mp4"); }));
    driver_.Step(3);
    EXPECT_TRUE(ads.GetAdsData(NuvexAdsType::Icon));
    // The file is removed behind the store's back. The slot is still filled, so the empty result
    // shows that the file is looked for when the data is asked for.
    fs::remove(Creatives() / "other.mp4");
    EXPECT_FALSE(ads.GetAdsData(NuvexAdsType::VideoAdPortrait));
    TakeErrors();
}

TEST_F(NuvexAdsTest, AFullFolderIsEmptiedAtStart) {
    for (const int files : {29, 30}) {
        fs::remove_all(Creatives());
        fs::create_directories(Creatives() / "sub");
        for (int i = 0; i < files; ++i) std::ofstream(Creatives() / std::to_string(i)) << i;
        AdInhouseController::RemoveFile(Creatives().string(), 30);
        // The folder also holds "sub", which counts as an entry but not towards the limit. With 29
        // files nothing is removed and 29 + 1 = 30 entries remain; with 30 the files go and the
        // subfolder alone is left.
        EXPECT_EQ(CountFiles(), files == 30 ? 1 : 30) << files;
    }
}

TEST_F(NuvexAdsTest, ViewsCountDownInRealTimeAndReportTheFirstTap) {
    PutCampaign({Item(5, "wide.png"), Item(7, "wide.mp4")});
    AdInhouseController& ads = Refreshed(2);
    std::vector<std::string> links;
    driver_.device().onLink = [&](const std::string& link) { links.push_back(link); };
    // Stops game time, as a game paused behind an ad would. A countdown fed by scaled time would
    // stay at its first number.
    Time::SetScale(0);

    ads.ShowInterstitial();
    ASSERT_TRUE(
        RealUntil([&] { return !Scenes::Instance().Active().GetAllInChildren<NuvexInterstitialAds>().empty(); }));
    NuvexInterstitialAds& picture = *Scenes::Instance().Active().GetAllInChildren<NuvexInterstitialAds>()[0];
    driver_.Step();
    std::vector<std::string> shown;
    // The number is read before each wait of one second, so five rounds give 5 down to 1. The
    // close button must stay hidden in all of them and appears after the last wait.
    for (int second = 0; second < 5; ++second) {
        shown.push_back(picture.countDownText->text());
        EXPECT_FALSE(picture.closeBtn->activeSelf());
        driver_.Wait(1);
    }
    EXPECT_THAT(shown, ElementsAre("5", "4", "3", "2", "1"));
    EXPECT_TRUE(picture.closeBtn->activeSelf());
    EXPECT_FALSE(picture.countDownCircle->object().activeSelf());
    int closes = 0;
    AdInhouseController::OnAdCloseEvent.Add(ads, [&](const NuvexAdsData&) { ++closes; });
    picture.OnClickClose();
    driver_.Step();
    EXPECT_EQ(closes, 1);

    int rewards = 0, closed = 0;
    ads.ShowVideoAds([&] { ++rewards; }, [&] { ++closed; });
    driver_.Step(2);
    auto videos = Scenes::Instance().Active().GetAllInChildren<NuvexVideoAds>();
    ASSERT_EQ(videos.size(), 1);
    NuvexVideoAds& video = *videos[0];
    EXPECT_TRUE(video.videoPlayer->IsPlaying());
    EXPECT_EQ(video.countDownText->text(), "10");
    // Two taps open the store link twice, but one click is reported. With the two showings that
    // makes three reports: act 1 for the picture, act 1 for the video and act 2 for the tap.
    video.OnClickAds();
    video.OnClickAds();
    // Half a second more than the countdown of 10, so that its end has surely been handled before
    // the buttons are checked.
    driver_.Wait(10.5);
    EXPECT_TRUE(video.closeBtn->activeSelf());
    EXPECT_TRUE(video.installBtn->activeSelf());
    EXPECT_THAT(links, ElementsAre("https://store.example.com/app", "https://store.example.com/app"));
    ASSERT_TRUE(RealUntil([&] { return backend.Count(INTERACT) >= 3; }));
    driver_.Step(3);
    std::vector<std::string> bodies;
    for (const Seen& seen : backend.Take(INTERACT)) bodies.push_back(seen.body);
    EXPECT_THAT(bodies,
                ElementsAre(R"({"campId":"camp-1","act":1,"type":5})", R"({"campId":"camp-1","act":1,"type":7})",
                            R"({"campId":"camp-1","act":2,"type":7})"));
    // Closed twice in the same frame, and the reward still comes once.
    video.OnClickClose();
    video.OnClickClose();
    driver_.Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closed, 0) << "a rewarded video does not also close";
    // The scale is static and so outlives the views, which is why it is put back to normal here.
    Time::SetScale(1);
}

}  // namespace
}  // namespace corvessa::nuvex_test

namespace corvessa::nuvex_test {
namespace {

TEST_F(NuvexAdsTest, ASlowBackendHoldsUpNoFrame) {
    LoggedIn();
    AdInhouseController& ads = MakeInHouse(Scenes::Instance().Active());
    // Both answers are held for 1500 ms, longer than the one second the source request waits, so
    // that request ends by its time-out and not by the "0" it would have received.
    backend.Put(CAMPAIGN, {200, R"({"id":"c","ads":[]})", 1500ms});
    backend.Put(SOURCE, {200, "0", 1500ms});
    Manager* manager = nullptr;
    BuildWhole([&] { manager = &Scenes::Instance().Active().AddChild("Ads").Add<Manager>(); });
    manager->adInhouseController = ads;
    driver_.Step();
    // Adds a second campaign request to the one the controller made when it started, which is why
    // at least two are awaited below.
    ads.RequestAds();
    manager->ShowVideoAds({}, {});
    // Also asks for a source, so two such requests are awaited. It does not add to the count of
    // videos not shown, which is expected to end at 1.
    manager->ShowInterstitial();
    // Both requests have reached the server, which sits on them, while the game goes on from frame to frame.
    ASSERT_TRUE(RealUntil([&] { return backend.Count(CAMPAIGN) >= 2 && backend.Count(SOURCE) == 2; }));
    // Had a frame waited for an answer, the time-out would have come by the end of these.
    driver_.Step(10);
    EXPECT_EQ(manager->notShown, 0) << "the answers are still out";
    // The time-out of one second gives the outside sources, of which there are none.
    ASSERT_TRUE(RealUntil([&] { return manager->notShown == 1; }, 4));
    TakeErrors();
}

}  // namespace
}  // namespace corvessa::nuvex_test
