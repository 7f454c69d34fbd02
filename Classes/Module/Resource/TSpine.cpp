/*
 * Wraps a skeleton in a node and plays named actions on it, each name on a track of its own so
 * that several can run together. The skeleton's completion event is passed on to the call set by
 * the owner. DelayRelease() hands the node to the list that Resource empties on its timer.
 */
#include "Module/Resource/TSpine.h"

#include "Module/Resource/Resource.h"
#include "engine/base/Log.h"

namespace game {

engine::Ref<TSpine> TSpine::create(const std::string& name) {
    engine::Ref<engine::Skeleton> skeleton = engine::Skeleton::load(name);
    if (!skeleton) return nullptr;
    return engine::make<TSpine>(name, std::move(skeleton));
}

TSpine::TSpine(std::string name, engine::Ref<engine::Skeleton> skeleton)
    : m_name(std::move(name)), m_skeleton(std::move(skeleton)) {
    setAnchor(engine::kCentre);
    m_skeleton->setAnchor(engine::kCentre);
    addChild(m_skeleton);
    m_skeleton->setCompletionHandler([this](const engine::TrackEntry& entry) {
        // A copy, since the call may set another.
        if (const CompletedCall call = m_completedCall) call(this, entry);
    });
}

TSpine::~TSpine() {
    // The handler captures `this`, and the skeleton is reference-counted and may outlive this
    // node.
    m_skeleton->setCompletionHandler({});
}

void TSpine::LoadAction(const std::string& name, bool loop, bool clean) {
    // Clears the tracks marked clean before the new action starts, including its own if it is
    // being replayed.
    for (const auto& [known, action] : m_tracks)
        if (action.clean) m_skeleton->clearTrack(action.track);
    // A known name keeps its first track and its first clean flag; a different `clean` in a later
    // call has no effect.
    const auto [entry, isNew] = m_tracks.try_emplace(name, ActionTrack{m_nextTrack, clean});
    if (isNew) ++m_nextTrack;
    // Logged only when the name is new, so repeated calls for a missing animation do not fill the
    // log.
    if (!m_skeleton->play(entry->second.track, name, loop) && isNew)
        engine::logBadFile(m_name + ".json", "no animation \"" + name + "\"");
}

void TSpine::StopAction(const std::string& name) {
    if (const auto entry = m_tracks.find(name); entry != m_tracks.end()) m_skeleton->clearTrack(entry->second.track);
}

void TSpine::DelayRelease() {
    // The list holds a reference, so the node lives on at least until the timer's next tick.
    g_recover_list.emplace_back(this);
}

}  // namespace game
