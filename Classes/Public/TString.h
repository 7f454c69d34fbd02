#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Public/MultiSys.h"

namespace tlib {

/// Zeroes the storage of a text of N characters.
template <int N>
void SafeZero(char* text) {
    std::memset(text, 0, N + 1);
}

/// Copies into the storage of a text of N characters. Bytes beyond it are a failed check, and are cut.
template <int N>
void SafeCopy(char* text, const char* source, int length) {
    if (!TCHECK(length <= N + 1, "over flow")) length = N + 1;
    if (length > 0) std::memmove(text, source, length);
}

/// A text of at most N characters inside its owner; what does not fit is cut.
template <int N>
class TString {
public:
    TString() { SafeZero<std::min(N, kLargestZeroed)>(m_text); }
    TString(const char* text) : TString() { Write(0, text); }

    TString& operator=(const char* text) { return Write(0, text); }
    TString& operator<<(const char* text) { return Write(Length(), text); }
    TString& operator<<(int number) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", number);
        return *this << digits;
    }

    const char* c_str() const { return m_text; }
    operator const char*() const { return m_text; }
    int Length() const { return static_cast<int>(std::strlen(m_text)); }
    bool IsEmpty() const { return m_text[0] == 0; }

    bool operator==(const TString& other) const { return *this == other.c_str(); }
    bool operator==(const char* other) const { return std::strcmp(m_text, other) == 0; }
    bool operator<(const TString& other) const { return std::strcmp(m_text, other.m_text) < 0; }

    /// The hash of the text and its terminating zero.
    explicit operator unsigned() const {
        constexpr unsigned kFactor = 33;
        unsigned hash = 0;
        for (const char* at = m_text; *at; ++at) hash = hash * kFactor + static_cast<signed char>(*at);
        return hash * kFactor;
    }

private:
    /// Storage beyond this is left untouched, so that a huge text takes no memory until it is filled.
    static constexpr int kLargestZeroed = 4096;

    TString& Write(int offset, const char* text) {
        int length = 0;
        while (text && offset + length < N && text[length]) ++length;
        SafeCopy<N>(m_text + offset, text, length);
        m_text[offset + length] = 0;
        return *this;
    }

    char m_text[N + 1];
};

}  // namespace tlib
