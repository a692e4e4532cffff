#pragma once

namespace Pavrel::Pretend {

// A part of a puzzle that can tell whether it has been solved.
class IPuzzleSolveCondition {
public:
    virtual ~IPuzzleSolveCondition() = default;
    virtual bool HasSolved() const = 0;
};

}  // namespace Pavrel::Pretend
