// The tree of summary nodes that the host reads.
#include "controlset/tree_list.h"

#include "support/debug_log.h"
#include "support/guarded.h"

namespace qv
{
namespace
{

// A null text stays null instead of becoming an empty string; any other is copied, so the node
// never points to the caller's memory.
template <std::size_t N>
wchar_t* Hold(wchar_t (&buffer)[N], const wchar_t* text)
{
    if (!text)
        return nullptr;
    SetText(buffer, text);
    return buffer;
}

} // namespace

TreeListNode* CTreeList::Insert(TreeListNode* parent, const wchar_t* name, const wchar_t* text, u32 kind,
                                i32 value)
{
    TreeListNode* node = CreateNode(name, text, kind, value);
    if (!node)
    {
        DebugLog("CTreeList::Insert() unsuccessful. CreateNode() failed.\n");
        return nullptr;
    }
    TreeListNode* root = &m_nodes.front().node;
    // CreateNode() has already appended the node, so it equals the root only when the list was
    // empty. Linking it then would make the root its own child.
    if (node != root)
    {
        TreeListNode** link = &(parent ? parent : root)->pChild;
        while (*link)
            link = &(*link)->pNext;
        *link = node;
    }
    return node;
}

TreeListNode* CTreeList::CreateNode(const wchar_t* name, const wchar_t* text, u32 kind, i32 value)
{
    return Guarded<TreeListNode*>(nullptr, [&] {
        // List elements never move, so the node's pointers into its own buffers hold until
        // RemoveAll().
        OwnedNode& owned = m_nodes.emplace_back();
        owned.node = {Hold(owned.name, name), Hold(owned.text, text), kind, value};
        return &owned.node;
    });
}

} // namespace qv
