#pragma once
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/SenderEvents.h"

namespace Pavrel::Pretend {

class IPuzzleSolveCondition;

// Watches puzzle conditions (tap components) and sends one event, once per scene
// run, in the first tick in which all of them are solved.
class PtdPuzzleable : public PtdComponentActive, public IUpdateableComponent {
public:
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    bool HasSolved() const { return m_hasSolved; }

    // the components whose conditions make up the puzzle
    std::vector<Platform::Ref<PtdComponentBase>> m_puzzleables;
    PuzzleableEv m_onSolvedEv;
    PLATFORM_FIELDS_BASE(PtdPuzzleable, PtdComponentActive, m_puzzleables, m_onSolvedEv)

private:
    // parallel to m_puzzleables; none for a component that is no condition (never solved)
    std::vector<IPuzzleSolveCondition*> m_puzzleConditions;
    bool m_hasSolved = false;
};

}  // namespace Pavrel::Pretend
