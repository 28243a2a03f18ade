#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "drive/target.h"
#include "drive/temp_folder.h"
#include "engine/assets/texture.h"

namespace kiru {

// Plays the app with no window, on the frame clock and through the real input path. It is behind both
// kiru-drive and PlayTest. A step that cannot be done throws. The first step launches the app.
class Driver {
 public:
  static constexpr float kDefaultTimeout = 20;
  static constexpr float kDefaultDragSeconds = 0.5f;
  // Enough for whatever was let go to land, and for what ends when its place is left to end.
  static constexpr float kSettleSeconds = 5;

  static int FramesIn(float seconds);

  // These apply from the next launch. Unless the options say otherwise the language is English, and saves go
  // to a fresh folder that lasts as long as the driver.
  Options options;
  std::string packName = "kiru.pack";
  // See unruly_ads.h. Unless the options name settings, every kind of ad is then asked for.
  bool unrulyAds = false;
  // Each frame is drawn, as in a window, and the picture thrown away: for timing.
  bool drawEachFrame = false;

  // Quits, if need be, and boots afresh. Saves are kept, so a second call is the child coming back another
  // day.
  void Launch();
  // The same with no scene loaded, for a test that builds its own.
  void LaunchEmpty();
  void Quit();
  std::filesystem::path DataFolder() const;

  void Step(int frames = 1);
  void Wait(float seconds);
  // Steps until a node with this path is active, and gives it.
  Ref<Node> Until(const std::string& pathEnd, float seconds = kDefaultTimeout);
  // `what` completes "gave up waiting for".
  void Until(std::string_view what, const std::function<bool()>& condition, float seconds = kDefaultTimeout);

  // Each of these three takes one frame. Fingers are any numbers that tell them apart.
  void Down(int finger, const Target& target);
  void Move(int finger, const Target& target);
  void Up(int finger);
  // Lifts them all in the same frame.
  void Up(std::initializer_list<int> fingers);
  // Moves a finger that is down, a little each frame.
  void Glide(int finger, const Target& to, float seconds = kDefaultDragSeconds);
  void Tap(const Target& target);
  // Both ends are aimed at before the finger comes down.
  void Drag(const Target& from, const Target& to, float seconds = kDefaultDragSeconds);
  void Focus(bool focused);

  // These get there from anywhere, and wait until it can be played. Any venue of the pack will do, whether or
  // not the town has a door to it.
  void Map();
  void Venue(int sceneId);
  // By way of the transition and the intro card. It returns when the card has gone; a countdown may be
  // running.
  void Game(int gameId);
  // The same road, returning once the intro card is seen whole, as the transition lifts from it. The card
  // then goes on into the game by itself.
  void Intro(int gameId);
  // In a venue: points the camera at once at that fraction of its pan, from 0 (the left end) to 1.
  void Look(float fraction);

  // Quits the game and stands one template on a plain ground, without its scripts. Launch goes back to the
  // game.
  Ref<Node> Show(const std::string& templatePath, const std::string& animation = "");
  // Seeded random play with up to five fingers. It leaves no finger down. `watch`, if given, looks on after
  // every frame, and ends the play early by returning true.
  void Monkey(int frames, const std::function<bool()>& watch = {});
  // The same, and then, unless the app runs a scene of its own, it fails if anything was left in the air, if
  // the way back to the map cannot be found by touch alone, or if a loop plays on there.
  void MonkeyAndCheck(int frames);
  // By touch alone: through the buttons that lead back, and by playing on where there are none yet, as in a
  // game that is left from its result page.
  void WalkToMap();

  // In the current venue: every role in each hat, then in each outfit, put on by the role's own path. Each is
  // one picture of the cast, and nine go on a page: PREFIX-hats-1.png and on, then PREFIX-outfits-1.png and
  // on, with PREFIX.txt naming them page by page. The venue is left changed.
  void Wardrobe(const std::string& prefix);

  Bitmap Screenshot();
  void Shot(const std::filesystem::path& png);
  // The state, as JSON.
  std::string Dump();
  // The paths of the clips started since the launch, oldest first.
  std::vector<std::string> Sounds();

 private:
  App& Running();
  Pixel& HeldFinger(int finger);

  TempFolder scratch_;
  std::optional<App> app_;
  bool booted_ = false;  // The game itself is running, not an empty app.
  std::map<int, Pixel> fingers_;
};

}  // namespace kiru
