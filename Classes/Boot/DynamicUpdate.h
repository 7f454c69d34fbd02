#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
struct HttpResponse;
}

enum eUpdateError {
    eUpdate_Success = 0,        ///< a file was written, or the update is complete
    eUpdate_ManifestError = 2,  ///< the manifest could not be fetched or read, or names a file that is not ours
    eUpdate_Md5Error = 3,
    eUpdate_DownloadError = 4,
    eUpdate_SaveError = 5,
};

/// What "md5file.json" says: the folder of the files' version, and their digests by name ("/res/config/tank.xml").
struct UpdateManifest {
    std::string version;
    std::map<std::string, std::string> digests;
};

/// Nothing when the text is broken, or names a folder or a file that would lie outside the writable directory.
std::optional<UpdateManifest> ReadUpdateManifest(const std::string& text);

/// Brings the files of the writable directory up to the server's manifest, by downloading those whose digest differs
/// from the one in the manifest of the last complete update. Main thread only.
class DynamicUpdate {
public:
    using ResultCallback = std::function<void(eUpdateError code)>;
    /// `name` is the file's path when it was written, and its address when it failed.
    using ProgressCallback = std::function<void(const char* name, eUpdateError code, float fraction)>;

    /// The first call reads the local manifest, so it must come after the first start's extraction.
    static DynamicUpdate* getInstance();
    /// Forgets both manifests and the downloads under way; the next use reads the local manifest again.
    static void destroyInstance();

    /// Ends with the result `eUpdate_Success`, or with `eUpdate_ManifestError`, after which it may be called again.
    /// A file that fails is reported and asked for again, for as long as it takes, after a pause that grows with its
    /// failures. A name that is a folder here can never be written: the update ends as with a manifest error.
    void dynamicUpdateResource(const char* fileBase, const char* manifestUrl, ResultCallback result,
                               ProgressCallback progress);

private:
    DynamicUpdate();

    void OnManifest(const engine::HttpResponse& response);
    void RequestFile(const std::string& name);
    void OnFile(const std::string& name, const engine::HttpResponse& response);
    /// Ends the update as one whose manifest cannot be followed.
    void RefuseFolder(const std::string& name);
    eUpdateError StoreFile(const std::string& name, const engine::HttpResponse& response) const;
    /// When no file is pending, saves the manifest and reports the result.
    bool isUpdateComplated();

    std::string FileUrl(const std::string& name) const;
    float Fraction() const;

    /// By file name, such as "/res/config/tank.xml".
    std::map<std::string, std::string> m_localDigests;
    std::map<std::string, std::string> m_remoteDigests;
    std::string m_manifestBytes;
    std::string m_fileBase;
    size_t m_pending = 0;
    /// The failures in a row of each file, which lengthen the pause before it is fetched again.
    std::map<std::string, int> m_failures;
    ResultCallback m_result;
    ProgressCallback m_progress;
};
