// The fixture for tests of every folder. This header brings the whole harness.
#pragma once

#include "harness/dialog_driver.h"
#include "harness/pretend.h"
#include "harness/prompts.h"
#include "harness/test_host.h"

#include <gmock/gmock.h>

namespace qv::test
{

// Each test has a new Sample Color printer, and no dialog or prompt can make it hang. A second printer is a
// second host: `TestHost mono{standin::SampleMono()};`.
class HostTest : public testing::Test, public DialogDriver, public Prompts
{
public:
    TestHost host;
};

} // namespace qv::test
