/*
 * Drives the panel stack with noting panels in place of real ones and checks which calls each
 * panel gets, and in what order, when panels are shown, covered, raised or closed. Panels write to
 * the global Witness, which Calls empties, while errands write to the fixture's own `witness`, so
 * the two logs stay apart. The last tests cover cameras and canvas size.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/framework_test.h"
#include "framework/panels/gui_module.h"
#include "framework/panels/panel_registry.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UIPanelID;

// Arguments for a panel that name their target through kPanelId, so ShowPanel needs no separate
// id.
template <UIPanelID Id>
struct DErrand {
  static constexpr UIPanelID kPanelId = Id;
  Action onShow;
};

// Notes its calls as "<id> <call>".
class NotingPanel : public UIBase {
  void OnInit() override { Note("init"); }
  void OnShow(const PanelArgs& args) override {
    UIBase::OnShow(args);
    Note("show");
    // Runs inside OnShow, before ShowPanel returns, so an errand can act on a panel that is still
    // being shown. Without an errand for Loading the pointer is null.
    if (const auto* errand = args.Get<DErrand<Loading>>()) errand->onShow();
  }
  void OnHide() override { Note("hide"); }
  void OnReappear() override { Note("reappear"); }
  void OnClose() override {
    UIBase::OnClose();
    Note("close");
  }
  void OnDispose() override { Note("dispose"); }
  void Note(const char* call) {
    Global<Witness>().notes.push_back(fmt::format("{} {}", static_cast<int>(WindowID()), call));
  }
};

class PanelsTest : public FrameworkTest {
 protected:
  PanelsTest() {
    for (const PanelInfo& info : kPanels) {
      Global<PanelRegistry>().Add<NotingPanel>(info.id);
      // Invalid and StartAnim get no document, which is why showing them fails later on.
      if (info.id != Invalid && info.id != StartAnim) AddDocument(std::string(info.path), "node: {Rect: {}}");
    }
  }

  void BuildCanvas() {
    Build(R"(
      /base: {tag: BaseCamera, Camera: {}}
      /ui: {tag: UICamera, Camera: {}}
      /result: {tag: ResPageCamera, Camera: {}}
      /canvas:
        tag: UICanvas
        Canvas: {camera: /ui}
        CanvasScaler: {}
        /HideAllCav: {Rect: fill}
        /NormalCav: {Rect: fill}
        /PopupCav: {Rect: fill}
    )");
  }
  void StartGui() {
    BuildCanvas();
    Gui().Start();
  }
  // Throws away the calls made while the stack is built, so a test sees just those of its own
  // steps.
  void Stack(std::initializer_list<UIPanelID> ids) {
    StartGui();
    for (const UIPanelID id : ids) Gui().ShowPanel(id);
    Calls();
  }
  static std::vector<std::string> Calls() { return Global<Witness>().Take(); }
};

TEST_F(PanelsTest, StartUpEndsOnTheTitle) {
  // Gui().Start() is not called here, since the title must come up through GameCore alone.
  BuildCanvas();
  Build("GameCore: {}");
  StderrOf([&] { Step(); });  // This pack has no tables.
  EXPECT_THAT(Calls(), ElementsAre("3 init", "3 show"));
}

TEST_F(PanelsTest, AHideAllPanelReplacesTheWholeStack) {
  Stack({Init, Loading});
  const Ref<UIBase> hud = Gui().ShowPanel(KiruInteract);
  // The new panel is initialised before the old ones go from the top down, and it is shown once
  // they are gone.
  EXPECT_THAT(Calls(), ElementsAre("11 init", "13 close", "13 dispose", "3 close", "3 dispose", "11 show"));
  EXPECT_EQ(hud->GetNode().Parent()->Name(), "HideAllCav");
  EXPECT_EQ(Gui().CurStackBotID(), KiruInteract);
  EXPECT_EQ(Gui().CavPopup()->ChildCount(), 0);
}

TEST_F(PanelsTest, ShowingTheBottomClearsTheStackAndTellsItNothing) {
  Stack({KiruInteract});
  Gui().ShowPanel(Bigmap);
  EXPECT_THAT(Calls(), ElementsAre("8 init", "11 hide", "8 show"));
  // The bottom panel is already there, so nothing is returned, and it gets no reappear when Bigmap
  // above it is disposed.
  EXPECT_FALSE(Gui().ShowPanel(KiruInteract));
  EXPECT_THAT(Calls(), ElementsAre("8 close", "8 dispose"));
  EXPECT_EQ(Gui().CurShowPanelID(), KiruInteract);
}

TEST_F(PanelsTest, ThePanelThatIsCurrentDropsItsRecordAndAClosedOneIsKept) {
  Stack({KiruInteract, Bigmap});
  const Ref<UIBase> cover = Gui().ShowPanel(DErrand<Loading>{witness.Noting("first")});
  // Loading is current already, so the same panel comes back and the new errand never runs.
  EXPECT_EQ(Gui().ShowPanel(DErrand<Loading>{witness.Noting("dropped")}), cover);
  Calls();
  Gui().ClosePanel(Loading, EUIpanelCloseType::Default);
  EXPECT_THAT(Calls(), ElementsAre("13 close"));
  EXPECT_EQ(Gui().CurShowPanelID(), Bigmap);
  // A default close keeps the panel and parks it at x = 10000. The next show brings back the same
  // object without building another.
  EXPECT_THAT(cover->RTransform().AnchoredPosition(), IsNear2D(10000, 0));

  EXPECT_EQ(Gui().ShowPanel(DErrand<Loading>{witness.Noting("again")}), cover);
  EXPECT_THAT(cover->RTransform().AnchoredPosition(), IsNear2D(0, 0));
  EXPECT_THAT(witness.notes, ElementsAre("first", "again"));
}

TEST_F(PanelsTest, RaisingAStackedPanelDisposesOnlyHigherLayers) {
  Stack({KiruInteract, Bigmap, GameIntro, Loading});
  // Loading is closed, but GameIntro shares Bigmap's parent and stays. Bigmap moves above it, from
  // sibling 0 to 1, and in the stack as well, so disposing Bigmap later makes GameIntro current.
  const Ref<UIBase> map = Gui().ShowPanel(Bigmap);
  EXPECT_THAT(Calls(), ElementsAre("13 close", "13 dispose", "8 reappear"));
  EXPECT_EQ(map->GetNode().SiblingIndex(), 1);
  Gui().ClosePanel(Bigmap, EUIpanelCloseType::Dispose);
  EXPECT_EQ(Gui().CurShowPanelID(), GameIntro);
}

TEST_F(PanelsTest, AnOverlayStaysOutsideTheStack) {
  Stack({KiruInteract, MiniGameLoading, GameIntro});
  // The overlay reports itself as current while it is up, yet GameIntro gets neither a hide when
  // it comes nor a reappear when it goes.
  Gui().ShowPanel(MiniGameLoading);
  EXPECT_EQ(Gui().CurShowPanelID(), MiniGameLoading);
  Gui().ClosePanel(MiniGameLoading, EUIpanelCloseType::Dispose);
  EXPECT_THAT(Calls(), ElementsAre("2 show", "2 close", "2 dispose"));
  EXPECT_EQ(Gui().CurShowPanelID(), GameIntro);
}

TEST_F(PanelsTest, APanelThatCannotBeLoadedChangesNothing) {
  Stack({KiruInteract, Bigmap});
  // Two ids without a document and one outside the known ids. Bigmap must not even be told to
  // hide, so the load has to succeed before the stack is touched.
  for (const UIPanelID id : {Invalid, StartAnim, UIPanelID{99}}) EXPECT_FALSE(Gui().ShowPanel(id));
  Gui().ClosePanel(Medal, EUIpanelCloseType::Dispose);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(Gui().CurShowPanelID(), Bigmap);
  EXPECT_EQ(Gui().CurStackBotID(), KiruInteract);
}

TEST_F(PanelsTest, APanelThatDisposesItselfWhileShowingIsNotStacked) {
  Stack({KiruInteract});
  // The errand disposes the panel during its own OnShow, so ShowPanel has nothing to return and
  // must not push it.
  EXPECT_FALSE(
      Gui().ShowPanel(DErrand<Loading>{[] { Gui().ClosePanel(Loading, EUIpanelCloseType::Dispose); }}));
  EXPECT_EQ(Gui().CurShowPanelID(), KiruInteract);
}

TEST_F(PanelsTest, CamerasFollowTheirEvents) {
  StartGui();
  EXPECT_FALSE(Gui().ResPageCamera()->GetNode().IsActive());
  // The two cameras get opposite values, so an event that reached the wrong one would show.
  for (const bool on : {false, true}) {
    Events().Dispatch<EGameEvent::UPDATE_BASECAMERA_STATE>(on);
    Events().Dispatch<EGameEvent::UPDATE_UICAMERA_STATE>(!on);
    EXPECT_EQ(Gui().BaseCamera()->GetNode().IsActive(), on);
    EXPECT_EQ(Gui().UICamera()->GetNode().IsActive(), !on);
  }
}

class PanelScreenTest : public PanelsTest,
                        public testing::WithParamInterface<std::pair<LogicalScreen, Vec2>> {};

TEST_P(PanelScreenTest, PanelsFillTheAdaptedCanvas) {
  const auto [screen, canvas] = GetParam();
  // Set before StartGui, so that the canvas is adapted to this screen from the start.
  Global<LogicalScreen>() = screen;
  StartGui();
  EXPECT_EQ(Gui().CurAdaptedScreenSize(), canvas);
  EXPECT_FLOAT_EQ(Gui().AdaptedSizeRate(), canvas.x / screen.width);
  EXPECT_THAT(Gui().ShowPanel(Init)->RTransform().Size(), IsNear2D(canvas.x, canvas.y));
}

// The wide screen keeps its size, a rate of 1. The 4:3 one shrinks to a width of 1920, a rate of
// 1920 / 2048 = 0.9375, which turns 1536 into 1440.
INSTANTIATE_TEST_SUITE_P(Screens, PanelScreenTest,
                         testing::Values(std::pair(LogicalScreen{2400, 1080}, Vec2(2400, 1080)),
                                         std::pair(LogicalScreen{2048, 1536}, Vec2(1920, 1440))));

}  // namespace
}  // namespace kiru
