#pragma once

#include <cstddef>

/// `new (__FILE__, __LINE__) T`: memory from the C heap, null in place of an exception. Destroy the object by hand
/// and give its memory back with the matching `operator delete`.
void* operator new(std::size_t size, const char* file, unsigned line) noexcept;
void* operator new[](std::size_t size, const char* file, unsigned line) noexcept;
void operator delete(void* memory, const char* file, unsigned line) noexcept;
void operator delete[](void* memory, const char* file, unsigned line) noexcept;
