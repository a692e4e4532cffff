#pragma once
#include "platform/scene/Fields.h"
#include "pretend/controllers/OnCollideData.h"
#include "pretend/events/BaseSenderEv.h"

namespace Pavrel::Pretend {

// A collision happened; carries both colliders and both areas.
struct CollisionSenderEv : BaseSenderEv {
    CollisionSenderEv() = default;
    using BaseSenderEv::BaseSenderEv;
    explicit CollisionSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}
    CollisionSenderEv(const BaseSenderEv& other, OnCollideData data) : BaseSenderEv(other), m_data(std::move(data)) {}

    // built at run time, never authored
    OnCollideData m_data;
    PLATFORM_FIELDS_INHERIT(BaseSenderEv)
};

}  // namespace Pavrel::Pretend
