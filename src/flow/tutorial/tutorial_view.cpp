/*
 * Builds the object tree of a tutorial from its data: a screen, a group with one child per step,
 * and a closing step that reports completion. For each step with a view, the builders create the
 * shade, tap area, pointer and speech, or a panel instead, and collect references in a StepView.
 * BuildStep then adds the state component that fits the step's kind, copies those references into
 * it and connects taps to it. The tap area has to be built before the speech, which takes a
 * reference to it. The parts listed in `childs` are left hidden, for the state to show.
 */
#include <fmt/format.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/rig.h"
#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_target.h"
#include "flow/tutorial/tutorial_views.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// Shared by the four dimming pieces and the spotlight frame, which must match to look like one
// surface.
constexpr Color SHADE = Color::Hex(0x24122b, 0.5f);
constexpr float BUBBLE_TEXT_WIDTH = 470;
constexpr float HOST_SCALE = 1.75f;
/// Who speaks: the hotel's concierge, in the clerk's second uniform.
constexpr std::string_view HOST_SKIN = "1";

/// The concierge below `host`, playing `clip` each time she is shown.
void HostFigure(Object& host, std::string_view clip) {
    Object& figure = host.AddChild("Figure");
    figure.scale = Vec2{HOST_SCALE};
    Rig& rig = AddUiRig(figure, "clerk");
    rig.SetSkin(HOST_SKIN);
    auto& plays = figure.Add<PlayOnShow>();
    plays.animator = rig;
    // Copied into a string, since the component keeps the name long after the view passed in may
    // be gone.
    plays.clip = std::string(clip);
}

/// What a step's view hands on to its state.
struct StepView {
    std::vector<Ref<Object>> childs;
    Ref<Label> dialog;
    Ref<Animator> childAnimator;
    Ref<TutorialTapArea> tapArea;
    /// A panel's button, which closes it.
    Ref<Button> closer;
};

// An explicit `point` wins over the tap target. Shade, pointer and speech placement all ask here,
// so they agree on one spot even when the tap is expected elsewhere.
const TutorialTarget& PointedAt(const TutorialStepData& step) {
    return step.point ? *step.point : step.tap;
}

void BuildShade(Object& step, const TutorialStepData& data, StepView& view) {
    Object& shade = kit::Group(step, "Shade");
    shade.Add<Animator>("tutorial_shade", TimeBase::Real);
    auto& dims = shade.Add<TutorialShade>();
    dims.target = PointedAt(data);
    // The order matters: TutorialShade expects its pieces as above, below, left and right.
    for (const char* side : {"Above", "Below", "Left", "Right"}) {
        Image& piece = kit::Picture(shade, side, "ui/white");
        piece.color = SHADE;
        dims.pieces.emplace_back(piece.object());
    }
    Image& frame = kit::Picture(shade, "Spotlight", "tutorial/spotlight");
    frame.color = SHADE;
    dims.frame = frame.object();
    view.childs.emplace_back(shade);
}

void BuildTapArea(Object& step, const TutorialStepData& data, StepView& view) {
    Object& object = kit::Group(step, "TutorialTap");
    auto& area = object.Add<TutorialTapArea>();
    // Uses the tap target itself, not PointedAt: a step may point at a station and still go on at
    // a tap anywhere.
    area.target = data.tap;
    view.tapArea = area;
    view.childs.emplace_back(object);
}

void BuildPointer(Object& step, const TutorialStepData& data, StepView& view) {
    // With "anywhere" there is no spot for a finger, so the step gets no pointer at all.
    if (PointedAt(data).IsAnywhere()) return;
    Object& pointer = step.AddChild("Pointer");
    auto& follows = pointer.Add<TutorialPointer>();
    follows.target = PointedAt(data);
    Object& look = pointer.AddChild("Look");
    look.Add<Animator>("tutorial_hand", TimeBase::Real);
    // Sprites at their own size, with the finger's tip on the pivot; reference pixels below a canvas.
    look.AddChild("Ring").Add<SpriteRenderer>(FindSprite("tutorial/tap_ring"), 1);
    look.AddChild("Hand").Add<SpriteRenderer>(FindSprite("tutorial/hand"), 1);
    follows.look = look;
    view.childs.emplace_back(pointer);
}

/// The host at the side, and what it says in a bubble beside it.
void BuildSpeech(Object& step, const TutorialStepData& data, StepView& view) {
    Object& speech = step.AddChild("Speech");
    Box::Of(speech).Sized(760, 236).pivot = Anchor::CENTER;
    auto& animator = speech.Add<Animator>("tutorial_speech", TimeBase::Real);
    auto& placement = speech.Add<SpeechPlacement>();
    placement.pointed = PointedAt(data);
    // Null for a bubble step, which has no tap area; the placement then has just `pointed` to go
    // by.
    placement.area = view.tapArea;

    Object& host = speech.AddChild("Host");
    Box::Of(host).Sized(0, 0).At({0.12f, 0}, {0, 8});
    HostFigure(host, "Greet");

    Image& bubble = kit::Picture(speech, "Bubble", "ui/bubble");
    Box::Of(bubble).Sized(AUTO, AUTO).At(Anchor::RIGHT, {-8, 8});
    auto& column = bubble.object().Add<Stack>(Stack::Flow::Column, 6, Insets{30, 22, 30, 24});
    column.align = Align::Start;
    // The key is also passed as the fallback text.
    Label& text = kit::Text(bubble, "Text", Tr(data.key, data.key), theme::BODY.Aligned(Align::Start));
    Box::Of(text).Sized(BUBBLE_TEXT_WIDTH, AUTO);
    view.dialog = text;
    // The hint appears when a tap anywhere moves the step on. A bubble step is left out because no
    // tap is bound to it, and a step that waits for a tap on, say, "room" is left out because
    // other taps do not count.
    if (data.kind != "bubble" && data.tap.IsAnywhere()) {
        Label& hint =
            kit::Text(bubble, "Hint", Tr("tutorial_tap_to_go_on"), theme::HEADING.Sized(20).Colored(theme::MUTED));
        Box::Of(hint).Sized(BUBBLE_TEXT_WIDTH, 26);
        hint.SetStyle(hint.style().Aligned(Align::End));
    }
    Image& tail = kit::Picture(bubble, "Tail", "ui/bubble_tail");
    // Floating takes the tail out of the bubble's column, so it is not laid out as one more row
    // under the text.
    Box::Of(tail).floating = true;
    Box::Of(tail).At(Anchor::LEFT, {2, -30});
    tail.object().rotation = -90;

    view.childAnimator = animator;
    view.childs.emplace_back(speech);
}

/// A framed dialog under a ribbon, with an icon, the text and a button that closes it.
void BuildPanel(Object& step, const TutorialStepData& data, StepView& view) {
    Object& root = kit::Group(step, "Panel");
    Stack& body = kit::Dialog(root, Tr(data.title, data.title), 620, kit::Secondary);
    Stack& well = kit::Well(body);
    well.align = Align::Center;
    if (!data.icon.empty()) kit::Icon(well, "Icon", data.icon, 96);
    view.dialog = kit::Paragraph(well, Tr(data.key, data.key));
    // A panel has no tap area; this button takes its place as what moves the step on.
    view.closer = kit::Button(body, "Continue", kit::Primary, Tr("tutorial_got_it"));
    Box::Of(view.closer->object()).Sized(260, 80);
    // The host peeks out beside the panel.
    Object& host = root.Need("Window").AddChild("Host");
    Box::Of(host).Sized(0, 0).floating = true;
    Box::Of(host).At(Anchor::BOTTOM_LEFT, {-70, 6});
    HostFigure(host, "Wave");
    // This builder adds no animator to the root itself, so it hands on the one found there after
    // the kit calls above.
    view.childAnimator = root.Get<Animator>();
    view.childs.emplace_back(root);
}

// Fills the fields that the states with a view have in common. As a template it needs the state
// types to share these member names, not a base class that declares them.
template <class Step>
void Hand(Step& state, const StepView& view, const TutorialStepData& data) {
    state.key = data.key;
    state.delay = data.delay;
    state.dialog = view.dialog;
    state.childs = view.childs;
}

void BuildStep(Object& machine, const TutorialStepData& data, int index) {
    Object& step = kit::Group(machine, fmt::format("Step{}_{}", index, data.kind));
    const YarroMessageType message = MessageTypeNamed(data.message).value_or(YarroMessageType::OnGameStart);
    // A delay step shows nothing, so it returns before any view is made and its state gets just a
    // message type and a time.
    if (data.kind == "delay") {
        auto& state = step.Add<DelayTutorialState>();
        state.messageType = message;
        state.delay = data.delay;
        return;
    }

    StepView view;
    // A bubble step keeps its bubble even if its look says "panel": its state gets no tap binding,
    // so a panel's button would do nothing.
    const bool panel = data.look == "panel" && data.kind != "bubble";
    if (!panel) {
        // The one case without a shade is a bubble that neither blocks nor points at anything.
        // With `blocks` off and the target "anywhere", such a step consists of its speech alone.
        if (data.kind != "bubble" || data.blocks || !PointedAt(data).IsAnywhere()) BuildShade(step, data, view);
        if (data.kind != "bubble") {
            BuildTapArea(step, data, view);
        } else if (data.blocks) {
            // A blocking bubble has no tap area to keep fingers off the game, so a plain blocker
            // does that. It is listed in `childs` and so is hidden with the rest.
            view.childs.emplace_back(kit::Blocker(step, "Blocker"));
        }
        BuildPointer(step, data, view);
        BuildSpeech(step, data, view);
    } else {
        BuildPanel(step, data, view);
    }

    // Serves both looks, since a step has either a tap area or a panel button and the other
    // reference stays null. Both lead to the same method of the state.
    const auto bindTap = [&view](auto& state) {
        if (view.tapArea) view.tapArea->onTap.Add(state, [&state] { state.OnClickChangeState(); });
        if (view.closer) view.closer->onClick.Add(state, [&state] { state.OnClickChangeState(); });
    };
    if (data.kind == "greeting") {
        auto& state = step.Add<GreetingTutorialState>();
        Hand(state, view, data);
        state.childAnimator = view.childAnimator;
        bindTap(state);
    } else if (data.kind == "event") {
        auto& state = step.Add<EventTutorialState>();
        Hand(state, view, data);
        state.messageType = message;
        bindTap(state);
    } else if (data.kind == "bubble") {
        auto& state = step.Add<BubbleTutorialState>();
        Hand(state, view, data);
    } else {
        auto& state = step.Add<TapTutorialState>();
        Hand(state, view, data);
        state.tapArea = view.tapArea;
        state.childAnimator = view.childAnimator;
        // Not listed in `childs`, so the loop below does not hide it; the state gets its own
        // reference to handle it.
        state.waitingBlocker = kit::Blocker(step, "Waiting");
        bindTap(state);
    }
    // Done last, when the state already holds its references and can bring the parts back.
    for (const auto& child : view.childs) child->SetActive(false);
}

}  // namespace

Object& BuildTutorial(Object& parent, const TutorialData& tutorial) {
    Object& root = kit::Screen(parent, "Tutorial", theme::TUTORIAL);
    Object& machine = kit::Group(root, "Steps");
    for (std::size_t i = 0; i < tutorial.steps.size(); ++i) BuildStep(machine, tutorial.steps[i], int(i));
    // Added after the steps so that it is the last state. A tutorial without steps has this one
    // alone and completes straight away.
    kit::Group(machine, "Complete").Add<TutorialCompleteNotification>();
    auto& owner = root.Add<TutorialRoot>();
    // The machine is added once all its states exist, because the first one runs at once. Two
    // steps give it Step0, Step1 and Complete, in that order.
    owner.steps = machine.Add<StateMachine>();
    root.Add<TutorialCameraAssign>();
    return root;
}

Object& BuildTutorialNamed(Object& parent, const std::string& name) {
    const auto& all = Tutorials().tutorials;
    const auto found = all.find(name);
    // The conditional yields a temporary copy on both branches, gone once the call returns, so the
    // builders copy what they keep.
    return BuildTutorial(parent, found != all.end() ? found->second : TutorialData{});
}

}  // namespace corvessa
