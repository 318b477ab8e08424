/*
 * Builds the objects of the ladder screen and the starter gift in code and hands their parts to
 * the components that drive them. Texts and pictures set here are mostly first values, which the
 * components replace once they are enabled. The order of building matters: the track must be the
 * list's first child, the steps follow in ladder order, and a step's component is set up only
 * after its parts are wired.
 */
#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/free_gems/free_gem_ad_panel.h"
#include "liveops/free_gems/free_gem_views.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// A step is as wide as the bar's share of one video, so that the marker stands by the step that it has reached.
constexpr float STEP_WIDTH = 240;
// Shared with the track, so that the bar and the check points are placed from the same bottom
// edge.
constexpr float STEP_HEIGHT = 216;
// Used for the tile and for the mask over it, which must match. In a step 240 wide it leaves 50
// between neighbouring tiles.
constexpr Vec2 TILE_SIZE{190, 136};
// Shows a little over four steps at a time; all 20 take 20 * 240 = 4800, so the list has to
// scroll.
constexpr Vec2 LIST_SIZE{1060, 226};

// Builds one step and registers it with the panel. It must be called once per step, in ladder
// order, because the step takes its index from its place among the content's children.
void Step(Object& content, FreeGemAdPanel& panel) {
    Object& root = content.AddChild("Step");
    Box::Of(root).Sized(STEP_WIDTH, STEP_HEIGHT);

    // Behind the tile: the glow of the next step to earn.
    Object& effect = Box::Of(root.AddChild("Effect", {0, 30})).Sized(230, 230).object();
    effect.Add<Image>(FindSprite("free_gems/step_glow"));
    effect.Add<Animator>("free_gem_glow", TimeBase::Real);

    Image& tile = kit::Picture(root, "Background", "free_gems/step_plain");
    Box::Of(tile).Sized(TILE_SIZE.x, TILE_SIZE.y).CenteredOn(Anchor::TOP, {0, -76});
    Stack& inside = kit::Column(tile, 2, "Inside");
    Image& icon = kit::Icon(inside, "Icon", "ui/icon_gem", 72);
    // Stays empty until the step is enabled, which writes the amount and swaps the gem icon for
    // the pack's own.
    Label& amount = kit::Text(inside, "Content", "", theme::HEADING.Sized(30));
    Box::Of(amount).Sized(TILE_SIZE.x - 20, 40);

    // Same size and place as the tile and added after it, so that it covers the tile once the step
    // is earned; the tick comes after the mask to stay visible on it.
    Image& mask = kit::Picture(root, "Mask", "free_gems/step_done");
    Box::Of(mask).Sized(TILE_SIZE.x, TILE_SIZE.y).CenteredOn(Anchor::TOP, {0, -76});
    Image& tick = kit::Icon(root, "Tick", "ui/icon_check", 70);
    Box::Of(tick).CenteredOn(Anchor::TOP, {0, -76});

    Image& point = kit::Icon(root, "CheckPoint", "free_gems/checkpoint_open", 52);
    Box::Of(point).CenteredOn(Anchor::BOTTOM, {0, 30});
    Label& number = kit::Text(point, "Number", "", theme::ON_COLOR.Sized(22));
    Box::Of(number).Sized(44, 30);

    // The component sits on the root, whose place among its siblings it reads as the step's
    // position.
    auto& step = root.Add<AdRewardElement>();
    step.tickIcon = tick.object();
    step.mask = mask.object();
    step.effect = effect;
    step.icon = icon;
    step.checkPointImage = point;
    step.background = tile;
    step.content = amount;
    step.checkPointText = number;
    // The order must be that of `RewardIcon`, since the step uses the enum's value as the index.
    std::ranges::copy(RewardIconSprites(), step.itemIcons.begin());
    // The places matter in both pairs: the step picks 0 or 1, for done in the first and for every
    // fifth step in the second.
    step.checkPointSprites = {FindSprite("free_gems/checkpoint_open"), FindSprite("free_gems/checkpoint_done")};
    step.backgroundSprites = {FindSprite("free_gems/step_plain"), FindSprite("free_gems/step_gold")};
    // Set up now that its place among the steps and its pictures are known.
    step.OnCreate();
    // Kept by the panel so that it can redraw the steps after a daily reset or a claim.
    panel.elements.emplace_back(step);
}

}  // namespace

FreeGemPack& BuildFreeGemPack(Object& parent) {
    Stack& card = kit::Card(parent, "FreeGemPack");
    card.flow = Stack::Flow::Row;
    card.gap = 12;
    kit::Icon(card, "Gift", "ui/icon_gift", 64);
    Stack& words = kit::Column(card, 4, "Words");
    Box::Of(kit::Text(words, "Title", Tr("free_gem_starter", "Starter gift"), theme::HEADING.Sized(24))).Sized(150, 32);
    Stack& amount = kit::Row(words, 4, "Amount");
    kit::Icon(amount, "Gem", "ui/icon_gem", 34);
    // The number comes from the same constant as the gift itself, so the label reads x60 and
    // follows a change of it.
    kit::Text(amount, "Count", Tr("free_gem_starter_amount", "x{0}").With(FreeGemPack::GEMS), theme::HEADING.Sized(26));
    // Put on the card itself, because the component hides its own object: claiming takes the whole
    // card away, not just the button.
    auto& gift = card.object().Add<FreeGemPack>();
    gift.rewardPanelTemplate = RewardPanelTemplate;
    Box::Of(kit::Button(card, "Claim", kit::Primary, Tr("free_gem_claim", "Claim"), gift, &FreeGemPack::OnClickClaim))
        .Sized(140, 64);
    // Called once the card is complete; it hides the card at once if the gift was claimed earlier.
    gift.OnCreate();
    return gift;
}

FreeGemAdPanel& BuildFreeGemState(Object& machine) {
    Object& root = kit::Screen(machine, "FreeGemState", theme::PANEL);
    auto& panel = root.Add<FreeGemAdPanel>();
    panel.rewardTemplate = RewardPanelTemplate;

    Stack& body = kit::Dialog(root, Tr("free_gem_title", "Free Gems"), 1140, kit::Primary);
    body.gap = 14;
    body.align = Align::Center;

    Stack& head = kit::Row(body, 24, "Head");
    kit::Icon(head, "Television", "free_gems/video_gems", 112);
    Stack& words = kit::Column(head, 8, "Words");
    // This text, the finished one and the first value of the count spell out the number 20. They
    // do not follow `STEPS` and have to be changed along with it.
    Label& normal = kit::Paragraph(words,
                                   Tr("free_gem_normal",
                                      "Watch a video to earn the next step. There are "
                                      "20 steps every day!"),
                                   "NormalDes");
    Box::Of(normal).Sized(440, 70);
    panel.normalDes = normal.object();
    Label& finished = kit::Paragraph(
        words, Tr("free_gem_finished", "All 20 steps are yours today. A new ladder starts tomorrow!"), "FinishDes");
    // As large as the normal text, which it replaces, so the swap does not move what stands below.
    Box::Of(finished).Sized(440, 70);
    panel.finishDes = finished.object();
    // Hidden until the panel's setup chooses between the two texts, so that they are not seen
    // together before then.
    panel.finishDes->SetActive(false);
    Stack& clock = kit::Row(words, 10, "Clock");
    kit::Icon(clock, "Icon", "ui/icon_clock", 40);
    panel.countDownText = kit::Text(clock, "CountDown", "00:00:00", theme::HEADING.Sized(30));
    Box::Of(*panel.countDownText).Sized(150, 40);
    panel.countText = kit::Text(clock, "Count", "0/20", theme::HEADING.Sized(30));
    Box::Of(*panel.countText).Sized(110, 40);
    BuildFreeGemPack(head);

    ScrollView& list = kit::ScrollList(body, "Items", LIST_SIZE, Stack::Flow::Row);
    Object& content = list.content->object();
    // With no gap, step i starts at exactly i * 240, the spacing that the track beside them counts
    // on.
    content.Need<Stack>().gap = 0;
    panel.items = list;
    // The content's first child holds the bar, which runs under every step's check point.
    Object& track = content.AddChild("Track");
    // Without width it takes no room in the row, so the first step still starts at 0.
    Box::Of(track).Sized(0, STEP_HEIGHT);
    Image& fill = kit::Bar(track, "ProgressBar", FreeGemAdPanel::MARKER_SPAN);
    // The frame around the fill is what gets moved. It starts at 120, the middle of the first
    // step, and so under its check point.
    Box::Of(*fill.object().parent()).At(Anchor::BOTTOM_LEFT, {STEP_WIDTH / 2, 18});
    panel.progressBar = fill;
    // A child of the frame and not of the fill, since the panel places it by distance from the
    // frame's left end.
    Image& marker = kit::Icon(*fill.object().parent(), "Marker", "free_gems/marker", 64);
    marker.object().Add<Animator>("free_gem_marker", TimeBase::Real);
    panel.skeleton = marker.object();
    for (int i = 0; i < FreeGemAdPanel::STEPS; ++i) Step(content, panel);

    Button& watch =
        kit::WithIcon(kit::Button(body, "WatchAds", kit::Primary, Tr("free_gem_watch", "Watch")), "ui/icon_video");
    watch.onClick.Add(panel, &FreeGemAdPanel::OnClickFreeGem);
    // The panel fades the button's first two children, so the caption and then the icon must
    // remain its first ones.
    panel.watchAdsBtn = watch.object();

    kit::CloseButton(body).onClick.Add(panel, &FreeGemAdPanel::OnClickClose);
    return panel;
}

}  // namespace corvessa
