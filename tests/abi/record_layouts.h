// The records that pass between host and module, field by field, at the offsets of the contract. Both the
// program built for the Windows C++ ABI and the GCC tests include this, so each compiler checks them.
#pragma once

#include "host/module_classes.h"

#include <cstddef>

// Two of these are not standard-layout, and both compilers still give the offsets that a caller sees.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace qv::layouts
{

#define QV_FIELD_AT(Record, field, offset)                                                                   \
    static_assert(offsetof(Record, field) == (offset), #Record "::" #field)

static_assert(sizeof(FeatureSetRecord) == 160);
QV_FIELD_AT(FeatureSetRecord, nSize, 0);
QV_FIELD_AT(FeatureSetRecord, strFeatureSetFile, 4);
QV_FIELD_AT(FeatureSetRecord, strFeatureSetClass, 36);
QV_FIELD_AT(FeatureSetRecord, strCollectionFile, 68);
QV_FIELD_AT(FeatureSetRecord, strCollectionClass, 100);
QV_FIELD_AT(FeatureSetRecord, nModuleId, 132);
QV_FIELD_AT(FeatureSetRecord, nFlags, 136);
QV_FIELD_AT(FeatureSetRecord, reserved, 140);
QV_FIELD_AT(FeatureSetRecord, nFileVersion, 144);
QV_FIELD_AT(FeatureSetRecord, wPrivateDataId, 152);
QV_FIELD_AT(FeatureSetRecord, reserved2, 154);

static_assert(sizeof(ModuleStatusRecord) == 552);
QV_FIELD_AT(ModuleStatusRecord, szPath, 0);
QV_FIELD_AT(ModuleStatusRecord, bFilled, 520);
QV_FIELD_AT(ModuleStatusRecord, nFileVersion, 528);
QV_FIELD_AT(ModuleStatusRecord, status, 536);
QV_FIELD_AT(ModuleStatusRecord, nRegisteredVersion, 544);

// The tag and the version stand behind the table's pointer.
static_assert(sizeof(CApiModuleManager) == 16);
QV_FIELD_AT(CApiModuleManager, m_tag, 8);
QV_FIELD_AT(CApiModuleManager, m_version, 12);

static_assert(sizeof(PrivateDataBlock) == 16);
QV_FIELD_AT(PrivateDataBlock, dwTag, 0);
QV_FIELD_AT(PrivateDataBlock, wModuleId, 4);
QV_FIELD_AT(PrivateDataBlock, wReserved, 6);
QV_FIELD_AT(PrivateDataBlock, wLayoutVersion, 8);
QV_FIELD_AT(PrivateDataBlock, wUnused, 10);
QV_FIELD_AT(PrivateDataBlock, dwSize, 12);

static_assert(sizeof(TreeListNode) == 48);
QV_FIELD_AT(TreeListNode, pszName, 0);
QV_FIELD_AT(TreeListNode, pszText, 8);
QV_FIELD_AT(TreeListNode, nKind, 16);
QV_FIELD_AT(TreeListNode, nValue, 20);
QV_FIELD_AT(TreeListNode, bFlag, 24);
QV_FIELD_AT(TreeListNode, reserved, 25);
QV_FIELD_AT(TreeListNode, pNext, 32);
QV_FIELD_AT(TreeListNode, pChild, 40);

static_assert(sizeof(ProfileHeader) == 556);
QV_FIELD_AT(ProfileHeader, strProfileName, 0);
QV_FIELD_AT(ProfileHeader, strProfileInfo, 32);
QV_FIELD_AT(ProfileHeader, nProfileIcon, 544);
QV_FIELD_AT(ProfileHeader, rgbIconColor, 548);
QV_FIELD_AT(ProfileHeader, nProfRegNum, 552);

// The header, then the link, at the first place that holds a pointer.
static_assert(sizeof(ProfileHeaderNode) == 576);
QV_FIELD_AT(ProfileHeaderNode, pNext, 560);

static_assert(sizeof(ProfileValueHeader) == 268);
QV_FIELD_AT(ProfileValueHeader, strValueName, 0);
QV_FIELD_AT(ProfileValueHeader, nType, 260);
QV_FIELD_AT(ProfileValueHeader, nSize, 264);

static_assert(sizeof(AppProfileEntry) == 616);
QV_FIELD_AT(AppProfileEntry, strProfileName, 0);
QV_FIELD_AT(AppProfileEntry, strProfileInfo, 32);
QV_FIELD_AT(AppProfileEntry, strAppName, 544);
QV_FIELD_AT(AppProfileEntry, strAppExe, 576);
QV_FIELD_AT(AppProfileEntry, nProfRegNum, 608);
QV_FIELD_AT(AppProfileEntry, bFlag, 612);
QV_FIELD_AT(AppProfileEntry, reserved, 613);

static_assert(sizeof(CustomPaperRecord) == 48);
QV_FIELD_AT(CustomPaperRecord, strName, 0);
QV_FIELD_AT(CustomPaperRecord, nWidth, 32);
QV_FIELD_AT(CustomPaperRecord, nHeight, 36);
QV_FIELD_AT(CustomPaperRecord, carried, 40);

#undef QV_FIELD_AT

} // namespace qv::layouts

#pragma GCC diagnostic pop
