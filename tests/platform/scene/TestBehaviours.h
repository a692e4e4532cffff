/*
 * Supplies a behaviour for scene tests that notes its lifecycle calls in a shared list and has
 * fields for the loader to fill. Once RegisterTestBehaviours has run, a scene file can name the
 * type, and a test reads the results from the fields or from Calls.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"

namespace Testing {

// Calls in the order they were made, as "<node>.<call>".
std::vector<std::string>& Calls();

enum class Mood { Calm, Busy, Sleepy };
// The names stand in the order of the enumerators; scene files may give either the name or the
// number.
PLATFORM_ENUM_NAMES(Mood, "Calm", "Busy", "Sleepy")

struct Payload {
    std::string m_eventId;
    int32_t m_count = 0;
    PLATFORM_FIELDS(Payload, m_eventId, m_count)
};

// Records its lifecycle calls and carries one field of every kind.
class Recorder : public Platform::Behaviour {
public:
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update(float) override {
        if (m_logUpdates) Note("update");
    }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { Calls().push_back(GetNode().Name() + "." + what); }

    // Off by default, so that the call list is not filled with an entry per frame.
    bool m_logUpdates = false;
    int32_t m_number = 0;
    // The default is not zero, so a test can tell a field that was left alone from one that was
    // cleared.
    float m_speed = 1.5f;
    std::string m_label;
    Mood m_mood = Mood::Calm;
    Platform::Vec2 m_offset;
    Platform::Color m_tint;
    Payload m_payload;
    std::vector<Payload> m_list;
    Platform::Ref<Platform::Node> m_target;
    Platform::Ref<Recorder> m_peer;
    PLATFORM_FIELDS(Recorder, m_logUpdates, m_number, m_speed, m_label, m_mood, m_offset, m_tint, m_payload,
                    m_list, m_target, m_peer)
};

void RegisterTestBehaviours();

}  // namespace Testing
