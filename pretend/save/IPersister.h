#pragma once

namespace Pavrel::Serialization {

class IDataSerializer;
class GamePersisters;

// IPersister<> owns one save file; IPersister<T> marks one whose data record is a T.
template <class T = void>
class IPersister;

template <>
class IPersister<void> {
public:
    virtual ~IPersister() = default;
    // Writes this persister's file; false when the write failed.
    virtual bool Save(IDataSerializer& serializer) = 0;
    virtual void Reset(IDataSerializer& serializer) = 0;
    // Loads (or creates) this persister's data.
    virtual void Init(IDataSerializer& serializer) = 0;
    // After every persister has run Init.
    virtual void StartPersister(GamePersisters& persisters) = 0;
};

template <class T>
class IPersister : public IPersister<void> {
public:
    using Data = T;
};

}  // namespace Pavrel::Serialization
