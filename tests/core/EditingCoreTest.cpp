// The editing rules that need no widget: the undo history, the decision to program after a
// change, and advance minus and plus.

#include <gtest/gtest.h>

#include <vector>

#include "params/AdvanceStep.h"
#include "params/History.h"
#include "params/ParameterFields.h"
#include "params/ParameterSet.h"
#include "params/ProgramAfterChange.h"

namespace trivox::test {

using namespace trivox::params;

namespace {

// The image after change number n: the base advance tells the changes apart.
DeviceImage Changed(int n) {
    DeviceImage image;
    LoadDefaults(image);
    image[field::BaseAdv] = static_cast<std::uint8_t>(n % 41);
    image[field::Retard] = static_cast<std::uint8_t>(n / 41);
    return image;
}

TEST(History, UndoAndRedoWalkTheRecordedChanges) {
    History history;
    history.InitHistory(Changed(0));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());

    EXPECT_FALSE(history.RecordSnapshot(Changed(0))) << "an edit that changes nothing";
    EXPECT_FALSE(history.CanUndo());

    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(history.RecordSnapshot(Changed(n)));
    }
    for (int n = 9; n >= 0; --n) {
        const DeviceImage* restored = history.Undo();
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(*restored, Changed(n));
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_TRUE(history.CanRedo());
    for (int n = 1; n <= 10; ++n) {
        ASSERT_NE(history.Redo(), nullptr);
    }
    EXPECT_EQ(history.Current(), Changed(10));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(), nullptr);
}

TEST(History, AChangeAfterUndoDropsWhatRedoCouldReach) {
    History history;
    history.InitHistory(Changed(0));
    for (int n = 1; n <= 3; ++n) {
        history.RecordSnapshot(Changed(n));
    }
    history.Undo();
    history.Undo();
    EXPECT_EQ(history.Current(), Changed(1));
    EXPECT_TRUE(history.RecordSnapshot(Changed(40)));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(*history.Undo(), Changed(1));
    EXPECT_EQ(*history.Redo(), Changed(40));
}

TEST(History, AFullRingKeepsTheLast199Steps) {
    History history;
    history.InitHistory(Changed(0));
    for (int n = 1; n <= 250; ++n) {
        history.RecordSnapshot(Changed(n));
    }
    int steps = 0;
    const DeviceImage* last = nullptr;
    while (const DeviceImage* restored = history.Undo()) {
        last = restored;
        ++steps;
    }
    EXPECT_EQ(steps, static_cast<int>(kHistorySlots) - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last, Changed(51));
}

TEST(History, RestoringKeepsTheBytesTheUnitOwns) {
    // The snapshot was taken before a Read: it holds the tool's zeros where the unit keeps its
    // own bytes, and the next Program would send them.
    DeviceImage beforeRead = Changed(3);
    DeviceImage afterRead = Changed(7);
    afterRead[0] = 'T'; // the identification page the unit sent
    for (const std::size_t owned : field::kUnitOwned) {
        beforeRead[owned] = 0;
        afterRead[owned] = static_cast<std::uint8_t>(owned);
    }
    DeviceImage image = afterRead;
    RestoreSnapshot(image, beforeRead);
    for (std::size_t index = 0; index < kImageSize; ++index) {
        EXPECT_EQ(image[index], field::IsUnitOwned(index) ? afterRead[index] : beforeRead[index])
            << "byte " << index;
    }
}

TEST(ProgramAfterChange, ProgramsOnAChangeThenOnEveryStepWhileTicked) {
    struct Step {
        bool ticked;
        bool changed;
        bool programs;
    };
    const Step steps[] = {
        {false, true, false},                        // not ticked: never
        {true, false, false},                        // just ticked, nothing changed
        {true, false, true},                         // armed: every after-change step sends the set
        {true, true, true},   {false, false, false}, // cleared: disarmed
        {true, true, true},                          // ticked again with a change
    };
    ProgramAfterChangeRule rule;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rule.Decide(steps[i].ticked, steps[i].changed), steps[i].programs);
        EXPECT_EQ(rule.Armed(), steps[i].ticked);
    }
}

TEST(StepAdvance, OneDegreeWhereTheTargetSaysWithinZeroToSixty) {
    struct Case {
        const char* name;
        AdvanceTarget target;
        int step;
        std::vector<std::uint8_t> before; // advance of points 1, 2, 3
        std::vector<std::uint8_t> after;
    };
    const Case cases[] = {
        {"marked point only", {false, false, 1}, -1, {10, 10, 10}, {10, 9, 10}},
        {"marked point at 0 stays", {false, false, 0}, -1, {0, 10, 10}, {0, 10, 10}},
        {"no point marked: nothing", {false, true, 0}, +1, {10, 10, 10}, {10, 10, 10}},
        {"all points, 59 and 60 end at 60", {true, true, 0}, +1, {59, 60, 10}, {60, 60, 11}},
        {"all points down, 0 stays", {true, false, 2}, -1, {0, 1, 60}, {0, 0, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceImage image;
        LoadDefaults(image);
        image[field::PocetBodu] = 3;
        for (std::size_t k = 0; k < c.before.size(); ++k) {
            image[field::Advance(k)] = c.before[k];
        }
        Session session;
        StepAdvance(image, session, c.target, c.step);
        for (std::size_t k = 0; k < c.after.size(); ++k) {
            EXPECT_EQ(image[field::Advance(k)], c.after[k]) << "point " << k + 1;
        }
        // "All" acts on every point, the ones not in use too.
        EXPECT_EQ(image[field::Advance(14)], c.target.allPoints ? 10 + c.step : 10);
    }
}

TEST(StepAdvance, NormalisesTheSetItChanges) {
    DeviceImage image;
    LoadDefaults(image);
    image[field::RpmAdv(1)] = 5; // out of order: normalisation lifts it above point 1
    Session session;
    StepAdvance(image, session, {false, false, 0}, +1);
    EXPECT_EQ(image[field::Advance(0)], 11);
    EXPECT_GT(image[field::RpmAdv(1)], image[field::RpmAdv(0)]);
}

} // namespace
} // namespace trivox::test
