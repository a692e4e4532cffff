#pragma once
#include <string>

#include "core/PtdSystem.h"
#include "platform/scene/Fields.h"

namespace PretendTesting {

// A game system that starts one music track as an endless sound-effect voice,
// as the game's own system does, and reports it as the current music.
class MusicSystem : public Pavrel::Pretend::PtdSystem {
public:
    void StartSystem(Pavrel::Core::PavrelEngine& gameEngine) override;
    std::string GetCurrentBGM() const override { return m_music; }

    std::string m_music;
    PLATFORM_FIELDS_BASE(MusicSystem, Pavrel::Pretend::PtdSystem, m_music)
};

}  // namespace PretendTesting
