#pragma once

namespace Pavrel::Promo {

// Cross promotion, the rate and privacy prompts and the prompt triggers.
void RegisterPromoBehaviours();

}  // namespace Pavrel::Promo
