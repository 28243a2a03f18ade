/*
 * Checks the event dispatcher, first at compile time for which payloads and listeners an event
 * accepts, then at run time for order, removal, failures, stopping and answers. `ear` and
 * `witness` own the listeners, and the owner matters for removal and for stopping a raise.
 * Listeners that take the data form one group and plain ones without parameters another, which
 * runs later.
 */
#include "framework/events/game_event_dispatcher.h"
#include "framework/framework_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The three kinds of payload under test: an int, a DKValue pair and nothing at all.
constexpr auto kNumber = EGameEvent::ON_SCENE_LOAD_FINISH;
constexpr auto kPair = EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY;
constexpr auto kBare = EGameEvent::SYNCRONIZE_TIME;

class Ear : public Object {
 public:
  virtual void Hear(int number) { heard.push_back(number); }
  // Empty, because only the signatures of HearFlag and HearPair matter, in the static_asserts
  // below.
  void HearFlag(bool) {}
  void HearPair(const DKValue<KiruIndex, bool>&) {}
  void HearNothing() { heard.push_back(0); }

  std::vector<int> heard;
};

// A call that doesn't fit makes the requires expression false instead of breaking the build, so
// refusals can be asserted as well.
template <auto Id, class... Args>
constexpr bool kCanRaise = requires(Args... args) {
  Events().Dispatch<Id>(args...);
};
template <auto Id, auto Method>
constexpr bool kCanListen = requires(Ear* ear) {
  Events().AddEventListener<Id>(ear, Method);
};

static_assert(kCanRaise<kNumber, int> && kCanRaise<kBare> && kCanRaise<kPair, DKValue<KiruIndex, bool>>);
// The payload type must match exactly: bool and float are refused although they would convert to
// int.
static_assert(!kCanRaise<kNumber> && !kCanRaise<kNumber, bool> && !kCanRaise<kNumber, float>);
static_assert(!kCanRaise<kBare, int> && !kCanRaise<kPair, DKValue<KiruIndex, int>>);
static_assert(!kCanRaise<EGameEvent::LAST_EVENT_TAG>);
// A listener may ignore the data of an event, but it can't ask for data that the event doesn't
// carry.
static_assert(kCanListen<kNumber, &Ear::Hear> && kCanListen<kPair, &Ear::HearPair> &&
              kCanListen<kPair, &Ear::HearNothing>);
static_assert(!kCanListen<kNumber, &Ear::HearFlag> && !kCanListen<kNumber, &Ear::HearPair> &&
              !kCanListen<kBare, &Ear::Hear>);

class EventsTest : public FrameworkTest {
 protected:
  Ear ear;
};

// HearNothing was added first and still runs last, as it takes no data. One removal takes away the
// earlier of the two equal listeners, so raising 8 gives -8, 8, 0.
TEST_F(EventsTest, DataListenersRunBeforePlainOnesAndDuplicatesNeedTwoRemovals) {
  Events().AddEventListener<kNumber>(&ear, &Ear::HearNothing);
  Events().AddEventListener<kNumber>(&ear, &Ear::Hear);
  Events().AddEventListener<kNumber>(&ear, [&](int number) { ear.heard.push_back(-number); });
  Events().AddEventListener<kNumber>(&ear, &Ear::Hear);
  Events().Dispatch<kNumber>(7);
  EXPECT_THAT(std::exchange(ear.heard, {}), ElementsAre(7, -7, 7, 0));

  Events().RemoveEventListener<kNumber>(&ear, &Ear::Hear);
  Events().Dispatch<kNumber>(8);
  EXPECT_THAT(std::exchange(ear.heard, {}), ElementsAre(-8, 8, 0));

  Events().ClearEvents();
  Events().Dispatch<kNumber>(9);
  EXPECT_THAT(ear.heard, IsEmpty());
}

TEST_F(EventsTest, EachGroupIsDeliveredAsItStoodWhenItsTurnCame) {
  Ear added;
  Owned<Ear> destroyed = Create<Ear>();
  const Ear& remains = *destroyed;
  // Runs first and changes the lists during the raise. The data group is already fixed, so `ear`
  // still hears 1 and the new Hear has to wait, while the plain group is read afterwards and
  // includes the new HearNothing. A listener whose owner is destroyed is skipped even in the fixed
  // group.
  Events().AddEventListener<kNumber>(&witness, [&](int) {
    Events().RemoveEventListener<kNumber>(&ear, &Ear::Hear);
    Events().AddEventListener<kNumber>(&added, &Ear::Hear);
    Events().AddEventListener<kNumber>(&added, &Ear::HearNothing);
    destroyed.reset();
  });
  Events().AddEventListener<kNumber>(&ear, &Ear::Hear);
  Events().AddEventListener<kNumber>(destroyed.get(), &Ear::Hear);

  Events().Dispatch<kNumber>(1);
  EXPECT_THAT(ear.heard, ElementsAre(1));
  EXPECT_THAT(added.heard, ElementsAre(0));
  EXPECT_THAT(remains.heard, IsEmpty());
  Events().Dispatch<kNumber>(2);
  EXPECT_THAT(ear.heard, ElementsAre(1));
}

TEST_F(EventsTest, AFailingListenerIsReportedAndTheRestStillHear) {
  Events().AddEventListener<kNumber>(&ear, &Ear::Hear);
  Events().AddEventListener<kNumber>(&witness, [](int) { Fail("broken"); });
  Events().AddEventListener<kNumber>(&ear, [&](int number) { ear.heard.push_back(-number); });
  Events().AddEventListener<kNumber>(&ear, &Ear::HearNothing);
  // The return type Answer makes this an answering listener, whose result DispatchVal collects.
  Events().AddEventListener<kNumber>(&witness, [](int) -> Answer { Fail("broken answer"); });
  Events().AddEventListener<kNumber>(&ear, [](int) -> Answer { return true; });

  EXPECT_TRUE(Events().DispatchVal<kNumber>(3)) << "a failed answer is no answer";
  EXPECT_THAT(ear.heard, ElementsAre(3, -3, 0));
  // The failed answer stands first in the list although its listener was added later.
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("event 40: broken answer"),
                                          testing::HasSubstr("event 40: broken")));
  EXPECT_THROW(Events().CurrentEvent(), Error) << "the raise is over";
}

// The raise with 0 uses StopPropagation: the listener of `witness` is left out, but `ear` started
// the stop and still hears 0. The raise with 1 stops immediately, and even its own later listener
// hears nothing.
TEST_F(EventsTest, StoppingARaiseSparesOnlyTheStoppersOwnListeners) {
  Events().AddEventListener<kNumber>(&ear, [](int immediate) {
    Events().Dispatch<kBare>();
    // Read after the inner raise has ended, so it must be the outer event again.
    CEvent& event = Events().CurrentEvent();
    immediate ? event.StopImmediatePropagation() : event.StopPropagation();
  });
  Events().AddEventListener<kNumber>(&witness, witness.Noting("other"));
  Events().AddEventListener<kNumber>(&ear, &Ear::Hear);
  Events().Dispatch<kNumber>(0);
  Events().Dispatch<kNumber>(1);
  EXPECT_THAT(ear.heard, ElementsAre(0));
  EXPECT_THAT(witness.notes, IsEmpty());
}

TEST_F(EventsTest, AnswersAreTrueOnlyWhenSomeoneAgreesAndNobodyRefuses) {
  const std::pair<std::vector<Answer>, bool> cases[] = {
      {{}, false}, {{std::nullopt}, false}, {{true, std::nullopt}, true}, {{false, true}, false}};
  for (const auto& [answers, expected] : cases) {
    // Without this the answers of the earlier cases would still be counted.
    Events().ClearEvents();
    Events().AddEventListener<kNumber>(&witness, witness.Noting("ordinary"));
    for (const Answer answer : answers)
      Events().AddEventListener<kNumber>(&ear, [answer](int) { return answer; });
    EXPECT_EQ(Events().DispatchVal<kNumber>(1), expected);
    EXPECT_THAT(witness.Take(), ElementsAre("ordinary"));
  }
}

TEST_F(EventsTest, EventsByNameCarryAnything) {
  Events().AddEventListener(BaseEvent::READY, &ear, [&](const std::any& data) {
    EXPECT_EQ(Events().CurrentEvent().Name(), "ready");
    // The cast needs the exact type that was raised, here int.
    ear.Hear(std::any_cast<int>(data));
  });
  Events().Dispatch(BaseEvent::FAILED, 1);
  Events().Dispatch(BaseEvent::READY, 2);
  EXPECT_THAT(ear.heard, ElementsAre(2));
}

}  // namespace
}  // namespace kiru
