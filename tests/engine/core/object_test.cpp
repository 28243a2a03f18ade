/*
 * Covers the life of objects and what depends on it: handles that empty when their object goes,
 * signals whose listeners come and go during a raise, and globals that belong to one engine. Ears
 * serve as listeners and note each sound they hear, so the tests read the outcome from those
 * lists. The last test checks the ordered map by itself, with no engine.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ObjectTest = EngineTest;

struct Ear : Object {
  virtual void Hear(int sound) { heard.push_back(sound); }
  // Takes no sound and notes 0, which tells it apart from Hear in the lists.
  void Twitch() { heard.push_back(0); }
  std::vector<int> heard;
};

struct LoudEar : Ear {
  void Hear(int sound) override { Ear::Hear(sound * 10); }
};

TEST_F(ObjectTest, HandlesEmptyAtOnceAndNeverFindASuccessor) {
  Owned<Ear> ear = Create<Ear>();
  const Ref<Ear> handle = ear;
  ear.reset();
  Step();
  // The new object may be given the memory of the old one, and the handle must stay empty even
  // then.
  const Owned<Ear> successor = Create<Ear>();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(handle == Ref<Ear>(successor));
  EXPECT_FALSE(handle == Ref<Ear>());
  EXPECT_THAT([&] { handle->Twitch(); }, ThrowsMessage<Error>(HasSubstr("Ear")));
}

TEST_F(ObjectTest, ARaiseReachesRemovedListenersButNotAddedOrDestroyedOnes) {
  Ear removed, added, destroyed, meddler;
  Signal<int> bell;
  // Added first, so its changes happen before the other listeners are reached in the same raise.
  bell.Add(&meddler, [&] {
    bell.Remove(&removed, &Ear::Hear);
    bell.Add(&added, &Ear::Twitch);
    destroyed.Destroy();
    // Without this the second raise would run the meddler again and add another listener.
    bell.RemoveAll(&meddler);
  });
  bell.Add(&removed, &Ear::Hear);
  bell.Add(&destroyed, &Ear::Hear);
  bell.Raise(1);
  bell.Raise(2);
  EXPECT_THAT(removed.heard, ElementsAre(1));
  EXPECT_THAT(added.heard, ElementsAre(0));
  EXPECT_THAT(destroyed.heard, ElementsAre());
}

TEST_F(ObjectTest, AFailingListenerIsReportedAndTheRestStillHear) {
  Ear before, after;
  Signal<int> bell;
  bell.Add(&before, &Ear::Hear);
  bell.Add(&before, [] { Fail("cracked"); });
  bell.Add(&after, &Ear::Hear);
  bell.Raise(1);
  EXPECT_THAT(before.heard, ElementsAre(1));
  EXPECT_THAT(after.heard, ElementsAre(1));
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("cracked")));
}

TEST_F(ObjectTest, AVirtualListenerIsTheSamePairThroughAnyBase) {
  LoudEar ear;
  Signal<int> bell;
  bell.Add(static_cast<Ear*>(&ear), &Ear::Hear);
  bell.Raise(1);
  // Added as a method of the base and removed as one of the derived class, yet it must count as
  // the same listener. The single note is 1 * 10, from the override.
  bell.Remove(&ear, &LoudEar::Hear);
  bell.Raise(2);
  EXPECT_THAT(ear.heard, ElementsAre(10));
}

TEST_F(ObjectTest, GlobalsStartAfreshWithEachEngine) {
  Global<Ear>().Twitch();
  const Ref<Ear> first = Global<Ear>();
  engine.emplace();
  EXPECT_FALSE(first);
  EXPECT_THAT(Global<Ear>().heard, ElementsAre());
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughRemovalAndCopying) {
  OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
  EXPECT_FALSE(map.Add(1, 'x'));
  map.Remove(9);
  // A removed key comes back at the end, so the order is 1, 5, 9; the refused Add left 'b' in
  // place.
  map[9] = 'd';
  const OrderedMap<int, char> copy = map;
  map.Clear();
  EXPECT_THAT(copy.Values(), ElementsAre('b', 'c', 'd'));
  EXPECT_THROW(copy.At(2), Error);
}

}  // namespace
}  // namespace kiru
