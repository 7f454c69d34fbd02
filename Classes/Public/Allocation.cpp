#include "Public/Allocation.h"

#include <cstdlib>

#include "Public/MultiSys.h"

void* operator new(std::size_t size, const char*, unsigned) noexcept {
    return TCHECK(size > 0, "wtf new") ? std::malloc(size) : nullptr;
}

void* operator new[](std::size_t size, const char* file, unsigned line) noexcept {
    return operator new(size, file, line);
}

void operator delete(void* memory, const char*, unsigned) noexcept {
    if (TCHECK(memory, "wtf delete")) std::free(memory);
}

void operator delete[](void* memory, const char* file, unsigned line) noexcept {
    operator delete(memory, file, line);
}
