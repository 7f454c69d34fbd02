#pragma once

#include <vector>

#include "API/IModule.h"

/// The bytes of a picture file, as they were downloaded.
using DataCache = std::vector<unsigned char>;

/// Keeps downloaded pictures by their URL, so that each is downloaded once for an installation.
class ILDB : public IModule {
public:
    /// A URL that is stored already keeps its first picture. False when the picture could not be stored.
    virtual bool CachePngData(const char* url, const void* data, int len) = 0;
    /// False, with `out` untouched, when there is no picture for the URL or it is empty.
    virtual bool GetPngDataCache(const char* url, DataCache& out) = 0;
};

inline ILDB* g_ldb = nullptr;
