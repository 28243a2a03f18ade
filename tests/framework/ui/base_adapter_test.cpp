/*
 * Checks how BaseAdapter makes, reuses and removes the children of a list node by feeding it words
 * and reading the shown views back as words. Make builds a new list and adapter, Items turns a
 * word into input, and Shown joins the tags of the children in order. The fixture also logs each
 * bind and counts the finish calls, so a test can tell a reused view from one bound again.
 */
#include "framework/ui/base_adapter.h"

#include <map>

#include "framework/framework_test.h"

namespace kiru {
namespace {

using enum AdapterReloadType;

struct Letter : Object {
  explicit Letter(char letter) : name(1, letter) {}
  std::string name;
};

// Each view is tagged with the letter of its item.
class BaseAdapterTest : public FrameworkTest {
 protected:
  // Replaces list and adapter but leaves bound and finishes as they are, so a test that calls it
  // in a loop has to reset those itself.
  void Make(const std::string& fields = "") {
    const auto root =
        Build("{/view: {}, /wide: {/mark: {}}, /list: {BaseAdapter: {adaptView: /view, " + fields + "}}}");
    list = root->Require("list");
    adapter = list->Get<BaseAdapter>();
    adapter->Bind<Letter>([this](Ref<Node> view, Letter& item, int) {
      view->SetTag(item.name);
      bound += item.name;
    });
    adapter->CreateInstanceFinishHandle = [this] { ++finishes; };
  }
  BaseAdapter::Items Items(const std::string& word) {
    BaseAdapter::Items items;
    // One Letter is kept per character and a map never moves its elements, so a second Items("ab")
    // names the same two objects, which a reload can recognise.
    for (const char letter : word) items.emplace_back(letters.try_emplace(letter, letter).first->second);
    return items;
  }
  std::string Shown() const {
    std::string word;
    for (const Ref<Node>& view : list->Children()) word += view->Tag();
    return word;
  }

  std::map<char, Letter> letters;
  Ref<Node> list;
  Ref<BaseAdapter> adapter;
  std::string bound;
  int finishes = 0;
};

TEST_F(BaseAdapterTest, EachKindOfReloadTouchesOnlyTheViewsItMust) {
  // Clear binds everything anew, Add only the newcomer, Remove nothing. Modify works by position
  // on the views that exist: from ab to xbc it binds x, leaves b alone and makes no view for c.
  const struct {
    std::string before;
    AdapterReloadType reload;
    std::string after, shown, bound;
  } cases[] = {
      {"ab", Clear, "ba", "ba", "ba"}, {"ab", Clear, "", "", ""},        {"ab", Add, "axb", "axb", "x"},
      {"ab", Add, "ab", "ab", ""},     {"", Add, "ab", "ab", "ab"},      {"abcd", Remove, "ad", "ad", ""},
      {"ab", Modify, "ax", "ax", "x"}, {"ab", Modify, "xbc", "xb", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " to " + c.after);
    Make();
    if (!c.before.empty()) adapter->Init(Items(c.before), Clear);
    bound.clear();
    adapter->Init(Items(c.after), c.reload);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(bound, c.bound);
    EXPECT_EQ(adapter->Views(), list->Children());
    for (int i = 0; i < list->ChildCount(); ++i) EXPECT_EQ(list->Child(i)->Name(), fmt::format("item_{}", i));
  }
}

TEST_F(BaseAdapterTest, AnAbsentListChangesNothingAndAddingPastTheEndAppends) {
  Make();
  adapter->Init(Items("ab"), Clear);
  adapter->Reload(std::nullopt);
  EXPECT_EQ(Shown(), "ab");
  adapter->ClearView(Clear);
  // The views are gone, but a and b still count as known, so Add makes a view for c alone.
  adapter->Init(Items("abc"), Add);
  EXPECT_EQ(Shown(), "c");
}

TEST_F(BaseAdapterTest, ANewItemAtAnOldAddressGetsAView) {
  Make();
  std::optional<Letter> item('a');
  adapter->Init(BaseAdapter::Items{*item}, Clear);
  list->Child(0)->Destroy();
  // Builds b in the storage where a was, so the address stays the same though the item is new; a
  // comparison of addresses alone would take b for known.
  item.emplace('b');
  adapter->Init(BaseAdapter::Items{*item}, Add);
  EXPECT_EQ(Shown(), "b");
}

TEST_F(BaseAdapterTest, SpreadsViewsOverFramesAlsoWhileHiddenAndThenFinishes) {
  Make("type: Constantly");
  // Of 25 letters, nine have views right after Init, ten more follow in the first step and the
  // last six in the second, which also calls the finish handle.
  adapter->Init(Items("abcdefghijklmnopqrstuvwxy"), Clear);
  list->SetActive(false);
  for (const int count : {9, 19}) {
    EXPECT_EQ(list->ChildCount(), count);
    EXPECT_EQ(finishes, 0);
    Step();
  }
  EXPECT_EQ(list->ChildCount(), 25);
  EXPECT_EQ(finishes, 1);
}

TEST_F(BaseAdapterTest, ALaterReloadTakesOverFromOneThatIsStillMakingViews) {
  for (const AdapterReloadType reload : {Clear, Add}) {
    Make("type: Constantly, rate: 1");
    finishes = 0;
    adapter->Init(Items("abc"), Clear);
    adapter->Init(Items("axbc"), reload);
    Step(10);
    EXPECT_EQ(Shown(), "axbc");
    EXPECT_EQ(finishes, 1);
  }
}

TEST_F(BaseAdapterTest, ClearingOrDestroyingEndsTheWorkWithoutTheFinishAction) {
  Make("type: Constantly, rate: 1");
  adapter->Init(Items("abc"), Clear);
  adapter->ClearView(Clear);
  Step(5);
  adapter->Init(Items("xyz"), Clear);
  list->Destroy();
  Step(5);
  EXPECT_EQ(bound, "ax");
  EXPECT_EQ(finishes, 0);
}

TEST_F(BaseAdapterTest, KeysChooseTemplatesAndAnUnknownKeyIsSkipped) {
  Make("aType: Multiple, adapterKeys: [plain, wide], adapterValues: [/view, /wide]");
  adapter->multiCallback = [](const std::string& key, Ref<Node> view, Ref<Object>, int) {
    view->SetTag(key);
  };
  adapter->Init(Items("abc"), {"wide", "unknown", "plain"}, Clear);
  EXPECT_EQ(Shown(), "wideplain");
  EXPECT_TRUE(list->Find("item_0/mark"));
  EXPECT_FALSE(list->Find("item_1/mark"));
}

}  // namespace
}  // namespace kiru
