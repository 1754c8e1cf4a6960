// A profile list of the host's own making, which the module cannot work with and has to refuse. It has to
// tell such a list from its own without the type information in front of the table, which each compiler lays
// out in its own way; both the Windows host and the GCC tests hand it one.
#pragma once

#include "host/module_classes.h"

namespace qv::test
{

class ForeignList final : public CApiProfilLinkFromToReg
{
public:
    // How many of its operations the module called.
    int calls = 0;

    u32 GetCount() override { return Called(0u); }
    bool Load() override { return Called(true); }
    bool Save() override { return Called(true); }
    void Init(PrivateDataBlock*, DEVMODEW*, CApiDriverUIManager*, CApiCtrlSetCollection*, u32) override
    {
        ++calls;
    }
    ProfileHeaderNode* GetHead() override { return Called<ProfileHeaderNode*>(nullptr); }
    ProfileHeaderNode* Find(const char*) override { return Called<ProfileHeaderNode*>(nullptr); }
    ProfileHeaderNode* Add(ProfileHeader*, u8) override { return Called<ProfileHeaderNode*>(nullptr); }
    void SetRemoved(u8) override { ++calls; }
    void SetAdded(u8) override { ++calls; }
    i32 Move(const char*, const char*) override { return Called(0); }

private:
    template <class Result>
    Result Called(Result result)
    {
        ++calls;
        return result;
    }
};

} // namespace qv::test
