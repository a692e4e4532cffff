#pragma once
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "pretend/events/AttachEv.h"
#include "pretend/events/ReceiverEvents.h"
#include "pretend/events/SelectArrayEv.h"
#include "pretend/events/SenderEvents.h"
#include "pretend/events/TrackerEv.h"
#include "pretend/save/IPersister.h"

namespace PretendTesting {

// Calls in the order they were made, as "<label>.<call>".
std::vector<std::string>& Calls();

// Carries event records as a component would, to read them from a scene file;
// the last five refer to objects, areas and sounds.
class RecordHolder : public Platform::Behaviour {
public:
    std::vector<Pavrel::Pretend::ActivatorEv> m_activateEvs;
    Pavrel::Pretend::VisibilityEv m_visibilityEv;
    Pavrel::Pretend::VisualEv m_visualEv;
    Pavrel::Pretend::SelectArrayEv m_select;
    Pavrel::Pretend::TrackNumberEv m_track;
    Pavrel::Pretend::DragSenderEv m_drag;
    Pavrel::Pretend::StickableEv m_stick;
    Pavrel::Pretend::RecordEv m_record;
    Pavrel::Pretend::AttachEv m_attach;
    Pavrel::Pretend::AudioEv m_audio;
    Pavrel::Pretend::AudioVisualEv m_audioVisual;
    Pavrel::Pretend::NavigatorSceneEv m_navigate;
    Pavrel::Pretend::TapSenderEv m_tap;
    PLATFORM_FIELDS(RecordHolder, m_activateEvs, m_visibilityEv, m_visualEv, m_select, m_track, m_drag,
                    m_stick, m_record, m_attach, m_audio, m_audioVisual, m_navigate, m_tap)
};

// A persister that notes its calls; its save fails when m_fails is set.
class ProbePersister : public Platform::Behaviour, public Pavrel::Serialization::IPersister<int> {
public:
    bool Save(Pavrel::Serialization::IDataSerializer&) override;
    void Reset(Pavrel::Serialization::IDataSerializer&) override {}
    void Init(Pavrel::Serialization::IDataSerializer&) override { Calls().push_back(m_label + ".init"); }
    void StartPersister(Pavrel::Serialization::GamePersisters&) override {
        Calls().push_back(m_label + ".start");
    }

    std::string m_label;
    bool m_fails = false;
    PLATFORM_FIELDS(ProbePersister, m_label, m_fails)
};

// The core and pretend behaviours and the probes above.
void RegisterProbes();

}  // namespace PretendTesting
