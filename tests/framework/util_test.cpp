/*
 * Pins down the small helpers that the rest of the framework leans on: node walks, text parsing,
 * containers, node shorthands, creation by name and singleton objects. The tests do not depend on
 * one another, and they dwell on the edges, such as a destroyed root, a malformed text or an index
 * out of range.
 */
#include "engine/render/camera.h"
#include "framework/framework_test.h"
#include "framework/util/extensions.h"
#include "framework/util/my_linked_list.h"
#include "framework/util/my_tools.h"
#include "framework/util/node_expand.h"
#include "framework/util/singleton_object.h"

namespace kiru {
namespace {

using UtilTest = FrameworkTest;

TEST_F(UtilTest, TheWalkVisitsWalkedDescendantsTwice) {
  const Ref<Node> root = Build("{name: R, /A: {/1: {}, /2: {active: false}}, /B: {}}");
  const auto walk = [&](Extensions::NodePredicate cut, bool ifparent) {
    std::string names;
    Extensions::TraverseChildrenToDo(
        root, [&](Node& node) { names += node.Name(); }, cut, ifparent);
    return names;
  };
  EXPECT_EQ(walk(Extensions::DefaultTraverseCondition, true), "RAA1122BB");
  // A node that meets the cut is still visited once, but the second visit and its children are
  // left out, so AA1122 shrinks to a single A.
  EXPECT_EQ(walk([](const Node& node) { return node.Name() == "A"; }, true), "RABB");
  EXPECT_EQ(walk({}, false), "AA1122BB");

  Extensions::FindChildToDo(
      *root, [](const Node&) { return true; }, [](Node& node) { node.Destroy(); });
  EXPECT_EQ(walk({}, true), "R");
  root->Destroy();
  EXPECT_EQ(walk({}, true), "");
}

TEST_F(UtilTest, VectorTexts) {
  EXPECT_EQ(Extensions::String2Vec2("1.5; -2"), Vec2(1.5f, -2));
  EXPECT_EQ(Extensions::String2Vec3("1;2;3;extra"), Vec3(1, 2, 3));
  EXPECT_EQ(Extensions::String2Color(""), (Color{0, 0, 0, 0}));
  for (const char* text : {"2;3", "abc", "1;;3", "1,5;2;3"})
    EXPECT_THROW(Extensions::String2Vec3(text), Error) << text;
  EXPECT_EQ(Extensions::Vector2ConfigVal(Vec3(1.2f, 2.6f, 0), 0), "1;3;0");
}

TEST_F(UtilTest, ContainerClearDisposesInOrderAndSkipsWhatIsGone) {
  struct Part : Object {
    explicit Part(Action action) : Dispose(std::move(action)) {}
    Action Dispose;
  } a(witness.Noting("a")), b(witness.Noting("b"));
  std::vector<Ref<Part>> list{a, nullptr, b};
  // The keys descend, and b under 9 is still disposed before a under 1, so the order is that of
  // insertion and not of the keys.
  OrderedMap<int, Ref<Part>> map{{9, b}, {5, nullptr}, {1, a}};
  Extensions::ContainerClear(list);
  Extensions::ContainerClear(map);
  EXPECT_THAT(witness.notes, testing::ElementsAre("a", "b", "b", "a"));
  EXPECT_TRUE(list.empty() && map.empty());
}

TEST_F(UtilTest, TheLinkedListIgnoresIndicesThatNameNoElement) {
  MyLinkedList<char> list;
  for (const char letter : {'a', 'b', 'c'}) list.Add(letter);
  list.Insert('x', 0);
  // Positions count from 0. With x in front the list is x, a, b, c, so 4 is just past the end and
  // y is dropped, not appended. Taking out b at 2 then moves c to 2.
  list.Insert('y', 4);
  EXPECT_EQ(list.Remove(2), 'b');
  EXPECT_EQ(list.Find('c'), 2);
  EXPECT_EQ(list.Find('y'), -1);
  EXPECT_FALSE(list.Item(-1) || list.Item(3) || list.Remove(3));
  list.Clear();
  list.Add('a');
  EXPECT_EQ(list.Item(0), 'a');
  EXPECT_EQ(list.GetLength(), 1);
}

TEST_F(UtilTest, NodeShorthands) {
  const Ref<Node> root = Build("{pos: [1, 2], Camera: {}, /a/b: {}}");
  const Ref<Camera> camera = root->Require<Camera>();
  ComponentExpand::SetLocalY(ComponentExpand::SetZ(camera, 5), 3);
  EXPECT_EQ(root->Position(), Vec3(1, 3, 5));
  EXPECT_FALSE(ComponentExpand::GetChild(camera, -1) || ComponentExpand::GetChild(camera, 1));
  // A grandparent counts as a parent, since b lies two levels down, but a node is not its own
  // parent.
  EXPECT_TRUE(TranformExpand::IsParent(root->Find("a/b"), root));
  EXPECT_FALSE(TranformExpand::IsParent(root, root));
  EXPECT_THROW(MyTools::ScreenShot_Cam(*camera, {0, 0, 8, 8}, "/../outside.png"), Error);
}

TEST_F(UtilTest, TextsColoursAndBits) {
  EXPECT_TRUE(MyTools::IsNull("  "));
  EXPECT_FALSE(MyTools::IsNull("NULL"));
  EXPECT_EQ(MyTools::StringUnicode("A日😀"), "\\u0041\\u65e5\\ud83d\\ude00");
  // The short form has one digit per channel with alpha last, so F000 is full red with no opacity.
  EXPECT_EQ(MyTools::TryParseHtmlString("#F000"), (Color{1, 0, 0, 0}));
  EXPECT_EQ(MyTools::TryParseHtmlString("#0000ff"), MyTools::TryParseHtmlString("Blue"));
  EXPECT_EQ(MyTools::TryParseHtmlString("#12x"), Color());
  for (const int bits : {0, 5, -1, INT_MIN})
    EXPECT_EQ(MyTools::BooleansToInt(MyTools::IntToBooList(bits)), bits);
  // An int has 32 bits, so entry 32 wraps round to bit 0. The values are added, not merged: 1 from
  // entry 0 and 1 from entry 32 make 2.
  std::vector<bool> wrapping(33);
  wrapping[0] = wrapping[32] = true;
  EXPECT_EQ(MyTools::BooleansToInt(wrapping), 2);
}

TEST_F(UtilTest, ObjectsByName) {
  // Only registered names can be made. An unknown name gives an empty reference, while a known
  // name asked for as the wrong type is an error.
  Global<MyTools::ClassRegistry>().Add<Witness>("Witness");
  EXPECT_TRUE(MyTools::Instance<Witness>("Witness"));
  EXPECT_FALSE(MyTools::Instance<Witness>("Stranger"));
  EXPECT_THROW(MyTools::Instance<Component>("Witness"), Error);
  EXPECT_THROW(MyTools::Instance<Witness>(""), std::invalid_argument);
}

TEST_F(UtilTest, ASingletonObjectIsMadeAgainAfterItsEnd) {
  struct Lone : SingletonObject<Lone> {};
  const Ref<Lone> first = Lone::Instance();
  EXPECT_TRUE(first == &Lone::Instance());
  first->GetNode().Destroy();
  EXPECT_TRUE(Lone::Instance().IsAlive());
}

}  // namespace
}  // namespace kiru
