/*
 * Ties eight behaviour classes to the strings by which scene files name them. The strings are
 * data, not code: when a class is renamed its string has to stay, or scenes that hold the old name
 * no longer match it.
 */
#include "tween/Registration.h"

#include "platform/scene/SceneFields.h"
#include "tween/TweenChainer.h"
#include "tween/TweenColor.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/TweenNumber.h"
#include "tween/TweenRotation.h"
#include "tween/TweenScale.h"
#include "tween/TweenSpriteAnim.h"

namespace Pavrel::Tween {

void RegisterBehaviours() {
    Platform::RegisterBehaviour<TweenMove>("TweenMove");
    Platform::RegisterBehaviour<TweenScale>("TweenScale");
    Platform::RegisterBehaviour<TweenRotation>("TweenRotation");
    Platform::RegisterBehaviour<TweenFade>("TweenFade");
    Platform::RegisterBehaviour<TweenColor>("TweenColor");
    Platform::RegisterBehaviour<TweenNumber>("TweenNumber");
    Platform::RegisterBehaviour<TweenSpriteAnim>("TweenSpriteAnim");
    Platform::RegisterBehaviour<TweenChainer>("TweenChainer");
}

}  // namespace Pavrel::Tween
