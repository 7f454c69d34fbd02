#pragma once

#include <cstdio>

namespace tlib {

/// A text of at most N characters; what does not fit is cut.
template <int N>
class TString {
public:
    TString() = default;
    TString(const char* text) { std::snprintf(m_text, sizeof m_text, "%s", text); }

    const char* c_str() const { return m_text; }

private:
    char m_text[N + 1] = {};
};

}  // namespace tlib
