#pragma once
#include <optional>

namespace Pavrel::Pretend {

struct SaveObjectData;

// IDataProvider<> is the marker the game controller collects; IDataProvider<T>
// supplies values of type T for an object's saved data. The marker is a virtual
// base, so a component providing several types is still one IDataProvider<>.
template <class T = void>
class IDataProvider;

template <>
class IDataProvider<void> {
public:
    virtual ~IDataProvider() = default;
};

template <class T>
class IDataProvider : public virtual IDataProvider<void> {
public:
    // The value this component can supply for the object saved as `data`, or none.
    virtual std::optional<T> ProvideData(const SaveObjectData& data) = 0;
};

}  // namespace Pavrel::Pretend
