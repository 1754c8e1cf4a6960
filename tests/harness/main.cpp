// The entry point of every test program.
#include "harness/pretend.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // The switch is read once in a process. With it on, every test also runs the formats of the debug lines.
    qv::test::DebugSwitchKey().WriteNumber("Debug", 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
