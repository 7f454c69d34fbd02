#pragma once

#include <cstdint>

#include "host/voice/Amr.h"

namespace host {

/// The microphone or the loudspeaker, running from when it is made. One that is missing does nothing.
class SpeechDevice {
public:
    enum class Kind { Microphone, Loudspeaker };

    /// Call on the main thread before a device is made on any.
    static void Prepare();

    explicit SpeechDevice(Kind kind);
    ~SpeechDevice();
    SpeechDevice(const SpeechDevice&) = delete;
    SpeechDevice& operator=(const SpeechDevice&) = delete;

    bool IsOpen() const { return m_id != 0; }
    /// What the microphone has heard so far.
    Samples Take();
    void Play(const Samples& samples);

private:
    std::uint32_t m_id = 0;
};

}  // namespace host
