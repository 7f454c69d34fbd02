#pragma once

#include <string>

/// The client of the voice service, which a host provides. It works on threads of its own; what it has to report
/// waits until `dispatchMsg`. Each `ext` text comes back with the notification that answers its request.
namespace YVSDK {

struct CPLoginResponce {
    int result = 0;
};

struct RecordStopNotify {
    /// In milliseconds; 0 when nothing could be recorded.
    long long length = 0;
    std::string path = {};
    std::string ext = {};
};

struct UpLoadFileRespond {
    int result = 0;  ///< 0 is success.
    std::string ext = {};
    std::string url = {};
};

struct StartPlayVoiceRespond {
    std::string ext = {};
};

namespace YVListern {

template <class Notification>
class Listener {
public:
    virtual void OnNotification(const Notification& notification) = 0;

protected:
    ~Listener() = default;
};

using YVLoginListern = Listener<CPLoginResponce>;
using YVStopRecordListern = Listener<RecordStopNotify>;
using YVUpLoadFileListern = Listener<UpLoadFileRespond>;
using YVFinishPlayListern = Listener<StartPlayVoiceRespond>;

}  // namespace YVListern

struct Listeners {
    YVListern::YVLoginListern* login = nullptr;
    YVListern::YVStopRecordListern* stopRecord = nullptr;
    YVListern::YVUpLoadFileListern* upload = nullptr;
    YVListern::YVFinishPlayListern* finishPlay = nullptr;
};

/// Main thread only.
class YVTool {
public:
    virtual ~YVTool() = default;

    /// Null when the host has no voice service. A host sets it before the launch and keeps it alive.
    static YVTool* getInstance() { return s_instance; }
    static void setInstance(YVTool* client) { s_instance = client; }

    virtual void initSDK(unsigned long appId, const std::string& directory, bool testServers, bool overseas) = 0;
    virtual void releaseSDK() = 0;
    virtual void setListeners(const Listeners& listeners) = 0;
    virtual void cpLogin(const std::string& nickname, const std::string& uid) = 0;

    virtual void startRecord(const std::string& path, unsigned mode, const std::string& ext) = 0;
    virtual void stopRecord() = 0;
    virtual void upLoadFile(const std::string& path, const std::string& ext) = 0;
    virtual void playFromUrl(const std::string& url, const std::string& ext) = 0;

    virtual void dispatchMsg(float nowMs) = 0;

private:
    static inline YVTool* s_instance = nullptr;
};

}  // namespace YVSDK
