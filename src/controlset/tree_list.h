// The tree of summary nodes that the host reads.
#pragma once

#include "host/module_classes.h"

#include <list>

namespace qv
{

// Owns its nodes without following their links, which the collection changes to chain them to other items'.
class CTreeList
{
public:
    // The first node becomes the root; any other goes behind the last child of `parent`, or of the root.
    // Texts are cut to 127 characters. Null without memory.
    TreeListNode* Insert(TreeListNode* parent, const wchar_t* name, const wchar_t* text, u32 kind, i32 value);
    void RemoveAll() { m_nodes.clear(); }

private:
    struct OwnedNode
    {
        TreeListNode node;
        wchar_t name[128];
        wchar_t text[128];
    };

    TreeListNode* CreateNode(const wchar_t* name, const wchar_t* text, u32 kind, i32 value);

    std::list<OwnedNode> m_nodes; // the root first
};

} // namespace qv
