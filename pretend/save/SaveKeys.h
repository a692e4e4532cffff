#pragma once

namespace Pavrel::Pretend {

// Keys of the toolkit's saved data. Keys marked "+ id" are written with the
// component's id appended, so that each component of an object has its own key.
struct SaveKeys {
    // id of the game-wide record
    static constexpr const char* Record = "rec";
    // id of the record of thresholds that have already fired
    static constexpr const char* ProcessedRecord = "processed_rec";
    // id of the in-memory record
    static constexpr const char* Temp = "temporary";
    // anchored x and y, whole numbers
    static constexpr const char* PosX = "x";
    static constexpr const char* PosY = "y";
    // + id: component switched on ("1") or off ("0")
    static constexpr const char* IsActive = "active";
    // parent's object id, or empty
    static constexpr const char* Parent = "parent";
    // id of the parent collider's area the object is stuck in
    static constexpr const char* ColliderArea = "collider_area";
    // event id of the attach record that attached the object
    static constexpr const char* StickToOther = "stick_to_other";
    // + id: array key, array value, selection index
    static constexpr const char* ArrayableKey = "array_key";
    static constexpr const char* ArrayableValue = "array_value";
    static constexpr const char* ArrayableSelectKey = "select_key";
    // + id: last tween played
    static constexpr const char* LastPlayedTween = "last_tween";
    // + id: one pair per released pool object (its object id)
    static constexpr const char* PoolableRelease = "pool_release";
    // + id: tap cycle position
    static constexpr const char* TappableIndex = "tap_idx";
};

}  // namespace Pavrel::Pretend
