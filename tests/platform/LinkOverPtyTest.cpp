// The whole link over a real pseudo-terminal: trivox-sim plays the unit in its own process, the
// tool side is the real serial port and link controller ticked by a 55 ms timer.

#ifdef TRIVOX_SIM_PATH

#include <gtest/gtest.h>

#include <memory>

#include "LinkRig.h"
#include "SimulatedUnitProcess.h"
#include "params/ParameterFields.h"

namespace trivox::test {

using namespace trivox::params;
using namespace trivox::link;

namespace {

// Each test starts trivox-sim in its own process with the given options and connects a LinkRig to
// the pseudo-terminal the simulator offers.
class LinkOverPty : public testing::Test {
  protected:
    void Connect(const QStringList& simOptions) {
        unit = std::make_unique<SimulatedUnitProcess>(QStringLiteral(TRIVOX_SIM_PATH), simOptions);
        // An empty DevicePath means the simulator gave no device; Problem then says why.
        ASSERT_FALSE(unit->DevicePath().isEmpty()) << unit->Problem().toStdString();
        rig = std::make_unique<LinkRig>(unit->DevicePath());
        ASSERT_TRUE(rig->opened.ok) << rig->opened.reason;
    }

    std::unique_ptr<SimulatedUnitProcess> unit;
    std::unique_ptr<LinkRig> rig;
};

TEST_F(LinkOverPty, ReadVerifyAndProgramComplete) {
    Connect({});

    // FormatVersion is cleared first, so finding kFormatVersion after the read proves the unit's
    // page was taken over and not left from the defaults.
    rig->image[field::FormatVersion] = 0;
    const TransferRun read = rig->Run(&LinkController::StartRead);
    EXPECT_EQ(read.outcome, TransferOutcome::Succeeded);
    EXPECT_EQ(read.message, "Verify: OK");
    EXPECT_EQ(read.requests, 3u) << "page 0, page 1 and the verification, none repeated";
    EXPECT_EQ(rig->image[field::FormatVersion], kFormatVersion)
        << "the unit's identification page was taken over";

    const TransferRun verify = rig->Run(&LinkController::StartVerify);
    EXPECT_EQ(verify.outcome, TransferOutcome::Succeeded);
    EXPECT_EQ(verify.message, "Verify: OK");

    const TransferRun program = rig->Run(&LinkController::StartProgram);
    EXPECT_EQ(program.outcome, TransferOutcome::Succeeded);
    EXPECT_EQ(program.message, "Programing: OK");
    // host.boxes counts version-mismatch boxes, and none may appear across the three transfers.
    EXPECT_EQ(rig->host.boxes, 0);
}

TEST_F(LinkOverPty, ASilentUnitEndsTheReadAfterFiveSends) {
    // With --silent the unit never answers; the read gives up after five requests in all and
    // leaves the connection indicator visible.
    Connect({QStringLiteral("--silent")});
    const TransferRun read = rig->Run(&LinkController::StartRead);
    EXPECT_EQ(read.outcome, TransferOutcome::ReadFailed);
    EXPECT_EQ(read.message, "Read error!");
    EXPECT_EQ(read.requests, 5u);
    EXPECT_TRUE(rig->controller.Status().ConnectionIndicatorVisible);
}

} // namespace
} // namespace trivox::test

#endif
