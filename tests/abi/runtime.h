// The little that this program has in the place of a C runtime and of a test framework: output, checks that
// are counted, and comparisons of texts and bytes.
#pragma once

#include "host/interfaces.h"

namespace abi
{

using namespace qv;

// The program, which the entry point of runtime.cpp runs. Returns the exit code.
int Run();

// Writes to standard output. The formats are those of wsprintfA, whose %s is narrow and %ls wide.
void Print(const char* text);
void Printf(const char* format, ...);

// Prints "ok" or "FAIL" before the formatted description, counts the result, and returns it.
bool Check(bool passed, const char* format, ...);
// Prints "N passed, M failed"; the program's exit code, 1 after any failure.
int Summary();

bool Equal(const char* a, const char* b);
bool Equal(const wchar_t* a, const wchar_t* b);
bool EqualBytes(const void* a, const void* b, std::size_t size);
void CopyText(char* out, std::size_t capacity, const char* text);
void CopyText(wchar_t* out, std::size_t capacity, const wchar_t* text);

// Owns a zeroed buffer on the process heap.
class Buffer
{
public:
    explicit Buffer(std::size_t size) : m_data(new u8[size]()), m_size(size) {}
    ~Buffer() { delete[] m_data; }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    u8* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }

private:
    u8* m_data;
    std::size_t m_size;
};

} // namespace abi
