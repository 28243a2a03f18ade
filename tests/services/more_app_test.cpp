/*
 * Runs the promotion lists against a web server on the loopback address and checks which icons
 * appear, where, and what a bad answer leaves behind. A test serves a document, loads the lists,
 * waits until they settle, then taps the icons; the browser hook collects the last character of
 * each opened address, so a list reads as a string such as 1234. The handlers run on the server's
 * threads and share the document, status and last target with the test under a mutex. Waiting
 * loops sleep in real time as well as stepping the game, because answers come from those threads.
 */
#include "services/promotion/more_app.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/render/bitmaps.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/game_content_test.h"
#include "framework/panels/gui_module.h"
#include "platform/address.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace kiru {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

// Serves `document` at /apps, a picture for each /N.png, and nonsense for /broken.png.
class MoreAppTest : public GameContentTest {
 protected:
  MoreAppTest() {
    // Keeps a proxy named in the environment from taking the requests meant for the local server.
    setenv("no_proxy", "127.0.0.1", 1);
    const std::filesystem::path png = folder.Path() / "icon.png";
    // Twice as wide as it is high, so the size tests can tell that a picture was fitted to its
    // slot.
    WritePng(TransparentBitmap(430, 215), png);
    server.Get("/apps", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      lastTarget = request.target;
      response.status = status;
      response.set_content(document, "application/json");
    });
    // The file is read once and its bytes are kept in the handler, so every numbered icon and the
    // default badge get the same picture.
    server.Get(R"(/\d+\.png)", [picture = *ReadWholeFile(png)](const auto&, httplib::Response& response) {
      response.set_content(picture, "image/png");
    });
    server.Get("/broken.png", [this](const auto&, httplib::Response& response) {
      ++brokenRequests;
      response.set_content("\x89PNG nonsense", "image/png");
    });
    // A picture of measures given in its name, as small a file as its measures allow.
    server.Get(R"(/(\d+)x(\d+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
      // The slash is cut off because joining a path that begins with one would replace the folder
      // instead of adding to it.
      const std::filesystem::path file = folder.Path() / (request.matches[0].str().substr(1));
      WritePng(TransparentBitmap(std::stoi(request.matches[1]), std::stoi(request.matches[2])), file);
      response.set_content(*ReadWholeFile(file, 64 << 20), "image/png");
    });
    server.Get("/deep", [](const auto&, httplib::Response& response) {
      response.set_content(std::string(8 << 20, '['), "application/json");
    });
    // Five times longer than the 0.1 seconds that the timeout test allows.
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(500ms); });
    server.Get("/escape",
               [png](const auto&, auto& response) { response.set_redirect("file://" + png.string()); });
    // The port is bound before the thread starts, since the base address needs its number. Nothing
    // may be requested until the server runs.
    base = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    LoadMain();
    // Set once the main scene is loaded; a test that wants another address replaces it before it
    // calls Load.
    Global<Settings>().moreAppsAddress = base + "apps";
    // Only the last character is kept, so an app's number has to be a single digit to be
    // recognised.
    Global<Browser>().open = [this](const std::string& address) { opened += address.back(); };
  }
  // Listening returns only after the stop; without it, joining the thread on destruction would
  // wait for ever.
  ~MoreAppTest() override { server.stop(); }

  void Serve(std::string text, int withStatus = 200) {
    const std::scoped_lock lock(mutex);
    document = std::move(text);
    status = withStatus;
  }
  // Catalogue(2) lists 1.png and 2.png with links ending in /1 and /2; the badge goes under
  // "more". Pictures are named relative to the base address.
  std::string Catalogue(int apps, std::string_view badge = "0.png") const {
    std::string list;
    for (int i = 1; i <= apps; ++i) {
      list += fmt::format(R"({}{{"icon": "{}.png", "link": "https://a.test/{}"}})", i > 1 ? "," : "", i, i);
    }
    return fmt::format(R"({{"baseUrl": "{}", "more": "{}", "apps": [{}]}})", base, badge, list);
  }

  // Gives up after 10000 turns and then fails the expectation, but the test goes on.
  void StepUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 10000 && !condition(); ++i, Step()) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(condition());
  }
  // The author's changes are made straight after the lists are instantiated and before any step,
  // so they are in place when the lists are built. A former root is destroyed first.
  void Load(const std::function<void(MoreApp&)>& author = [](MoreApp&) {}) {
    if (root) root->Destroy();
    root = Instantiate("services/more_app", Gui().CavNormal());
    author(*root->Require<MoreApp>());
    StepUntil([this] { return root->Require<MoreApp>()->IsSettled(); });
  }
  // Taps each icon of the list when it has arrived, and gives the numbers of the apps that were opened.
  std::string AppsIn(std::string_view list) {
    opened.clear();
    for (const Ref<Node>& view : root->Require(list)->Children()) {
      // A target becomes active only once its picture has arrived, so the icons are waited for one
      // by one, in list order.
      StepUntil([&] { return view->Require("target")->IsActiveInHierarchy(); });
      view->Require<Button>("target")->onClick.Raise();
    }
    return opened;
  }
  Ref<Sprite> BadgeOn(const Ref<Node>& lists) {
    const Ref<Node> badge = lists->Require("r/item_0/target/moreapp");
    StepUntil([&] { return badge->IsActive(); });
    return badge->Require<Image>()->GetSprite();
  }

  std::mutex mutex;
  std::string base, document, lastTarget, opened;
  int status = 200;
  std::atomic<int> brokenRequests = 0;
  httplib::Server server;
  std::jthread thread;
  Ref<Node> root;
};

// On a phone the right list takes four: of nine apps it shows 1 to 4, the left 5 to 8, and the
// ninth is left out. A model with "PAD" in it gives the right list five, so of six apps one goes
// left.
TEST_F(MoreAppTest, TheMainListFillsFirstAndTheSecondGoesOnFromThere) {
  const struct {
    int apps;
    const char *model, *right, *left;
  } cases[] = {
      {9, "phone", "1234", "5678"}, {6, " PAD 2", "12345", "6"}, {3, "phone", "123", "3"}, {0, "", "", ""}};
  for (const auto& [apps, model, right, left] : cases) {
    Serve(Catalogue(apps));
    Global<Device>().SetModel(model);
    Load([](MoreApp& lists) {
      lists.Rlayout = EAppIconLayout::Default;
      lists.LborderRange = {100, 60};
    });
    EXPECT_EQ(AppsIn("r"), right);
    EXPECT_EQ(AppsIn("l"), left);
    // This border range puts the left list at -20 in every case, even when it is empty.
    EXPECT_NEAR(root->Require<UiRect>("l")->AnchoredPosition().y, -20, 0.01);
  }
}

TEST_F(MoreAppTest, IconsLeanFitTheirSlotAndCarryTheBadge) {
  Serve(Catalogue(6));
  Time().SetLocalTime({2025, 6, 1, 14, 5, 9});
  // Without the second list, apps 5 and 6 are not shown anywhere.
  Load([](MoreApp& lists) { lists.IfShowSubList = false; });
  EXPECT_EQ(AppsIn("r") + AppsIn("l"), "1234");
  EXPECT_NEAR(root->Require("r/item_0/target")->LocalRotation(), 8, 0.01);
  // 352 degrees is 8 the other way, so neighbouring icons lean apart.
  EXPECT_NEAR(root->Require("r/item_1/target")->LocalRotation(), 352, 0.01);
  EXPECT_NEAR(root->Require<UiRect>("r/item_0/target")->Size().x, 215, 0.01);
  EXPECT_TRUE(root->Require("r/item_0/target/moreapp")->IsActive());
  // The server's thread writes the target, so it is read under the lock. The time 14:05:09 becomes
  // 020509, with the hour on a twelve-hour clock.
  const std::scoped_lock lock(mutex);
  EXPECT_EQ(lastTarget, "/apps?app_id=org.kiru.town&platform=android&_cache=020509");
}

// One list takes all seven, past the four that the right list holds on a phone, and the usual
// right list is switched off.
TEST_F(MoreAppTest, TheSeasonalListHoldsThemAllUpright) {
  Serve(Catalogue(7));
  Load([](MoreApp& lists) { lists.IfChristmas = true; });
  EXPECT_EQ(AppsIn("ChristmasSV/Viewport/Content"), "1234567");
  EXPECT_EQ(root->Require("ChristmasSV/Viewport/Content/item_1/target")->LocalRotation(), 0);
  EXPECT_FALSE(root->Require("r")->IsActive());
}

TEST_F(MoreAppTest, WithoutAGoodDocumentThereAreNoLists) {
  const struct {
    std::string endpoint, text;
    // In turn: no address, a port where nothing answers, an error status with a good body, a
    // document cut off in the middle, an array at the top, and an icon that is not a string. Load
    // waits for the lists to settle, so each failure must settle them too.
    int status;
  } cases[] = {{"", Catalogue(2), 200},
               {"http://127.0.0.1:1/apps", Catalogue(2), 200},
               {base + "apps", Catalogue(2), 500},
               {base + "apps", Catalogue(2).substr(0, 90), 200},
               {base + "apps", "[1]", 200},
               {base + "apps", R"({"apps": [{"icon": 1}]})", 200}};
  for (const auto& [endpoint, text, withStatus] : cases) {
    Serve(text, withStatus);
    Global<Settings>().moreAppsAddress = endpoint;
    Load();
    EXPECT_THAT(root->Require("r")->Children(), IsEmpty()) << endpoint << " " << text;
  }
}

TEST_F(MoreAppTest, ABrokenBadgeIsTriedThreeTimesAndABrokenIconStaysHidden) {
  std::string catalogue = Catalogue(2, "broken.png");
  // Turns the first icon's 1.png into broken.png; the second app stays good.
  Serve(catalogue.replace(catalogue.find("1.png"), 1, "broken"));
  Load();
  // Four requests are three tries for the badge and one for the icon. The further steps give a
  // late picture the chance to show up before both are checked to be hidden.
  StepUntil([this] { return brokenRequests == 4 && root->Require("r/item_1/target")->IsActive(); });
  Step(10);
  EXPECT_FALSE(root->Require("r/item_0/target")->IsActive());
  EXPECT_FALSE(root->Require("r/item_1/target/moreapp")->IsActive());
}

TEST_F(MoreAppTest, EachListHoldsTheBadgeItShowsAndTheLastToLetGoDestroysIt) {
  Serve(Catalogue(1));
  Load();
  // Taking the root out keeps Load from destroying the first lists, so both are alive together.
  // The same badge address gives each its own sprite.
  const Ref<Node> first = std::exchange(root, nullptr);
  const Ref<Sprite> firstBadge = BadgeOn(first);
  Load();
  const Ref<Sprite> secondBadge = BadgeOn(root);
  ASSERT_NE(firstBadge.Get(), secondBadge.Get());
  EXPECT_TRUE(firstBadge) << "the second list's badge blanked the first list's icons";

  // The sprite reference does not keep the badge alive, so it tests false once the lists that held
  // it are gone.
  first->Destroy();
  Step();
  EXPECT_FALSE(firstBadge) << "the first badge outlived the icons that showed it";
  EXPECT_TRUE(secondBadge);
}

// A picture larger than a screen is refused by its header, and one that is only larger than a slot is kept at
// the size of the slot, so that a server's pictures cost the game no more than the icons it shows.
TEST_F(MoreAppTest, APictureIsKeptNoLargerThanItsSlot) {
  // The entries have no links and there is no badge, yet the icons load. The refused first picture
  // keeps its place in the list, so the second is still item_1.
  Serve(fmt::format(R"({{"baseUrl": "{}", "apps": [{{"icon": "4096x4096.png"}}, {{"icon": "1000x500.png"}},)"
                    R"({{"icon": "3.png"}}]}})",
                    base));
  Load();
  StepUntil([this] { return root->Require("r/item_1/target")->IsActive(); });
  Step(10);
  EXPECT_FALSE(root->Require("r/item_0/target")->IsActive());
  const Ref<Sprite> wide = root->Require<Image>("r/item_1/target")->GetSprite();
  ASSERT_TRUE(wide);
  // The texture itself is scaled down from 1000 to 215, not just the rectangle that shows it.
  EXPECT_EQ(wide->GetTexture()->Width(), 215);
  EXPECT_NEAR(root->Require<UiRect>("r/item_1/target")->Size().x, 215, 0.01);
}

// An answer of 8 MB of nesting is given up as it arrives, and nothing of it is built.
TEST_F(MoreAppTest, AHugeOrDeepAnswerIsGivenUpQuickly) {
  Global<Settings>().moreAppsAddress = base + "deep";
  const auto start = std::chrono::steady_clock::now();
  Load();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_THAT(root->Require("r")->Children(), IsEmpty());
  // The parser is also tried directly, up to the largest answer allowed, so it must refuse deep
  // nesting quickly without help from the download.
  for (const size_t size : {size_t{8} << 20, ServerData::kMostAnswerBytes}) {
    const std::string deep(size, '[');
    const auto parseStart = std::chrono::steady_clock::now();
    EXPECT_FALSE(ServerData::Parse(deep));
    EXPECT_LT(std::chrono::steady_clock::now() - parseStart, 100ms) << size;
  }
}

TEST_F(MoreAppTest, ARequestTimesOutAndNeverReadsALocalFile) {
  for (const std::string& address :
       {base + "slow", base + "escape", "file://" + (folder.Path() / "icon.png").string()}) {
    // Starting from a value shows that a failed request empties the body rather than leaving it as
    // it was. The icon file does exist, so an empty body for the redirect and the file address
    // means it was not read.
    std::optional<std::string> body = "stale";
    const RoutineHandle request = StartRoutine(witness, WebGet(address, &body, 0.1f));
    StepUntil([&] { return !request; });
    EXPECT_FALSE(body) << address;
  }
}

}  // namespace
}  // namespace kiru
