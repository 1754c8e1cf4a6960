// How the interfaces' tables of virtual operations come out alike under a Windows compiler and under GCC.
//
// A host is built by a Windows compiler, and lays a table out as the Windows C++ ABI does: a virtual
// destructor takes one slot, the deleting destructor, which takes flags (bit 0: free the memory) and returns
// the object; the operations follow in the order of declaration. GCC for MinGW-w64 gives a virtual destructor
// two slots, and would move every later operation by one. So under GCC an interface opens with an operation
// that stands where the Windows destructor stands, and declares its own virtual destructor after its last
// operation, where no Windows caller looks:
//
//     class CApiExample
//     {
//     public:
//         QV_INTERFACE_OPENS(CApiExample)
//         virtual void Operation() = 0;
//         QV_INTERFACE_CLOSES(CApiExample)
//     };
//
// A Windows compiler sees an ordinary virtual destructor first, and nothing at the close. Either way a class
// that implements the interface is written as usual, with a destructor of its own, and `delete` through the
// interface works under both compilers: under GCC the first slot hands over to the virtual destructor.
//
// An interface whose implementation adds operations of its own behind the interface's, where GCC's
// destructor would stand, opens and closes with the EXTENSIBLE pair instead. Under GCC its implementation
// then supplies the first slot itself. Such an object is destroyed by its own type, never through the
// interface: under either compiler the interface's destructor is protected, so a host cannot delete it.
//
// The rest of the surface needs no such help: no operation returns a class by value, no interface has two
// operations of one name (a Windows compiler would group them), and the records are plain structs whose
// layout both compilers agree on.
#pragma once

#include "support/types.h"

#if defined(_MSC_VER) && !defined(__MINGW32__)
#define QV_WINDOWS_CXX_ABI 1
#else
#define QV_WINDOWS_CXX_ABI 0
#endif

#if QV_WINDOWS_CXX_ABI

#define QV_INTERFACE_OPENS(Interface) virtual ~Interface() = default;
#define QV_INTERFACE_CLOSES(Interface)
// Still slot 0, but out of a host's reach.
#define QV_EXTENSIBLE_INTERFACE_OPENS(Interface)                                                             \
protected:                                                                                                   \
    virtual ~Interface() = default;                                                                          \
                                                                                                             \
public:
#define QV_EXTENSIBLE_INTERFACE_CLOSES(Interface)

#else

// The Windows ABI's deleting destructor. Bit 0 of `flags` frees the memory as `delete` does; without it the
// object is only destroyed. Returns the object's address, as the Windows ABI's destructor does.
#define QV_INTERFACE_OPENS(Interface)                                                                        \
    virtual void* WindowsDeletingDestructor(::qv::u32 flags)                                                 \
    {                                                                                                        \
        if (flags & 1)                                                                                       \
            delete this;                                                                                     \
        else                                                                                                 \
            this->~Interface();                                                                              \
        return this;                                                                                         \
    }
#define QV_INTERFACE_CLOSES(Interface) virtual ~Interface() = default;

// The same slot, which the implementation fills in the same way.
#define QV_EXTENSIBLE_INTERFACE_OPENS(Interface) virtual void* WindowsDeletingDestructor(::qv::u32 flags) = 0;
#define QV_EXTENSIBLE_INTERFACE_CLOSES(Interface)                                                            \
protected:                                                                                                   \
    ~Interface() = default;

#endif
