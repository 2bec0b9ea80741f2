/*
 * Checks the horizontal scroll list: where it lays entries out, which of them have views, and how
 * those views travel between the list and the object pool. The fixture puts an ObjectMgr and a
 * list 600 wide into the scene, and Fill adds entries and runs frames so that a fixed step builds
 * the first views. The tests then scroll by call or by pointer and compare entry positions, views
 * and pool counts. Scroll positions are fractions of the distance the content can travel, not
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer_input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/object_pool.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/drag_direction_helper.h"
#include "presentation/ui/scroll_list.h"
#include "tests/presentation/presentation_fixture.h"

namespace lk {

class TestScrollList : public ScrollListHorizontal<int> {
  LK_COMPONENT(TestScrollList)
 public:
  // Exchanges the entries only. Positions and views follow after MarkLayoutDirty and the next
  // step, so a caller has to ask for the new layout itself.
  void Swap(std::size_t a, std::size_t b) { std::swap(dataList[a], dataList[b]); }
};
LK_REGISTER_COMPONENT(TestScrollList);

// A belt-like cell: a sideways drag goes on to the list it lies in, an upward one stays with the cell.
class TestCell : public ItemRender<int>,
                 public IHorizontalBeginDrag,
                 public IHorizontalDrag,
                 public IHorizontalEndDrag,
                 public IVerticalBeginDrag {
  LK_COMPONENT(TestCell)
 public:
  // Counting the calls lets a test tell a view that was left alone from one that was filled again.
  void UpdateData(const int& value) override {
    ItemRender<int>::UpdateData(value);
    draws++;
  }
  void OnHorizontalBeginDrag(DragPos& pos) override { List().OnBeginDrag(pos); }
  void OnHorizontalDrag(DragPos& pos) override { List().OnDrag(pos); }
  void OnHorizontalEndDrag(DragPos& pos) override { List().OnEndDrag(pos); }
  void OnVerticalBeginDrag(DragPos&) override { takenUp++; }
  // Looked up on each call through the cell's parents. The result is dereferenced unchecked, so
  // the cell must lie under a list when a sideways drag reaches it.
  ScrollListBase& List() { return *GetNode().GetComponentInParent<ScrollListBase>(); }

  int draws = 0;
  int takenUp = 0;
};
LK_REGISTER_COMPONENT(TestCell);
LK_REGISTER_POOLED(TestCell, "Prefab/Test/TestCell");

namespace {

class ScrollListTest : public ::testing::Test, public testing::PresentationFixture {
 protected:
  // The ObjectMgr is added before the list, which takes its cells from that manager's pools. The
  // list's template has inertia off, so no glide after a release blurs the positions that tests
  // compare.
  ScrollListTest() {
    Write("prefab/Test/TestList.xml",
          "<scroll name=\"TestList\" component=\"TestScrollList\" horizontal=\"true\" vertical=\"false\" "
          "inertia=\"false\" size=\"600 130\" pos=\"0 -300\" layer=\"UI\">\n"
          "  <image name=\"hit\" anchor=\"stretch\" size=\"0 0\" color-alpha=\"0\"/>\n"
          "  <node name=\"content\"/>\n</scroll>\n");
    Node& root = engine->GetWorld().SceneRoot();
    Node& pools = root.AddChild("ObjectMgr");
    pools.AddComponent<ObjectMgr>();
    list = engine->Templates().Instantiate("Prefab/Test/TestList", root).GetComponent<TestScrollList>();
  }
  // Each entry's value equals its index, which lets the reorder test recognise an entry after it
  // has moved. The cell's type name tells the list which pool to draw from.
  void Fill(int count, int width = 124) {
    for (int i = 0; i < count; ++i) list->Add(i, width, 124, std::string(TestCell::kTypeName));
    Frames(2);  // at least one fixed step
  }
  // Collects the indices of the entries that have a view now, in rising order; an entry without a
  // view returns null from GetRender.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < list->Count(); ++i) {
      if (list->GetRender(i) != nullptr) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }

  TestScrollList* list = nullptr;
};

TEST_F(ScrollListTest, LaysEntriesOutFromTheLeftWithAGapAfterEach) {
  Fill(3);
  // An entry takes its width of 124 and a gap of 10, so centres are 134 apart: 62, 196, 330. The
  // gap after the last entry counts too, which makes the content 3 * 134 = 402 wide. The y of -62
  // is half the height, measured down from the top.
  EXPECT_EQ(list->At(0).GetPos(), glm::vec2(62, -62));
  EXPECT_EQ(list->At(1).GetPos().x, 196.0f);
  EXPECT_EQ(list->At(2).GetPos().x, 330.0f);
  EXPECT_EQ(list->ContentSize(), glm::vec2(402, 124));
  // Views sit at their entries' centres in the content area.
  ASSERT_NE(list->GetRender(1), nullptr);
  EXPECT_EQ(glm::vec2(list->GetRender(1)->GetNode().LocalPosition()), glm::vec2(196, -62));
}

TEST_F(ScrollListTest, OnlyTheVisibleRangeHasViewsAndViewsComeBackFromThePool) {
  // Centres lie at 62 + 134 * i, so entry 4 at 598 is the last one within 600, and entry 5 at 732
  // is already out.
  Fill(10000);
  // At first the range is the viewport itself: centres from 0 to 600.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
  const ObjectPool* pool = ObjectMgr::INSTANCE->FindPool(TestCell::kTypeName);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->UsedCount(), 5u);

  int scrolls = 0;
  list->onScrollEvent.Add(this, [&] { scrolls++; });
  list->ScrollTo(5000);
  Frames(1);
  EXPECT_EQ(scrolls, 1);
  const std::vector<int> shown = Shown();
  ASSERT_FALSE(shown.empty());
  // Even widened by 62 at both ends the range would span 724, which holds at most six centres
  // spaced 134 apart; the limit leaves one to spare.
  EXPECT_LE(shown.size(), 7u);
  for (int index : shown) {
    const float x = list->At(static_cast<std::size_t>(index)).GetPos().x;
    EXPECT_GE(x, list->minVisitableX);
    EXPECT_LE(x, list->maxVisitableX);
  }
  // Each view in use belongs to an entry in the range, so those that scrolled out have gone back
  // to the pool.
  EXPECT_EQ(pool->UsedCount(), shown.size());
  EXPECT_LE(pool->UsedCount() + pool->FreeCount(), 8u);  // views are reused, not made anew

  list->OnScroll(list->lastPos);  // the same position again changes nothing
  EXPECT_EQ(scrolls, 1);
}

TEST_F(ScrollListTest, AnEntryExactlyOnTheRangesEdgeIsShown) {
  Fill(20);
  // Twenty entries make 2680, so the content can travel 2080. The position below stands for an
  // offset of 204, and 204 + 600 + 62 gives 866. Entry 7, centred on 1000, stays outside.
  const float travel = list->ContentSize().x - 600.0f;
  // Put the range's right end (widened by 62) exactly on entry 6's centre, 62 + 6 * 134 = 866.
  list->OnScroll({(866.0f - 62.0f - 600.0f) / travel, 0.0f});
  EXPECT_FLOAT_EQ(list->maxVisitableX, 866.0f);
  EXPECT_NE(list->GetRender(6), nullptr);
  EXPECT_EQ(list->GetRender(7), nullptr);
}

TEST_F(ScrollListTest, ScrollToDividesByTheCountAndHideAllComesBackOnTheNextStep) {
  // At 310 each with the gap, four entries make 1240, wider than the viewport. ScrollTo(2) then
  // gives 2 / 4 and ScrollTo(3) gives 3 / 4.
  Fill(4, 300);
  list->ScrollTo(2);
  EXPECT_FLOAT_EQ(list->lastPos.x, 0.5f);
  list->ScrollTo(3);
  EXPECT_FLOAT_EQ(list->lastPos.x, 0.75f);  // the last index never reaches the end

  const int before = static_cast<int>(Shown().size());
  // Only the views are taken away; the entries stay, so the next step can give the same number of
  // them a view again.
  list->HideAll();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(list->GetRender(0), nullptr);
  Frames(1);
  EXPECT_EQ(static_cast<int>(Shown().size()), before);
}

TEST_F(ScrollListTest, ASidewaysDragOnAnItemScrollsTheListAndAnUpwardOneGoesToTheItem) {
  Fill(50);
  auto* cell = dynamic_cast<TestCell*>(list->GetRender(1));
  ASSERT_NE(cell, nullptr);
  // Taken once before the press, because the cell moves along with the list while it is dragged.
  const glm::vec2 start = cell->GetNode().WorldRect().Center();
  PointerInput& input = engine->Input();
  input.Press(start);
  Frames(1);
  // The pointer goes 300 to the left in steps of 30, one frame each, as a real drag arrives.
  // Moving left carries the list forward, so lastPos.x grows.
  for (int step = 1; step <= 10; ++step) {
    input.Move(start - glm::vec2(30.0f * static_cast<float>(step), 0.0f));
    Frames(1);
  }
  input.Release(start - glm::vec2(300.0f, 0.0f));
  Frames(3);
  EXPECT_GT(list->lastPos.x, 0.0f);
  EXPECT_EQ(cell->takenUp, 0);

  // Back to the start, so that the second drag begins from a known position with entry 2 in view.
  list->ScrollTo(0);
  Frames(1);
  auto* upCell = dynamic_cast<TestCell*>(list->GetRender(2));
  ASSERT_NE(upCell, nullptr);
  const glm::vec2 from = upCell->GetNode().WorldRect().Center();
  const float before = list->lastPos.x;
  input.Press(from);
  Frames(1);
  for (int step = 1; step <= 5; ++step) {
    input.Move(from + glm::vec2(0.0f, 20.0f * static_cast<float>(step)));
    Frames(1);
  }
  input.Release(from + glm::vec2(0.0f, 100.0f));
  Frames(2);
  // Five upward moves make one drag, and its beginning is reported once.
  EXPECT_EQ(upCell->takenUp, 1);
  EXPECT_FLOAT_EQ(list->lastPos.x, before);
}

TEST_F(ScrollListTest, AddingAnEntryKeepsTheViewsThatShowAndTheLookUpRightAtOnce) {
  Fill(20);
  auto* cell = dynamic_cast<TestCell*>(list->GetRender(1));
  ASSERT_NE(cell, nullptr);
  // Remembered so that the test can show that the added entry did not cause this view to be filled
  // again.
  const int draws = cell->draws;
  const glm::vec2 start = cell->GetNode().WorldRect().Center();
  PointerInput& input = engine->Input();
  input.Press(start);
  Frames(1);
  for (int step = 1; step <= 3; ++step) {
    input.Move(start - glm::vec2(30.0f * static_cast<float>(step), 0.0f));
    Frames(1);
  }
  const float scrolledBeforeAdd = list->lastPos.x;
  EXPECT_GT(scrolledBeforeAdd, 0.0f);

  // An entry arriving in mid-drag leaves the view under the finger with its entry, and the drag goes on.
  list->Add(20, 124, 124, std::string(TestCell::kTypeName));
  // Position and content size are right as soon as Add returns, with no frame in between: 62 + 20
  // * 134 = 2742 for the centre and 2814 for the width.
  EXPECT_EQ(list->At(20).GetPos(), glm::vec2(62 + 20 * 134, -62));
  EXPECT_EQ(list->ContentSize().x, 21.0f * 134.0f);
  // The whole drag is 180, so entry 1's centre goes no further left than 196 - 180 = 16. It stays
  // in the viewport and has no reason to lose its view.
  for (int step = 4; step <= 6; ++step) {
    input.Move(start - glm::vec2(30.0f * static_cast<float>(step), 0.0f));
    Frames(1);
  }
  EXPECT_EQ(list->GetRender(1), cell);
  EXPECT_EQ(cell->draws, draws);
  // The new entry lengthens the travel from 2080 to 2214, so the same offset is now a smaller
  // fraction. The drag has doubled from 90 to 180, which still puts the position beyond the
  // earlier one.
  EXPECT_GT(list->lastPos.x, scrolledBeforeAdd);
  input.Release(start - glm::vec2(180.0f, 0.0f));
  Frames(2);

  // Entries added between two steps are found by the very next look-up, before any step has run.
  for (int i = 21; i < 25; ++i) list->Add(i, 124, 124, std::string(TestCell::kTypeName));
  // A position of 1 is the far end. With 25 entries the content is 3350 wide, so the viewport
  // covers 2750 to 3350 and entry 24 is centred on 3278.
  list->OnScroll({1.0f, 0.0f});
  EXPECT_NE(list->GetRender(24), nullptr);
  EXPECT_EQ(list->GetRender(1), nullptr);
  for (int index : Shown()) {
    const float x = list->At(static_cast<std::size_t>(index)).GetPos().x;
    EXPECT_GE(x, list->minVisitableX);
    EXPECT_LE(x, list->maxVisitableX);
  }
}

TEST_F(ScrollListTest, AReorderMovesTheViewsWithTheirEntriesAndTakesBackThoseOutOfRange) {
  Fill(30);
  auto* first = dynamic_cast<TestCell*>(list->GetRender(0));
  ASSERT_NE(first, nullptr);
  // Swap the first entry with one far out of range, without hiding anything first.
  list->Swap(0, 29);
  // The swapped entries keep their old places until the layout is worked out again in the next
  // step. The first entry then lands at 62 + 29 * 134 = 3948, far beyond the viewport.
  list->MarkLayoutDirty();
  Frames(1);
  EXPECT_EQ(list->GetRender(29), nullptr);  // its old view went back, far out of the range
  EXPECT_NE(list->GetRender(0), nullptr);
  EXPECT_EQ(list->At(0).GetData(), 29);
  EXPECT_EQ(dynamic_cast<TestCell*>(list->GetRender(0))->data, 29);
  const ObjectPool* pool = ObjectMgr::INSTANCE->FindPool(TestCell::kTypeName);
  // As many views in use as entries shown means that none was left behind by the move.
  EXPECT_EQ(pool->UsedCount(), Shown().size());
}

}  // namespace
}  // namespace lk
