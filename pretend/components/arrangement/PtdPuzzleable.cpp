/*
 * Resolves the authored components to their condition interfaces once at init, then polls these
 * each tick until all report solved. The event goes out from the update, not from the tap that
 * solved the last condition.
 */
#include "pretend/components/arrangement/PtdPuzzleable.h"

#include "pretend/components/touch/AuthoredFault.h"
#include "pretend/components/touch/IPuzzleSolveCondition.h"

namespace Pavrel::Pretend {

void PtdPuzzleable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_puzzleConditions.clear();
    if (m_puzzleables.empty()) AuthoredFault(*this, "m_puzzleables", "an empty puzzle; it is never solved");
    for (size_t i = 0; i < m_puzzleables.size(); ++i) {
        auto* condition = dynamic_cast<IPuzzleSolveCondition*>(m_puzzleables[i].Get());
        if (!condition)
            AuthoredFault(*this, "m_puzzleables[" + std::to_string(i) + "]",
                          "not a puzzle condition; the puzzle is never solved");
        // A failed cast is stored as null too, which keeps the indices in step with m_puzzleables.
        m_puzzleConditions.push_back(condition);
    }
}

void PtdPuzzleable::UpdateComponent(float /*dt*/) {
    // Without the empty check, a puzzle with no conditions would pass the loop below and count as
    // solved.
    if (m_hasSolved || m_puzzleConditions.empty()) return;
    // a condition whose component has gone counts as unsolved
    for (size_t i = 0; i < m_puzzleConditions.size(); ++i)
        if (!m_puzzleConditions[i] || !m_puzzleables[i] || !m_puzzleConditions[i]->HasSolved()) return;
    // Set before the broadcast, so a receiver that asks HasSolved already gets true.
    m_hasSolved = true;
    BroadcastEvent(m_onSolvedEv);
}

}  // namespace Pavrel::Pretend
